/*
 * Runs the floodplain window's two modes over one set of working values. sectionFlow reads the
 * survey file, matches the bank offsets to points and keeps Zb before it checks that the banks
 * bound a channel. It then keeps i, nc and nt, and runs either the given-depth computation or the
 * bounded given-discharge search into one Outcome. On a CalcFailure it keeps whatever the Flow's
 * stage reached and rethrows. On success it keeps the results, shows the result box, issues
 * warnings and hands over a Picture.
 */
#include "flow/core/floodplain_calculation.h"

#include "common/core/calculation.h"
#include "common/core/failure.h"
#include "common/core/number_format.h"
#include "flow/core/floodplain_geometry.h"
#include "flow/core/floodplain_modes.h"
#include "flow/core/section_cautions.h"
#include "flow/core/section_file.h"

namespace qelvan::floodplain {

namespace {

// Keeps the flow quantities the report prints, as far as a level has computed them: a
// failing step leaves its own quantity and the later ones as they were.
void keepFlow(Calculation& c, const Flow& f) {
    // The stages are ordered as flowAt completes them, so one comparison tells whether a step's
    // quantities hold values. The width, roughness and discharge stages keep nothing here.
    const auto known = [&f](Stage s) { return f.known >= s; };
    if (known(Stage::Areas)) {
        c.keep("A", f.a);
        c.keep("At", f.at);
        c.keep("Ac", f.ac);
    }
    if (known(Stage::Perimeters)) {
        c.keep("χ", f.chi);
        c.keep("χt", f.chit);
        c.keep("χc", f.chic);
    }
    if (known(Stage::Radius)) c.keep("R", f.r);
    if (known(Stage::ChannelRadius)) c.keep("Rc", f.rc);
    if (known(Stage::ChannelDepth)) c.keep("Hc", f.hc);
    if (known(Stage::FloodplainRadius)) c.keep("Rt", f.rt);
    if (known(Stage::FloodplainDepth)) c.keep("Ht", f.ht);
    if (known(Stage::Chezy)) c.keep("C", f.c);
    if (known(Stage::ChannelChezy)) c.keep("Cc", f.cc);
    if (known(Stage::FloodplainChezy)) c.keep("Ct", f.ct);
}

} // namespace

WorkingValues workingValues() {
    return {{"Zb"}, {"i"},  {"nc"}, {"nt"}, {"h"},  {"Q"},  {"A"},   {"χ"},
            {"R"},  {"C"},  {"At"}, {"χt"}, {"Rt"}, {"Ct"}, {"Ht"},  {"Ac"},
            {"χc"}, {"Rc"}, {"Cc"}, {"Hc"}, {"Qc"}, {"Qt"}, {"水位"}};
}

namespace {

// Why the bank offsets bound no main channel: one that is no point's offset, or the two in
// the wrong order.
std::string unboundChannel(const section::SectionData& data, const Banks& banks) {
    std::string why;
    const auto noPoint = [&](const char* name, float x) {
        why += std::string(why.empty() ? "" : "；") + "滩槽分界点 " + name + " = " +
               formatSingle(x) + " 不是断面上任一点的起点距";
    };
    // A zero index means matchBanks found no point with that offset. Both bank offsets are
    // reported, joined by a separator.
    if (banks.kt == 0) noPoint("Xt", data.xt);
    if (banks.kc == 0) noPoint("Xc", data.xc);
    // Both offsets matched, so the only reason left in this function is their order.
    if (!why.empty()) return why;
    return "滩槽分界点 Xt = " + formatSingle(data.xt) + "（第 " + std::to_string(banks.kt) +
           " 点）须在 Xc = " + formatSingle(data.xc) + "（第 " + std::to_string(banks.kc) +
           " 点）之前";
}

void sectionFlow(Calculation& c, bool byDischarge) {
    // A value that is not a string is passed on as an empty path.
    const auto* path = std::get_if<std::string>(&c.value(input::surveyFile));
    const section::SectionRead read =
        section::readSectionFile(path ? *path : std::string(), /*withChannelBounds*/ true);
    // This happens before any keep, so a failed read leaves every working value as it was.
    if (!read.section)
        throw InputRejected{"错误", "   出错了", InputRejected::Icon::Question, read.error};
    const section::SectionData& data = *read.section;
    const Banks banks = matchBanks(data.x, data.xt, data.xc);
    Section section(data.x, data.y, banks);
    c.keep("Zb", section.bedText());
    // Zb stays kept even though this failure stops the computation.
    if (!banks.boundChannel()) throw CalcFailure(unboundChannel(data, banks));

    // The braced list is evaluated left to right, so a failing read of nc still leaves i kept.
    const Reach reach{c.keep("i", c.single(input::slope)),
                      c.keep("nc", c.number(input::channelRoughness)),
                      c.keep("nt", c.single(input::floodplainRoughness))};
    Outcome out;
    if (byDischarge) {
        const double q = c.keep("Q", c.number(input::discharge));
        try {
            givenDischarge(section, reach, q, out, flow::Scan::Bounded, c.progress());
        } catch (const CalcFailure&) {
            // the search counter stands where the failing step or the end left it
            keepFlow(c, out.flow);
            // The failure path keeps h as out.h.
            c.keep("h", out.h);
            throw;
        }
    } else {
        const double h = c.keep("h", c.number(input::depth));
        try {
            givenDepth(section, reach, h, out, c.progress());
        } catch (const CalcFailure&) {
            keepFlow(c, out.flow);
            throw;
        }
    }
    // Q, Qt and Qc come back as texts that replace the given Q.
    keepFlow(c, out.flow);
    c.keep("Q", out.q);
    c.keep("Qt", out.qt);
    c.keep("Qc", out.qc);
    c.keep("水位", out.level);
    // Qc is formatted here from its number, while Q, Qt and the depth are already texts.
    std::string box =
        "总流量" + out.q + "\r\n河槽流量" + formatSingle(out.qc) + "\r\n滩地流量" + out.qt;
    if (byDischarge) {
        // In this mode h becomes the depth that was found, as text.
        c.keep("h", out.depth);
        box += "\r\n水深" + out.depth;
    }
    c.show(resultBox, box);
    // The warnings come after the result box, so they never block a shown result.
    if (auto note = section::surplusPoints(read, true)) c.warn(*note);
    if (auto note = section::aboveEndPoints(data, out.level, formatSingle(out.level)))
        c.warn(*note);
    // The bank indices count from 1, and the widths are those of the final level's Flow.
    c.output(Picture{data.x, data.y, banks.kt, banks.kc, out.level, out.flow.bt, out.flow.bc});
}

} // namespace

void givenDepthGroup(Calculation& c) {
    sectionFlow(c, false);
}

void givenDischargeGroup(Calculation& c) {
    sectionFlow(c, true);
}

} // namespace qelvan::floodplain
