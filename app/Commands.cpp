/*
 * Carries out the menu commands of the main window. Some go straight to the game; those that open
 * a window, and the one that quits, first ask the game whether that input is allowed now. Dialogs
 * run through the game's Ask(). Options are read and written through the settings service, while
 * the check marks follow the game's own state.
 */
#include <QAction>

#include "app/About.h"
#include "app/Dice.h"
#include "app/HelpViewer.h"
#include "game/Game.h"
#include "game/Opponents.h"
#include "storage/Top10.h"

namespace fivaro {
namespace {

constexpr char QuitText[] =
    QT_TRANSLATE_NOOP("fivaro::TfrmFivaro", "Are you sure you want to quit?");
const QString HelpFileName = "FIVARO.HLP";
const QString HelpTopic = "Contents";

} // namespace

StoredOptions TfrmFivaro::ReadOptions() {
    using namespace option_keys;
    // The five keys are fetched in one read. The values then fill StoredOptions by position, so
    // the order of the ReadInt calls below matters.
    const SectionValues options = services_.settings.ReadOptions(
        {Suggestions, KeepSelected, QuickRoll, ComputerOpponents, ComputerStrength});
    // Without a stored strength the computers play as well as they can.
    return {options.ReadInt(Suggestions, 0), options.ReadInt(KeepSelected, 0),
            options.ReadInt(QuickRoll, 0), options.ReadInt(ComputerOpponents, 0),
            options.ReadInt(ComputerStrength, static_cast<std::int16_t>(Strength::Expert))};
}

std::optional<QString> TfrmFivaro::WriteOptions(const OptionValues& values) {
    return services_.settings.WriteOptions(values);
}

// The menu shows the options as the game holds them.
void TfrmFivaro::ShowOptions() {
    // setChecked does not emit triggered, the signal the commands are connected to, so updating
    // the marks cannot run a command again.
    menu_.Scoringsuggestions1->setChecked(game_->SuggestionsOn());
    menu_.ROLLselecteddice1->setChecked(game_->CheckedMode() == ModeChecked::RollSelected);
    menu_.KEEPselecteddice1->setChecked(game_->CheckedMode() == ModeChecked::KeepSelected);
    menu_.QuickRoll1->setChecked(game_->QuickRoll());
}

void TfrmFivaro::ROLLselecteddice1Click() {
    game_->ChooseRollSelected(true);
}

void TfrmFivaro::KEEPselecteddice1Click() {
    game_->ChooseRollSelected(false);
}

void TfrmFivaro::Scoringsuggestions1Click() {
    game_->ToggleSuggestions();
}

void TfrmFivaro::QuickRoll1Click() {
    game_->ToggleQuickRoll();
}

// Asks the expert; the game stays exactly as it was.
void TfrmFivaro::Hint1Click() {
    game_->Hint();
}

void TfrmFivaro::ComputerOpponents1Click() {
    if (!game_->Allows(Input::Option))
        return;
    // The dialog starts from the game's present values, and cancelling it leaves them unchanged.
    TfrmOpponents dialog(game_->ComputerOpponents(), game_->ComputerStrength(), this);
    if (game_->Ask().Run(dialog) == QDialog::Accepted)
        game_->SetComputerOpponents(dialog.Opponents(), dialog.ChosenStrength());
}

void TfrmFivaro::NewGame1Click() {
    game_->NewGame();
}

void TfrmFivaro::HighScores1Click() {
    if (!game_->Allows(Input::HighScores))
        return;
    TfrmTop10 dialog(services_.settings, game_->Ask(), this);
    game_->Ask().Run(dialog);
}

// This is the quit command, whatever its name says. Even after a yes, close() passes through
// closeEvent, where the game can still refuse.
void TfrmFivaro::Options1Click() {
    if (game_->Allows(Input::Exit) && game_->Ask().Confirm(tr(QuitText)))
        close();
}

void TfrmFivaro::Contents1Click() {
    if (!game_->Allows(Input::Help))
        return;
    // Made once and then kept, so a later request does not move a viewer the player has placed
    // elsewhere.
    if (!helpViewer_) {
        helpViewer_ = std::make_unique<HelpViewer>();
        helpViewer_->PlaceBeside(*this);
    }
    const QString path = HelpViewer::FindHelpFile(HelpFileName);
    // An empty path means no file was found. If loading fails, a viewer that is already open keeps
    // its former text.
    if (path.isEmpty() || !helpViewer_->Open(path, HelpTopic)) {
        game_->Ask().Error(HelpViewer::OpenErrorText(HelpFileName));
        return;
    }
    // The viewer may already be open behind another window, where show() alone would not bring it
    // forward.
    helpViewer_->show();
    helpViewer_->raise();
    helpViewer_->activateWindow();
}

void TfrmFivaro::AboutFivaro1Click() {
    if (!game_->Allows(Input::About))
        return;
    TfrmAbout about(this);
    game_->Ask().Run(about);
}

} // namespace fivaro
