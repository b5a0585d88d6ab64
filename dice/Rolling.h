#pragma once

#include <QObject>

#include <array>

#include "dice/DiceTable.h"
#include "rules/CategoryScoring.h"
#include "rules/FaceGenerator.h"
#include "rules/RollRules.h"

namespace fivaro {

// The dice of a turn: up to three rolls, the mode that says what a mark means,
// the passes of a roll, and whether the Roll button may be pressed.
class Rolling : public QObject {
    Q_OBJECT
public:
    Rolling(DiceTable& table, FaceGenerator& faces);

    int RollCount() const { return rollCount_; }
    bool RollSelected() const { return rollSelected_; }
    int RollSteps() const { return rollSteps_; }
    // Whether the turn's player may roll now: a roll is left and none runs.
    // The game keeps the Roll button disabled besides in a computer's turn,
    // which rolls through the game and never through the button.
    bool CanRoll() const;
    // The number the Roll button shows: the next roll, or the third once all are made.
    int ButtonRoll() const;

    void SetRollSelected(bool rollSelected) { rollSelected_ = rollSelected; }
    void SetQuickRoll(bool quick) { rollSteps_ = quick ? QuickRollPasses : NormalRollPasses; }

    DiceFaces DiceValues() const;
    bool IsSelected(int die) const { return table_.IsSelected(die); }
    void ToggleDie(int die);
    void DeselectAllDice();
    bool DieShown(int die) const { return table_.IsShown(die); }
    void ShowDice() { table_.SetShown(true); }
    void HideDice() { table_.SetShown(false); }
    // New faces for all five dice, whatever their marks.
    void RollAllDice();

    // A press of the Roll button: the button is disabled and the dice shown;
    // unless the roll is refused, the dice that the mode and the marks choose
    // get new faces and the count rises. FinishRoll ends the press, refused or
    // not: the button offers what is left and the marks are cleared.
    RollRefusal StartRoll();
    // The dice that got new faces in the last roll, in any of its passes.
    const std::array<bool, DiceCount>& LastRolled() const { return lastRolled_; }
    void FinishRoll();

    // A new turn (or the turn taken back by an undo) with this many rolls made.
    void SetRollCount(int rollCount);
    // No more rolls until the next turn: the game is over.
    void Stop();

signals:
    void RollButtonChanged(int roll, bool enabled);

private:
    int SelectedDiceCount() const;
    void RollPasses(bool allDice);
    void UpdateRollButton();

    DiceTable& table_;
    FaceGenerator& faces_;
    int rollCount_ = 0;
    bool rollSelected_ = true;
    int rollSteps_ = NormalRollPasses;
    bool pressed_ = false;
    bool stopped_ = false;
    std::array<bool, DiceCount> lastRolled_{};
};

} // namespace fivaro
