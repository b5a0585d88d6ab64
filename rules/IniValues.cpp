/*
 * Reads, edits and writes INI text while leaving the text of untouched lines as it was. Parse
 * splits the bytes into lines that remember their own endings, and Serialize joins them again. In
 * between, Value, SetValue and EraseSection classify the lines afresh on each call, so no index
 * has to follow the edits. SetValue encodes what it stores and Value decodes what it finds, so
 * that blanks, quotes and control characters survive the trip through a single line.
 */
#include "rules/IniValues.h"

#include <charconv>

#include "rules/PlayerNames.h"

namespace fivaro {
namespace {

// CR is among the blanks so that a last line ending in a lone CR, or a
// hand-made file with stray CRs, still reads its value cleanly.
constexpr std::string_view Blanks = " \t\r";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr char HexDigits[] = "0123456789ABCDEF";

// The result points into the text passed in and must not outlive it.
std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// Section and key names follow the rule for player names: only the case of
// the letters a to z is ignored.
bool SameIniName(std::string_view a, std::string_view b) {
    return SameName(a, b);
}

bool IsControl(char c) {
    // Where char is signed, a UTF-8 byte from 0x80 up would be negative and pass for a control
    // character.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Quotes are needed where decoding would change the plain text: a leading quote would start a
// quoted value, outer blanks would be trimmed, and a line feed would split the line. A quote or
// backslash further in, as in a"b, needs none, since escapes are read only in a value that starts
// with a quote.
bool NeedsQuotes(std::string_view value) {
    if (value.empty())
        return false;
    if (value.front() == '"' || value.front() == ' ' || value.back() == ' ')
        return true;
    for (char c : value)
        if (IsControl(c))
            return true;
    return false;
}

// The text between the quotes of a well-formed quoted value; std::nullopt
// when its quotes do not pair up. `quoted` starts with a double quote.
std::optional<std::string> Unquote(std::string_view quoted) {
    std::string text;
    for (std::size_t i = 1; i < quoted.size(); ++i) {
        const char c = quoted[i];
        if (c == '"') {
            // The closing quote has to be the last character: "a"b is refused, and
            // DecodeProfileValue then returns it with its quotes.
            if (i + 1 != quoted.size())
                return std::nullopt;
            return text;
        }
        // A backslash at the very end has nothing to escape; the loop then ends without a closing
        // quote.
        if (c != '\\' || i + 1 == quoted.size()) {
            text += c;
            continue;
        }
        const char escaped = quoted[++i];
        switch (escaped) {
        case '\\':
        case '"':
            text += escaped;
            break;
        case 'n':
            text += '\n';
            break;
        case 'r':
            text += '\r';
            break;
        case 't':
            text += '\t';
            break;
        case 'x':
            // Both digits must lie inside the text before they are read; \x1F gives 1 * 16 + 15 =
            // 31.
            if (i + 2 < quoted.size() && HexValue(quoted[i + 1]) >= 0 &&
                HexValue(quoted[i + 2]) >= 0) {
                text += static_cast<char>(HexValue(quoted[i + 1]) * 16 + HexValue(quoted[i + 2]));
                i += 2;
                break;
            }
            [[fallthrough]];
        default:
            // An unknown escape, or an x without two hex digits, keeps its backslash, so
            // "C:\Games" reads as written.
            text += '\\';
            text += escaped;
        }
    }
    return std::nullopt;
}

enum class LineKind { Header, Key, Other };

struct LineInfo {
    LineKind kind = LineKind::Other;
    // Points into the classified line, so it is stale once that line's text changes.
    std::string_view name;
    std::size_t valueStart = 0; // for a key: where its value starts in the line
};

LineInfo Classify(std::string_view line) {
    // A byte-order mark means something only at the very start of the file.
    // One left inside (two files pasted together) is read past wherever it
    // stands, so that a line reads the same once an edit makes it the first.
    const std::size_t offset = line.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
    line.remove_prefix(offset);
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#')
        return {};
    if (trimmed.front() == '[') {
        const std::size_t close = trimmed.find(']');
        if (close == std::string_view::npos)
            return {};
        return {LineKind::Header, Trim(trimmed.substr(1, close - 1)), 0};
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return {};
    const std::string_view name = Trim(line.substr(0, equals));
    if (name.empty())
        return {};
    // The first "=" ends the name, so a value may hold more of them. The position counts from the
    // start of the whole line: with a three-byte mark before a=1 it is 3 + 1 + 1 = 5, where the 1
    // stands.
    return {LineKind::Key, name, offset + equals + 1};
}

} // namespace

std::string CutToCharacters(std::string_view text, std::size_t maxCharacters) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // UTF-8 continuation bytes have the top bits 10 and are not counted, so the cut falls
        // before a whole character. With a limit of 2, "aéb" is cut at the b and keeps three
        // bytes.
        const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (startsCharacter && ++characters > maxCharacters)
            return std::string(text.substr(0, i));
    }
    return std::string(text);
}

std::optional<std::int16_t> ParseProfileInt(std::string_view text) {
    int base = 10;
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
        // from_chars would take a sign here, but a hexadecimal number has none.
        if (text.starts_with('-'))
            return std::nullopt;
    }
    std::int16_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base);
    // The whole text has to be the number: blanks, a plus sign, trailing characters and empty text
    // all fail, and so does a value outside 16 bits. 0x7FFF gives 32767, while 0x8000 is refused.
    if (error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

std::string EncodeProfileValue(std::string_view value) {
    if (!NeedsQuotes(value))
        return std::string(value);
    std::string encoded = "\"";
    for (char c : value) {
        switch (c) {
        case '\\':
        case '"':
            encoded += '\\';
            encoded += c;
            break;
        case '\n':
            encoded += "\\n";
            break;
        case '\r':
            encoded += "\\r";
            break;
        case '\t':
            encoded += "\\t";
            break;
        default:
            if (IsControl(c)) {
                const auto byte = static_cast<unsigned char>(c);
                encoded += "\\x";
                encoded += HexDigits[byte / 16];
                encoded += HexDigits[byte % 16];
            } else {
                encoded += c;
            }
        }
    }
    encoded += '"';
    return encoded;
}

std::string DecodeProfileValue(std::string_view raw) {
    const std::string_view trimmed = Trim(raw);
    if (trimmed.starts_with('"'))
        if (auto unquoted = Unquote(trimmed))
            return *unquoted;
    return std::string(trimmed);
}

IniDocument IniDocument::Parse(std::string_view bytes) {
    IniDocument document;
    if (bytes.starts_with(ByteOrderMark)) {
        document.byteOrderMark_ = true;
        bytes.remove_prefix(ByteOrderMark.size());
    }
    bool styleFound = false;
    while (!bytes.empty()) {
        const std::size_t newLine = bytes.find('\n');
        // Only a last line without a line feed comes here; bytes that end in a line feed add no
        // empty line after it.
        if (newLine == std::string_view::npos) {
            document.lines_.push_back({std::string(bytes), Ending::None});
            break;
        }
        std::string_view text = bytes.substr(0, newLine);
        Ending ending = Ending::Lf;
        if (text.ends_with('\r')) {
            text.remove_suffix(1);
            ending = Ending::CrLf;
        }
        document.lines_.push_back({std::string(text), ending});
        // The first line ending found becomes the one for inserted lines; existing lines keep
        // their own, even in a mixed file.
        if (!styleFound) {
            document.newLine_ = ending;
            styleFound = true;
        }
        bytes.remove_prefix(newLine + 1);
    }
    return document;
}

std::optional<IniDocument::SectionRange> IniDocument::FindSection(std::string_view section) const {
    std::optional<SectionRange> range;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const LineInfo info = Classify(lines_[i].text);
        if (info.kind != LineKind::Header)
            continue;
        if (range) {
            range->end = i;
            return range;
        }
        if (SameIniName(info.name, section))
            range = SectionRange{i, lines_.size()};
    }
    return range;
}

std::optional<std::string> IniDocument::Value(std::string_view section,
                                              std::string_view key) const {
    const auto range = FindSection(section);
    if (!range)
        return std::nullopt;
    for (std::size_t i = range->header + 1; i < range->end; ++i) {
        const std::string_view line = lines_[i].text;
        const LineInfo info = Classify(line);
        // The first matching key wins. A key with nothing after its "=" gives an empty string, not
        // std::nullopt.
        if (info.kind == LineKind::Key && SameIniName(info.name, key))
            return DecodeProfileValue(line.substr(info.valueStart));
    }
    return std::nullopt;
}

void IniDocument::SetValue(std::string_view section, std::string_view key, std::string_view value) {
    const std::string encoded = EncodeProfileValue(value);
    const auto range = FindSection(section);
    if (!range) {
        InsertLine(lines_.size(), "[" + std::string(section) + "]");
        // The size is read again here, so the key lands below the header just added.
        InsertLine(lines_.size(), std::string(key) + "=" + encoded);
        return;
    }
    std::size_t insertAt = range->header + 1;
    for (std::size_t i = range->header + 1; i < range->end; ++i) {
        std::string& line = lines_[i].text;
        const LineInfo info = Classify(line);
        if (info.kind != LineKind::Key)
            continue;
        if (SameIniName(info.name, key)) {
            // Everything up to the "=" stays as the file spells it.
            line.replace(info.valueStart, std::string::npos, encoded);
            return;
        }
        insertAt = i + 1;
    }
    InsertLine(insertAt, std::string(key) + "=" + encoded);
}

// Removes the headers and keys of every section of that name, not just the first. Comments and
// blank lines stay, as does anything else that is neither header nor key.
void IniDocument::EraseSection(std::string_view section) {
    std::vector<Line> kept;
    kept.reserve(lines_.size());
    bool erasing = false;
    for (Line& line : lines_) {
        const LineInfo info = Classify(line.text);
        if (info.kind == LineKind::Header)
            erasing = SameIniName(info.name, section);
        if (erasing && info.kind != LineKind::Other)
            continue;
        // The name in `info` points into this line, so the line is moved only after the
        // comparison.
        kept.push_back(std::move(line));
    }
    lines_ = std::move(kept);
}

void IniDocument::InsertLine(std::size_t at, std::string text) {
    // A last line without an ending gets one first, or the new text would run on in the same line.
    if (at > 0 && lines_[at - 1].ending == Ending::None)
        lines_[at - 1].ending = newLine_;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), {std::move(text), newLine_});
}

std::string IniDocument::Serialize() const {
    std::size_t size = byteOrderMark_ ? ByteOrderMark.size() : 0;
    // Two bytes per line cover the longest ending, so the reserved size is enough for the whole
    // text.
    for (const Line& line : lines_)
        size += line.text.size() + 2;
    std::string bytes;
    bytes.reserve(size);
    if (byteOrderMark_)
        bytes += ByteOrderMark;
    for (const Line& line : lines_) {
        bytes += line.text;
        if (line.ending == Ending::CrLf)
            bytes += "\r\n";
        else if (line.ending == Ending::Lf)
            bytes += '\n';
    }
    return bytes;
}

} // namespace fivaro
