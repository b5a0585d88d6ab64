/*
 * Carries the menu's commands to the game, and the options between the game and the settings file.
 * The click handlers change no control themselves: they call the game, whose OptionsChanged signal
 * leads back to ShowOptions. ReadOptions and WriteOptions go the other way, as the game calls them
 * through GameHost.
 */
#include <QAction>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

#include "app/Dice.h"
#include "game/Game.h"
#include "options/Options.h"

namespace fivaro {
namespace {

// The length is passed along because a string_view need not end in a null character.
QString Key(Option option) {
    const std::string_view key = OptionKey(option);
    return QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()));
}

} // namespace

Options TfrmFivaro::ReadOptions() {
    QStringList keys;
    for (Option option : AllOptions)
        keys << Key(option);
    // Fetches all keys in one read; the lambda then picks out each value, handing over that of a
    // default Options beside it.
    const SectionValues stored = services_.settings.ReadOptions(keys);
    return OptionsFromStored([&stored](Option option) {
        return stored.ReadInt(Key(option), StoredValue(Options{}, option));
    });
}

std::optional<QString> TfrmFivaro::WriteOptions(const Options& options,
                                                const std::vector<Option>& which) {
    // Takes only the options named in which, under the same Key and StoredValue that ReadOptions
    // uses, so the two must stay in step.
    std::vector<std::pair<QString, std::int16_t>> values;
    for (Option option : which)
        values.emplace_back(Key(option), StoredValue(options, option));
    return services_.settings.WriteOptions(values);
}

// The menu shows the options as the game holds them.
void TfrmFivaro::ShowOptions() {
    // setChecked emits toggled but not triggered, which the commands are connected to, so showing
    // an option never sets it again.
    menu_.ROLLselecteddice1->setChecked(game_->CheckedMode() == ModeChecked::RollSelected);
    menu_.KEEPselecteddice1->setChecked(game_->CheckedMode() == ModeChecked::KeepSelected);
    for (const OptionItem& item : menu_.optionItems)
        item.action->setChecked(game_->OptionOn(item.option));
}

void TfrmFivaro::ROLLselecteddice1Click() {
    game_->ChooseRollSelected(true);
}

void TfrmFivaro::KEEPselecteddice1Click() {
    game_->ChooseRollSelected(false);
}

// Asks the expert; the game stays exactly as it was.
void TfrmFivaro::Hint1Click() {
    game_->Hint();
}

void TfrmFivaro::ComputerOpponents1Click() {
    game_->ChooseComputerOpponents();
}

void TfrmFivaro::NewGame1Click() {
    game_->NewGame();
}

void TfrmFivaro::ContinueGame1Click() {
    game_->ContinueGame();
}

void TfrmFivaro::HighScores1Click() {
    game_->ShowHighScores();
}

void TfrmFivaro::Statistics1Click() {
    game_->ShowStatistics();
}

void TfrmFivaro::GameReview1Click() {
    game_->ShowReview();
}

// Despite its name, this asks the game to exit.
void TfrmFivaro::Options1Click() {
    game_->Exit();
}

void TfrmFivaro::Contents1Click() {
    game_->ShowHelp();
}

void TfrmFivaro::AboutFivaro1Click() {
    game_->ShowAbout();
}

} // namespace fivaro
