/*
 * Drives a calculator's declared methods from fuzz bytes and holds the checks the targets share. A
 * finding prints to stderr and aborts, so libFuzzer keeps that input. A session keeps one
 * WorkingValues across up to four computations, so a kept input from one run is still there for
 * the next.
 */
#include "support/calc_session.h"

#include "common/core/failure.h"
#include "common/core/number_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace qelvan::fuzz {

namespace {

// A byte of 96 or above, or a non-finite number, picks one of these 23 texts by the byte modulo
// the count; byte 200 picks entry 200 % 23 = 16, " 7 ".
const char* const junk[] = {
    "",         " ",      "abc",      "1,5",      "&H1F",
    "&O17",     "12.5 m", "1e999",    "-1e999",   "1e-999",
    ".",        "-",      "+",        "1.2.3",    "\xef\xbc\x91\xef\xbc\x92",
    "\xff\xfe", " 7 ",    "1d2",      "0.000001", "-0",
    "1E+",      "9e307",  "2.2e-308",
};

// An input as its reading rule hands it to the formula.
Value inputValue(const Input& input, FuzzBytes& in) {
    switch (input.reading) {
    case Reading::Leading:
    case Reading::Whole:
        return in.number();
    case Reading::LeadingSingle:
    case Reading::WholeSingle:
        return in.single();
    case Reading::Captured:
        return fieldText(in);
    case Reading::Choice:
        // The index runs from 0 up to and including the option count, so with three options it is
        // 0 to 3.
        return double(in.below(static_cast<unsigned>(input.options.size() + 1)));
    }
    return {};
}

} // namespace

void finding(const std::string& what) {
    std::fprintf(stderr, "finding: %s\n", what.c_str());
    std::abort();
}

void expectShownNumber(std::string_view name, const Value& v) {
    const std::string n(name);
    if (const auto* d = std::get_if<double>(&v); d && !std::isfinite(*d))
        finding(n + " shown as a non-finite double");
    if (const auto* f = std::get_if<float>(&v); f && !std::isfinite(*f))
        finding(n + " shown as a non-finite single");
    if (const auto* s = std::get_if<std::string>(&v);
        s && (s->find("NaN") != std::string::npos || s->find("Inf") != std::string::npos))
        finding(n + " shown as \"" + *s + "\"");
}

std::string fieldText(FuzzBytes& in) {
    const std::uint8_t how = in.byte();
    if (how < 96) {
        const double x = in.number();
        if (std::isfinite(x)) return formatDouble(x);
    }
    return junk[how % std::size(junk)];
}

void runSession(const Calculator& calculator, FuzzBytes& in, const SessionOptions& options) {
    WorkingValues values = calculator.workingValues();
    const auto& methods = calculator.methods;
    // Once the bytes run out the loop stops, since a further run would see only zero-filled
    // inputs.
    for (int run = 0; run < 4 && !in.empty(); ++run) {
        const Method& m = *methods[in.below(static_cast<unsigned>(methods.size()))];
        // expectShownNumber is handed over as the check on every result the calculation shows or
        // keeps.
        Calculation c(values, expectShownNumber);
        try {
            for (const Input& input : m.inputs) {
                const auto given = options.given.find(input.name());
                // A given value draws no bytes, so the inputs after it take the bytes this one
                // would have used.
                c.input(input.name(),
                        given != options.given.end() ? given->second : inputValue(input, in),
                        input.keeping == Keeping::Kept);
            }
            if (options.formula)
                options.formula(m, c);
            else
                m.formula(c);
        } catch (const CalcFailure&) {
        } catch (const InputRejected&) {
        }
    }
}

} // namespace qelvan::fuzz
