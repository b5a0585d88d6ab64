#include <QAction>

#include "app/About.h"
#include "app/Dice.h"
#include "app/HelpViewer.h"
#include "base/MessageBoxes.h"
#include "base/ModalRunner.h"
#include "game/Game.h"
#include "game/Hint.h"
#include "storage/Top10.h"

namespace fivaro {
namespace {

const QString SuggestionsKey = "Suggestions";
const QString KeepSelectedKey = "KeepSelected";
const QString QuickRollKey = "QuickRoll";
constexpr char QuitText[] =
    QT_TRANSLATE_NOOP("fivaro::TfrmFivaro", "Are you sure you want to quit?");
const QString HelpFileName = "FIVARO.HLP";
const QString HelpTopic = "Contents";

} // namespace

void TfrmFivaro::ReadOptions() {
    const SectionValues options =
        services_.settings.ReadOptions({SuggestionsKey, KeepSelectedKey, QuickRollKey});
    menu_.Scoringsuggestions1->setChecked(options.ReadInt(SuggestionsKey, 0) != 0);
    // The file may turn the option off (another copy of the game changed it,
    // or the file can no longer be read); red names left from the last roll
    // would then stay on the new players' cards with nothing to update them.
    if (!menu_.Scoringsuggestions1->isChecked())
        game_->ClearScoringSuggestions();

    switch (options.ReadInt(KeepSelectedKey, 0)) {
    case 0:
        menu_.ROLLselecteddice1->setChecked(true);
        menu_.KEEPselecteddice1->setChecked(false);
        game_->Dice().SetRollSelected(true);
        break;
    case 1:
        menu_.ROLLselecteddice1->setChecked(false);
        menu_.KEEPselecteddice1->setChecked(true);
        game_->Dice().SetRollSelected(false);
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
    game_->Dice().SetQuickRoll(quickRoll);
}

void TfrmFivaro::WriteOption(const QString& key, std::int16_t value) {
    if (auto error = services_.settings.WriteOption(key, value))
        services_.boxes.Error(*error);
}

void TfrmFivaro::ROLLselecteddice1Click() {
    menu_.ROLLselecteddice1->setChecked(true);
    menu_.KEEPselecteddice1->setChecked(false);
    game_->Dice().SetRollSelected(true);
    WriteOption(KeepSelectedKey, 0);
}

void TfrmFivaro::KEEPselecteddice1Click() {
    menu_.KEEPselecteddice1->setChecked(true);
    menu_.ROLLselecteddice1->setChecked(false);
    game_->Dice().SetRollSelected(false);
    WriteOption(KeepSelectedKey, 1);
}

// The checkable items have already flipped their check when these run.
void TfrmFivaro::Scoringsuggestions1Click() {
    const bool on = menu_.Scoringsuggestions1->isChecked();
    if (on)
        game_->ShowScoringSuggestions();
    else
        game_->ClearScoringSuggestions();
    WriteOption(SuggestionsKey, on ? 1 : 0);
}

void TfrmFivaro::QuickRoll1Click() {
    const bool on = menu_.QuickRoll1->isChecked();
    game_->Dice().SetQuickRoll(on);
    WriteOption(QuickRollKey, on ? 1 : 0);
}

// Asks the expert; the game stays exactly as it was. Between games and while
// the dice roll there is nothing to advise on.
void TfrmFivaro::Hint1Click() {
    if (rolling_ || !game_->Running())
        return;
    if (game_->Dice().RollCount() == 0) {
        services_.boxes.Hint(RollFirstText());
        return;
    }
    services_.boxes.Hint(HintText(game_->Advice(), game_->Dice().DiceValues()));
}

// The commands that would tear the game down are held off while a roll runs.

void TfrmFivaro::NewGame1Click() {
    if (rolling_)
        return;
    NewGame();
}

void TfrmFivaro::HighScores1Click() {
    TfrmTop10 dialog(services_.settings, services_.boxes, this);
    services_.dialogs.Run(dialog);
}

void TfrmFivaro::Options1Click() {
    if (rolling_)
        return;
    if (services_.boxes.Confirm(tr(QuitText)))
        close();
}

void TfrmFivaro::Contents1Click() {
    if (!helpViewer_) {
        helpViewer_ = std::make_unique<HelpViewer>();
        helpViewer_->PlaceBeside(*this);
    }
    const QString path = HelpViewer::FindHelpFile(HelpFileName);
    if (path.isEmpty() || !helpViewer_->Open(path, HelpTopic)) {
        services_.boxes.Error(HelpViewer::OpenErrorText(HelpFileName));
        return;
    }
    helpViewer_->show();
    helpViewer_->raise();
    helpViewer_->activateWindow();
}

void TfrmFivaro::AboutFivaro1Click() {
    TfrmAbout about(this);
    services_.dialogs.Run(about);
}

} // namespace fivaro
