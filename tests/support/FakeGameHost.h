#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/GameHost.h"
#include "game/PlayerList.h"
#include "options/Options.h"

namespace fivaro::testing {

// What a settings file holds under the options' keys, each key present.
struct StoredOptions {
    std::int16_t suggestions = 0;
    std::int16_t keepSelected = 0;
    std::int16_t quickRoll = 0;
    std::int16_t computerOpponents = 0;
    std::int16_t computerStrength = 0;

    std::int16_t Value(Option option) const {
        switch (option) {
        case Option::Suggestions:
            return suggestions;
        case Option::KeepSelected:
            return keepSelected;
        case Option::QuickRoll:
            return quickRoll;
        case Option::ComputerOpponents:
            return computerOpponents;
        case Option::ComputerStrength:
            break;
        }
        return computerStrength;
    }
};

// An option's key in the settings file and the value stored under it.
using OptionValues = std::vector<std::pair<QString, std::int16_t>>;

// The windows around the game, in memory: the New Game dialog enters the
// names it is given, the Computer Opponents dialog makes the choice it is
// given, the result, the high scores and the windows opened are recorded.
class FakeHost : public GameHost {
public:
    PlayerList* players = nullptr;
    QStringList names;
    std::vector<std::string> results;
    std::vector<std::vector<PlayerFinal>> recorded;
    std::optional<QString> recordError;
    int quits = 0;
    // Runs while the New Game dialog or a result dialog is open.
    std::function<void()> whileOpen;

    StoredOptions stored;
    std::vector<OptionValues> written;
    int seatsOffered = -1;

    // What the Computer Opponents dialog chooses; nothing is a cancel.
    std::optional<OpponentsChoice> opponentsChoice;
    std::optional<QString> helpError;
    // Whether a finished game is there for the review.
    bool gameToReview = true;
    // The windows of the commands, in the order they opened.
    std::vector<std::string> opened;

    Options ReadOptions() override {
        return OptionsFromStored([this](Option option) { return stored.Value(option); });
    }
    std::optional<QString> WriteOptions(const Options& options,
                                        const std::vector<Option>& which) override {
        OptionValues values;
        for (Option option : which)
            values.emplace_back(QString::fromUtf8(OptionKey(option)), StoredValue(options, option));
        written.push_back(values);
        return {};
    }
    bool EnterPlayers(int seats) override {
        seatsOffered = seats;
        RunWhileOpen();
        for (const QString& name : names.mid(0, seats))
            players->Add(name);
        return !names.isEmpty();
    }
    std::optional<OpponentsChoice> ChooseOpponents(const OpponentsChoice&) override {
        opened.push_back("opponents");
        RunWhileOpen();
        return opponentsChoice;
    }
    void ShowHighScores() override {
        opened.push_back("high scores");
        RunWhileOpen();
    }
    void ShowStatistics() override {
        opened.push_back("statistics");
        RunWhileOpen();
    }
    bool ShowReview() override {
        opened.push_back("review");
        RunWhileOpen();
        return gameToReview;
    }
    void ShowAbout() override {
        opened.push_back("about");
        RunWhileOpen();
    }
    std::optional<QString> ShowHelp() override {
        opened.push_back("help");
        return helpError;
    }
    void ShowWinner(const QString& name, std::int16_t score) override {
        results.push_back("winner " + name.toStdString() + " " + std::to_string(score));
        RunWhileOpen();
    }
    void ShowTie(const QStringList& tied, std::int16_t score) override {
        results.push_back("tie " + tied.join(",").toStdString() + " " + std::to_string(score));
        RunWhileOpen();
    }
    std::optional<QString> RecordHighScores(const std::vector<PlayerFinal>& finals) override {
        recorded.push_back(finals);
        return recordError;
    }
    void Quit() override { ++quits; }

private:
    void RunWhileOpen() {
        if (whileOpen)
            std::exchange(whileOpen, nullptr)();
    }
};

} // namespace fivaro::testing
