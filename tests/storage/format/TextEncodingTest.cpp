/*
 * Pins down how DecodeText and EncodeText must agree on text held as plain bytes or as UTF-16.
 * Decoding yields an encoding plus text, with UTF-16 turned into UTF-8, and encoding takes both
 * back to bytes. The tests cover the exact round trip, the inputs that must be refused, and UTF-8
 * text written out as UTF-16.
 */
#include <gtest/gtest.h>

#include "storage/format/TextEncoding.h"

using namespace fivaro;
using namespace std::literals;

namespace {

// Comparing these words rather than the enumerators lets a failed check print a readable encoding.
const char* Name(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Bytes:
        return "bytes";
    case TextEncoding::Utf16Le:
        return "UTF-16 LE";
    case TextEncoding::Utf16Be:
        return "UTF-16 BE";
    }
    return "?";
}

} // namespace

TEST(TextEncoding, ReadsUtf16OfEitherOrderAndWritesItBackByteForByte) {
    struct Case {
        const char* what;
        std::string bytes;
        TextEncoding encoding;
        std::string text;
    };
    // The s suffix keeps zero bytes, where a plain literal would end at its first one. In the
    // surrogate row, 3C D8 B2 DF reads as D83C DFB2, which is U+1F3B2, or F0 9F 8E B2 in UTF-8.
    const Case cases[] = {
        {"UTF-16 LE with its mark", "\xFF\xFE[\0A\0]\0\r\0\n\0"s, TextEncoding::Utf16Le,
         "\xEF\xBB\xBF[A]\r\n"},
        {"UTF-16 BE with its mark", "\xFE\xFF\0[\0A\0]\0\n"s, TextEncoding::Utf16Be,
         "\xEF\xBB\xBF[A]\n"},
        {"UTF-16 LE without a mark", "[\0A\0]\0"s, TextEncoding::Utf16Le, "[A]"},
        {"UTF-16 BE without a mark", "\0[\0A\0]"s, TextEncoding::Utf16Be, "[A]"},
        {"letters beyond Latin-1 and a pair of surrogates",
         "\xFF\xFE\xE4\0\xAC\x20=\0\x3C\xD8\xB2\xDF"s, TextEncoding::Utf16Le,
         "\xEF\xBB\xBF\xC3\xA4\xE2\x82\xAC=\xF0\x9F\x8E\xB2"},
        {"just the mark", "\xFF\xFE", TextEncoding::Utf16Le, "\xEF\xBB\xBF"},
        {"UTF-8 with its mark", "\xEF\xBB\xBF[A]\n", TextEncoding::Bytes, "\xEF\xBB\xBF[A]\n"},
        {"an 8-bit code page", "Name1=J\xF6rg\n", TextEncoding::Bytes, "Name1=J\xF6rg\n"},
        {"nothing", "", TextEncoding::Bytes, ""},
        {"a single byte", "[", TextEncoding::Bytes, "["},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<DecodedText> decoded = DecodeText(c.bytes);
        // Ends the test on a refusal, since the lines below dereference the optional.
        ASSERT_TRUE(decoded);
        EXPECT_STREQ(Name(decoded->encoding), Name(c.encoding));
        EXPECT_EQ(decoded->text, c.text);
        EXPECT_EQ(EncodeText(decoded->text, decoded->encoding), c.bytes);
    }
}

TEST(TextEncoding, WhatCouldNotBeWrittenBackExactlyIsNotRead) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The UTF-32 LE row has an even length and starts with the UTF-16 LE mark FF FE, so neither of
    // those signs is enough to accept it.
    const Case cases[] = {
        {"an odd number of bytes", "\xFF\xFE[\0A"s},
        {"a high surrogate at the end", "\xFF\xFE[\0\x3C\xD8"s},
        {"a high surrogate before another character", "\xFF\xFE\x3C\xD8[\0"s},
        {"a low surrogate alone", "\xFE\xFF\xDF\xB2\0["s},
        {"UTF-32 LE", "\xFF\xFE\0\0[\0\0\0"s},
        {"UTF-32 BE", "\0\0\xFE\xFF\0\0\0["s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(DecodeText(c.bytes));
    }
}

TEST(TextEncoding, WrittenUtf16IsKnownAgainWhenItIsRead) {
    struct Case {
        const char* what;
        std::string text;
        TextEncoding encoding;
        std::string bytes;
    };
    const Case cases[] = {
        {"an ASCII start needs no mark", "[A]", TextEncoding::Utf16Le, "[\0A\0]\0"s},
        {"a mark of its own is kept", "\xEF\xBB\xBF\xC3\xA4", TextEncoding::Utf16Be,
         "\xFE\xFF\0\xE4"s},
        {"a letter beyond ASCII gets a mark", "\xC3\xA4", TextEncoding::Utf16Le, "\xFF\xFE\xE4\0"s},
        {"a byte that is no UTF-8 becomes U+FFFD", "[\xC3", TextEncoding::Utf16Le, "[\0\xFD\xFF"s},
        {"nothing stays nothing", "", TextEncoding::Utf16Le, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(EncodeText(c.text, c.encoding), c.bytes);
        // The first test expects empty input to decode as Bytes, so the encoding check below would
        // fail here.
        if (c.bytes.empty())
            continue;
        // Only the encoding is compared, because an added mark or a U+FFFD makes the text differ
        // from c.text.
        const std::optional<DecodedText> decoded = DecodeText(c.bytes);
        ASSERT_TRUE(decoded);
        EXPECT_STREQ(Name(decoded->encoding), Name(c.encoding));
    }
}
