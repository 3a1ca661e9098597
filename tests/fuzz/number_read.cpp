// The two rules that read a field's text as a number, on any bytes: no crash, every failure
// a CalcFailure, and the rules agree with each other.
#include "common/core/number_read.h"
#include "common/core/failure.h"
#include "support/calc_session.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

using namespace qelvan;

namespace {

template <class F> auto attempt(F&& f) -> std::optional<decltype(f())> {
    try {
        return f();
    } catch (const CalcFailure&) {
        return std::nullopt;
    }
}

bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto part = attempt([&] { return readLeadingPart(text); });
    const auto leading = attempt([&] { return readLeading(text); });
    const auto whole = attempt([&] { return readWhole(text); });

    if (part.has_value() != leading.has_value() || (part && !sameBits(part->value, *leading)))
        fuzz::finding("readLeading and readLeadingPart disagree");
    if (leading && !std::isfinite(*leading))
        fuzz::finding("the leading rule read a non-finite value");
    if (whole) {
        // A text that is one number in full reads alike by both rules, and wholly.
        if (!std::isfinite(*whole)) fuzz::finding("the whole-text rule read a non-finite value");
        if (!part || !sameBits(part->value, *whole) || !part->whole)
            fuzz::finding("a whole number read differently by the leading rule");
    }
    return 0;
}
