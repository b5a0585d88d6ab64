#include "options/Options.h"

#include <cstddef>
#include <iterator>

namespace fivaro {
namespace {

// The stored numbers of the strengths stay as the files hold them whatever
// the order of the enum.
std::int16_t StoredStrength(Strength strength) {
    switch (strength) {
    case Strength::Easy:
        return 0;
    case Strength::Medium:
        return 1;
    case Strength::Expert:
        break;
    }
    return 2;
}

Strength StrengthFromStored(std::int16_t value) {
    switch (value) {
    case 0:
        return Strength::Easy;
    case 1:
        return Strength::Medium;
    default:
        return Strength::Expert;
    }
}

ModeChecked ModeFromStored(std::int16_t value) {
    switch (value) {
    case 0:
        return ModeChecked::RollSelected;
    case 1:
        return ModeChecked::KeepSelected;
    default:
        return ModeChecked::Neither;
    }
}

// Everything the program knows of how an option is stored, one row each.
struct StoredOption {
    Option option;
    std::string_view key;
    void (*read)(std::int16_t value, Options& options);
    std::int16_t (*write)(const Options& options);
};

constexpr StoredOption StoredOptions[] = {
    {Option::Suggestions, "Suggestions",
     [](std::int16_t value, Options& options) { options.suggestions = value != 0; },
     [](const Options& options) -> std::int16_t { return options.suggestions ? 1 : 0; }},
    {Option::KeepSelected, "KeepSelected",
     [](std::int16_t value, Options& options) { options.selection = ModeFromStored(value); },
     // The game writes the mode only when it has just chosen one of the two.
     [](const Options& options) -> std::int16_t {
         return options.selection == ModeChecked::KeepSelected ? 1 : 0;
     }},
    {Option::QuickRoll, "QuickRoll",
     [](std::int16_t value, Options& options) { options.quickRoll = value != 0; },
     [](const Options& options) -> std::int16_t { return options.quickRoll ? 1 : 0; }},
    {Option::ComputerOpponents, "ComputerOpponents",
     [](std::int16_t value, Options& options) {
         options.computerOpponents = value >= 0 && value <= MaxComputerOpponents ? value : 0;
     },
     [](const Options& options) { return static_cast<std::int16_t>(options.computerOpponents); }},
    {Option::ComputerStrength, "ComputerStrength",
     [](std::int16_t value, Options& options) {
         options.computerStrength = StrengthFromStored(value);
     },
     [](const Options& options) { return StoredStrength(options.computerStrength); }},
};

// Every option has its row, in the order of the enum, so that an option finds its row by its place.
constexpr bool EveryOptionInOrder() {
    if (std::size(StoredOptions) != AllOptions.size())
        return false;
    for (std::size_t i = 0; i < AllOptions.size(); ++i)
        if (StoredOptions[i].option != AllOptions[i] ||
            static_cast<std::size_t>(AllOptions[i]) != i)
            return false;
    return true;
}
static_assert(EveryOptionInOrder());

const StoredOption& Row(Option option) {
    return StoredOptions[static_cast<std::size_t>(option)];
}

} // namespace

std::string_view OptionKey(Option option) {
    return Row(option).key;
}

Options OptionsFromStored(const std::function<std::int16_t(Option)>& stored) {
    Options options;
    for (const StoredOption& row : StoredOptions)
        row.read(stored(row.option), options);
    return options;
}

std::int16_t StoredValue(const Options& options, Option option) {
    return Row(option).write(options);
}

} // namespace fivaro
