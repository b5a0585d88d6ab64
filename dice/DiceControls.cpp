#include "dice/DiceControls.h"

#include <QCoreApplication>

#include <utility>

#include "base/Look.h"
#include "base/Spoken.h"
#include "dice/Mhdc200.h"

namespace fivaro {
namespace {

// The table between an entry and the next roll, when it shows no dice.
QString NotRolledName() {
    return QCoreApplication::translate("fivaro::DiceControls", "Dice: not rolled yet");
}

} // namespace

DiceControls::DiceControls(const std::array<TMhDice*, DiceCount>& dice, QWidget& table,
                           PassShown passShown)
    : dice_(dice), table_(table), passShown_(std::move(passShown)) {
    SetSpokenName(table_, NotRolledName());
}

int DiceControls::Face(int die) const {
    return Die(die).Value();
}

void DiceControls::SetFace(int die, int face) {
    // Only a roll sets faces here; the die speaks once the roll is over.
    Die(die).SetTumbling(true);
    Die(die).setValue(face);
}

bool DiceControls::IsSelected(int die) const {
    return Die(die).Selected();
}

void DiceControls::SetSelected(int die, bool selected) {
    Die(die).setTopSideColor(selected ? look::clTeal : look::clWhite);
}

bool DiceControls::IsShown(int die) const {
    return !Die(die).isHidden();
}

void DiceControls::SetShown(bool shown) {
    for (TMhDice* die : dice_)
        die->setVisible(shown);
    if (!shown)
        SetSpokenName(table_, NotRolledName());
}

void DiceControls::PassRolled(int pass, int passes) {
    table_.repaint();
    passShown_(pass);
    // Lets this pass show and lets clicks on the dice change which of them the
    // next pass rolls. After the last there is nothing more to roll.
    if (pass < passes) {
        QCoreApplication::processEvents();
        return;
    }
    AnnounceFaces();
}

// A screen reader hears all five faces at once after every roll, also when
// they read as after the last one: it is news all the same. The table keeps
// them as its name for a reader that looks at it later.
void DiceControls::AnnounceFaces() {
    QStringList faces;
    for (TMhDice* die : dice_) {
        die->SetTumbling(false);
        faces << QString::number(die->Value());
    }
    // The dice are hidden until the turn's first roll shows them.
    if (dice_.front()->isHidden())
        return;
    const QString text =
        QCoreApplication::translate("fivaro::DiceControls", "Dice: %1")
            .arg(faces.join(QCoreApplication::translate("fivaro::DiceControls", ", ")));
    SetSpokenName(table_, text);
    Announce(table_, text);
}

} // namespace fivaro
