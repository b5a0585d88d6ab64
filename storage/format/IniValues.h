#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fivaro {

// A text read from the settings file yields at most this many characters.
inline constexpr std::size_t MaxProfileTextLength = 255;

// An integer value of the settings file: decimal digits with an optional minus
// ("-12"), or hexadecimal digits of either case after "0x" or "0X" ("0x1F"),
// with nothing before or after. Anything else, and any number outside the
// signed 16-bit range, is no number: std::nullopt, so the caller falls back to
// its default instead of reading a wrapped-around value.
std::optional<std::int16_t> ParseProfileInt(std::string_view text);

// How a text value is written after the "=" of its key line.
//
// A value is written as it stands when that is safe: it neither starts nor
// ends with a blank, holds no control character (below 0x20, or 0x7F) and does
// not start with a double quote. Every other value, the empty one excepted, is
// written between double quotes, with a backslash before each backslash and
// double quote, \n, \r and \t for those characters, and \xHH (two upper-case
// hex digits) for every other control character. A written line thus never
// holds a line break, so no value can open a section or a key.
//
// Reading takes the text after the "=" and trims the blanks (space, tab, CR)
// around it. When what remains starts with a double quote and the first
// unescaped double quote after it is its last character, the text between the
// two is unescaped; a backslash followed by anything but the escapes above
// (or \x without two hex digits) stands for itself, so hand-written Windows
// paths in quotes survive. Any other text, including a quoted one whose quotes
// do not pair up, is the value as it stands. Decode(Encode(v)) == v for every v.
std::string EncodeProfileValue(std::string_view value);
std::string DecodeProfileValue(std::string_view raw);

// The settings file as the bytes it holds. A line ends at CR LF, at a lone CR
// or at LF, whichever comes first, or at the end of the file. A line whose
// trimmed text starts with "[" and holds a "]" opens the section named between
// them; a line holding "=" that starts with neither "[", ";" nor "#" gives the
// key named before the first "=" the value after it. Names are trimmed and
// matched with ASCII letters taken without regard to case. Byte-order marks at
// the start of any line are read past, however many. Every other line
// (comments, blank lines, anything unreadable, keys before the first section)
// is kept verbatim, and so are the byte-order mark and every line's own ending:
// Serialize() gives back the parsed bytes exactly until something is changed,
// and a line that is added ends as the file's first line does.
//
// Nothing is held per line: each member goes over the bytes once, so a file
// of a hundred million blank lines takes no more memory than its bytes, and a
// change builds the new bytes in one pass.
//
// Of several sections with one name only the first counts, and within it the
// first of several keys with one name. Section and key names given to the
// members are the program's own: non-empty, without line breaks, "=", "[" or
// "]", not starting with ";", "#" or a byte-order mark, and not starting or
// ending with a blank.
class IniDocument {
public:
    static IniDocument Parse(std::string bytes);

    // The decoded value, or std::nullopt when the section or key is missing.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;
    // The values of several keys of one section, in the order of `keys`, from
    // one pass over the document.
    std::vector<std::optional<std::string>> Values(std::string_view section,
                                                   const std::vector<std::string>& keys) const;

    // Replaces the value of the key's line in place, or adds the key after the
    // last key of its section, or adds the section with the key at the end.
    void SetValue(std::string_view section, std::string_view key, std::string_view value);
    // The same for several keys of one section, in one pass: the document
    // ends as it would after one SetValue per key in the order given.
    void SetValues(std::string_view section,
                   const std::vector<std::pair<std::string, std::string>>& values);

    // Removes the header and the key lines of every section with this name.
    // Comments and other lines inside it stay, so nothing a person wrote by
    // hand is lost.
    void EraseSection(std::string_view section);

    const std::string& Serialize() const;

private:
    std::string bytes_;
    std::string_view newLine_ = "\n"; // the file's own style, for the lines we add
};

} // namespace fivaro
