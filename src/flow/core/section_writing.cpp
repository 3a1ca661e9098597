#include "flow/core/section_writing.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace qelvan::section {

namespace {

bool readsBackAs(const std::string& text, float v) {
    const ValueRead read = readValue(text);
    return read.value &&
           std::bit_cast<std::uint32_t>(*read.value) == std::bit_cast<std::uint32_t>(v);
}

} // namespace

std::string singleText(float v) {
    // The reader takes "-0" for zero, as Val does; a negative zero comes back only from a
    // negative value too small for a single (as "-1e-50" in a hand-written file reads).
    if (v == 0 && std::signbit(v)) return "-1e-46";
    char buffer[64];
    // The shortest text that reads back to v when read straight into single precision.
    const auto shortest = std::to_chars(buffer, buffer + sizeof buffer, v);
    std::string text(buffer, shortest.ptr);
    if (readsBackAs(text, v)) return text;
    // The reader rounds to double first: a text close to the middle between two singles may
    // then round away. Nine digits lie well inside v's own interval.
    const auto nine =
        std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 9);
    return std::string(buffer, nine.ptr);
}

std::string sectionFileText(const SectionData& s, bool banks) {
    std::string out = std::to_string(s.x.size()) + "\r\n";
    for (std::size_t k = 0; k < s.x.size() && k < s.y.size(); ++k)
        out += singleText(s.x[k]) + "," + singleText(s.y[k]) + "\r\n";
    if (banks) out += singleText(s.xt) + "," + singleText(s.xc) + "\r\n";
    return out;
}

} // namespace qelvan::section
