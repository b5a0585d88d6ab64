/*
 * Checks the mapping between the options in memory and the numbers stored for them, in both
 * directions. Tables of cases drive both tests: the first turns one stored number, or its absence,
 * into options through Read, and the second turns options into a key and a number and sends that
 * number back through Read. With builds the expected values from the defaults. Whole Options
 * values are compared, which also catches a change to a field the case does not mention.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "options/Options.h"

using namespace fivaro;

namespace {

// The options as a file holds them with only this option's key present, or
// none at all: the other keys read as missing.
Options Read(Option option, std::optional<std::int16_t> stored) {
    // A number is handed back for whichever key is asked for. Keys other than the one under test,
    // and that one too when stored is empty, get the number StoredValue gives for the defaults.
    // The && binds before the ?:, so an empty stored is not dereferenced.
    return OptionsFromStored([&](Option asked) {
        return asked == option && stored ? *stored : StoredValue(Options{}, asked);
    });
}

struct ReadCase {
    Option option;
    std::optional<std::int16_t> stored; // nothing: the key is missing
    Options meant;
};

// Options{} with one field changed, for the cases below.
Options With(void (*change)(Options&)) {
    // The parameter is a plain function pointer, so a lambda passed here must capture nothing.
    Options options;
    change(options);
    return options;
}

} // namespace

TEST(Options, EachStoredValueMeansWhatTheGameHasAlwaysMadeOfIt) {
    const Options defaults;
    // For the two switches a number other than 0, such as -3 or 9, means on. A selection number
    // other than 0 and 1 means Neither. A number of opponents outside 0 to 7 is not clamped: 8
    // gives the default 0, not 7. Strengths outside 0 to 2 give Expert.
    const ReadCase cases[] = {
        {Option::Suggestions, std::nullopt, defaults},
        {Option::Suggestions, 0, defaults},
        {Option::Suggestions, 1, With([](Options& o) { o.suggestions = true; })},
        {Option::Suggestions, -3, With([](Options& o) { o.suggestions = true; })},
        {Option::KeepSelected, std::nullopt, defaults},
        {Option::KeepSelected, 0, defaults},
        {Option::KeepSelected, 1,
         With([](Options& o) { o.selection = ModeChecked::KeepSelected; })},
        {Option::KeepSelected, 2, With([](Options& o) { o.selection = ModeChecked::Neither; })},
        {Option::KeepSelected, -1, With([](Options& o) { o.selection = ModeChecked::Neither; })},
        {Option::QuickRoll, std::nullopt, defaults},
        {Option::QuickRoll, 0, defaults},
        {Option::QuickRoll, 1, With([](Options& o) { o.quickRoll = true; })},
        {Option::QuickRoll, 9, With([](Options& o) { o.quickRoll = true; })},
        {Option::ComputerOpponents, std::nullopt, defaults},
        {Option::ComputerOpponents, 0, defaults},
        {Option::ComputerOpponents, 7, With([](Options& o) { o.computerOpponents = 7; })},
        {Option::ComputerOpponents, 8, defaults},
        {Option::ComputerOpponents, -1, defaults},
        {Option::ComputerStrength, std::nullopt, defaults},
        {Option::ComputerStrength, 0,
         With([](Options& o) { o.computerStrength = Strength::Easy; })},
        {Option::ComputerStrength, 1,
         With([](Options& o) { o.computerStrength = Strength::Medium; })},
        {Option::ComputerStrength, 2, defaults},
        {Option::ComputerStrength, 3, defaults},
        {Option::ComputerStrength, -1, defaults},
    };
    // The defaults are pinned by value because many rows above expect just defaults, and Read
    // starts from them too; a changed default would otherwise pass unnoticed.
    EXPECT_FALSE(defaults.suggestions);
    EXPECT_EQ(defaults.selection, ModeChecked::RollSelected);
    EXPECT_FALSE(defaults.quickRoll);
    EXPECT_EQ(defaults.computerOpponents, 0);
    EXPECT_EQ(defaults.computerStrength, Strength::Expert) << "a missing strength plays Expert";
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(std::string(OptionKey(c.option)) + " " +
                     (c.stored ? std::to_string(*c.stored) : "missing"));
        EXPECT_EQ(Read(c.option, c.stored), c.meant);
    }
}

// The keys and numbers are those the files of every earlier version hold,
// and each number written reads back as the option it was written for.
TEST(Options, EachOptionIsWrittenUnderItsKeyAsTheNumberFilesHold) {
    struct WriteCase {
        Option option;
        const char* key;
        // Differs from the defaults in no field but the option's own, or the round trip through
        // Read would not give it back.
        Options options;
        std::int16_t stored;
    };
    const WriteCase cases[] = {
        {Option::Suggestions, "Suggestions", Options{}, 0},
        {Option::Suggestions, "Suggestions", With([](Options& o) { o.suggestions = true; }), 1},
        {Option::KeepSelected, "KeepSelected", Options{}, 0},
        {Option::KeepSelected, "KeepSelected",
         With([](Options& o) { o.selection = ModeChecked::KeepSelected; }), 1},
        {Option::QuickRoll, "QuickRoll", Options{}, 0},
        {Option::QuickRoll, "QuickRoll", With([](Options& o) { o.quickRoll = true; }), 1},
        {Option::ComputerOpponents, "ComputerOpponents", Options{}, 0},
        {Option::ComputerOpponents, "ComputerOpponents",
         With([](Options& o) { o.computerOpponents = MaxComputerOpponents; }), 7},
        {Option::ComputerStrength, "ComputerStrength",
         With([](Options& o) { o.computerStrength = Strength::Easy; }), 0},
        {Option::ComputerStrength, "ComputerStrength",
         With([](Options& o) { o.computerStrength = Strength::Medium; }), 1},
        {Option::ComputerStrength, "ComputerStrength", Options{}, 2},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
        EXPECT_EQ(OptionKey(c.option), c.key);
        EXPECT_EQ(StoredValue(c.options, c.option), c.stored);
        EXPECT_EQ(Read(c.option, c.stored), c.options);
    }
}
