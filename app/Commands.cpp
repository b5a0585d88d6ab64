#include <QAction>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

#include "app/About.h"
#include "app/Dice.h"
#include "app/HelpViewer.h"
#include "game/Game.h"
#include "game/Opponents.h"
#include "options/Options.h"
#include "storage/Top10.h"

namespace fivaro {
namespace {

constexpr char QuitText[] =
    QT_TRANSLATE_NOOP("fivaro::TfrmFivaro", "Are you sure you want to quit?");
const QString HelpFileName = "FIVARO.HLP";
const QString HelpTopic = "Contents";

QString Key(Option option) {
    const std::string_view key = OptionKey(option);
    return QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()));
}

} // namespace

Options TfrmFivaro::ReadOptions() {
    QStringList keys;
    for (Option option : AllOptions)
        keys << Key(option);
    const SectionValues stored = services_.settings.ReadOptions(keys);
    return OptionsFromStored([&stored](Option option) {
        return stored.ReadInt(Key(option), StoredValue(Options{}, option));
    });
}

std::optional<QString> TfrmFivaro::WriteOptions(const Options& options,
                                                const std::vector<Option>& which) {
    std::vector<std::pair<QString, std::int16_t>> values;
    for (Option option : which)
        values.emplace_back(Key(option), StoredValue(options, option));
    return services_.settings.WriteOptions(values);
}

// The menu shows the options as the game holds them.
void TfrmFivaro::ShowOptions() {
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

void TfrmFivaro::Options1Click() {
    if (game_->Allows(Input::Exit) && game_->Ask().Confirm(tr(QuitText)))
        close();
}

void TfrmFivaro::Contents1Click() {
    if (!game_->Allows(Input::Help))
        return;
    if (!helpViewer_) {
        helpViewer_ = std::make_unique<HelpViewer>();
        helpViewer_->PlaceBeside(*this);
    }
    const QString path = HelpViewer::FindHelpFile(HelpFileName);
    if (path.isEmpty() || !helpViewer_->Open(path, HelpTopic)) {
        game_->Ask().Error(HelpViewer::OpenErrorText(HelpFileName));
        return;
    }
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
