#include "support/searches.h"

#include "common/core/failure.h"
#include "common/core/number_format.h"
#include "flow/core/depth_search.h"

#include <cmath>
#include <cstdio>
#include <cstring>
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
