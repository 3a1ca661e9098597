#pragma once
// Text saved as UTF-16 with a byte-order mark, as Notepad saves "Unicode" (little-endian)
// and "Unicode big endian": for the tests of the readers that take it.
#include <string>
#include <string_view>

namespace qelvan::testing_support {

enum class Endian { Little, Big };

inline std::string utf16(std::string_view utf8, Endian endian, bool mark = true) {
    std::u32string points;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        points += c;
        i += std::size_t(length);
    }
    std::string out;
    const auto unit = [&](char32_t u) {
        const char high = char(u >> 8), low = char(u & 0xFF);
        out += endian == Endian::Little ? std::string{low, high} : std::string{high, low};
    };
    if (mark) unit(0xFEFF);
    for (char32_t c : points) {
        if (c < 0x10000) {
            unit(c);
        } else {
            unit(0xD800 + ((c - 0x10000) >> 10));
            unit(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return out;
}

} // namespace qelvan::testing_support
