/*
 * Runs a roll from the button press to its last painted pass, and keeps the selection of the dice,
 * which is stored only as their top side colour. A press is checked against the selection, then
 * the passes run, the roll is counted, the selection cleared and the suggestions refreshed if they
 * are on. Events are processed during the roll, so rolling_ keeps a second one from starting
 * inside it, and closeAfterRoll_ has the window closed at its end.
 */
#include <QCoreApplication>
#include <QFrame>
#include <QPushButton>

#include "app/Dice.h"
#include "base/Look.h"
#include "base/MessageBoxes.h"
#include "dice/Mhdc200.h"
#include "rules/RollRules.h"

namespace fivaro {
namespace {

const QString NoDiceSelectedText =
    "You cannot roll the dice because there are no dice selected and you have chosen to ROLL "
    "selected dice.  If you prefer to KEEP selected dice, select \"KEEP selected dice\" on the "
    "Options menu!";
const QString AllDiceSelectedText =
    "You cannot roll the dice because they are all selected and you have chosen to KEEP selected "
    "dice.  If you prefer to ROLL selected dice, choose \"ROLL selected dice\" on the Options "
    "menu!";

// Teal is the selected state itself, not just a sign of it: recolouring a die changes which dice
// roll.
bool IsSelected(const TMhDice& die) {
    return die.TopSideColor() == look::clTeal;
}

// Marks the window as rolling for as long as a roll runs, however it ends.
class RollingScope {
public:
    explicit RollingScope(bool& rolling) : rolling_(rolling) { rolling_ = true; }
    ~RollingScope() { rolling_ = false; }
    RollingScope(const RollingScope&) = delete;
    RollingScope& operator=(const RollingScope&) = delete;

private:
    bool& rolling_;
};

} // namespace

DiceFaces TfrmFivaro::DiceValues() const {
    DiceFaces faces{};
    for (std::size_t i = 0; i < MhDice.size(); ++i)
        faces[i] = MhDice[i]->Value();
    return faces;
}

void TfrmFivaro::ToggleDie(TMhDice& die) {
    die.setTopSideColor(IsSelected(die) ? look::clWhite : look::clTeal);
}

void TfrmFivaro::DeselectAllDice() {
    for (TMhDice* die : MhDice)
        die->setTopSideColor(look::clWhite);
}

void TfrmFivaro::ShowDice() {
    for (TMhDice* die : MhDice)
        die->show();
}

void TfrmFivaro::HideDice() {
    for (TMhDice* die : MhDice)
        die->hide();
}

int TfrmFivaro::SelectedDiceCount() const {
    int selected = 0;
    for (const TMhDice* die : MhDice)
        selected += IsSelected(*die) ? 1 : 0;
    return selected;
}

// RollCount holds the rolls already taken, so at 1 the button reads "Roll #2". At the limit the
// button is disabled and its caption is left as it was.
void TfrmFivaro::UpdateRollButton() {
    if (RollCount >= RollsPerTurn) {
        RollBtn->setEnabled(false);
        return;
    }
    RollBtn->setText(QString("&Roll #%1").arg(RollCount + 1));
    RollBtn->setEnabled(true);
}

void TfrmFivaro::RollPasses(bool allDice) {
    const int passes = RollSteps;
    for (int pass = 1; pass <= passes; ++pass) {
        // Let the previous pass show and let clicks on the dice change which
        // of them this pass rolls. Before the first pass there is nothing to
        // show but the faces of the turn before, which would only flash.
        if (pass > 1)
            QCoreApplication::processEvents();
        // The selection is read anew for each die in each pass. RollCount is raised only after the
        // last pass, so it is still 0 during roll #1.
        for (TMhDice* die : MhDice)
            if (allDice || DieRolls(IsSelected(*die), RollSelected, RollCount))
                die->setValue(services_.faces.NextFace());
        // repaint() draws at once instead of waiting for the event loop, so the new faces are
        // painted before PassRolled is emitted.
        pnlTable->repaint();
        emit PassRolled(pass);
    }
}

// Ignores the selection and leaves RollCount alone.
void TfrmFivaro::RollAllDice() {
    RollPasses(true);
}

void TfrmFivaro::RollBtnClick() {
    if (!RollBtn->isEnabled() || rolling_)
        return;
    RollingScope scope(rolling_);
    RollBtn->setEnabled(false);
    menu_.Undo1->setEnabled(false);
    ShowDice();

    // A refused roll is not counted: RollCount stays, and UpdateRollButton enables the button
    // again with the same number.
    switch (CheckRoll(RollSelected, RollCount, SelectedDiceCount())) {
    case RollRefusal::NoDiceSelected:
        services_.boxes.Information(NoDiceSelectedText);
        UpdateRollButton();
        break;
    case RollRefusal::AllDiceSelected:
        services_.boxes.Information(AllDiceSelectedText);
        UpdateRollButton();
        break;
    case RollRefusal::None:
        RollPasses(false);
        ++RollCount;
        UpdateRollButton();
        break;
    }

    DeselectAllDice();
    // The button may be enabled again by now, so it is rolling_ that turns away a click on it
    // delivered here.
    QCoreApplication::processEvents();
    if (menu_.Scoringsuggestions1->isChecked())
        ShowScoringSuggestions();

    if (closeAfterRoll_) {
        closeAfterRoll_ = false;
        // The scope object would clear the flag only on return, which is after close() has run.
        rolling_ = false;
        close();
    }
}

} // namespace fivaro
