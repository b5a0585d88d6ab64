/*
 * Checks the INI text layer at three levels: parsing numbers, encoding single values, and reading
 * and editing whole documents. Tables of hand-picked cases pin down the rules, and rounds of
 * generated documents then check that these hold in combination. Document tests parse bytes, look
 * up or change values, and serialize again; several parse the result once more, because an edit
 * counts only if the written bytes read back as intended. The generated rounds use fixed seeds, so
 * a failing round can be repeated.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <random>

#include "storage/format/IniValues.h"
#include "tests/support/Repeat.h"

using namespace fivaro;
using namespace std::literals;
using fivaro::testing::Repeat;

namespace {

// An expected nullopt means that the key is not found, which differs from an empty string:
// "Score1=" is found and has an empty value.
struct Lookup {
    const char* section;
    const char* key;
    std::optional<std::string> expected;
};

void ExpectValues(const IniDocument& document, std::initializer_list<Lookup> lookups) {
    for (const Lookup& lookup : lookups) {
        SCOPED_TRACE(std::string(lookup.section) + "/" + lookup.key);
        EXPECT_EQ(document.Value(lookup.section, lookup.key), lookup.expected);
    }
}

} // namespace

// The whole text has to be a number; blanks or trailing letters make it nullopt instead of a
// partial result. A minus sign goes with decimal digits only, and hexadecimal is read as a
// positive amount, so 0x7FFF gives 32767 while 0x8000, which is 32768, is refused. Length does not
// matter, only the value: 300 zeros followed by a 1 still give 1.
TEST(ParseProfileInt, TakesDecimalOrHexadecimalInTheSigned16BitRangeAndNothingElse) {
    struct Case {
        std::string text;
        std::optional<std::int16_t> expected;
    };
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {"-17", -17},
        {"-0", 0},
        {"007", 7},
        {"32767", 32767},
        {"-32768", -32768},
        {"0x1F", 31},
        {"0X1f", 31},
        {"0xff", 255},
        {"0x0", 0},
        {"0x7FFF", 32767},
        {Repeat("0", 300) + "1", 1},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+5", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {" 12", std::nullopt},
        {"12 ", std::nullopt},
        {"1.5", std::nullopt},
        {"1e3", std::nullopt},
        {"32768", std::nullopt},
        {"-32769", std::nullopt},
        {"65537", std::nullopt}, // would wrap around to 1
        {"99999999999999999999", std::nullopt},
        {"0x", std::nullopt},
        {"0x8000", std::nullopt},
        {"0xFFFF", std::nullopt}, // would wrap around to -1
        {"0x1G", std::nullopt},
        {"0x-1F", std::nullopt},
        {"-0x1F", std::nullopt},
        {"0x 1F", std::nullopt},
        {"x1F", std::nullopt},
    };
    for (const Case& c : cases) {
        // The added quotes make the blanks in cases such as "12 " visible in a failure message.
        SCOPED_TRACE("\"" + c.text + "\"");
        EXPECT_EQ(ParseProfileInt(c.text), c.expected);
    }
}

TEST(ProfileValueEncoding, QuotesOnlyWhatCouldNotStandPlainAndDecodesItBack) {
    struct Case {
        std::string value;
        std::string encoded;
    };
    // The s suffix on the value with a zero byte keeps its full length; built from a plain
    // literal, the string would end at that byte.
    const Case cases[] = {
        {"Ann", "Ann"},
        {"", ""},
        {"Mar 07, 1996", "Mar 07, 1996"},
        {" --- ", R"(" --- ")"},
        {" lead", R"(" lead")"},
        {"trail ", R"("trail ")"},
        {"a=b", "a=b"},
        {";x", ";x"},
        {"#x", "#x"},
        {"[Options]", "[Options]"},
        {"&amp;", "&amp;"},
        {"C:\\path\\", "C:\\path\\"},
        {"say \"hi\"", "say \"hi\""},
        {"\"quoted\"", R"("\"quoted\"")"},
        {"\"", R"("\"")"},
        {"line\nbreak", R"("line\nbreak")"},
        {"\n[Options]\nSuggestions=1", R"("\n[Options]\nSuggestions=1")"},
        {"cr\rlf\r\n", R"("cr\rlf\r\n")"},
        {"tab\t", R"("tab\t")"},
        {"bell\x07 del\x7F", R"("bell\x07 del\x7F")"},
        {"nul\0byte"s, R"("nul\x00byte")"},
        {" C:\\dir\\ ", R"(" C:\\dir\\ ")"},
        {"\xC3\x84rger", "\xC3\x84rger"},
        {"\xF0\x9F\x8E\xB2 roll", "\xF0\x9F\x8E\xB2 roll"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.encoded);
        const std::string encoded = EncodeProfileValue(c.value);
        EXPECT_EQ(encoded, c.encoded);
        // A raw line end would cut the value short in the file and turn the rest into lines of its
        // own. The value holding "[Options]" after a line break would then open a section.
        EXPECT_EQ(encoded.find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(DecodeProfileValue(encoded), c.value);
    }
}

// Blanks outside the quotes are dropped first, then a pair of quotes that encloses the whole value
// is removed, and blanks inside it stay. The closing quote must be the first unescaped one after
// the opening quote. In "a" and "b" the first pair ends after a, so nothing is unquoted; in
// "escaped end\" the last quote is escaped and closes nothing.
TEST(ProfileValueEncoding, HandWrittenValuesReadAsAPersonWouldExpect) {
    struct Case {
        std::string raw;
        std::string expected;
    };
    const Case cases[] = {
        {"  Bob  ", "Bob"},
        {"\tBob\r", "Bob"},
        {" a = b ", "a = b"},
        {"   ", ""},
        {"\"Bob\"", "Bob"},
        {"  \" Bob \"  ", " Bob "},
        {"\"\"", ""},
        {"\"C:\\path\"", "C:\\path"}, // an unknown escape stands for itself
        {"\"\\x4\"", "\\x4"},         // so does \x without two hex digits
        {"\"\\x41\\x4g\"", "A\\x4g"},
        {"\"end\\\\\"", "end\\"},
        {"\"", "\""}, // quotes that do not pair up: as it stands
        {"\"open", "\"open"},
        {"\"escaped end\\\"", "\"escaped end\\\""},
        {"\"a\" and \"b\"", "\"a\" and \"b\""},
        {"\"trailing\\", "\"trailing\\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(DecodeProfileValue(c.raw), c.expected);
    }
}

// Parsing must lose nothing, not even mixed line ends, zero bytes, an incomplete byte-order mark
// or a missing final line end. Without that, saving one changed value would also alter lines that
// nobody touched.
TEST(IniDocument, SerializeGivesBackTheParsedBytesExactly) {
    const std::string cases[] = {
        "",
        "\n",
        "\r",
        "\r\n\r\n",
        "no line end",
        "[A]\nk=v\n",
        "[A]\r\nk=v\r\n",
        "mixed\r\nlf\nlone\rcr\n\r",
        "\xEF\xBB\xBF",
        "\xEF\xBB\xBF[A]\r\nk=v",
        "\xEF\xBB",
        "nul\0byte\n[\0]\n=\0"s,
        "\xFF\xFE ]] [[ == \xC3\n\x80",
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(IniDocument::Parse(bytes).Serialize(), bytes);
    }
}

TEST(IniDocument, FindsTheFirstMatchingSectionAndKeyWithoutRegardToCase) {
    // The byte-order mark is a literal of its own because a hex escape takes in every hex digit
    // that follows: joined to "Early", the last escape would swallow the E and the a.
    const IniDocument document = IniDocument::Parse("\xEF\xBB\xBF"
                                                    "Early=before any section\r\n"
                                                    "; Name1=comment\r\n"
                                                    "[Top10]\r\n"
                                                    "  nAmE1  =  Ann  \r\n"
                                                    "# Name2=comment\r\n"
                                                    "Name2\r\n"
                                                    "Name1=second\r\n"
                                                    "Date1=\"Mar 07, 1996\"\r\n"
                                                    "=no name\r\n"
                                                    "Score1=\r\n"
                                                    "[Options] trailing words\r\n"
                                                    "Suggestions=1\r\n"
                                                    "[Options\r\n"
                                                    "QuickRoll=1\r\n"
                                                    "  [ top10 ]  \r\n"
                                                    "Name3=in the second Top10\r\n"
                                                    "[Empty]\r\n"
                                                    "Last=no line end");
    // Name1 gives Ann and not "second", as the first of two equal keys wins. Name2 is absent
    // because one of its lines is a comment and the other has no equals sign. A header with words
    // after its bracket still opens its section, so Suggestions is found in Options.
    ExpectValues(document,
                 {
                     {"Top10", "Name1", "Ann"},
                     {"TOP10", "name1", "Ann"},
                     {"Top10", "Date1", "Mar 07, 1996"},
                     {"Top10", "Score1", ""},
                     {"Top10", "Name2", std::nullopt},
                     {"Top10", "Name3", std::nullopt}, // only the first section of a name counts
                     {"Top10", "Early", std::nullopt},
                     {"Top10", "", std::nullopt},
                     {"Options", "Suggestions", "1"},
                     {"Options", "QuickRoll", "1"}, // "[Options" opens no section
                     {"Options", "Name1", std::nullopt},
                     {"Empty", "Last", "no line end"},
                     {"Missing", "Name1", std::nullopt},
                 });
}

// A CR directly followed by LF counts as one line end. After Cid the first CR ends the line and
// the CR LF behind it ends an empty one; after Di the LF ends the line and the CR an empty one.
// The empty lines must not close the section.
TEST(IniDocument, CrLfLoneCrAndLfAllEndALine) {
    const IniDocument document = IniDocument::Parse("[Options]\rQuickRoll=1\r"
                                                    "[Top10]\r\nName1=Ann\r\n"
                                                    "Name2=Bob\n"
                                                    "Name3=Cid\r\r\n"
                                                    "Name4=Di\n\r"
                                                    "[Last]\rk=no line end");
    ExpectValues(document, {{"Options", "QuickRoll", "1"},
                            {"Top10", "Name1", "Ann"},
                            {"Top10", "Name2", "Bob"},
                            {"Top10", "Name3", "Cid"},
                            {"Top10", "Name4", "Di"},
                            {"Last", "k", "no line end"}});
}

// Replacing a value keeps everything up to the equals sign, so "  K  = 1 " becomes "  K  =9". A
// new key goes behind the last key of its section, not just before the next header: in the "; B
// next" case j=2 lands above the blank line, and the comment stays next to [B]. Added lines take
// the line end of the first line in the file, and a last line without an end gets one before
// anything is added behind it.
TEST(IniDocument, SetValueChangesOneLineOrAddsTheKeyWhereItBelongs) {
    struct Case {
        const char* what;
        std::string before;
        const char* section;
        const char* key;
        std::string value;
        std::string after;
    };
    const Case cases[] = {
        {"replaces in place", "[A]\nk=1\nj=2\n", "A", "k", "9", "[A]\nk=9\nj=2\n"},
        {"keeps the spelling before =", "[a]\n  K  = 1 \n", "A", "k", "9", "[a]\n  K  =9\n"},
        {"replaces the first of two keys", "[A]\nk=1\nk=2\n", "A", "k", "9", "[A]\nk=9\nk=2\n"},
        {"uses the first of two sections", "[A]\nk=1\n[A]\nj=1\n", "A", "j", "9",
         "[A]\nk=1\nj=9\n[A]\nj=1\n"},
        {"adds after the last key of the section", "[A]\nk=1\n\n; B next\n[B]\nx=1\n", "a", "j",
         "2", "[A]\nk=1\nj=2\n\n; B next\n[B]\nx=1\n"},
        {"adds right after a bare header", "[A]\n;k=1\n[B]\n", "A", "k", "2",
         "[A]\nk=2\n;k=1\n[B]\n"},
        {"adds a new section at the end", "k=1\n[B]\nx=1\n", "A", "k", "2",
         "k=1\n[B]\nx=1\n[A]\nk=2\n"},
        {"ends the last line first", "; note", "A", "k", "1", "; note\n[A]\nk=1\n"},
        {"ends the last key line first", "[A]\nk=1", "A", "j", "1", "[A]\nk=1\nj=1\n"},
        {"starts an empty file", "", "A", "k", "1", "[A]\nk=1\n"},
        {"keeps CRLF", "[B]\r\nx=1\r\n", "A", "k", "1", "[B]\r\nx=1\r\n[A]\r\nk=1\r\n"},
        {"reads a lone CR as a line end", "[A]\rk=1\r", "A", "j", "2", "[A]\rk=1\rj=2\r"},
        {"keeps a lone CR", "[B]\rx=1", "A", "k", "1", "[B]\rx=1\r[A]\rk=1\r"},
        {"adds lines with the first line's ending", "[A]\r\nk=1\rj=2\n", "A", "x", "3",
         "[A]\r\nk=1\rj=2\nx=3\r\n"},
        {"keeps the byte-order mark", "\xEF\xBB\xBF[A]\nk=1\n", "A", "k", "2",
         "\xEF\xBB\xBF[A]\nk=2\n"},
        {"quotes a value with blanks", "[A]\nk=1\n", "A", "k", " --- ", "[A]\nk=\" --- \"\n"},
        {"keeps a line break inside the line", "[A]\nk=1\n", "A", "k", "x\n[B]\ny=2",
         "[A]\nk=\"x\\n[B]\\ny=2\"\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IniDocument document = IniDocument::Parse(c.before);
        document.SetValue(c.section, c.key, c.value);
        EXPECT_EQ(document.Serialize(), c.after);
        // Asks the edited document itself, without parsing it anew, so the value must come back
        // unquoted and with its line breaks.
        EXPECT_EQ(document.Value(c.section, c.key), c.value);
    }
}

// Unlike a lookup, which stops at the first section of a name, erasing takes all of them;
// otherwise the second [TOP10] would become the first and its values would show up again.
// Comments, blank lines and lines that are no keys stay, even though they then stand under
// whichever section comes before them.
TEST(IniDocument, EraseSectionRemovesItsHeaderAndKeysOnly) {
    struct Case {
        const char* what;
        std::string before;
        std::string after;
    };
    const Case cases[] = {
        {"other sections stay", "[Top10]\nName1=Ann\n[Options]\nQuickRoll=1\n",
         "[Options]\nQuickRoll=1\n"},
        {"lines that are no keys stay",
         "top=1\n[top10]\n; note=1\n# note=2\nName1=Ann\n\ngarbage\n[B]\n",
         "top=1\n; note=1\n# note=2\n\ngarbage\n[B]\n"},
        {"every section of the name goes", "[Top10]\nk=1\n[B]\nx=1\n[TOP10]\nj=2", "[B]\nx=1\n"},
        {"a missing section changes nothing", "[B]\r\nx=1\r\n", "[B]\r\nx=1\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IniDocument document = IniDocument::Parse(c.before);
        document.EraseSection("Top10");
        EXPECT_EQ(document.Serialize(), c.after);
    }
}

// A line reads the same wherever it stands: an erase that makes it the first
// line of the file must not make it a header, a key or a comment.
TEST(IniDocument, ByteOrderMarksInsideTheFileReadTheSameBeforeAndAfterAnErase) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* erased;
        const char* section;
        const char* key;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        // Two files pasted together: the second one's mark now stands mid-file.
        {"a pasted file's mark", "[Top10]\nName1=Ann\n\xEF\xBB\xBF[Options]\nQuickRoll=1\n",
         "Top10", "Options", "QuickRoll", "1"},
        {"two marks before a header",
         "[s]\n\xEF\xBB\xBF\xEF\xBB\xBF[Top10]\nName1=Ann\n[Top10]\nName1=Bob\n", "s", "Top10",
         "Name1", "Ann"},
        {"two marks after the file's own",
         "\xEF\xBB\xBF[s]\n\xEF\xBB\xBF\xEF\xBB\xBF[Top10]\nName1=Ann\n", "s", "Top10", "Name1",
         "Ann"},
        {"a mark before a comment", "[s]\n\xEF\xBB\xBF\xEF\xBB\xBF;[Top10]\n[Top10]\nName1=Ann\n",
         "s", "Top10", "Name1", "Ann"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IniDocument document = IniDocument::Parse(c.bytes);
        EXPECT_EQ(document.Value(c.section, c.key), c.expected);
        document.EraseSection(c.erased);
        // The erased document is written out and parsed again, because only then is the moved line
        // really the first of a file. In the pasted case the inner mark becomes the mark of the
        // whole file, and QuickRoll must still be 1.
        EXPECT_EQ(IniDocument::Parse(document.Serialize()).Value(c.section, c.key), c.expected);
    }
}

// Documents and values stitched from the pieces that matter to the format, so
// that odd combinations turn up that no hand-written case thought of.
class Stitcher {
public:
    // The same seed gives the same documents with the same standard library; the distributions may
    // differ between libraries.
    explicit Stitcher(unsigned seed) : random_(seed) {}

    // Joins between 0 and maxPieces pieces, both included, so empty documents and empty values
    // occur too.
    std::string Stitch(int maxPieces) {
        // The equals sign and the LF are listed twice to be drawn twice as often, which yields
        // more real key lines. The zero byte needs the sv suffix, since a view made from a plain
        // literal would be empty.
        static constexpr std::string_view Pieces[] = {
            "[A]", "[a]", "[B]",  "k",  "K", "j",        "=",    "=",
            "\n",  "\n",  "\r\n", "\r", " ", "\t",       ";",    "#",
            "\"",  "\\",  "x",    "[",  "]", "\xC3\xA4", "\0"sv, "\xEF\xBB\xBF"};
        std::uniform_int_distribution<std::size_t> piece(0, std::size(Pieces) - 1);
        std::string text;
        for (int i = Number(0, maxPieces); i > 0; --i)
            text += Pieces[piece(random_)];
        return text;
    }
    // The list must not be empty, as its size is the divisor. The returned view outlives the list,
    // but not the characters it points to; callers pass literals, which last for the whole run.
    std::string_view Pick(std::initializer_list<std::string_view> names) {
        return names.begin()[random_() % names.size()];
    }
    int Number(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

private:
    // Every draw moves this on, so adding, removing or swapping calls in a test changes all the
    // data that follows.
    std::mt19937 random_;
};

// Absent keys are recorded as nullopt, so a value that appears where none was shows up as a
// difference, just like one that is lost. Lower-case keys are enough because lookups ignore case.
std::map<std::string, std::optional<std::string>> ValuesOf(const IniDocument& document) {
    std::map<std::string, std::optional<std::string>> found;
    for (std::string_view section : {"A", "B"})
        for (std::string_view key : {"k", "j"})
            found[std::string(section) + "/" + std::string(key)] = document.Value(section, key);
    return found;
}

TEST(IniDocument, AnyDocumentKeepsEveryOtherValueWhenOneChanges) {
    Stitcher stitcher(20240601);
    for (int round = 0; round < 500; ++round) {
        const std::string bytes = stitcher.Stitch(40);
        const std::string value = stitcher.Stitch(6);
        SCOPED_TRACE("document: " + bytes + " value: " + value);
        IniDocument document = IniDocument::Parse(bytes);
        ASSERT_EQ(document.Serialize(), bytes);
        // Taken before the edit; from here on the expected values are changed by hand and never
        // read from the edited document.
        auto expected = ValuesOf(document);

        const std::string_view section = stitcher.Pick({"A", "B"});
        const std::string_view key = stitcher.Pick({"k", "j"});
        document.SetValue(section, key, value);
        // The raw value is expected, although the file may hold it quoted and escaped. The other
        // three entries must stay as they were.
        expected[std::string(section) + "/" + std::string(key)] = value;
        EXPECT_EQ(ValuesOf(IniDocument::Parse(document.Serialize())), expected);

        document.EraseSection(section);
        // Both keys must be gone even if the document had several sections of this name, such as
        // [A] and [a].
        for (std::string_view other : {"k", "j"})
            expected[std::string(section) + "/" + std::string(other)] = std::nullopt;
        EXPECT_EQ(ValuesOf(IniDocument::Parse(document.Serialize())), expected);
    }
}

// The program reads and writes the thirty keys of the table at once; that
// must come to what one key at a time would.
TEST(IniDocument, SeveralKeysAtOnceReadAndWriteAsOneAtATime) {
    Stitcher stitcher(20251224);
    for (int round = 0; round < 500; ++round) {
        const std::string bytes = stitcher.Stitch(40);
        SCOPED_TRACE("document: " + bytes);
        IniDocument together = IniDocument::Parse(bytes);
        IniDocument oneByOne = IniDocument::Parse(bytes);
        const std::string_view section = stitcher.Pick({"A", "B"});

        // k and K name the same key, so asking for both in one call must fill both places with the
        // same answer.
        const std::vector<std::string> keys{"k", "j", "K"};
        const auto values = together.Values(section, keys);
        // Stops here on a wrong count, as the loop below indexes the values by the position of
        // their key.
        ASSERT_EQ(values.size(), keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i)
            EXPECT_EQ(values[i], oneByOne.Value(section, keys[i])) << keys[i];

        std::vector<std::pair<std::string, std::string>> written;
        // Up to three pairs, drawn from two distinct keys in three spellings, so one call can set
        // the same key more than once.
        for (int i = stitcher.Number(1, 3); i > 0; --i)
            written.emplace_back(stitcher.Pick({"k", "K", "j"}), stitcher.Stitch(4));
        together.SetValues(section, written);
        for (const auto& [key, value] : written)
            oneByOne.SetValue(section, key, value);
        // Comparing bytes and not just values also covers where new keys are placed, their order
        // and their line ends. For a key given twice, the outcome must be that of setting it twice
        // in list order.
        EXPECT_EQ(together.Serialize(), oneByOne.Serialize());
    }
}
