#pragma once

#include <string>

// The settings file the benchmarks start from: the options as a fresh install
// writes them and a high-score table that ten earlier games have filled, which
// is what a player's file holds after a few evenings.
namespace fivaro::bench {

inline std::string SampleSettings(int suggestions = 0, int keepSelected = 0, int quickRoll = 0) {
    std::string text = "[Options]\n";
    text += "Suggestions=" + std::to_string(suggestions) + "\n";
    text += "KeepSelected=" + std::to_string(keepSelected) + "\n";
    text += "QuickRoll=" + std::to_string(quickRoll) + "\n";
    text += "\n[Top10]\n";
    for (int row = 1; row <= 10; ++row) {
        const std::string n = std::to_string(row);
        text += "Name" + n + "=Player " + n + "\n";
        text += "Score" + n + "=" + std::to_string(1500 - 90 * row) + "\n";
        text += "Date" + n + "=Mar " + (row < 10 ? "0" + n : n) + ", 2025\n";
    }
    return text;
}

} // namespace fivaro::bench
