#pragma once
// The rating table of a surveyed natural section: for water levels from the bed up to a
// top level in a fixed step, the Manning discharge and the wetted geometry, each level
// computed exactly as the uniform-flow search computes a trial level (the same walk, the
// same round-up of A, χ, R and R^(2/3)), so that a level at which the search stops shows
// the same numbers. Levels and lengths in m, areas in m², discharge in m³/s.
#include "common/core/method.h"
#include "common/core/progress.h"
#include "common/core/report.h"
#include "common/core/working_values.h"
#include "flow/core/section_file.h"

#include <string>
#include <vector>

namespace qelvan {
class Calculation;
}

namespace qelvan::natural {

// A table longer than this is a mistaken step, not a rating curve.
inline constexpr long maxRatingRows = 100000;

struct RatingRow {
    double level = 0;     // Z = Zb + h, m
    double discharge = 0; // Manning discharge Qm at Z, m³/s
    double area = 0;      // A rounded up to the next thousandth, m²
    double wetted = 0;    // χ rounded up to the next thousandth, m
    double width = 0;     // B, surface width, m
    double velocity = 0;  // Qm / A, m/s
    double depth = 0;     // h, depth above the bed, m
};

// The number of levels Zb, Zb + step, Zb + 2·step, … (depths k · step) not above `top`,
// compared in single precision, so that a top on the grid (100.3 with the bed at 100.3 and
// a step of 0.1) is reached. A step that is not positive, a top below the bed and more than
// maxRatingRows levels are a CalcFailure.
long ratingLevels(float zb, double top, double step);

// The table for the roughness n (single precision) and the slope i. The first row is the
// bed, dry: all its quantities but the level are 0. Throws CalcFailure as ratingLevels
// does, and when a level's arithmetic fails (n = 0, a negative slope). `progress` is told
// the share of the levels done now and then (Cancelled when told to stop).
std::vector<RatingRow> ratingTable(const section::SectionData& s, float n, double i, double top,
                                   double step, Progress* progress = nullptr);

// The rating window's working values: n (single), i, the top level and the step as read,
// and the bed level Zb (single) of the last table.
WorkingValues ratingValues();

// 计算 of the rating window: n and i (leading-number rule) and the top level and step
// (whole-text rule) as the group read and kept them, the section read afresh from the file
// named by the input "断面文件". Keeps the inputs and Zb and hands over the rows
// (std::vector<RatingRow>); a failure keeps nothing more.
void ratingGroup(Calculation& c);

// The row as the table and the report show it: level, discharge, area, wetted perimeter,
// surface width, velocity and depth, each "0.00".
std::vector<std::string> ratingTexts(const RatingRow& r);

// The headings of the table's columns, as the window and the report show them.
std::vector<std::string> ratingHeadings();

// Rows and columns of the table, by their indexes in ascending order, as a spreadsheet
// pastes them: the texts of ratingTexts (and of ratingHeadings first, when `headings`),
// separated by tabs, each line ended by a line feed.
std::string ratingClipboardText(const std::vector<RatingRow>& rows,
                                const std::vector<std::size_t>& rowIndexes,
                                const std::vector<std::size_t>& columns, bool headings);

// The rating report, comma-separated: the title, the section file, n, i, the bed level,
// the top level and the step of the last table, the headings and one line per level.
// Before the first table it has the headings only.
report::Report ratingReport(const WorkingValues& kept, const std::vector<RatingRow>& rows,
                            std::vector<std::string> separatorBlock);

// The calculation of swll and the calculator it makes.
extern const Method rating;
extern const Calculator ratingCalculator;

} // namespace qelvan::natural
