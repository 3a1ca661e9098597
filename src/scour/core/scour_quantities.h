#pragma once
// The quantities, report rows and shapes of calculation that the bridge-scour methods of
// both design codes declare alike: the flow through the main channel or the floodplain
// under the bridge, the channel at the bed-forming discharge, a pier, and their results.
// Discharges in m3/s, depths and widths in m, velocities in m/s, grain size d in mm.
#include "common/core/method.h"

#include <string>
#include <vector>

namespace qelvan::scour {

// A quantity typed and kept as text, converted where a step uses it; or read in single
// precision by the whole-text rule.
Input captured(Quantity q, std::string_view example, std::string_view initial = {});
Input single(Quantity q, std::string_view example);

// Qc, Hmc, Hc, Bc of the main channel and Qt, Hmt, Ht, Bt of the floodplain under the bridge.
std::vector<Input> channelInputs(std::vector<std::string_view> examples);
std::vector<Input> floodplainInputs(std::vector<std::string_view> examples);
// The main channel at the bed-forming discharge: Bd, Hd, d and E (0.66 at first).
std::vector<Input> bedFormingInputs(std::vector<std::string_view> examples);
// A pier: Hp, B1, Kξ.
std::vector<Input> pierInputs(std::vector<std::string_view> examples);
extern const Quantity grainOfBed;    // d of a pier's bed, mm
extern const Quantity approachSpeed; // v in front of a pier, m/s
extern const Quantity liquidity;     // Il
extern const Quantity concentration; // A of the cohesive channel, 1.1 at first

std::vector<Input> operator+(std::vector<Input> a, const std::vector<Input>& b);

// The depth after general scour Hp and the general scour depth H with its hint.
// What a scour depth below zero means, said beside the results.
inline constexpr std::string_view noScour = "该流速下不发生冲刷";

Result depthAfterScour();
Result scourDepth(std::string_view hint, int decimals = -1);
// The results of local scour at a pier in a non-cohesive bed: V0, V0', Kη, n and H.
std::vector<Result> localScourResults();
// V0, V0', Kη and n, the values the local-scour formulas define on the way.
std::vector<Quantity> localScourCoefficients();
// H of local scour at a pier in a cohesive bed.
Result cohesivePierDepth();

// Report rows: (heading, the working value it prints).
using Items = std::vector<std::pair<std::string, std::string>>;
Items operator+(Items a, const Items& b);
Items channelItems();
Items floodplainItems();
Items bedFormingItems(); // Bd, Hd, d
using Item = std::pair<std::string, std::string>;
Item ilItem();
Item concentrationItem(); // A
Item depthAfterScourItem();
Item scourDepthItem();

// A report of the scour windows' shape: the title, then per section its label, a line of
// headings and a line of the working values they name.
report::Layout frameReport(std::string title, std::vector<std::pair<std::string, Items>> sections);
// A report of general scour: the inputs, the coefficients' sections, then the results.
report::Layout generalScourReport(std::string title, Items inputs,
                                  std::vector<std::pair<std::string, Items>> more, Items results);
// The reports of local scour at a pier, non-cohesive and cohesive.
report::Layout localScourReport(std::string title);
report::Layout cohesivePierReport(std::string title);

// Local scour at a pier as both codes declare it, by their formula, report title and basis:
// in a non-cohesive bed by formula 65-1 (modified) or 65-2 (the method's name and formula
// text say which), and in a cohesive bed.
struct PierFormula {
    std::string_view name;
    std::string_view formulaText;
};
extern const PierFormula formula651, formula652;
Method localScourMethod(const PierFormula& which, void (*formula)(Calculation&), std::string title,
                        std::string_view basis);
Method cohesivePierMethod(void (*formula)(Calculation&), std::string title, std::string_view basis);

} // namespace qelvan::scour
