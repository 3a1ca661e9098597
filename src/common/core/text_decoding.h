#pragma once
// The text of a file whose encoding nobody wrote down, as Chinese editors and spreadsheets
// save it: UTF-8 with or without a byte-order mark, UTF-16 with a mark (Notepad's
// "Unicode"), or GBK (code page 936, what Notepad calls ANSI on a Chinese system).
#include <string>
#include <string_view>

namespace qelvan {

enum class TextEncoding { Utf8, Utf8WithMark, Utf16Little, Utf16Big, Gbk };

struct DecodedText {
    std::string utf8; // without the byte-order mark
    TextEncoding encoding = TextEncoding::Utf8;
};

// A byte-order mark decides; without one, bytes that are well-formed UTF-8 are UTF-8 and
// anything else is GBK. What cannot be decoded becomes U+FFFD, one for each byte.
DecodedText decodeText(std::string_view bytes);

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool isUtf8(std::string_view bytes);

} // namespace qelvan
