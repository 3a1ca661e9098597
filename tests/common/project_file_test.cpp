// The project file: written and read back the same, and every broken, truncated, newer or
// hostile file refused with a message that names what is wrong.
#include "app/core/calculators.h"
#include "common/core/project_file.h"

#include <gtest/gtest.h>

namespace qelvan::project {
namespace {

// Fills every kind of stored input: project data, texts under each method name, a chosen mode,
// section points, and a choice stored as text. The texts are kept exactly as typed ("1,000", an
// empty entry, " 3 " with blanks), so a round trip must not tidy them.
Project sample() {
    Project p;
    p.data = {{"工程名称", "某大桥防洪评价"}, {"计算人", "张三"}, {"日期", "2026-12-13"}};
    WindowInputs trapezoid;
    trapezoid.texts["梯形断面均匀流"] = {{"Q", "1,000"}, {"n", "0.025"}, {"i", ""}, {"B", " 3 "}};
    p.windows["Form4"] = trapezoid;
    WindowInputs floodplain;
    floodplain.mode = "已知流量求水深";
    floodplain.texts["已知流量求水深"] = {{"流量", "60"}, {"数据文件", "river.txt"}};
    // The third list of this section is read back as y in the next test.
    floodplain.sections["数据文件"] = {{0, 20.5f, 0.1f}, {104, 102.5f, 98.3f}, 20.5f, 0.1f};
    p.windows["Tcjyl"] = floodplain;
    WindowInputs backwater;
    backwater.texts["交通规范公式法"] = {{"土质选项", "3"}};
    p.windows["Form2"] = backwater;
    return p;
}

TEST(ProjectFile, WrittenAndReadBackTheSameTextsChoicesModesAndSectionPoints) {
    const Project p = sample();
    // read is given calculators() so it can check window, method and input names.
    const Read r = read(write(p), calculators());
    ASSERT_TRUE(r.project) << r.error;
    EXPECT_EQ(*r.project, p);
    // single-precision points come back bit for bit
    EXPECT_EQ(r.project->windows.at("Tcjyl").sections.at("数据文件").y[2], 98.3f);
}

// Schema 1.7 is accepted. Its unknown keys, in the project data and at the top level, are kept in
// unknown, and they survive two write and read round trips.
TEST(ProjectFile, KeysOfANewerMinorVersionAreKeptAndWrittenBack) {
    const std::string newer = R"({"format": "qelvan-project", "schema": [1, 7],
        "project": {"工程名称": "甲", "审定人": "乙"},
        "windows": {}, "cases": {"Form4": [1, 2, 3]}})";
    const Read r = read(newer, calculators());
    ASSERT_TRUE(r.project) << r.error;
    const Read again = read(write(*r.project), calculators());
    ASSERT_TRUE(again.project) << again.error;
    EXPECT_EQ(again.project->unknown, r.project->unknown);
    EXPECT_NE(write(*again.project).find("\"审定人\": \"乙\""), std::string::npos);
    EXPECT_NE(write(*again.project).find("\"cases\""), std::string::npos);
}

// Every text must give no project and an error containing the fragment in says. Syntax errors give
// a line and column: the trailing comma case points at column 47. 100000 open brackets must be
// reported as too deep. A number beyond double range must be reported as out of range, not as a
// syntax error. A bare 0xFF byte is not valid UTF-8.
TEST(ProjectFile, WhatIsWrongIsNamed) {
    const auto valid = [](const std::string& rest) {
        // Builds a valid header with schema 1.0; rest must begin with a comma and is placed before
        // the closing brace.
        return R"({"format": "qelvan-project", "schema": [1, 0])" + rest + "}";
    };
    const struct {
        std::string text;
        const char* says;
    } cases[] = {
        {"", "第 1 行第 1 列"},
        {"{\n  \"format\": \"qelvan-project\",\n  \"schema\": [1, 0],\n  \"windows\": {\n",
         "第 5 行"},
        {"{\"format\": \"qelvan-project\", \"schema\": [1, 0],}", "第 1 行第 47 列"},
        {"[1, 2]", "不是对象"},
        {"{\"format\": \"other\"}", "不是 Qelvan 工程文件"},
        {R"({"format": "qelvan-project"})", "缺少键 “schema”"},
        {R"({"format": "qelvan-project", "schema": "1.0"})", "“schema”"},
        {R"({"format": "qelvan-project", "schema": [2, 0]})", "格式版本 2.0 比本程序新"},
        {valid(R"(, "windows": {"Form99": {}})"), "没有名为“Form99”的计算窗口"},
        {valid(R"(, "windows": {"Form4": {"methods": {"抛物线": {}}}})"), "没有计算“抛物线”"},
        {valid(R"(, "windows": {"Form4": {"methods": {"梯形断面均匀流": {"QQ": "1"}}}})"),
         "没有输入“QQ”"},
        {valid(R"(, "windows": {"Form4": {"methods": {"梯形断面均匀流": {"Q": 10}}}})"),
         "“windows → Form4 → methods → 梯形断面均匀流 → Q” 不是文字"},
        {valid(R"(, "windows": {"Tcjyl": {"sections": {"数据文件": {"points": [[0, 1e39]]}}}})"),
         "超出范围"},
        {valid(R"(, "windows": {"Tcjyl": {"sections": {"数据文件": {"points": [[0]]}}}})"),
         "[X, Y]"},
        {valid(R"(, "windows": {"Tcjyl": {"mode": "顺便"}})"), "没有计算“顺便”"},
        {valid(R"(, "project": {"计算人": 7})"), "“project → 计算人” 不是文字"},
        {std::string(100000, '['), "嵌套过深"},
        {"\n178008000020509E915594", "超出范围的数"}, // beyond a double: no parse error
        {"{\"format\": \"qelvan-project\", \"x\": \"\xff\"}", "不是有效的 JSON"},
    };
    // substr(0, 80) keeps the 100000-character case from flooding the test output.
    for (const auto& c : cases) {
        const Read r = read(c.text, calculators());
        EXPECT_FALSE(r.project) << c.text.substr(0, 80);
        EXPECT_NE(r.error.find(c.says), std::string::npos)
            << c.text.substr(0, 80) << "\n  says: " << r.error;
    }
}

} // namespace
} // namespace qelvan::project
