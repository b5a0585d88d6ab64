#include "dice/DiceControls.h"

#include <QCoreApplication>

#include <utility>

#include "base/Look.h"
#include "base/Spoken.h"
#include "dice/Mhdc200.h"

namespace fivaro {

DiceControls::DiceControls(const std::array<TMhDice*, DiceCount>& dice, QWidget& table,
                           PassShown passShown)
    : dice_(dice), table_(table), passShown_(std::move(passShown)) {}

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

// The table tells a screen reader all five faces at once after every roll,
// also when they read as after the last one: it is news all the same.
void DiceControls::AnnounceFaces() {
    QStringList faces;
    for (TMhDice* die : dice_) {
        die->SetTumbling(false);
        faces << QString::number(die->Value());
    }
    const QString name =
        QCoreApplication::translate("fivaro::DiceControls", "Dice: %1")
            .arg(faces.join(QCoreApplication::translate("fivaro::DiceControls", ", ")));
    if (table_.accessibleName() == name)
        Announce(table_);
    else
        table_.setAccessibleName(name);
}

} // namespace fivaro
