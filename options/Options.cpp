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
// An on/off option names only where its value lives: any stored number but
// 0 means on, and on is written as 1. Every other option reads and writes
// its numbers itself.
struct StoredOption {
    Option option;
    std::string_view key;
    bool Options::*onOff = nullptr;
    void (*read)(std::int16_t value, Options& options) = nullptr;
    std::int16_t (*write)(const Options& options) = nullptr;
};

constexpr StoredOption StoredOptions[] = {
    {.option = Option::Suggestions, .key = "Suggestions", .onOff = &Options::suggestions},
    {.option = Option::KeepSelected,
     .key = "KeepSelected",
     .read = [](std::int16_t value,
                Options& options) { options.selection = ModeFromStored(value); },
     // The game writes the mode only when it has just chosen one of the two.
     .write = [](const Options& options) -> std::int16_t {
         return options.selection == ModeChecked::KeepSelected ? 1 : 0;
     }},
    {.option = Option::QuickRoll, .key = "QuickRoll", .onOff = &Options::quickRoll},
    {.option = Option::ComputerOpponents,
     .key = "ComputerOpponents",
     .read =
         [](std::int16_t value, Options& options) {
             options.computerOpponents = value >= 0 && value <= MaxComputerOpponents ? value : 0;
         },
     .write =
         [](const Options& options) {
             return static_cast<std::int16_t>(options.computerOpponents);
         }},
    {.option = Option::ComputerStrength,
     .key = "ComputerStrength",
     .read = [](std::int16_t value,
                Options& options) { options.computerStrength = StrengthFromStored(value); },
     .write = [](const Options& options) { return StoredStrength(options.computerStrength); }},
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

// A row is read and written one way only: as on/off, or by its own functions.
constexpr bool EveryRowStoredOneWay() {
    for (const StoredOption& row : StoredOptions)
        if ((row.onOff != nullptr) == (row.read != nullptr || row.write != nullptr) ||
            (row.read == nullptr) != (row.write == nullptr))
            return false;
    return true;
}
static_assert(EveryRowStoredOneWay());

const StoredOption& Row(Option option) {
    return StoredOptions[static_cast<std::size_t>(option)];
}

} // namespace

std::string_view OptionKey(Option option) {
    return Row(option).key;
}

Options OptionsFromStored(const std::function<std::int16_t(Option)>& stored) {
    Options options;
    for (const StoredOption& row : StoredOptions) {
        const std::int16_t value = stored(row.option);
        if (row.onOff)
            options.*row.onOff = value != 0;
        else
            row.read(value, options);
    }
    return options;
}

std::int16_t StoredValue(const Options& options, Option option) {
    const StoredOption& row = Row(option);
    if (row.onOff)
        return options.*row.onOff ? 1 : 0;
    return row.write(options);
}

bool Options::*OnOffValue(Option option) {
    return Row(option).onOff;
}

} // namespace fivaro
