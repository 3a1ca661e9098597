// The calculation sheets without a window: the formula markup read into its tree, the values
// written into the formula, and for the worked example of every method a sheet whose Word
// and HTML texts hold every input as read, every intermediate value and every result with
// the digits of the computation's own texts, in packages and documents that are well formed.
#include "app/core/calculators.h"
#include "common/core/formula_markup.h"
#include "common/core/session.h"
#include "common/core/sheet_build.h"
#include "common/core/sheet_docx.h"
#include "common/core/sheet_html.h"
#include "common/core/sheet_substitution.h"

#include <gtest/gtest.h>
#include <regex>
#include <zip.h>

namespace qelvan {
namespace {

using math::Node;
using Kind = Node::Kind;

TEST(FormulaMarkup, ReadsSymbolsScriptsAndWords) {
    struct Case {
        const char* markup;
        const char* plain;
    } cases[] = {
        {"Q = \\frac{A}{n} R^{2/3}", "Q = (A)/(n)R^2 / 3"},
        {"v_0'", "v_0^′"},                           // a prime raises
        {"ΔZ = 2", "ΔZ = 2"},                        // Δ joins the letter after it
        {"\\left(\\frac{a}{b}\\right)^{5/3}", "((a)/(b))^5 / 3"},
        {"\\bar{h}_c", "h̄_c"},
        {"（\\frac{x}{y} > 50 时取 1.8）", "（(x)/(y) > 50时取1.8）"},
        {"\\sqrt{2g (H_0 + I L)}", "√(2g (H_0 + IL))"},
        {"\\frac{a}{", "(a)/()"}, // left open: still a formula
    };
    for (const Case& c : cases)
        EXPECT_EQ(math::plainText(math::parse(c.markup)), c.plain) << c.markup;
    const math::Row r = math::parse("V_s'^{2}");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].kind, Kind::Scripts);
    EXPECT_EQ(r[0].parts[2].size(), 2u); // the prime, then the power
    EXPECT_EQ(math::equations(math::parse("a = 1, b = 2, c")).size(), 3u);
}

sheet::Known known(const char* symbol, const char* value, const char* unit, bool given) {
    return {math::parse(symbol).front(), value, unit, given};
}

TEST(Substitution, WritesValuesProductsAndTheResult) {
    const std::vector<sheet::Known> values{
        known("h_p", "5.2", "m", false),  known("h_{mc}", "3", "m", true),
        known("h", "2.2", "m", false),    known("v_0", "0.53", "m/s", false),
        known("v_0'", "0.24", "m/s", false), known("n", "0.8", "", false),
        known("B_1", "1.5", "m", true),   known("a", "-1", "", true),
    };
    struct Case {
        const char* equation;
        const char* written;
    } cases[] = {
        // the value the equation gives follows it, with its unit
        {"h = h_p − h_{mc}", "h = 5.2 − 3 = 2.2 m"},
        // juxtaposed factors are written as a product; a power stays on its value
        {"x = B_1^{0.6} (v_0 − v_0')", "x = 1.5^0.6 × (0.53 − 0.24)"},
        // a prime belongs to its symbol; a power that is a symbol takes its value
        {"y = \\left(\\frac{v_0'}{v_0}\\right)^{n}", "y = ((0.24)/(0.53))^0.8"},
        // a condition: no result after it
        {"h = h_p (h_p > 1)", "h = 5.2 × (5.2 > 1)"},
        // a negative value in brackets where it follows an operator
        {"z = 2 − a", "z = 2 − (-1)"},
        // a subscript is no value: the h of h_{mc} stays
        {"w = h_{mc}", "w = 3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(math::plainText(sheet::substituted(math::parse(c.equation), values)), c.written)
            << c.equation;
}

void typeExample(Session& s, const Method& m) {
    s.typeExample(m);
    for (const Input& in : m.inputs)
        if (in.example.starts_with("samples/"))
            s.type(m, in.name(), std::string(QELVAN_ASSETS) + "/" + std::string(in.example));
}

// A zip package's parts by name.
std::map<std::string, std::string> unzipped(const std::string& bytes) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* z = zip_open_from_source(src, ZIP_RDONLY, &error);
    std::map<std::string, std::string> parts;
    if (!z) return parts;
    for (zip_int64_t k = 0; k < zip_get_num_entries(z, 0); ++k) {
        zip_stat_t st;
        zip_stat_index(z, zip_uint64_t(k), 0, &st);
        zip_file_t* f = zip_fopen_index(z, zip_uint64_t(k), 0);
        std::string data(st.size, '\0');
        zip_fread(f, data.data(), st.size);
        zip_fclose(f);
        parts[st.name] = data;
    }
    zip_close(z);
    return parts;
}

// The texts of the runs of a Word document (text and Office Math), joined.
std::string wordText(const std::string& xml) {
    static const std::regex run("<[wm]:t[^>]*>([^<]*)</[wm]:t>");
    std::string out;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), run); it != std::sregex_iterator();
         ++it)
        out += (*it)[1].str() + "\x1f";
    return out;
}

// Every element closed in order: a well-formed document for what the writers write
// (no comments, no CDATA).
bool wellFormed(const std::string& xml) {
    std::vector<std::string> open;
    for (std::size_t at = xml.find('<'); at != std::string::npos; at = xml.find('<', at + 1)) {
        const std::size_t end = xml.find('>', at);
        if (end == std::string::npos) return false;
        const std::string tag = xml.substr(at + 1, end - at - 1);
        if (tag.starts_with('?') || tag.starts_with('!') || tag.ends_with('/')) continue;
        const std::string name = tag.substr(tag.starts_with('/') ? 1 : 0,
                                            tag.find_first_of(" \t\n") - (tag[0] == '/' ? 1 : 0));
        if (tag.starts_with('/')) {
            if (open.empty() || open.back() != name) return false;
            open.pop_back();
        } else {
            open.push_back(name);
        }
    }
    return open.empty();
}

// Every value of the record as the sheet is to write it.
std::vector<std::string> valuesOf(const RunRecord& r) {
    std::vector<std::string> out;
    for (const Input& in : r.method->inputs)
        if (in.reading != Reading::Choice && !r.valueRead(in).empty())
            out.push_back(r.valueRead(in));
    for (const auto& [name, text] : r.intermediates)
        out.push_back(text);
    for (const auto& [name, text] : r.shown) {
        std::string line;
        for (const char c : text + "\n") {
            if (c == '\r') continue;
            if (c == '\n') {
                if (!line.empty()) out.push_back(line);
                line.clear();
            } else {
                line += c;
            }
        }
    }
    return out;
}

std::string escapedForXml(std::string s) {
    for (std::size_t at = 0; (at = s.find('&', at)) != std::string::npos; at += 5)
        s.replace(at, 1, "&amp;");
    for (std::size_t at = 0; (at = s.find('<')) != std::string::npos;)
        s.replace(at, 1, "&lt;");
    return s;
}

TEST(Sheets, EveryWorkedExampleWithTheComputationsDigits) {
    const sheet::Header header{{{"工程名称", "某河道桥梁工程"}, {"计算人", "张三"}}, "Qelvan 1.4"};
    for (const Calculator* c : calculators())
        for (const Method* m : c->methods) {
            SCOPED_TRACE(std::string(c->name) + " " + std::string(m->name));
            Session s(*c);
            typeExample(s, *m);
            ASSERT_TRUE(s.compute(*m).done());
            const RunRecord* r = s.lastRun(*m);
            ASSERT_NE(r, nullptr);
            const sheet::Document d = sheet::calculationSheet(*r, header, {});

            const auto parts = unzipped(sheet::docx(d));
            for (const char* part : {"[Content_Types].xml", "_rels/.rels", "word/document.xml",
                                     "word/_rels/document.xml.rels", "word/styles.xml"}) {
                ASSERT_TRUE(parts.count(part)) << part;
                EXPECT_TRUE(wellFormed(parts.at(part))) << part;
            }
            const std::string& document = parts.at("word/document.xml");
            EXPECT_NE(document.find("<m:oMath>"), std::string::npos); // editable equations
            EXPECT_NE(document.find("<w:tbl>"), std::string::npos);
            const std::string words = wordText(document);
            const std::string page = sheet::html(d);
            EXPECT_TRUE(wellFormed(page.substr(page.find("<html"))));
            for (const std::string& v : {std::string("某河道桥梁工程"), std::string(m->name)})
                EXPECT_NE(words.find(v), std::string::npos) << v;
            for (const std::string& v : valuesOf(*r)) {
                EXPECT_NE(words.find(escapedForXml(v)), std::string::npos) << v;
                EXPECT_NE(page.find(escapedForXml(v)), std::string::npos) << v;
            }
        }
}

TEST(Sheets, NoRecordAfterAFailureOrATypedChange) {
    const Calculator& c = *calculators().front();
    const Method& m = *c.methods.front();
    Session s(c);
    EXPECT_EQ(s.lastRun(m), nullptr);
    typeExample(s, m);
    ASSERT_TRUE(s.compute(m).done());
    ASSERT_NE(s.lastRun(m), nullptr);
    s.type(m, m.inputs.front().name(), "12");
    EXPECT_EQ(s.lastRun(m), nullptr); // changed since: the sheet would not match
    s.type(m, m.inputs.front().name(), "");
    s.type(m, m.inputs.back().name(), "junk");
    if (!s.compute(m).done()) {
        EXPECT_EQ(s.lastRun(m), nullptr);
    }
}

} // namespace
} // namespace qelvan
