#pragma once
// Uniform flow in a surveyed natural cross-section by Manning's formula: the water level is
// raised from the bed in steps of 0.0001 m until the discharge reaches the given one. The
// section is taken as one channel below its banks, its lowest point as the bed. Lengths and
// levels in m, areas in m², discharge in m³/s, slope as a decimal fraction.
//
// The computation keeps the calculator's single-precision roundings in their written order:
// the printed digits and the step at which the search stops depend on them.
#include "common/core/method.h"
#include "common/core/working_values.h"
#include "flow/core/depth_search.h"
#include "flow/core/section_bounds.h"
#include "flow/core/section_file.h"

#include <string>
#include <vector>

namespace qelvan {
class Calculation;
}

namespace qelvan::natural {

// The wetted section at one water level.
struct Wetted {
    double area = 0;   // A, flow area, m²
    double wetted = 0; // χ, wetted perimeter, m
    double width = 0;  // B, water-surface width, m
};

// The wetted-geometry walk along the points from the left bank to the right. The working
// arrays are kept between walks, so that a search of millions of levels allocates nothing.
class SectionWalk {
  public:
    // Needs at least one point, and as many elevations as offsets.
    explicit SectionWalk(const section::SectionData& s);

    // A, χ and B at the water level z. Above an end point the water stands against a
    // vertical wall, which adds to χ only. A point exactly at the level is wet.
    Wetted at(double z);

  private:
    std::vector<float> x0_, y0_; // the points as read, 1..N at 0..N−1
    std::vector<float> x_, y_;   // working copies, 1..N at 1..N; 0 and N+1 are end places
};

struct Flow {
    double q = 0; // Q, discharge, m³/s
    float n = 0;  // Manning roughness, single precision
    double i = 0; // bed slope
};

// One trial level of the search.
struct Step {
    double h = 0;      // depth above the bed: the search counter, m
    double z = 0;      // Z = Zb + h, water level, m
    double area = 0;   // A rounded up to the next thousandth, m²
    double wetted = 0; // χ rounded up to the next thousandth, m
    double width = 0;  // B, m
    double radius = 0; // R = A / χ rounded up, m
    double rx = 0;     // R^(2/3) rounded up
    double qm = 0;     // Manning discharge at Z, m³/s
    float excess = 0;  // Qm − Q in single precision; the search stops when it is ≥ 0
};

// ⌊1000·x + 1⌋ / 1000: up to the next thousandth, so that an exact thousandth gains 0.001.
double roundUpThousandth(double x);

// The geometry and Manning discharge at depth h above the bed level zb (single precision),
// without the comparison with a target (`excess` stays 0). Throws CalcFailure when its
// arithmetic fails (n = 0, a negative slope).
Step levelAt(SectionWalk& walk, float n, double i, float zb, double h);

// The same as a step of the search: with Qm − Q in single precision.
Step stepAt(SectionWalk& walk, const Flow& f, float zb, double h);

// Bounds on the unrounded A (above and below) and χ (below) that the walk gives at every level from
// zLow to zHigh, from the exact geometry of the section with allowances for the walk's
// roundings: what the bounded search bounds the discharge with.
struct WettedRange {
    double areaAbove = 0;   // m²
    double areaBelow = 0;   // m²
    double wettedBelow = 0; // m
};
WettedRange wettedRange(const flow::SectionBounds& exact, double zLow, double zHigh);

// The search from h = 0.001 m up to 1000 m (the counter accumulated by adding 0.0001). A
// failing step ends it as Failed, a discharge never reached as Exhausted. Bounded, it skips
// runs of levels that can neither reach Q nor fail, as far as it can vouch for that, with
// the same result. `progress` is told how far it is (Cancelled when told to stop).
flow::Searched<Step> search(const section::SectionData& s, const Flow& f,
                            flow::Scan scan = flow::Scan::Bounded, Progress* progress = nullptr);

// The results as the window shows and reports them.
struct Shown {
    float bed = 0; // Zb rounded to two decimals, held in single precision, m
    // "0.00" texts
    std::string area, wetted, level, depth, velocity, width;
};

// V = Q / A and the "0.00" texts of the stopping step. Throws CalcFailure when A is 0.
Shown show(const Step& s, double q, float zb);

// The result box: seven lines joined by CR LF, 河底高程 … 水面宽.
std::string resultText(const Shown& r);

// The window's working values: the inputs Q, n (single), i and the results Zb (single,
// two decimals), A, χ, Z, h, V, B ("0.00" texts).
WorkingValues workingValues();

// Name of the input that carries the path of the section file (a text).
inline constexpr const char* sectionFile = "断面文件";

// What the section plot shows after a computation: the points as read and the level Z as
// the result texts give it (two decimals), m.
struct Drawing {
    section::SectionData section;
    double level = 0;
};

// 计算: Q, n and i as the group read and kept them; reads the section afresh from the
// file named by the input `sectionFile`, searches, keeps Zb, A, χ, Z, h, V and B, shows
// the result box "结果" and hands over the Drawing. A section that cannot be read, a
// failing step and a discharge not reached by 1000 m are each a CalcFailure that keeps
// nothing more.
void uniformFlowGroup(Calculation& c);

// The calculation of jyl and the calculator it makes.
extern const Method uniformFlow;
extern const Calculator calculator;

} // namespace qelvan::natural
