// The natural-section calculator on small generated sections and raw doubles: the wetted
// walk and one level at any water level, the search (kept short, support/searches.h), the
// shown results, the rating table, and the window's computations reading their section
// from a survey file.
#include "flow/core/natural_section.h"
#include "common/core/calculation.h"
#include "common/core/failure.h"
#include "flow/core/natural_rating.h"
#include "support/calc_session.h"
#include "support/searches.h"

#include <cmath>

using namespace qelvan;
using namespace qelvan::fuzz;

namespace {

// The natural-section search takes steps of 0.001 m. The walk is built once and reused, and a
// depth ends the search when its step's excess is not negative.
bool searchEndsSoon(const section::SectionData& s, const natural::Flow& f) {
    natural::SectionWalk walk(s);
    const float zb = section::bedLevel(s);
    return endsWithinBudget(0.001,
                            [&](double h) { return natural::stepAt(walk, f, zb, h).excess >= 0; });
}

// A rating table of at most this many levels: each level walks the whole section.
constexpr long ratingBudget = 2000;

// Reads Q, n and i from the calculation as the window gives them. It skips the formula only when
// the survey file reads as a section whose search would run long. When the file does not read as a
// section, the formula still runs.
void boundedUniformFlow(const Method& m, Calculation& c) {
    const natural::Flow f{c.number("Q"), c.single("n"), c.number("i")};
    const auto read =
        section::readSectionFile(std::get<std::string>(c.value(natural::sectionFile)), false);
    if (read.section && !searchEndsSoon(*read.section, f)) return;
    m.formula(c);
    if (!std::isfinite(std::any_cast<const natural::Drawing&>(c.output()).level))
        finding("the plot's level is not finite");
}

// Counts the table's levels from the section's bed level up to the top level in the given steps,
// and skips the formula above the budget.
void boundedRating(const Method& m, Calculation& c) {
    const auto read =
        section::readSectionFile(std::get<std::string>(c.value(natural::sectionFile)), false);
    if (read.section && natural::ratingLevels(section::bedLevel(*read.section), c.number("顶高程"),
                                              c.number("步长")) > ratingBudget)
        return;
    m.formula(c);
}

// Every depth, geometry and discharge quantity of a computed level must be finite.
void checkStep(const natural::Step& s) {
    for (double v : {s.z, s.area, s.wetted, s.width, s.radius, s.rx, s.qm})
        if (!std::isfinite(v)) finding("a non-finite quantity at a level");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzBytes in(data, size);
    // Five modes. The section and flow are drawn before the mode's own values, whatever the mode.
    const unsigned mode = in.below(5);
    const section::SectionData s = smallSection(in);
    const natural::Flow f{in.number(), in.single(), in.number()};
    try {
        switch (mode) {
        case 0: {
            natural::SectionWalk walk(s);
            const natural::Wetted w = walk.at(in.number());
            if (!std::isfinite(w.area) || !std::isfinite(w.wetted) || !std::isfinite(w.width))
                finding("a non-finite wetted section");
            // A single level at an arbitrary bed level and depth, not one reached by a search, is
            // checked and then formatted.
            const natural::Step step = natural::levelAt(walk, f.n, f.i, in.single(), in.number());
            checkStep(step);
            const natural::Shown shown = natural::show(step, f.q, in.single());
            natural::resultText(shown);
            break;
        }
        case 1:
            if (searchEndsSoon(s, f)) {
                const auto found = natural::search(s, f);
                const auto scanned = natural::search(s, f, flow::Scan::EveryStep);
                // The searches must agree on how they end. Steps are compared by the bits of
                // depth, discharge, area, perimeter and width.
                if (!sameSearch(found, scanned, [](const natural::Step& a, const natural::Step& b) {
                        return sameBits(a.h, b.h) && sameBits(a.qm, b.qm) &&
                               sameBits(a.area, b.area) && sameBits(a.wetted, b.wetted) &&
                               sameBits(a.width, b.width);
                    }))
                    finding("the bounded search parts from the scan of every step");
                // Only a search that reached the discharge has its last step shown, measured from
                // the section's own bed level.
                if (found.end == flow::SearchEnd::Reached) {
                    checkStep(*found.last);
                    natural::resultText(natural::show(*found.last, f.q, section::bedLevel(s)));
                }
            }
            break;
        case 2: {
            const double top = in.number(), step = in.number();
            // The table is built only when its level count stays within the budget, since each
            // level walks the whole section.
            if (natural::ratingLevels(section::bedLevel(s), top, step) <= ratingBudget)
                for (const natural::RatingRow& row : natural::ratingTable(s, f.n, f.i, top, step))
                    natural::ratingTexts(row);
            break;
        }
        case 3:
            runSession(natural::calculator, in,
                       {{{natural::sectionFile, writeSurvey(s, false)}}, boundedUniformFlow});
            break;
        case 4:
            runSession(natural::ratingCalculator, in,
                       {{{natural::sectionFile, writeSurvey(s, false)}}, boundedRating});
            break;
        }
    } catch (const CalcFailure&) {
    }
    return 0;
}
