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

QString SpokenFaces(const DiceFaces& faces) {
    QStringList words;
    for (int face : faces)
        words << QString::number(face);
    return QCoreApplication::translate("fivaro::DiceControls", "Dice: %1")
        .arg(words.join(QCoreApplication::translate("fivaro::DiceControls", ", ")));
}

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

// Shown again by an undo, the dice are read as they stand, not as unrolled.
void DiceControls::SetShown(bool shown) {
    for (TMhDice* die : dice_)
        die->setVisible(shown);
    SetSpokenName(table_, shown ? FacesName() : NotRolledName());
}

QString DiceControls::FacesName() const {
    DiceFaces faces{};
    for (int die = 0; die < DiceCount; ++die)
        faces[static_cast<std::size_t>(die)] = Face(die);
    return SpokenFaces(faces);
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
    for (TMhDice* die : dice_)
        die->SetTumbling(false);
    // The dice are hidden until the turn's first roll shows them.
    if (dice_.front()->isHidden())
        return;
    const QString text = FacesName();
    SetSpokenName(table_, text);
    if (tellFaces_)
        Announce(table_, text);
}

} // namespace fivaro
