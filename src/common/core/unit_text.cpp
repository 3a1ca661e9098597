/*
 * Turns declared units into shown ones and builds a legend from result-box lines. shownUnit raises
 * each digit that follows an ASCII letter. unitLegend collects the distinct units in first-seen
 * order, then, for each, lists every label that carries it before the shown unit in full-width
 * brackets.
 */
#include "common/core/unit_text.h"

namespace qelvan {

namespace {

bool isAsciiLetter(char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}

// The superscript digits, UTF-8.
const char* const superscripts[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};

} // namespace

std::string shownUnit(std::string_view declared) {
    std::string out;
    for (std::size_t k = 0; k < declared.size(); ++k) {
        const char ch = declared[k];
        // A digit is a power only right after a letter: "m3" gives "m³", but the 3 in "m/3" stays,
        // since '/' is no letter.
        if (ch >= '0' && ch <= '9' && k > 0 && isAsciiLetter(declared[k - 1]))
            out += superscripts[ch - '0'];
        else
            out += ch;
    }
    return out;
}

std::string unitLegend(const std::vector<LineUnit>& lines) {
    std::vector<std::string_view> units;
    for (const LineUnit& line : lines) {
        if (line.unit.empty()) continue;
        bool known = false;
        // A linear search over the units already seen keeps them in the order they first come;
        // lines sharing a unit add one entry.
        for (std::string_view u : units)
            known = known || u == line.unit;
        if (!known) units.push_back(line.unit);
    }
    if (units.empty()) return {};
    std::string out = "单位：";
    for (std::size_t u = 0; u < units.size(); ++u) {
        if (u > 0) out += "，";
        bool first = true;
        // Each unit gets a second pass over all lines: b and Ho in m and Q in m3/s give
        // "单位：b、Ho（m），Q（m³/s）".
        for (const LineUnit& line : lines) {
            if (line.unit != units[u]) continue;
            if (!first) out += "、";
            out += line.label;
            first = false;
        }
        out += "（" + shownUnit(units[u]) + "）";
    }
    return out;
}

} // namespace qelvan
