// The floodplain-section calculator on small generated sections and raw doubles: bank
// matching, the flow at any level, the given depth, the given discharge (its search kept
// short, support/searches.h), and the window's computation reading its survey file.
#include "common/core/calculation.h"
#include "common/core/failure.h"
#include "flow/core/floodplain_calculation.h"
#include "flow/core/floodplain_geometry.h"
#include "flow/core/floodplain_modes.h"
#include "support/calc_session.h"
#include "support/searches.h"

#include <cmath>

using namespace qelvan;
using namespace qelvan::fuzz;
using namespace qelvan::floodplain;

namespace {

// Asks endsWithinBudget whether a walk of depths in steps of 0.0001 m above the bed comes to one
// whose discharge f.p reaches q. The one Flow is filled again at each depth, and the callers
// search only when this holds, so no search here runs long.
bool searchEndsSoon(Section& s, const Reach& reach, double q) {
    Flow f;
    return endsWithinBudget(0.0001, [&](double h) {
        s.flowAt(checked(s.bed() + h), reach, f);
        return f.p - q >= 0;
    });
}

// Stands in for the method's formula in the session. For the depth-of-discharge method with a
// survey file that reads as a section, it rebuilds the section and reach from the calculation's
// inputs first. It runs the formula only if that search ends soon, and then requires the picture's
// level and both widths to be finite.
void boundedSectionFlow(const Method& m, Calculation& c) {
    const auto read =
        section::readSectionFile(std::get<std::string>(c.value(input::surveyFile)), true);
    if (read.section && &m == &depthOfDischarge) {
        const auto& d = *read.section;
        Section s(d.x, d.y, matchBanks(d.x, d.xt, d.xc));
        const Reach reach{c.single(input::slope), c.number(input::channelRoughness),
                          c.single(input::floodplainRoughness)};
        // Returning here skips the formula altogether, so no picture is checked for this
        // computation.
        if (!searchEndsSoon(s, reach, c.number(input::discharge))) return;
    }
    m.formula(c);
    // The any_cast to a reference throws std::bad_any_cast if the output holds anything other than
    // a Picture.
    const auto& p = std::any_cast<const Picture&>(c.output());
    if (!std::isfinite(p.level) || !std::isfinite(p.bt) || !std::isfinite(p.bc))
        finding("a picture of non-finite widths or level");
}

// The bounded given-discharge search against the scan of every step: the same failure or
// none, the same depth and flow bit for bit, the same texts.
void sameAsTheScan(Section& s, const Reach& reach, double q) {
    // Each failure is caught on its own and kept as a flag, so the scan still runs after the
    // bounded search fails, and the two ends can be compared.
    Outcome bounded, scanned;
    bool boundedFailed = false, scanFailed = false;
    try {
        givenDischarge(s, reach, q, bounded);
    } catch (const CalcFailure&) {
        boundedFailed = true;
    }
    try {
        givenDischarge(s, reach, q, scanned, flow::Scan::EveryStep);
    } catch (const CalcFailure&) {
        scanFailed = true;
    }
    const Flow &b = bounded.flow, &f = scanned.flow;
    // Depths and flow quantities are compared by their bits, while known and the three shown texts
    // are compared by plain equality.
    if (boundedFailed != scanFailed || !sameBits(bounded.h, scanned.h) || !sameBits(b.p, f.p) ||
        !sameBits(b.a, f.a) || !sameBits(b.chi, f.chi) || !sameBits(b.chit, f.chit) ||
        !sameBits(b.chic, f.chic) || !sameBits(b.hc, f.hc) || b.known != f.known ||
        bounded.q != scanned.q || bounded.qt != scanned.qt || bounded.depth != scanned.depth)
        finding("the bounded search parts from the scan of every step");
}

// Every flow and split quantity of a finished computation must be finite. The single-precision
// fields are widened to double only to share one loop.
void checkOutcome(const Outcome& out) {
    const Flow& f = out.flow;
    for (double v : {f.z,
                     f.a,
                     f.chi,
                     f.at,
                     double(f.chit),
                     f.ac,
                     f.chic,
                     double(f.w),
                     double(f.bc),
                     double(f.bt),
                     f.r,
                     f.rc,
                     double(f.hc),
                     f.rt,
                     f.ht,
                     f.ne,
                     f.c,
                     double(f.cc),
                     f.ct,
                     f.p,
                     out.split.kc,
                     out.split.kt,
                     double(out.split.qc),
                     out.split.qt})
        if (!std::isfinite(v)) finding("a non-finite flow quantity");
    // The three texts shown to the user must each read as a shown number.
    for (const std::string* text : {&out.q, &out.qt, &out.depth})
        expectShownNumber("outcome", *text);
}

} // namespace

// Bytes are consumed in the order of the in calls, so the mode, section, banks and reach always
// take the leading bytes, and each mode reads its own values after them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzBytes in(data, size);
    const unsigned mode = in.below(4);
    section::SectionData d = smallSection(in);
    // Three draws in four take the bank at one of the section's own x values, and the rest take
    // any single-precision value, matched or not.
    const auto bank = [&] {
        return in.below(4) ? d.x[in.below(static_cast<unsigned>(d.x.size()))] : in.single();
    };
    d.xt = bank();
    d.xc = bank();
    const Reach reach{in.single(), in.number(), in.single()};
    // The catch also covers a failure in matchBanks or in building the Section, not only in the
    // mode's work.
    try {
        Section s(d.x, d.y, matchBanks(d.x, d.xt, d.xc));
        switch (mode) {
        case 0: {
            Flow f;
            s.flowAt(in.number(), reach, f);
            break;
        }
        case 1:
            checkOutcome(givenDepth(s, reach, in.number()));
            break;
        case 2: {
            const double q = in.number();
            // Discharges whose search would run long are skipped, both for the comparison with the
            // scan and for the outcome check.
            if (searchEndsSoon(s, reach, q)) {
                sameAsTheScan(s, reach, q);
                checkOutcome(givenDischarge(s, reach, q));
            }
            break;
        }
        default:
            // Mode 3 runs the window's calculator on a survey file written from the generated
            // section, with boundedSectionFlow wrapping each method's formula.
            runSession(calculator, in,
                       {{{input::surveyFile, writeSurvey(d, true)}}, boundedSectionFlow});
        }
    } catch (const CalcFailure&) {
    }
    return 0;
}
