#include "storage/format/IniValues.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "rules/PlayerNames.h"

namespace fivaro {
namespace {

// CR ends a line, so it never stands inside one; it is among the blanks only
// for values handed to DecodeProfileValue from elsewhere.
constexpr std::string_view Blanks = " \t\r";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr char HexDigits[] = "0123456789ABCDEF";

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
            if (i + 1 != quoted.size())
                return std::nullopt;
            return text;
        }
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
            if (i + 2 < quoted.size() && HexValue(quoted[i + 1]) >= 0 &&
                HexValue(quoted[i + 2]) >= 0) {
                text += static_cast<char>(HexValue(quoted[i + 1]) * 16 + HexValue(quoted[i + 2]));
                i += 2;
                break;
            }
            [[fallthrough]];
        default:
            text += '\\';
            text += escaped;
        }
    }
    return std::nullopt;
}

enum class LineKind { Header, Key, Other };

struct LineInfo {
    LineKind kind = LineKind::Other;
    std::string_view name;
    std::size_t valueStart = 0; // for a key: where its value starts in the line
};

LineInfo Classify(std::string_view line) {
    // A byte-order mark means something only at the very start of the file.
    // Any left inside (files pasted together, or saved twice with a mark) are
    // read past wherever they stand and however many there are, so that a
    // line reads the same once an edit makes it the first: its first mark is
    // then taken for the file's own.
    std::size_t offset = 0;
    while (line.substr(offset).starts_with(ByteOrderMark))
        offset += ByteOrderMark.size();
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
    return {LineKind::Key, name, offset + equals + 1};
}

// One line of a document: its text is bytes[begin, end), its ending
// bytes[end, next).
struct Line {
    std::size_t begin;
    std::size_t end;
    std::size_t next;

    bool HasEnding() const { return next != end; }
};

// The lines of a document, read in place. The file's own byte-order mark
// belongs to no line, so that removing the first line never removes it.
class Lines {
public:
    explicit Lines(std::string_view bytes) : bytes_(bytes) {}

    std::size_t First() const {
        return bytes_.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
    }
    bool More(std::size_t at) const { return at < bytes_.size(); }

    Line At(std::size_t begin) const {
        const std::size_t end = std::min(lf_.Next(bytes_, begin), cr_.Next(bytes_, begin));
        std::size_t next = end;
        if (next < bytes_.size())
            next += bytes_[next] == '\r' && next + 1 < bytes_.size() && bytes_[next + 1] == '\n'
                        ? 2u
                        : 1u;
        return {begin, end, next};
    }

    std::string_view Text(const Line& line) const {
        return bytes_.substr(line.begin, line.end - line.begin);
    }

    // The start of the next line at or after `from`, itself the start of a
    // line, that may be a header: whose first byte after its marks and blanks
    // is "[". Lines without a "[" are passed over by memchr, not one by one, so
    // finding a section costs little however many lines stand before it.
    std::optional<std::size_t> NextBracketLine(std::size_t from) const {
        while (from < bytes_.size()) {
            const void* hit = std::memchr(bytes_.data() + from, '[', bytes_.size() - from);
            if (!hit)
                return std::nullopt;
            const auto bracket =
                static_cast<std::size_t>(static_cast<const char*>(hit) - bytes_.data());
            // Back over what Classify reads past: blanks after any marks.
            std::size_t start = bracket;
            while (start > 0 && (bytes_[start - 1] == ' ' || bytes_[start - 1] == '\t'))
                --start;
            while (start >= ByteOrderMark.size() &&
                   bytes_.substr(start - ByteOrderMark.size(), ByteOrderMark.size()) ==
                       ByteOrderMark)
                start -= ByteOrderMark.size();
            if (start <= First())
                return First();
            if (bytes_[start - 1] == '\n' || bytes_[start - 1] == '\r')
                return start;
            from = bracket + 1;
        }
        return std::nullopt;
    }

    // The next header line at or after `from`, the start of a line.
    std::optional<Line> NextHeader(std::size_t from, LineInfo& info) const {
        for (std::optional<std::size_t> at = NextBracketLine(from); at;) {
            const Line line = At(*at);
            info = Classify(Text(line));
            if (info.kind == LineKind::Header)
                return line;
            at = NextBracketLine(line.next);
        }
        return std::nullopt;
    }

private:
    // Where the next CR or LF is. Going over the lines in order, each is looked
    // for once per occurrence with memchr, rather than byte by byte, and a
    // file without any CR is searched for one only once.
    class Finder {
    public:
        explicit Finder(char wanted) : wanted_(wanted) {}

        std::size_t Next(std::string_view bytes, std::size_t from) const {
            if (from < searchedFrom_ || found_ < from) {
                const void* hit = std::memchr(bytes.data() + from, wanted_, bytes.size() - from);
                found_ =
                    hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - bytes.data())
                        : bytes.size();
                searchedFrom_ = from;
            }
            return found_;
        }

    private:
        char wanted_;
        mutable std::size_t searchedFrom_ = std::string_view::npos;
        mutable std::size_t found_ = 0;
    };

    std::string_view bytes_;
    Finder lf_{'\n'};
    Finder cr_{'\r'};
};

// Where the first section of a name stands: its header line, and its key lines
// for some names (the first of each). Only when some of them are missing is the
// section read to its end, for its last key line, after which they are added.
struct SectionPlaces {
    std::optional<Line> header;
    std::optional<Line> lastKey;
    std::vector<std::optional<Line>> keys;
    std::vector<std::size_t> valueStarts;
};

SectionPlaces FindSection(const Lines& lines, std::string_view section,
                          const std::vector<std::string_view>& keys) {
    SectionPlaces places;
    places.keys.resize(keys.size());
    places.valueStarts.resize(keys.size());
    LineInfo info;
    for (std::size_t at = lines.First(); !places.header;) {
        const std::optional<Line> header = lines.NextHeader(at, info);
        if (!header)
            return places;
        if (SameIniName(info.name, section))
            places.header = header;
        at = header->next;
    }

    // A name of another length is no key asked for, which most lines of a
    // large section show at a glance.
    std::uint64_t lengths = 0;
    for (std::string_view key : keys)
        lengths |= std::uint64_t{1} << std::min<std::size_t>(key.size(), 63);
    std::size_t missing = keys.size();
    for (std::size_t at = places.header->next; lines.More(at) && missing > 0;) {
        const Line line = lines.At(at);
        at = line.next;
        info = Classify(lines.Text(line));
        if (info.kind == LineKind::Header)
            break;
        if (info.kind != LineKind::Key)
            continue;
        places.lastKey = line;
        if ((lengths >> std::min<std::size_t>(info.name.size(), 63) & 1) == 0)
            continue;
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (!places.keys[i] && SameIniName(info.name, keys[i])) {
                places.keys[i] = line;
                places.valueStarts[i] = info.valueStart;
                --missing;
            }
    }
    return places;
}

} // namespace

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

IniDocument IniDocument::Parse(std::string bytes) {
    IniDocument document;
    document.bytes_ = std::move(bytes);
    const Lines lines(document.bytes_);
    const Line first = lines.At(lines.First());
    if (first.HasEnding())
        document.newLine_ = first.next - first.end == 2          ? "\r\n"
                            : document.bytes_[first.end] == '\r' ? "\r"
                                                                 : "\n";
    return document;
}

std::optional<std::string> IniDocument::Value(std::string_view section,
                                              std::string_view key) const {
    return Values(section, {std::string(key)}).front();
}

std::vector<std::optional<std::string>>
IniDocument::Values(std::string_view section, const std::vector<std::string>& keys) const {
    const Lines lines(bytes_);
    const SectionPlaces places =
        FindSection(lines, section, std::vector<std::string_view>(keys.begin(), keys.end()));
    std::vector<std::optional<std::string>> values(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (places.keys[i])
            values[i] =
                DecodeProfileValue(lines.Text(*places.keys[i]).substr(places.valueStarts[i]));
    return values;
}

void IniDocument::SetValue(std::string_view section, std::string_view key, std::string_view value) {
    SetValues(section, {{std::string(key), std::string(value)}});
}

void IniDocument::SetValues(std::string_view section,
                            const std::vector<std::pair<std::string, std::string>>& values) {
    // A key given twice is written once, where its first mention goes, with
    // the last value given: as two writes one after the other would leave it.
    std::vector<std::string_view> keys;
    std::vector<std::string> encoded;
    for (const auto& [key, value] : values) {
        std::size_t i = 0;
        while (i < keys.size() && !SameIniName(keys[i], key))
            ++i;
        if (i == keys.size()) {
            keys.push_back(key);
            encoded.emplace_back();
        }
        encoded[i] = EncodeProfileValue(value);
    }
    if (keys.empty())
        return;

    const Lines lines(bytes_);
    const SectionPlaces places = FindSection(lines, section, keys);

    // The keys the section lacks, as lines to add after its last key line (or
    // its header), or with a new header at the end of the file. A line that
    // has no ending yet, the file's last, gets one first.
    std::string added;
    std::size_t insertAt = bytes_.size();
    if (places.header) {
        const Line after = places.lastKey.value_or(*places.header);
        insertAt = after.next;
        if (!after.HasEnding())
            added += newLine_;
    } else {
        if (bytes_.size() > lines.First() && bytes_.back() != '\n' && bytes_.back() != '\r')
            added += newLine_;
        added += '[';
        added += section;
        added += ']';
        added += newLine_;
    }
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (!places.keys[i]) {
            added += keys[i];
            added += '=';
            added += encoded[i];
            added += newLine_;
        }

    // The replaced values in the order they stand, then one pass that copies
    // everything else around them.
    struct Edit {
        std::size_t from;
        std::size_t to;
        std::string_view text;
    };
    std::vector<Edit> edits;
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (places.keys[i])
            edits.push_back(
                {places.keys[i]->begin + places.valueStarts[i], places.keys[i]->end, encoded[i]});
    if (std::any_of(places.keys.begin(), places.keys.end(),
                    [](const std::optional<Line>& line) { return !line; }))
        edits.push_back({insertAt, insertAt, added});
    // Stable: an emptied value at the very end of the last line comes before
    // the lines added after it.
    std::stable_sort(edits.begin(), edits.end(),
                     [](const Edit& a, const Edit& b) { return a.from < b.from; });

    std::size_t size = bytes_.size();
    for (const Edit& edit : edits)
        size += edit.text.size() - (edit.to - edit.from);
    std::string changed;
    changed.reserve(size);
    std::size_t copied = 0;
    for (const Edit& edit : edits) {
        changed.append(bytes_, copied, edit.from - copied);
        changed += edit.text;
        copied = edit.to;
    }
    changed.append(bytes_, copied);
    bytes_ = std::move(changed);
}

void IniDocument::EraseSection(std::string_view section) {
    const Lines lines(bytes_);
    std::string kept;
    std::size_t keptFrom = 0; // the start of the run of kept bytes not yet copied
    const auto erase = [&](const Line& line) {
        if (kept.empty())
            kept.reserve(bytes_.size());
        kept.append(bytes_, keptFrom, line.begin - keptFrom);
        keptFrom = line.next;
    };
    LineInfo info;
    for (std::size_t at = lines.First();;) {
        const std::optional<Line> header = lines.NextHeader(at, info);
        if (!header)
            break;
        at = header->next;
        if (!SameIniName(info.name, section))
            continue;
        erase(*header);
        // Its key lines go with it; the next header is looked at again above.
        while (lines.More(at)) {
            const Line line = lines.At(at);
            info = Classify(lines.Text(line));
            if (info.kind == LineKind::Header)
                break;
            if (info.kind == LineKind::Key)
                erase(line);
            at = line.next;
        }
    }
    if (keptFrom == 0)
        return;
    kept.append(bytes_, keptFrom);
    bytes_ = std::move(kept);
}

const std::string& IniDocument::Serialize() const {
    return bytes_;
}

} // namespace fivaro
