// Times the depth searches in one process, side by side: the scan of every step (literal)
// and the bounded search (fast), on the trapezoidal channel, a surveyed section of 2 000 points
// (natural section and floodplain windows) at about 0.5 m and 6 m, and one of 32 766 points at
// about 100 m, also 9 990 km up. Each target discharge is that of a level the scan visits, so
// the search stops there. Then the worst cases: sections of 500 and 32 766 points with one
// offset turned back, searched to the end (1000 m natural, 100 m floodplain) for a discharge
// never reached. Prints each time, the ratio literal / fast, whether both gave the same step
// (where both ran), and the ratio deep / shallow of the fast searches.
//
//   depth_search_bench           the 32 766-point literal scans estimated from 2 000 steps
//   depth_search_bench --full    every literal scan run to its end (minutes)
#include "common/core/failure.h"
#include "flow/core/depth_counter.h"
#include "flow/core/floodplain_geometry.h"
#include "flow/core/floodplain_modes.h"
#include "flow/core/natural_section.h"
#include "flow/core/trapezoid.h"

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace qelvan;
using Clock = std::chrono::steady_clock;

namespace {

double seconds(const std::function<void()>& run) {
    const auto start = Clock::now();
    run();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The shortest of repeated runs, repeated for at least 0.3 s.
double fastest(const std::function<void()>& run) {
    double best = 1e30, total = 0;
    for (int k = 0; k < 5 || total < 0.3; ++k) {
        const double t = seconds(run);
        best = std::min(best, t);
        total += t;
    }
    return best;
}

// A surveyed section of `points` points 0.5 m apart: a valley whose sides rise `side` m from
// its centre to its ends, with a main channel `channel` m wide and `bank` m deep cut into its
// middle, and survey noise of ±`noise` m. Bank points lie at the channel's edges.
struct Survey {
    std::vector<float> x, y;
    float xt = 0, xc = 0;
};

Survey valley(int points, double side, double channel, double bank, double noise,
              double base = 100) {
    Survey s;
    std::mt19937 rng(20240611);
    std::uniform_real_distribution<double> jitter(-noise, noise);
    const double centre = (points - 1) * 0.25, half = channel / 2;
    for (int k = 0; k < points; ++k) {
        const double x = k * 0.5, off = std::abs(x - centre);
        double y = base + bank + side * std::pow(off / centre, 2);
        if (off < half) y = base + bank * std::pow(off / half, 2); // the main channel
        s.x.push_back(float(x));
        s.y.push_back(float(y + (off < half ? 0 : jitter(rng))));
    }
    const int left = int(std::lround((centre - half) / 0.5)),
              right = int(std::lround((centre + half) / 0.5));
    s.xt = s.x[left];
    s.xc = s.x[right];
    return s;
}

// The same section with one offset, a third of the way across, put 0.25 m behind the one
// before it: a survey slip (in the left floodplain, clear of the bank points).
Survey turnedBack(Survey s) {
    const std::size_t k = s.x.size() / 3;
    s.x[k] = s.x[k - 1] - 0.25f;
    return s;
}

struct Row {
    std::string name;
    long steps;
    double literal, fast;
    bool estimated, same;
};

void print(const Row& r) {
    std::printf("%-44s %9ld %11.4f s%s %11.6f s %10.0f×   %s\n", r.name.c_str(), r.steps, r.literal,
                r.estimated ? "*" : " ", r.fast, r.literal / r.fast,
                r.estimated ? ""
                : r.same    ? "same"
                            : "DIFFERENT");
}

std::uint64_t bits(double v) {
    return std::bit_cast<std::uint64_t>(v);
}

// The literal scan of `steps` steps timed in full, or estimated from 2 000 of its steps spread
// over its depths.
template <class Evaluate>
double literalTime(bool full, long steps, double first, const std::function<void()>& scan,
                   Evaluate evaluate) {
    if (full || steps <= 100000) return seconds(scan);
    flow::DepthCounter counter(first, flow::depthStep);
    const long sample = 2000;
    const double t = seconds([&] {
        for (long j = 0; j < sample; ++j)
            evaluate(counter.at(j * (steps / sample)));
    });
    return t * double(steps) / sample;
}

Row trapezoidRow(const char* name, const trapezoid::Channel& c) {
    flow::Searched<trapezoid::Step> every, bounded;
    const double literal = seconds([&] { every = trapezoid::search(c, flow::Scan::EveryStep); });
    const double fast = fastest([&] { bounded = trapezoid::search(c, flow::Scan::Bounded); });
    return {name,
            every.steps,
            literal,
            fast,
            false,
            every.steps == bounded.steps && bits(every.last->h) == bits(bounded.last->h) &&
                bits(every.last->qm) == bits(bounded.last->qm)};
}

Row naturalSearchRow(const std::string& name, const Survey& v, double q, bool full) {
    section::SectionData s;
    s.x = v.x;
    s.y = v.y;
    const float zb = section::bedLevel(s);
    natural::SectionWalk walk(s);
    const natural::Flow f{q, 0.03f, 0.0005};
    flow::Searched<natural::Step> bounded;
    const double fast = fastest([&] { bounded = natural::search(s, f, flow::Scan::Bounded); });
    flow::Searched<natural::Step> every;
    const bool estimated = !full && bounded.steps > 100000;
    const double literal = literalTime(
        full, bounded.steps, 0.001, [&] { every = natural::search(s, f, flow::Scan::EveryStep); },
        [&](double h) { natural::stepAt(walk, f, zb, h); });
    const bool same = estimated || (every.end == bounded.end && every.steps == bounded.steps &&
                                    bits(every.last->h) == bits(bounded.last->h) &&
                                    bits(every.last->qm) == bits(bounded.last->qm));
    return {name, bounded.steps, literal, fast, estimated, same};
}

// Searched for the discharge of the level `depth` m above the bed.
Row naturalRow(const std::string& name, const Survey& v, double depth, bool full) {
    section::SectionData s;
    s.x = v.x;
    s.y = v.y;
    const float zb = section::bedLevel(s);
    natural::SectionWalk walk(s);
    const long k = std::lround((depth - 0.001) / flow::depthStep);
    const double q =
        natural::levelAt(walk, 0.03f, 0.0005, zb, flow::DepthCounter(0.001, flow::depthStep).at(k))
            .qm;
    return naturalSearchRow(name, v, q, full);
}

Row floodplainSearchRow(const std::string& name, const Survey& v, double q, bool full) {
    const floodplain::Banks banks = floodplain::matchBanks(v.x, v.xt, v.xc);
    const floodplain::Reach reach{0.0005f, 0.025, 0.035f};
    floodplain::Section s(v.x, v.y, banks);
    // a search that never reaches q fails, with its last level and the counter one step on
    const auto search = [&](flow::Scan scan, floodplain::Outcome& out) {
        floodplain::Section section(v.x, v.y, banks);
        try {
            floodplain::givenDischarge(section, reach, q, out, scan);
            return true;
        } catch (const CalcFailure&) {
            return false;
        }
    };
    floodplain::Outcome bounded, every;
    bool reached = false, everyReached = false;
    const double fast = fastest([&] { reached = search(flow::Scan::Bounded, bounded); });
    const long steps = std::lround(bounded.h / flow::depthStep) - (reached ? 0 : 1);
    const bool estimated = !full && steps > 100000;
    floodplain::Flow scratch;
    const double literal = literalTime(
        full, steps, flow::depthStep, [&] { everyReached = search(flow::Scan::EveryStep, every); },
        [&](double h) { s.flowAt(s.bed() + h, reach, scratch); });
    const bool same =
        estimated || (reached == everyReached && bits(every.h) == bits(bounded.h) &&
                      bits(every.flow.p) == bits(bounded.flow.p) && every.depth == bounded.depth);
    return {name, steps, literal, fast, estimated, same};
}

// Searched for the discharge of the level `depth` m above the bed.
Row floodplainRow(const std::string& name, const Survey& v, double depth, bool full) {
    const floodplain::Banks banks = floodplain::matchBanks(v.x, v.xt, v.xc);
    floodplain::Section s(v.x, v.y, banks);
    const long k = std::lround(depth / flow::depthStep) - 1;
    const double q =
        floodplain::givenDepth(s, {0.0005f, 0.025, 0.035f},
                               flow::DepthCounter(flow::depthStep, flow::depthStep).at(k))
            .flow.p;
    return floodplainSearchRow(name, v, q, full);
}

} // namespace

int main(int argc, char** argv) {
    const bool full = argc > 1 && std::strcmp(argv[1], "--full") == 0;
    std::printf("%-44s %9s %13s %13s %11s\n", "search", "steps", "literal", "fast", "literal/fast");
    const Row rows[] = {
        trapezoidRow("trapezoid, 1.24 m", {10, 0.025, 0.001, 5, 1.5, 0}),
        trapezoidRow("trapezoid, never reached (1000 m)", {1e12, 0.025, 0.001, 5, 1.5, 0}),
    };
    for (const Row& r : rows)
        print(r);

    const Survey river = valley(2000, 8, 100, 4, 0.03);
    const Survey gorge = valley(32766, 150, 200, 10, 0.2);
    const Survey high = valley(32766, 150, 200, 10, 0.2, 9.99e6);
    const Survey brook = turnedBack(valley(500, 8, 50, 4, 0.03));
    const Survey slip = turnedBack(gorge);
    const double never = 1e12; // m³/s
    const Row natural[] = {
        naturalRow("natural, 2 000 points, 0.5 m", river, 0.5, full),
        naturalRow("natural, 2 000 points, 6 m", river, 6, full),
        naturalRow("natural, 32 766 points, 100 m", gorge, 100, full),
        naturalRow("natural, 32 766 points 9 990 km up, 100 m", high, 100, full),
    };
    const Row floodplain[] = {
        floodplainRow("floodplain, 2 000 points, 0.5 m", river, 0.5, full),
        floodplainRow("floodplain, 2 000 points, 6 m", river, 6, full),
        floodplainRow("floodplain, 32 766 points, 99 m", gorge, 99, full),
        floodplainRow("floodplain, 32 766 points 9 990 km up, 99 m", high, 99, full),
    };
    for (const Row& r : natural)
        print(r);
    for (const Row& r : floodplain)
        print(r);
    std::printf("fast deep / shallow, 2 000 points: natural %.2f, floodplain %.2f\n",
                natural[1].fast / natural[0].fast, floodplain[1].fast / floodplain[0].fast);
    std::printf("one offset turned back, a discharge never reached:\n");
    const Row worst[] = {
        naturalSearchRow("natural, 500 points, 1000 m", brook, never, full),
        naturalSearchRow("natural, 32 766 points, 1000 m", slip, never, full),
        floodplainSearchRow("floodplain, 500 points, 100 m", brook, never, full),
        floodplainSearchRow("floodplain, 32 766 points, 100 m", slip, never, full),
    };
    for (const Row& r : worst)
        print(r);
    if (!full)
        std::printf("* estimated from 2 000 of its steps spread over its depths (--full: run)\n");
    bool same = true;
    for (const Row& r : rows)
        same = same && r.same;
    for (const Row& r : natural)
        same = same && r.same;
    for (const Row& r : floodplain)
        same = same && r.same;
    for (const Row& r : worst)
        same = same && r.same;
    return same ? 0 : 1;
}
