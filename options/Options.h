#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "expert/ComputerPlayers.h"
#include "rules/PlayerNames.h"

namespace fivaro {

// The options the settings file stores, each under a key of its own.
enum class Option { Suggestions, KeepSelected, QuickRoll, ComputerOpponents, ComputerStrength };

inline constexpr std::array AllOptions{Option::Suggestions, Option::KeepSelected, Option::QuickRoll,
                                       Option::ComputerOpponents, Option::ComputerStrength};

// Which of the two selection modes the Options menu shows checked; a value
// the settings file holds that the game never writes checks neither.
enum class ModeChecked { RollSelected, KeepSelected, Neither };

// Every computer needs a seat beside at least one person.
inline constexpr int MaxComputerOpponents = MaxPlayers - 1;

// The options as the game plays them. A default-made Options is what a
// settings file without the keys means.
struct Options {
    bool suggestions = false;
    ModeChecked selection = ModeChecked::RollSelected;
    bool quickRoll = false;
    int computerOpponents = 0; // 0 to MaxComputerOpponents
    // Without a stored strength the computers play as well as they can.
    Strength computerStrength = Strength::Expert;

    bool operator==(const Options&) const = default;
};

// The option's key in the settings file's "Options" section.
std::string_view OptionKey(Option option);

// What the stored values mean: `stored` gives the number the file holds
// under an option's key, or the StoredValue of the default Options where the
// key is missing or holds no number. A value the game never writes means what
// the game makes of it: any KeepSelected other than 0 and 1 checks neither
// mode, a ComputerOpponents out of range none, a ComputerStrength other than
// 0 (Easy) and 1 (Medium) Expert, and any number but 0 turns an on/off
// option on.
Options OptionsFromStored(const std::function<std::int16_t(Option)>& stored);

// The number stored under the option's key for these options.
std::int16_t StoredValue(const Options& options, Option option);

// Where the value of an option that is either on or off lives in Options,
// or nullptr for an option of more values. Each on/off option has a check
// item of its own in the Options menu, which flips it.
bool Options::*OnOffValue(Option option);

} // namespace fivaro
