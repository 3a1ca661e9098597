#include "flow/core/natural_rating.h"

#include "common/core/calculation.h"
#include "common/core/failure.h"
#include "common/core/number_format.h"
#include "common/core/tab_separated.h"
#include "flow/core/natural_section.h"
#include "flow/core/section_cautions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qelvan::natural {

long ratingLevels(float zb, double top, double step) {
    if (!(step > 0)) throw CalcFailure("步长须大于零");
    // A level is in the table when it is not above the top in single precision, the
    // precision of the section's elevations: a top written on the grid is reached even
    // where the bed level, held in single precision, puts the sum a hair above it.
    const float topSingle = toSingle(top);
    const auto within = [&](long k) {
        const double z = zb + k * step;
        if (!(std::abs(z) <= std::numeric_limits<float>::max())) return false; // beyond any top
        return static_cast<float>(z) <= topSingle;
    };
    if (!within(0)) throw CalcFailure("顶高程低于河底高程 " + formatSingle(zb) + " m");
    // The last index from the division, clamped before it becomes an integer, then moved
    // to where the comparison in single precision puts it.
    const double estimate = std::floor(checked(checked(top - zb) / step));
    long last = static_cast<long>(std::min<double>(std::max(estimate, 0.0), maxRatingRows));
    while (last < maxRatingRows && within(last + 1))
        ++last;
    while (last > 0 && !within(last))
        --last;
    if (last >= maxRatingRows)
        throw CalcFailure("水位级数超过 " + std::to_string(maxRatingRows) +
                          "：请加大步长或降低顶高程");
    return last + 1;
}

std::vector<RatingRow> ratingTable(const section::SectionData& s, float n, double i, double top,
                                   double step, Progress* progress) {
    const float zb = section::bedLevel(s);
    const long levels = ratingLevels(zb, top, step);
    SectionWalk walk(s);
    std::vector<RatingRow> rows;
    rows.reserve(static_cast<std::size_t>(levels));
    // The bed itself carries no water. (The round-up of A and χ would give it an area and
    // a perimeter of 0.001, R = 1.001 and a velocity of about 1 m/s.)
    rows.push_back({checked(zb + 0.0), 0, 0, 0, 0, 0, 0});
    // told every so many levels: a level walks the whole section, up to 32 766 points
    const long every = 64;
    for (long k = 1; k < levels; ++k) {
        if (k % every == 1) tell(progress, double(k - 1) / double(levels));
        // Each depth from its index, so that no error accumulates down a long table.
        const Step at = levelAt(walk, n, i, zb, checked(k * step));
        rows.push_back({at.z, at.qm, at.area, at.wetted, at.width, checked(at.qm / at.area), at.h});
    }
    return rows;
}

WorkingValues ratingValues() {
    return {{sectionFile}, {"n"}, {"i"}, {"Zb"}, {"顶高程"}, {"步长"}};
}

void ratingGroup(Calculation& c) {
    const float n = c.single("n");
    const double i = c.number("i");
    const double top = c.number("顶高程");
    const double step = c.number("步长");
    const auto* path = std::get_if<std::string>(&c.value(sectionFile));
    const section::SectionRead read = section::readSectionFile(path ? *path : std::string(), false);
    if (!read.section) throw CalcFailure(read.error.c_str());

    std::vector<RatingRow> rows = ratingTable(*read.section, n, i, top, step, c.progress());
    // Kept together with the table, so that the report never mixes two computations.
    c.keep(sectionFile, *path);
    c.keep("n", n);
    c.keep("i", i);
    c.keep("顶高程", top);
    c.keep("步长", step);
    c.keep("Zb", section::bedLevel(*read.section));
    if (auto note = section::surplusPoints(read, false)) c.warn(*note);
    // One caution for the table: the first level above an end point, and how many follow.
    const auto above = std::find_if(rows.begin(), rows.end(), [&](const RatingRow& r) {
        return section::endPointsBelow(*read.section, r.level).has_value();
    });
    if (above != rows.end())
        c.warn("第 " + std::to_string(above - rows.begin() + 1) + " 至 " +
               std::to_string(rows.size()) + " 行的水位（" + formatFixed(above->level, 2) +
               " m 起）高于断面" + *section::endPointsBelow(*read.section, rows.back().level) +
               "：断面在端点处按竖直边壁延伸计算");
    c.output(std::move(rows));
}

std::vector<std::string> ratingTexts(const RatingRow& r) {
    return {formatFixed(r.level, 2),  formatFixed(r.discharge, 2), formatFixed(r.area, 2),
            formatFixed(r.wetted, 2), formatFixed(r.width, 2),     formatFixed(r.velocity, 2),
            formatFixed(r.depth, 2)};
}

std::vector<std::string> ratingHeadings() {
    return {"水位（m）",   "流量（m3/s）", "过流面积（m2）", "湿周（m）",
            "水面宽（m）", "流速（m/s）",  "水深（m）"};
}

std::string ratingClipboardText(const std::vector<RatingRow>& rows,
                                const std::vector<std::size_t>& rowIndexes,
                                const std::vector<std::size_t>& columns, bool headings) {
    const auto pick = [&columns](const std::vector<std::string>& all) {
        std::vector<std::string> picked;
        picked.reserve(columns.size());
        for (const std::size_t c : columns)
            picked.push_back(all.at(c));
        return picked;
    };
    std::vector<std::vector<std::string>> cells;
    cells.reserve(rowIndexes.size() + 1);
    if (headings) cells.push_back(pick(ratingHeadings()));
    for (const std::size_t r : rowIndexes)
        cells.push_back(pick(ratingTexts(rows.at(r))));
    return tabSeparated(cells);
}

namespace {

// A text as one field of a comma-separated line: quoted, with its quotes doubled, when it
// holds a comma, a quote or a line break.
Value csvField(const Value& v) {
    const auto* s = std::get_if<std::string>(&v);
    if (!s || s->find_first_of(",\"\r\n") == std::string::npos) return v;
    std::string quoted = "\"";
    for (const char ch : *s) {
        if (ch == '"') quoted += '"';
        quoted += ch;
    }
    return quoted + "\"";
}

std::vector<Value> values(const std::vector<std::string>& texts) {
    return {texts.begin(), texts.end()};
}

} // namespace

report::Report ratingReport(const WorkingValues& kept, const std::vector<RatingRow>& rows,
                            std::vector<std::string> separatorBlock) {
    report::Report r(std::move(separatorBlock));
    r.line().text("水位流量关系");
    r.line().separated(",", {std::string("断面数据"), csvField(kept[sectionFile])});
    r.line().separated(",", {std::string("糙率"), std::string("纵坡"), std::string("河底高程（m）"),
                             std::string("最高水位（m）"), std::string("水位步长（m）")});
    r.line().separated(",", {kept["n"], kept["i"], kept["Zb"], kept["顶高程"], kept["步长"]});
    r.line().separated(",", values(ratingHeadings()));
    for (const RatingRow& row : rows)
        r.line().separated(",", values(ratingTexts(row)));
    return r;
}

} // namespace qelvan::natural
