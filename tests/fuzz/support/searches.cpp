#include "support/searches.h"

#include "common/core/failure.h"
#include "common/core/number_format.h"
#include "flow/core/depth_search.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <unistd.h>

namespace qelvan::fuzz {

section::SectionData smallSection(FuzzBytes& in) {
    section::SectionData s;
    const unsigned n = 1 + in.below(8);
    const bool rising = in.below(4) != 0;
    float x = 0;
    for (unsigned k = 0; k < n; ++k) {
        const float dx = in.single();
        x = rising ? (k == 0 ? dx : x + std::fabs(dx)) : dx;
        s.x.push_back(x);
        s.y.push_back(in.single());
    }
    // Now and then offsets that turn back, a common survey slip: a point put behind the one
    // before it.
    if (n > 1 && in.below(4) == 0) {
        for (unsigned t = 1 + in.below(3); t > 0; --t) {
            const unsigned k = 1 + in.below(n - 1);
            const float back = s.x[k - 1] - std::fabs(in.single());
            if (std::isfinite(back)) s.x[k] = back;
        }
    }
    // Now and then the section far up or down: elevations of up to ±10 000 km and beyond, where
    // single precision holds them in steps of metres or more.
    if (in.below(4) == 0) {
        static const double bases[] = {32768.5, 5e4,  -2.5e5, 1e6,   9.99e6, 1e7,
                                       -1e7,    4e12, 1e15,   -1e18, 1e18,   1e30};
        const double base = bases[in.below(std::size(bases))];
        for (float& y : s.y) {
            const float far = static_cast<float>(base + y);
            if (std::isfinite(far)) y = far;
        }
    }
    return s;
}

bool endsWithinBudget(double first, const std::function<bool(double h)>& ends) {
    double h = first;
    for (int k = 0; k < stepBudget; ++k)
        h += flow::depthStep;
    try {
        return ends(h);
    } catch (const CalcFailure&) {
        return true;
    }
}

bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

std::string writeSurvey(const section::SectionData& s, bool withChannelBounds) {
    // One scratch file per fuzzing process, removed at exit.
    static const struct Scratch {
        std::string path = "/tmp/qelvan-fuzz-survey-" + std::to_string(::getpid()) + ".txt";
        ~Scratch() { std::remove(path.c_str()); }
    } scratch;
    const std::string& path = scratch.path;
    std::string text = std::to_string(s.x.size()) + "\r\n";
    for (std::size_t k = 0; k < s.x.size(); ++k)
        text += formatSingle(s.x[k]) + "," + formatSingle(s.y[k]) + "\r\n";
    if (withChannelBounds) text += formatSingle(s.xt) + "," + formatSingle(s.xc) + "\r\n";
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    return path;
}

} // namespace qelvan::fuzz
