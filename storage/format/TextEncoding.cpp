/*
 * Converts a file's bytes to text and back, handling UTF-16 in either byte order and passing other
 * bytes through unchanged. DecodeText turns away UTF-32 marks, lets Utf16Order judge the first two
 * bytes, and has FromUtf16 build UTF-8; that direction is strict, and one bad unit fails the whole
 * input. EncodeText goes back through Utf8At and AppendUtf16 and is lenient, replacing bad bytes
 * instead of failing. The functions share no state, so a caller must keep the encoding it got from
 * DecodeText and pass it to EncodeText.
 */
#include "storage/format/TextEncoding.h"

#include <utility>

namespace fivaro {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// NUL is left out so that two zero bytes name no byte order; otherwise they would pass for
// little-endian.
bool IsAscii(unsigned char byte) {
    return byte != 0 && byte < 0x80;
}

std::optional<TextEncoding> Utf16Order(std::string_view bytes) {
    if (bytes.size() < 2)
        return std::nullopt;
    const auto first = static_cast<unsigned char>(bytes[0]);
    const auto second = static_cast<unsigned char>(bytes[1]);
    // An ASCII character has a zero high byte, and the side it stands on gives the order: 41 00 is
    // "A" in little-endian, 00 41 in big-endian.
    if ((first == 0xFF && second == 0xFE) || (IsAscii(first) && second == 0))
        return TextEncoding::Utf16Le;
    if ((first == 0xFE && second == 0xFF) || (first == 0 && IsAscii(second)))
        return TextEncoding::Utf16Be;
    return std::nullopt;
}

// The code must be at most U+10FFFF and no surrogate, as nothing is checked here; FromUtf16 passes
// only such values. U+20AC takes the three-byte branch and becomes E2 82 AC.
void AppendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Any order but Utf16Le is written big-endian, so Bytes must not get here; EncodeText returns
// before that.
void AppendUtf16(std::string& bytes, char16_t unit, TextEncoding order) {
    const auto high = static_cast<char>(unit >> 8);
    const auto low = static_cast<char>(unit & 0xFF);
    if (order == TextEncoding::Utf16Le) {
        bytes += low;
        bytes += high;
    } else {
        bytes += high;
        bytes += low;
    }
}

std::optional<std::string> FromUtf16(std::string_view bytes, TextEncoding order) {
    // The even size is also what lets unitAt read i + 1 without a bounds check.
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    const auto unitAt = [&](std::size_t i) {
        // Without the cast a byte from 0x80 up could be negative as a char, and its sign bits
        // would spoil the other half of the unit.
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char16_t>(order == TextEncoding::Utf16Le ? a | b << 8 : a << 8 | b);
    };
    std::string text;
    text.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const char16_t unit = unitAt(i);
        if (unit < 0xD800 || unit > 0xDFFF) {
            AppendUtf8(text, unit);
            continue;
        }
        // A low half with no high half before it, or a high half at the very end.
        if (unit > 0xDBFF || i + 2 >= bytes.size())
            return std::nullopt;
        const char16_t low = unitAt(i + 2);
        if (low < 0xDC00 || low > 0xDFFF)
            return std::nullopt;
        // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
        AppendUtf8(text, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (low - 0xDC00));
        // Steps over the low half; the loop's own step covers the high one.
        i += 2;
    }
    return text;
}

// The code point of the UTF-8 sequence at text[i], and its length; U+FFFD
// and 1 for a byte that starts no valid sequence (overlong forms, surrogates
// and values past U+10FFFF included).
std::pair<char32_t, std::size_t> Utf8At(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    char32_t code = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
    } else {
        return {Replacement, 1};
    }
    // Must come before the loop below, which reads up to text[i + length - 1].
    if (i + length > text.size())
        return {Replacement, 1};
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80)
            return {Replacement, 1};
        code = code << 6 | (next & 0x3F);
    }
    // Indexed by length, so the first two entries are never used. C0 80 decodes to 0, which is
    // below 0x80 and so overlong.
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < Smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {Replacement, 1};
    return {code, length};
}

} // namespace

std::optional<DecodedText> DecodeText(std::string bytes) {
    // Looks into the buffer of bytes, so it must not be read after the move below.
    const std::string_view view = bytes;
    // Also a UTF-16 mark followed by a NUL character, which no text begins with.
    if (view.starts_with(std::string_view("\xFF\xFE\0\0", 4)) ||
        view.starts_with(std::string_view("\0\0\xFE\xFF", 4)))
        return std::nullopt;
    const std::optional<TextEncoding> order = Utf16Order(view);
    if (!order)
        return DecodedText{TextEncoding::Bytes, std::move(bytes)};
    std::optional<std::string> text = FromUtf16(view, *order);
    if (!text)
        return std::nullopt;
    return DecodedText{*order, std::move(*text)};
}

std::string EncodeText(std::string_view text, TextEncoding encoding) {
    if (encoding == TextEncoding::Bytes)
        return std::string(text);
    std::string bytes;
    // Enough for the worst case: a UTF-8 byte never yields more than two bytes of UTF-16, and the
    // mark takes two more.
    bytes.reserve(text.size() * 2 + 2);
    // A file without a mark is known as UTF-16 by its first character only;
    // an edit that left another first, or a new file, needs the mark.
    if (!text.empty() && !text.starts_with(ByteOrderMark) &&
        !IsAscii(static_cast<unsigned char>(text.front())))
        AppendUtf16(bytes, 0xFEFF, encoding);
    // Utf8At returns a length of at least 1, so the loop ends on malformed text too.
    for (std::size_t i = 0; i < text.size();) {
        const auto [code, length] = Utf8At(text, i);
        i += length;
        if (code < 0x10000) {
            AppendUtf16(bytes, static_cast<char16_t>(code), encoding);
        } else {
            // The reverse of the sum in FromUtf16: U+1F600 less 0x10000 is 0xF600, whose upper
            // bits 0x3D give D83D and lower ten bits 0x200 give DE00.
            AppendUtf16(bytes, static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)), encoding);
            AppendUtf16(bytes, static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)),
                        encoding);
        }
    }
    return bytes;
}

} // namespace fivaro
