#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fivaro {

// How the settings file's bytes stand for its text. The game writes UTF-8,
// but a person may have saved the file from an editor that writes UTF-16.
enum class TextEncoding : std::uint8_t {
    Bytes,   // UTF-8 or an 8-bit code page: read and written as the bytes are
    Utf16Le, // UTF-16, little-endian, with or without a byte-order mark
    Utf16Be, // UTF-16, big-endian, with or without a byte-order mark
};

struct DecodedText {
    TextEncoding encoding = TextEncoding::Bytes;
    // For UTF-16 the text in UTF-8, its byte-order mark as U+FEFF, so that
    // EncodeText gives back the very bytes it was decoded from.
    std::string text;
};

// The text of a file's bytes. UTF-16 is known by its byte-order mark, or
// without one by a first character that is ASCII (a file that starts with a
// NUL byte on either side of an ASCII one is no 8-bit text). Anything else is
// taken as bytes.
//
// std::nullopt for a file that cannot be read and written back exactly: a
// UTF-32 byte-order mark, or UTF-16 with an odd number of bytes or a
// surrogate that is not one half of a pair. Such a file must not be rewritten,
// because writing it as text would change what is there.
std::optional<DecodedText> DecodeText(std::string bytes);

// The bytes of a text in an encoding, which DecodeText reads back as the same
// text. For UTF-16 the text is UTF-8, and a byte that is not part of a valid
// UTF-8 sequence is written as U+FFFD. A text that neither starts with a
// byte-order mark nor with an ASCII character other than NUL gets a mark, so
// that it is still known as UTF-16; one that starts with a NUL after its mark
// reads back as nothing (it looks like UTF-32), but no settings file does.
std::string EncodeText(std::string_view text, TextEncoding encoding);

} // namespace fivaro
