// Feeds arbitrary bytes to the settings file's document model as the content of
// FV.INI, reads from it as the program and a careless caller would, then writes
// one value and erases one section, checking after each step what the next
// read of the file (a fresh parse of the written bytes) must see. The same
// bytes go through the text encodings, which must give back what they read.
//
// The whole input is the file, so a real file in the corpus is parsed exactly
// as it stands. What is done with it (which names, which value) is steered by
// the same bytes read a second time through FuzzedDataProvider, which takes its
// numbers from the end of the input; the value written is a slice of the input,
// so any byte string can turn up there.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/PlayerNames.h"
#include "storage/format/IniValues.h"
#include "storage/format/TextEncoding.h"

namespace {

using fivaro::IniDocument;
using Values = std::map<std::pair<std::string, std::string>, std::optional<std::string>>;

// A violated property aborts, which libFuzzer reports as a crash with the input.
void Require(bool holds, const char* property) {
    if (holds)
        return;
    std::fprintf(stderr, "Property violated: %s\n", property);
    std::abort();
}

// Written here rather than taken from the rules, so that a fault in the
// rules' own comparison shows up as a wrong value instead of being shared.
bool SameAsciiFolded(std::string_view a, std::string_view b) {
    auto fold = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i]))
            return false;
    return true;
}

std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// A name the program could pass to SetValue: one that its own line spells back
// unchanged. Names that start or end with a blank come back trimmed, and a
// byte-order mark before a name is read past, so they are left out as well.
bool IsWritableName(std::string_view name) {
    return !name.empty() && name.find_first_of("\r\n=[]") == std::string_view::npos &&
           name.front() != ';' && name.front() != '#' && !name.starts_with("\xEF\xBB\xBF") &&
           TrimBlanks(name) == name;
}

void AddName(std::vector<std::string>& names, std::string_view name) {
    for (const std::string& known : names)
        if (SameAsciiFolded(known, name))
            return;
    names.emplace_back(name);
}

struct Names {
    std::vector<std::string> sections{"Options", "Top10"};
    std::vector<std::string> keys{"QuickRoll", "Name1", "Score10"};
};

// Section and key names as the file spells them, so that the reads and writes
// meet keys that are really there. Only a source of names: the checks below
// never rely on this agreeing with the parser.
Names NamesIn(std::string_view bytes) {
    constexpr std::size_t MaxSections = 5;
    constexpr std::size_t MaxKeys = 10;
    Names names;
    while (!bytes.empty() && (names.sections.size() < MaxSections || names.keys.size() < MaxKeys)) {
        const std::size_t end = std::min(bytes.find_first_of("\r\n"), bytes.size());
        const std::string_view line = TrimBlanks(bytes.substr(0, end));
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
        const std::size_t close = line.find(']');
        const std::size_t equals = line.find('=');
        if (line.starts_with('[') && close != std::string_view::npos) {
            if (names.sections.size() < MaxSections)
                AddName(names.sections, TrimBlanks(line.substr(1, close - 1)));
        } else if (equals != std::string_view::npos && names.keys.size() < MaxKeys) {
            AddName(names.keys, TrimBlanks(line.substr(0, equals)));
        }
    }
    return names;
}

const std::string& Pick(const std::vector<std::string>& names, std::uint8_t choice) {
    return names[choice % names.size()];
}

// A text read is cut to whole characters; the cut must be a prefix that ends
// only where a character starts.
void CheckTextRead(const std::string& value) {
    const std::string cut = fivaro::CutToCharacters(value, fivaro::MaxProfileTextLength);
    Require(value.starts_with(cut), "a cut text is a prefix of the value");
    std::size_t characters = 0;
    for (char c : cut)
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    Require(characters <= fivaro::MaxProfileTextLength, "a cut text has at most 255 characters");
    if (cut.size() < value.size())
        Require(characters == fivaro::MaxProfileTextLength &&
                    (static_cast<unsigned char>(value[cut.size()]) & 0xC0) != 0x80,
                "a text is cut only after 255 characters and before a character");
}

void CheckIntegerRead(const std::string& value) {
    if (const auto number = fivaro::ParseProfileInt(value))
        Require(fivaro::ParseProfileInt(std::to_string(*number)) == number,
                "an integer read back from its decimal text is the same integer");
}

// One pass per section, as the program reads; a single read of one of its
// keys must find the same.
Values ReadAll(const IniDocument& document, const Names& names) {
    Values values;
    for (std::size_t s = 0; s < names.sections.size(); ++s) {
        const std::string& section = names.sections[s];
        const auto found = document.Values(section, names.keys);
        Require(found.size() == names.keys.size(), "one value for every key asked for");
        for (std::size_t k = 0; k < found.size(); ++k)
            values[{section, names.keys[k]}] = found[k];
        const std::size_t one = s % names.keys.size();
        Require(document.Value(section, names.keys[one]) == found[one],
                "a key reads the same alone and with others");
    }
    return values;
}

// Every name pair reads as `expected` says, except those of `section` (and,
// when given, only its `key`), which read as `changed`.
void RequireSameExcept(const Values& actual, const Values& expected, std::string_view section,
                       std::optional<std::string_view> key,
                       const std::optional<std::string>& changed, const char* property) {
    for (const auto& [names, value] : actual) {
        const bool touched =
            SameAsciiFolded(names.first, section) && (!key || SameAsciiFolded(names.second, *key));
        Require(value == (touched ? changed : expected.at(names)), property);
    }
}

// Written here rather than taken from the rules, for the same reason as the
// name comparison above.
bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        if (length == 0 || i + length > text.size())
            return false;
        std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = code << 6 | (next & 0x3F);
        }
        const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

// A file the program can read is written back as the very bytes it read, and
// whatever the program writes as UTF-16 reads back as the text it wrote.
void CheckEncodings(const std::string& bytes, const std::string& text) {
    using fivaro::TextEncoding;
    if (const auto decoded = fivaro::DecodeText(bytes))
        Require(fivaro::EncodeText(decoded->text, decoded->encoding) == bytes,
                "a file that is read is written back as its bytes");
    if (!IsValidUtf8(text))
        return;
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    const std::string_view whole = text;
    const std::string_view afterMark = whole.starts_with(Mark) ? whole.substr(Mark.size()) : whole;
    if (afterMark.starts_with('\0'))
        return; // such a text reads as UTF-32, and so is never read back
    for (const TextEncoding encoding : {TextEncoding::Utf16Le, TextEncoding::Utf16Be}) {
        const auto decoded = fivaro::DecodeText(fivaro::EncodeText(text, encoding));
        Require(decoded && (text.empty() || decoded->encoding == encoding) &&
                    (decoded->text == text ||
                     (!text.starts_with(Mark) && decoded->text == std::string(Mark) + text)),
                "a text written as UTF-16 reads back as the same text");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    FuzzedDataProvider steer(data, size);

    IniDocument document = IniDocument::Parse(bytes);
    // Stronger than re-reading every key after a round trip: the bytes
    // themselves come back, so every later read of the file sees the same.
    Require(document.Serialize() == bytes, "an unchanged document serialises to its bytes");

    Names names = NamesIn(bytes);
    auto slice = [&](std::size_t maxLength) {
        const std::size_t offset = steer.ConsumeIntegralInRange<std::size_t>(0, size);
        const std::size_t length = steer.ConsumeIntegralInRange<std::size_t>(0, maxLength);
        return bytes.substr(offset, length);
    };
    // Any name at all may be asked for; only the program's own are written.
    const std::string anySection = slice(40);
    const std::string anyKey = slice(40);
    for (const auto& [section, key] :
         {std::pair{anySection, anyKey}, std::pair{names.sections.back(), anyKey},
          std::pair{anySection, names.keys.back()}})
        if (const auto value = document.Value(section, key)) {
            CheckTextRead(*value);
            CheckIntegerRead(*value);
        }
    if (IsWritableName(anySection))
        AddName(names.sections, anySection);
    if (IsWritableName(anyKey))
        AddName(names.keys, anyKey);
    std::erase_if(names.sections, [](const std::string& n) { return !IsWritableName(n); });
    std::erase_if(names.keys, [](const std::string& n) { return !IsWritableName(n); });

    const Values before = ReadAll(document, names);
    for (const auto& [pair, value] : before)
        if (value) {
            CheckTextRead(*value);
            CheckIntegerRead(*value);
        }

    const std::string section = Pick(names.sections, steer.ConsumeIntegral<std::uint8_t>());
    const std::string key = Pick(names.keys, steer.ConsumeIntegral<std::uint8_t>());
    // Any bytes at all, not only UTF-8: the model promises to give back every
    // value it was given, though the program itself only ever writes UTF-8.
    // Integers are written as the program writes them, as decimal text.
    const bool writeInteger = steer.ConsumeBool();
    const auto number = steer.ConsumeIntegral<std::int16_t>();
    const std::string value = writeInteger ? std::to_string(number) : slice(600);
    document.SetValue(section, key, value);
    Require(document.Value(section, key) == value, "a written text reads back exactly");
    const IniDocument written = IniDocument::Parse(document.Serialize());
    const Values afterWrite = ReadAll(written, names);
    RequireSameExcept(afterWrite, before, section, key, value,
                      "after a write the file holds the text and nothing else changed");
    if (writeInteger)
        Require(fivaro::ParseProfileInt(*written.Value(section, key)) == number,
                "a written integer reads back as the same integer");

    const std::string erased = Pick(names.sections, steer.ConsumeIntegral<std::uint8_t>());
    document.EraseSection(erased);
    const Values afterErase = ReadAll(IniDocument::Parse(document.Serialize()), names);
    RequireSameExcept(afterErase, afterWrite, erased, std::nullopt, std::nullopt,
                      "an erased section is gone and every other one unchanged");

    CheckEncodings(bytes, document.Serialize());
    return 0;
}
