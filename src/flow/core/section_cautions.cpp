/*
 * Builds the caution texts for a section that still computes. endPointsBelow names whichever end
 * points lie below a level, and aboveEndPoints wraps that list in the full caution with the
 * vertical-wall note. surplusPoints warns when values follow the counted points, except when they
 * are exactly two offsets of the section's own points read without channel bounds.
 */
#include "flow/core/section_cautions.h"

#include "common/core/number_format.h"

#include <algorithm>

namespace qelvan::section {

namespace {

std::string metres(float y) {
    return formatSingle(y) + " m";
}

const std::string wall = "：断面在端点处按竖直边壁延伸计算";

bool isPointOffset(const SectionData& s, double x) {
    return std::any_of(s.x.begin(), s.x.end(), [x](float p) { return double(p) == x; });
}

} // namespace

std::optional<std::string> endPointsBelow(const SectionData& s, double level) {
    if (s.y.empty()) return std::nullopt;
    // The comparison is strict: a level equal to an end point's elevation leaves that end out, and
    // no caution is raised for it.
    const bool left = level > s.y.front();
    const bool right = level > s.y.back();
    if (!left && !right) return std::nullopt;
    std::string ends;
    if (left) ends = "左端点（高程 " + metres(s.y.front()) + "）";
    if (right) ends += std::string(left ? "和" : "") + "右端点（高程 " + metres(s.y.back()) + "）";
    return ends;
}

std::optional<std::string> aboveEndPoints(const SectionData& s, double level,
                                          const std::string& levelText) {
    const auto ends = endPointsBelow(s, level);
    if (!ends) return std::nullopt;
    return "水位 " + levelText + " m 高于断面" + *ends + wall;
}

std::optional<std::string> surplusPoints(const SectionRead& read, bool withChannelBounds) {
    if (!read.section) return std::nullopt;
    const std::vector<double>& after = read.following;
    const bool banksOfFloodplainFile = !withChannelBounds && after.size() == 2 &&
                                       isPointOffset(*read.section, after[0]) &&
                                       isPointOffset(*read.section, after[1]);
    // A single following value never raises the caution: at least two are needed.
    if (after.size() < 2 || banksOfFloodplainFile) return std::nullopt;
    return "断面文件的点数行为 " + std::to_string(read.section->x.size()) +
           "，其后还有数据：多出的点未参与计算";
}

} // namespace qelvan::section
