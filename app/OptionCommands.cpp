#include <QAction>

#include "app/Dice.h"
#include "app/MessageBoxes.h"
#include "rules/RollRules.h"
#include "scorecard/ScorecardPanel.h"

namespace fivaro {
namespace {

const QString SuggestionsKey = "Suggestions";
const QString KeepSelectedKey = "KeepSelected";
const QString QuickRollKey = "QuickRoll";

} // namespace

void TfrmFivaro::ReadOptions() {
    const SectionValues options =
        services_.settings.ReadOptions({SuggestionsKey, KeepSelectedKey, QuickRollKey});
    menu_.Scoringsuggestions1->setChecked(options.ReadInt(SuggestionsKey, 0) != 0);
    // The file may turn the option off (another copy of the game changed it,
    // or the file can no longer be read); red names left from the last roll
    // would then stay on the new players' cards with nothing to update them.
    if (!menu_.Scoringsuggestions1->isChecked())
        ClearScoringSuggestions();

    switch (options.ReadInt(KeepSelectedKey, 0)) {
    case 0:
        menu_.ROLLselecteddice1->setChecked(true);
        menu_.KEEPselecteddice1->setChecked(false);
        RollSelected = true;
        break;
    case 1:
        menu_.ROLLselecteddice1->setChecked(false);
        menu_.KEEPselecteddice1->setChecked(true);
        RollSelected = false;
        break;
    default:
        // A value the program never writes: neither mode is checked and the
        // mode in force stays as it was.
        menu_.ROLLselecteddice1->setChecked(false);
        menu_.KEEPselecteddice1->setChecked(false);
        break;
    }

    const bool quickRoll = options.ReadInt(QuickRollKey, 0) != 0;
    menu_.QuickRoll1->setChecked(quickRoll);
    RollSteps = quickRoll ? QuickRollPasses : NormalRollPasses;
}

void TfrmFivaro::WriteOption(const QString& key, std::int16_t value) {
    if (auto error = services_.settings.WriteOption(key, value))
        services_.boxes.Error(*error);
}

void TfrmFivaro::ROLLselecteddice1Click() {
    menu_.ROLLselecteddice1->setChecked(true);
    menu_.KEEPselecteddice1->setChecked(false);
    RollSelected = true;
    WriteOption(KeepSelectedKey, 0);
}

void TfrmFivaro::KEEPselecteddice1Click() {
    menu_.KEEPselecteddice1->setChecked(true);
    menu_.ROLLselecteddice1->setChecked(false);
    RollSelected = false;
    WriteOption(KeepSelectedKey, 1);
}

// The checkable items have already flipped their check when these run.
void TfrmFivaro::Scoringsuggestions1Click() {
    const bool on = menu_.Scoringsuggestions1->isChecked();
    if (on)
        ShowScoringSuggestions();
    else
        ClearScoringSuggestions();
    WriteOption(SuggestionsKey, on ? 1 : 0);
}

void TfrmFivaro::QuickRoll1Click() {
    const bool on = menu_.QuickRoll1->isChecked();
    RollSteps = on ? QuickRollPasses : NormalRollPasses;
    WriteOption(QuickRollKey, on ? 1 : 0);
}

void TfrmFivaro::ShowScoringSuggestions() {
    pnlScoreCard->ShowScoringSuggestions(DiceValues());
}

void TfrmFivaro::ClearScoringSuggestions() {
    pnlScoreCard->ClearScoringSuggestions();
}

} // namespace fivaro
