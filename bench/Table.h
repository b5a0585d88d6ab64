#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// The one table scripts/bench.sh prints. The start-up driver and the benchmark
// program each print their own rows, so both lay them out through here and the
// columns line up across the two.
namespace fivaro::bench {

struct Spread {
    double median = 0;
    double min = 0;
    double max = 0;
    std::size_t count = 0;
};

inline Spread Summarize(std::vector<double> values) {
    Spread spread;
    if (values.empty())
        return spread;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    spread.median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    spread.min = values.front();
    spread.max = values.back();
    spread.count = n;
    return spread;
}

// About three significant figures at any size, so that a column reads evenly.
inline std::string Number(double value) {
    if (value == 0)
        return "0";
    const double magnitude = std::abs(value);
    const int decimals = magnitude >= 100 ? 0 : magnitude >= 10 ? 1 : magnitude >= 1 ? 2 : 3;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

// The width of a UTF-8 text in characters: the table uses "–", "×" and "µ".
inline std::size_t Width(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

inline std::string PadRight(std::string text, std::size_t width) {
    const std::size_t used = Width(text);
    if (used < width)
        text.append(width - used, ' ');
    return text;
}

inline std::string PadLeft(const std::string& text, std::size_t width) {
    const std::size_t used = Width(text);
    return used < width ? std::string(width - used, ' ') + text : text;
}

inline constexpr std::size_t MeasureWidth = 58;
inline constexpr std::size_t MedianWidth = 9;
inline constexpr std::size_t UnitWidth = 10;
inline constexpr std::size_t SpreadWidth = 19;

inline std::string Row(std::string_view measure, const Spread& spread, std::string_view unit,
                       std::string_view note = {}) {
    std::string row = PadRight(std::string(measure), MeasureWidth);
    row += PadLeft(Number(spread.median), MedianWidth) + " ";
    row += PadRight(std::string(unit), UnitWidth);
    row += PadRight(Number(spread.min) + " – " + Number(spread.max), SpreadWidth);
    row += note;
    // Rows never end in blanks, whatever the note.
    row.erase(row.find_last_not_of(' ') + 1);
    return row;
}

inline std::string Heading() {
    std::string heading = PadRight("measure", MeasureWidth) + PadLeft("median", MedianWidth) + " " +
                          PadRight("unit", UnitWidth) + PadRight("min – max", SpreadWidth) +
                          "runs, notes";
    return heading + "\n" + std::string(Width(heading) + 12, '-');
}

inline std::string Section(std::string_view title) {
    std::string section = "\n";
    section += title;
    return section;
}

} // namespace fivaro::bench
