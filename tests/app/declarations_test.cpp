// Every declared method of every calculator, run as a window runs it: every name it reads,
// keeps, shows and reports belongs to its calculator, its worked example computes, and its
// report prints what the example computed.
#include "app/core/calculators.h"
#include "common/core/session.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace qelvan {
namespace {

// The worked example's texts; a sample section is found among the program's assets.
void typeExample(Session& s, const Method& m) {
    s.typeExample(m);
    for (const Input& in : m.inputs)
        if (in.example.starts_with("samples/"))
            s.type(m, in.name(), std::string(QELVAN_ASSETS) + "/" + std::string(in.example));
}

struct EachMethod {
    const Calculator* calculator;
    const Method* method;
};

std::vector<EachMethod> allMethods() {
    std::vector<EachMethod> all;
    for (const Calculator* c : calculators())
        for (const Method* m : c->methods)
            all.push_back({c, m});
    return all;
}

std::string nameOf(const EachMethod& e) {
    return std::string(e.calculator->name) + " " + std::string(e.method->name);
}

TEST(Declarations, NamesAreUniqueWhereTheyIdentifySomething) {
    std::set<std::string> windows;
    for (const Calculator* c : calculators()) {
        EXPECT_TRUE(windows.insert(std::string(c->name)).second) << c->name;
        std::set<std::string_view> methods;
        for (const Method* m : c->methods) {
            EXPECT_TRUE(methods.insert(m->name).second) << c->name << " " << m->name;
            std::set<std::string_view> inputs, results;
            for (const Input& in : m->inputs) {
                EXPECT_TRUE(inputs.insert(in.name()).second) << m->name << " " << in.name();
                EXPECT_EQ(in.reading == Reading::Choice, !in.options.empty()) << in.name();
            }
            for (const Result& r : m->results)
                EXPECT_TRUE(results.insert(r.name()).second) << m->name << " " << r.name();
        }
    }
}

TEST(Declarations, EveryMethodReadsKeepsShowsAndReportsOnlyWhatItsCalculatorHolds) {
    for (const EachMethod& e : allMethods()) {
        SCOPED_TRACE(nameOf(e));
        const Method& m = *e.method;
        Session s(*e.calculator);
        // Before any computation the report names only working values and fields.
        if (m.hasReport()) {
            EXPECT_NO_THROW(s.report(m));
        }
        for (const Quantity& q : m.intermediates)
            EXPECT_TRUE(s.values().declares(q.name)) << q.name;

        typeExample(s, m);
        const RunOutcome out = s.compute(m);
        ASSERT_EQ(out.end, RunOutcome::End::Done) << out.failure << out.rejected.text;
        std::vector<std::string> results;
        for (const Result& r : m.results)
            results.emplace_back(r.name());
        EXPECT_EQ(std::set(results.begin(), results.end()),
                  std::set(s.shownLast(m).begin(), s.shownLast(m).end()));
        for (const Quantity& q : m.intermediates)
            EXPECT_FALSE(std::holds_alternative<std::monostate>(s.values()[q.name])) << q.name;
        for (const Input& in : m.inputs) {
            if (in.keeping == Keeping::Kept) {
                EXPECT_FALSE(std::holds_alternative<std::monostate>(s.values()[in.name()]))
                    << in.name();
            }
        }

        // After the example every value the report prints has been computed or typed.
        const auto* layout = std::get_if<report::Layout>(&m.report);
        if (!layout) continue;
        const auto sources = s.sources(m);
        for (const report::Section& section : layout->sections)
            for (const report::Row& row : section.rows)
                for (const report::Item& item : row)
                    EXPECT_FALSE(std::holds_alternative<std::monostate>(item.value(*sources)))
                        << item.heading;
    }
}

} // namespace
} // namespace qelvan
