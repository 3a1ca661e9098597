// Tables of cases in the project file (schema 1.1): written and read back, absent from the
// files of 1.0, and every name they use checked against the declarations.
#include "app/core/calculators.h"
#include "common/core/project_file.h"

#include <gtest/gtest.h>

namespace qelvan::project {
namespace {

// Texts are stored exactly as typed ("1,200", " 100 ", empty values and an empty case name) and
// must round-trip unchanged.
TEST(CaseTablesInProjects, AreWrittenAndReadBackCaseForCase) {
    Project p;
    p.cases["Form6"]["非黏性土河槽部分"] = {
        {"P=1%", {{"Qc", "1000"}, {"Bc", "100"}, {"A", ""}}},
        {"P=2%，校核", {{"Qc", "1,200"}, {"Bc", " 100 "}}},
    };
    p.cases["Form2"]["交通规范公式法"] = {{"", {{"土质选项", "密实土"}}}};
    const std::string text = write(p);
    // The written file declares schema 1.1, the schema that carries caseTables.
    EXPECT_NE(text.find("\"schema\": [\n    1,\n    1\n  ]"), std::string::npos) << text;
    const Read r = read(text, calculators());
    ASSERT_TRUE(r.project) << r.error;
    EXPECT_EQ(r.project->cases, p.cases);
    // Nothing in the written text is left over as unknown.
    EXPECT_EQ(r.project->unknown, "{}");
}

TEST(CaseTablesInProjects, AFileOfTheFirstSchemaHasNone) {
    // A schema 1.0 file reads with no case tables, and writing that project adds no caseTables
    // key.
    const Read r =
        read(R"({"format": "qelvan-project", "schema": [1, 0], "windows": {}})", calculators());
    ASSERT_TRUE(r.project) << r.error;
    EXPECT_TRUE(r.project->cases.empty());
    EXPECT_EQ(write(*r.project).find("caseTables"), std::string::npos);
}

TEST(CaseTablesInProjects, NamesThatNoDeclarationHasAreRefused) {
    // Wraps a caseTables value in a 1.1 file and returns only read's error.
    const auto error = [](const std::string& tables) {
        return read(R"({"format": "qelvan-project", "schema": [1, 1], "caseTables": )" + tables +
                        "}",
                    calculators())
            .error;
    };
    // The checks go level by level: window, method, input name, the required texts key, each value
    // being text, and caseTables being an object.
    EXPECT_EQ(error(R"({"Form99": {}})"), "没有名为“Form99”的计算窗口");
    EXPECT_EQ(error(R"({"Form4": {"没有": []}})"), "窗口 Form4 没有计算“没有”");
    EXPECT_EQ(error(R"({"Form4": {"梯形断面均匀流": [{"texts": {"q": "1"}}]}})"),
              "窗口 Form4 的计算“梯形断面均匀流”没有输入“q”");
    EXPECT_EQ(error(R"({"Form4": {"梯形断面均匀流": [{"name": "a"}]}})"),
              "缺少键 “caseTables → Form4 → 梯形断面均匀流 → texts”");
    EXPECT_EQ(error(R"({"Form4": {"梯形断面均匀流": [{"texts": {"Q": 1}}]}})"),
              "键 “caseTables → Form4 → 梯形断面均匀流 → Q” 不是文字");
    EXPECT_EQ(error(R"([1])"), "键 “caseTables” 不是对象");
}

} // namespace
} // namespace qelvan::project
