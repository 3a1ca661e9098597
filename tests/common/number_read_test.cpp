/*
 * Checks the text-to-number readers. readLeading takes the longest number at the start of the text
 * and gives 0 when there is none. readLeadingPart also says whether that number used the whole
 * text. readWhole accepts only one decimal number with blanks around it and throws CalcFailure
 * otherwise. Both readers throw for values beyond double range. The tables cover blanks inside
 * numbers, E and D exponents, &H and &O integers, correct rounding of long digit strings, and a
 * decimal-comma locale. The shared helper expectReads compares results exactly and rejects
 * negative zero.
 */
#include "common/core/number_read.h"

#include "common/core/failure.h"

#include "comma_locale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace qelvan {
namespace {

// Text to read and the double it must give exactly.
struct ReadCase {
    const char* text;
    double expected;
};

// Values compared with == : every expected value is the double nearest the decimal read.
void expectReads(double (*read)(std::string_view), const ReadCase* cases, std::size_t count) {
    // read is a function pointer, so the same checks serve readLeading and readWhole.
    for (std::size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(std::string("text \"") + cases[i].text + "\"");
        const double got = read(cases[i].text);
        EXPECT_EQ(got, cases[i].expected);
        // -0.0 == 0.0 holds, so the sign is checked separately: "-0", "-0.0" and "-1e-400" must
        // all give +0.
        if (cases[i].expected == 0.0) {
            EXPECT_FALSE(std::signbit(got)) << "negative zero";
        }
    }
}

// After leading blanks come an optional sign, digits and at most one point. Reading stops at the
// first character that cannot continue. A comma is not a decimal point ("1,5" gives 1), and a
// second sign ends the number ("3-4" gives 3).
TEST(ReadLeading, StopsAtTheFirstCharacterThatCannotContinue) {
    const ReadCase cases[] = {
        {"   12.5 m", 12.5},
        {"12abc", 12},
        {"1,5", 1},
        {"1.2.3", 1.2},
        {"-7.25", -7.25},
        {"+3", 3},
        {".5", 0.5},
        {"-.5", -0.5},
        {"5.", 5},
        {"0.1", 0.1},
        {"007", 7},
        {"3-4", 3},
        {"2.5\xe7\xb1\xb3", 2.5}, // a unit in Chinese characters after the number
    };
    expectReads(readLeading, cases, std::size(cases));
}

// A sign or point with no digit gives 0, and so does a leading exponent letter. "0e99999" is zero,
// not an overflow, because the mantissa is zero. Full-width digits are not digits.
TEST(ReadLeading, EmptyOrNonNumericTextReadsAsZero) {
    const ReadCase cases[] = {
        {"", 0},     {"   ", 0},     {"abc", 0}, {"-", 0},
        {"+", 0},    {".", 0},       {"-.", 0},  {"--1", 0},
        {"+-1", 0},  {"e5", 0},      {".e5", 0}, {"-0", 0},
        {"-0.0", 0}, {"0e99999", 0}, {"m12", 0}, {"\xef\xbc\x91", 0}, // full-width 1
    };
    expectReads(readLeading, cases, std::size(cases));
}

// Only readLeading skips blanks, tabs and line feeds inside a number: between sign and digits,
// among digits ("\t-1\n2" gives -12), around the exponent, and after &. readWhole rejects the same
// spacing.
TEST(ReadLeading, BlanksTabsAndLineFeedsAreIgnoredAnywhere) {
    const ReadCase cases[] = {
        {"1 000", 1000}, {" - 2 . 5 ", -2.5}, {"\t-1\n2", -12},
        {"1 e 3", 1000}, {"1E -\t2", 0.01},   {"& H 1 F", 31},
    };
    expectReads(readLeading, cases, std::size(cases));
}

// E, e, D and d all start an exponent. The exponent counts only if digits follow, after an
// optional sign; otherwise the mantissa stands ("1e+" and "1E+x" give 1). A second exponent letter
// or a point ends the exponent ("1e2.5" gives 100). Leading zeros in the exponent are allowed.
TEST(ReadLeading, ExponentNeedsDigitsAfterTheLetter) {
    const ReadCase cases[] = {
        {"1e3", 1000},  {"2.5E-3", 0.0025}, {"1D2", 100}, {"1d-2", 0.01},
        {"1E+2", 100},  {".5e1", 5},        {"5.e1", 50}, {"1e", 1},
        {"1e+", 1},     {"1e-", 1},         {"1E+x", 1},  {"1Dm", 1},
        {"1e2e3", 100}, {"1e2.5", 100},     {"1x2", 1},   {"2e007", 2e7},
    };
    expectReads(readLeading, cases, std::size(cases));
}

// &H reads hex digits and &O reads octal digits, in either letter case. Reading stops at the first
// digit not valid in that base ("&O178" gives 15, "&O8" gives 0). No digits, an unknown letter, or
// a sign before & gives 0. 2^40 - 1 shows that the value is not limited to 32 bits.
TEST(ReadLeading, HexadecimalAndOctalIntegers) {
    const ReadCase cases[] = {
        {"&HFF", 255},
        {"&h1f", 31},
        {"&H10xyz", 16},
        {"&HFFFFFFFFFF", 1099511627775.0},
        {"&H", 0},
        {"&Hg", 0},
        {"&O17", 15},
        {"&o777", 511},
        {"&O8", 0},
        {"&O178", 15},
        {"&O1000000000000000000001", 9223372036854775808.0}, // 2^63 + 1 rounds to 2^63
        {"&x1", 0},
        {"&", 0},
        {"-&H10", 0},
    };
    expectReads(readLeading, cases, std::size(cases));
}

// The first text lies just above the midpoint 1 + 2^-53, so it must round up to 1 + 2^-52.
// 0.0000001e315 fits even though its written exponent does not. 1e-400 underflows to 0 and is not
// a failure. Near 2^56 the doubles are 16 apart, so 2^56 + 8 and 2^56 + 24 are exact ties.
TEST(ReadLeading, ResultIsTheCorrectlyRoundedDouble) {
    // Long digit strings where summing digits in floating point would go wrong.
    const ReadCase cases[] = {
        {"1.00000000000000011102230246251565404236316680908203126",
         1.00000000000000011102230246251565404236316680908203126},
        {"0.30000000000000004", 0.30000000000000004},
        {"2.2250738585072014e-308", std::numeric_limits<double>::min()},
        {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
        {"1.7976931348623157e308", std::numeric_limits<double>::max()},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
        {"0.0000001e315", 1e308},
        {"1e-400", 0},
        {"-1e-400", 0},
        // 2^56 + 8 and 2^56 + 24 lie halfway between doubles: ties go to the even mantissa.
        {"&H100000000000008", 72057594037927936.0},
        {"&H100000000000018", 72057594037927968.0},
    };
    expectReads(readLeading, cases, std::size(cases));
}

// Overflow is a CalcFailure, not infinity. This includes 1.8e308, just above the largest double,
// an exponent written with 20 digits, and hex or octal with 2^1200 in them.
TEST(ReadLeading, ValueBeyondDoubleRangeIsAFailure) {
    const std::string texts[] = {
        "1e400",
        "-1e309",
        "1.8e308",
        "1e99999999999999999999",
        "&H1" + std::string(300, '0'), // 2^1200
        "&O1" + std::string(400, '0'), // 2^1200
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_THROW(readLeading(text), CalcFailure);
    }
}

// whole is true when only blanks follow the number, and for empty text. A trailing point counts as
// part of the number ("1." is whole). An exponent letter left unread ("1e", "&H") makes whole
// false.
TEST(ReadLeading, TellsWhetherTheNumberTookTheWholeText) {
    const struct {
        const char* text;
        double value;
        bool whole;
    } cases[] = {
        {"12.5", 12.5, true},
        {" 1 000 ", 1000, true},
        {"", 0, true},
        {"-.5", -0.5, true},
        {"2.5E-3", 0.0025, true},
        {"1.", 1, true},
        {"&H1F", 31, true},
        {"&o17", 15, true},
        {"1,000", 1, false},
        {"10abc", 10, false},
        {"12.5 m", 12.5, false},
        {"abc", 0, false},
        {"1e", 1, false},
        {"1e+", 1, false},
        {"&H", 0, false},
        {"&X1", 0, false},
        {"1.2.3", 1.2, false},
        {"\xef\xbc\x91\xef\xbc\x90", 0, false}, // full-width digits １０
    };
    for (const auto& c : cases) {
        // Uses a message on each check instead of SCOPED_TRACE to name the row.
        const LeadingRead r = readLeadingPart(c.text);
        EXPECT_EQ(r.value, c.value) << c.text;
        EXPECT_EQ(r.whole, c.whole) << c.text;
    }
}

// Accepts a sign, blanks and tabs on both sides, a trailing point, and D exponents. Underflow
// gives 0.
TEST(ReadWhole, AcceptsOneNumberWithBlanksAround) {
    const ReadCase cases[] = {
        {"12.5", 12.5}, {"  12.5\t", 12.5}, {"-3", -3},     {"+.5", 0.5},        {"5.", 5},
        {"1e3", 1000},  {"2.5D-3", 0.0025}, {"1E+2", 100},  {"7d1", 70},         {"-0", 0},
        {"0.1", 0.1},   {"1e-400", 0},      {"\t 007 ", 7}, {"-.25e-1", -0.025},
    };
    expectReads(readWhole, cases, std::size(cases));
}

// Any text beyond the number fails: units, spacing inside the number that readLeading would skip
// ("1 000", "- 1", "1e 3"), &H and 0x integers, inf and nan. Empty text, blank text and overflow
// also fail.
TEST(ReadWhole, AnythingButOneWholeNumberIsAFailure) {
    const char* texts[] = {
        "",       "   ",
        "12.5 m", "1 000",
        "1,5",    ".",
        "+",      "-",
        "1e",     "1e+",
        "e5",     "&H10",
        "1.2.3",  "abc",
        "--1",    "1e3.5",
        "0x10",   "inf",
        "nan",    "- 1",
        "1e 3",   ".e1",
        "5 .",    "1e400",
        "-1e309", "12\xe7\xb1\xb3",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(std::string("text \"") + text + "\"");
        EXPECT_THROW(readWhole(text), CalcFailure);
    }
}

// Decimal points are "." whatever the user's regional settings say.
TEST(ReadNumbers, IgnoreTheUserLocale) {
    // Under the comma locale "2,5" still reads only 2, so the comma is not taken as a decimal
    // separator.
    double leading = 0, leadingComma = 0, whole = 0;
    {
        const test_support::CommaLocale comma;
        ASSERT_TRUE(comma.active()) << "no locale with a decimal comma installed";
        leading = readLeading("2.5");
        leadingComma = readLeading("2,5");
        whole = readWhole("2.5");
    }
    EXPECT_EQ(leading, 2.5);
    EXPECT_EQ(leadingComma, 2.0);
    EXPECT_EQ(whole, 2.5);
}

} // namespace
} // namespace qelvan
