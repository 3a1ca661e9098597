/*
 * Converts UTF-16 to UTF-8 one byte at a time. push pairs bytes into a 16-bit unit by the byte
 * order and holds a high surrogate until the next unit arrives; appendUtf8 writes each finished
 * code point. finish turns whatever is left half done into U+FFFD, so a stream needs finish at its
 * end.
 */
#include "common/core/utf16.h"

namespace qelvan {

namespace {

constexpr char32_t replacement = 0xFFFD;

bool isHigh(char32_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}

bool isLow(char32_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

} // namespace

void appendUtf8(char32_t c, std::string& out) {
    // Code points above U+10FFFF or in the surrogate range have no UTF-8 form and are written as
    // U+FFFD.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = replacement;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void Utf16ToUtf8::push(unsigned char byte, std::string& out) {
    if (firstByte_ < 0) {
        firstByte_ = byte;
        return;
    }
    const auto first = static_cast<char32_t>(firstByte_);
    firstByte_ = -1;
    // Little-endian makes the second byte the high one: bytes 0x3D 0xD8 give 0xD83D, as big-endian
    // bytes 0xD8 0x3D do.
    const char32_t unit =
        order_ == ByteOrder::Little ? (char32_t(byte) << 8) | first : (first << 8) | char32_t(byte);
    if (high_ != 0) {
        const char32_t high = high_;
        high_ = 0;
        if (isLow(unit)) {
            // High 0xD83D with low 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            appendUtf8(0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00), out);
            return;
        }
        // An unpaired high surrogate becomes U+FFFD, and the current unit then falls through to be
        // handled on its own, so it is not lost.
        appendUtf8(replacement, out);
    }
    if (isHigh(unit)) {
        high_ = unit;
        return;
    }
    appendUtf8(isLow(unit) ? replacement : unit, out);
}

void Utf16ToUtf8::finish(std::string& out) {
    if (high_ != 0 || firstByte_ >= 0) appendUtf8(replacement, out);
    high_ = 0;
    firstByte_ = -1;
}

} // namespace qelvan
