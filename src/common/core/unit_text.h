#pragma once
// Units as the windows show them beside results: a declared unit with its powers raised
// (m3/s as m³/s), and a legend that gives the unit of each line of a multi-line result box.
#include <string>
#include <string_view>
#include <vector>

namespace qelvan {

// "m3/s" as "m³/s", "m2" as "m²": a digit right after a letter is a power. Other units
// (m, m/s, °, mm) as they are declared.
std::string shownUnit(std::string_view declared);

// A line of a result box: its label as the line names it, and its declared unit (empty:
// none).
struct LineUnit {
    std::string_view label;
    std::string_view unit;
};

// "单位：b、Ho（m），Q（m³/s）": the labels grouped by unit, the units in the order in which
// they first come; lines without a unit are left out. Empty when no line has a unit.
std::string unitLegend(const std::vector<LineUnit>& lines);

} // namespace qelvan
