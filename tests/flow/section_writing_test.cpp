/*
 * Tests the writing side. singleText gives a float as the shortest decimal text that readValue
 * reads back bit for bit. draftSection turns a SectionDraft of typed strings into a DraftSection,
 * and sectionFileText writes its data in the sample file form, adding xt and xc when banks is set.
 * expectReadBack chains draftSection, sectionFileText and readSection. Drafts come from fixed
 * strings, from the sample files and from a seeded SectionDraw.
 */
#include "drawn_sections.h"
#include "flow/core/section_draft.h"
#include "flow/core/section_writing.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <string>

using namespace qelvan::section;

namespace {

// An unopened file yields an empty string instead of failing here, so callers compare against or
// parse nothing.
std::string sample(const char* name) {
    std::ifstream in(std::string(QELVAN_ASSETS) + "/samples/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Comparing bit patterns tells 0 from -0, which == on floats treats as equal.
bool sameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// Writes the draft as the editor saves it and reads the file back as the floodplain window
// (with the banks) or the plain one does.
void expectReadBack(const SectionDraft& draft, const std::string& what) {
    const std::optional<DraftSection> s = draftSection(draft);
    ASSERT_TRUE(s) << what;
    const std::string file = sectionFileText(s->data, s->banks);
    // The flag that chose whether the bank values were written also tells the reader to expect
    // them.
    const SectionRead back = readSection(file, s->banks);
    ASSERT_TRUE(back.section) << what << ": " << back.error;
    ASSERT_EQ(back.section->x.size(), s->data.x.size()) << what;
    for (std::size_t k = 0; k < s->data.x.size(); ++k) {
        ASSERT_TRUE(sameBits(back.section->x[k], s->data.x[k])) << what << " X" << k + 1;
        ASSERT_TRUE(sameBits(back.section->y[k], s->data.y[k])) << what << " Y" << k + 1;
    }
    if (s->banks) {
        EXPECT_TRUE(sameBits(back.section->xt, s->data.xt)) << what;
        EXPECT_TRUE(sameBits(back.section->xc, s->data.xc)) << what;
    }
}

} // namespace

// The exponent forms "1e+10" and "1e-04" show that a signed exponent of at least two digits is
// written when it is shorter than the plain form.
TEST(SingleText, TheShortestTextThatReadsBack) {
    const struct {
        float v;
        const char* text;
    } cases[] = {
        {0, "0"},
        // "-0" reads as zero; this underflows to a negative one
        {-0.0f, "-1e-46"},
        {0.1f, "0.1"},
        {101.8f, "101.8"},
        {-150, "-150"},
        {99.2f, "99.2"},
        {123456.7f, "123456.7"},
        {16777216, "16777216"},
        {1e10f, "1e+10"},
        {0.0001f, "1e-04"},
        {3.4028235e38f, "3.4028235e+38"},
        {1e-45f, "1e-45"}, // the smallest subnormal
    };
    for (const auto& c : cases) {
        EXPECT_EQ(singleText(c.v), c.text) << c.text;
        const ValueRead back = readValue(c.text);
        ASSERT_TRUE(back.value) << c.text;
        EXPECT_TRUE(sameBits(*back.value, c.v)) << c.text;
    }
    // a negative value too small for a single reads as a negative zero (found by fuzzing)
    const ValueRead tiny = readValue("-.140564e-051");
    ASSERT_TRUE(tiny.value);
    // signbit proves the underflow kept its sign, and the round trip through singleText keeps that
    // negative zero.
    EXPECT_TRUE(std::signbit(*tiny.value));
    EXPECT_TRUE(sameBits(*readValue(singleText(*tiny.value)).value, *tiny.value));
}

// The fixed seed makes every run draw the same values. Odd n replace v with the float next to a
// two-decimal value such as 123.45, stepping toward +1e9 when n % 4 is 1 and toward -1e9 when it
// is 3.
TEST(SingleText, EverySingleReadsBackBitForBit) {
    // Finite singles drawn over all their bit patterns, and the neighbours of decimal
    // values a survey holds.
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int n = 0; n < 200000; ++n) {
        float v = std::bit_cast<float>(bits(rng));
        if (!std::isfinite(v)) continue;
        if (n % 2)
            v = std::nextafter(float(std::uniform_int_distribution<int>(0, 999999)(rng)) / 100,
                               n % 4 == 1 ? 1e9f : -1e9f);
        const std::string text = singleText(v);
        const ValueRead read = readValue(text);
        ASSERT_TRUE(read.value) << text;
        ASSERT_TRUE(sameBits(*read.value, v)) << text;
        // never longer than nine significant digits, which always read back
        char nine[32];
        // The to_chars text with nine significant digits sets the length bound singleText must not
        // exceed.
        const auto end = std::to_chars(nine, nine + sizeof nine, v, std::chars_format::general, 9);
        ASSERT_LE(text.size(), std::size_t(end.ptr - nine)) << text;
    }
}

// With banks at 50 and 80, the draft must write exactly the sample's bytes. Without banks, the
// text must equal the sample minus its last 7 bytes, which carry the bank values.
TEST(SectionFileText, TheSampleAsTheEditorWritesIt) {
    SectionDraft d;
    const char* const xy[][2] = {{"0", "104"},    {"20", "102.5"}, {"40", "102"},  {"50", "101.8"},
                                 {"55", "99"},    {"65", "98"},    {"75", "99.2"}, {"80", "101.9"},
                                 {"95", "102.2"}, {"120", "104.5"}};
    for (const auto& p : xy)
        d.points.push_back({p[0], p[1], "names are not written"});
    d.xt = "50";
    d.xc = "80";
    const std::optional<DraftSection> s = draftSection(d);
    ASSERT_TRUE(s);
    EXPECT_EQ(sectionFileText(s->data, true), sample("floodplain-river.txt"));
    EXPECT_EQ(sectionFileText(s->data, false),
              sample("floodplain-river.txt").substr(0, sample("floodplain-river.txt").size() - 7));
}

TEST(SectionFileText, SamplesReadBackAsTheyWereRead) {
    for (const char* name : {"natural-river.txt", "floodplain-river.txt"}) {
        for (const bool banks : {false, true}) {
            const SectionRead r = readSection(sample(name), banks);
            // Sections that fail to read are skipped, so only readings that succeed are written
            // back.
            if (!r.section) continue; // the natural sample has no banks
            SectionDraft d;
            for (std::size_t k = 0; k < r.section->x.size(); ++k)
                d.points.push_back({singleText(r.section->x[k]), singleText(r.section->y[k]), ""});
            if (banks) {
                d.xt = singleText(r.section->xt);
                d.xc = singleText(r.section->xc);
            }
            expectReadBack(d, name);
        }
    }
}

TEST(SectionFileText, AThousandDrawnSectionsReadBack) {
    qelvan::testing_support::SectionDraw draw(77);
    std::mt19937 rng(5);
    char text[64];
    for (int n = 0; n < 1000; ++n) {
        const qelvan::testing_support::DrawnSection s = draw.next();
        SectionDraft d;
        // typed as a surveyor might type them: with more digits than a single holds
        const auto typed = [&](float v) {
            const double noise = std::uniform_real_distribution<double>(-1e-4, 1e-4)(rng);
            const auto end = std::to_chars(text, text + sizeof text, double(v) + noise * (n % 3),
                                           std::chars_format::general, 6 + n % 10);
            return std::string(text, end.ptr);
        };
        for (std::size_t k = 0; k < s.x.size(); ++k)
            d.points.push_back({typed(s.x[k]), typed(s.y[k]), ""});
        // kt and kc are 1-based point numbers. Banks are set only when both are positive, and each
        // reuses the typed X text of its point.
        if (s.kt > 0 && s.kc > 0) {
            d.xt = d.points[std::size_t(s.kt - 1)].x;
            d.xc = d.points[std::size_t(s.kc - 1)].x;
        }
        expectReadBack(d, std::string(s.shape) + " #" + std::to_string(n));
    }
}
