/*
 * Holds the sweep's table of calculator windows and the small helpers its drivers use.
 * sweptWindows builds the whole table by value on each call, and sweptWindow searches it by id and
 * moves the match out. workFolder makes a fresh uniquely named temporary folder and writes the
 * chosen window's files into it before any script runs there. readAll and words read the script's
 * output back. Two helpers in the anonymous namespace build the weir groups: each chooses its
 * formula in the list first, then sweeps that list as an extra field.
 */
#include "swept_windows.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace qelvan::sweep {

namespace {

// A triangular channel 10 m wide and 10 m deep: three points keep the long depth searches
// of the junk cases short.
const File triangle{"section.txt", "3\r\n0,10\r\n5,0\r\n10,10\r\n"};

// A surveyed river with its main channel between the offsets 50 and 80.
const File river{"river.txt", "10\r\n0,104\r\n20,102.5\r\n40,102\r\n50,101.8\r\n55,99\r\n65,98\r\n"
                              "75,99.2\r\n80,101.9\r\n95,102.2\r\n120,104.5\r\n50,80\r\n"};

// The formula list of the weir window, set to the formula the group computes.
Field formulaList(const std::string& name) {
    // Both A and B are the formula's own name, so either valid text for the list leaves the
    // group's formula set.
    return {"ylzhF.Combo1", name, name};
}

Group weirFormula(const std::string& name, std::vector<Texts> inputs) {
    // The before line chooses the formula so the group's own inputs apply, and the same list is
    // added to alsoSwept. The inputs vector is taken by value and moved into the group.
    return {name, {"choose ylzhF.Combo1 " + name}, std::move(inputs), {formulaList(name)}};
}

} // namespace

// Each window entry gives its id, the lines that open it, the windows swept, the files for its
// folder and its groups. Inputs pair an A and a B text in the order groups lists them, or hold
// untouched where the group's lines set the field. The natural and floodplain windows load their
// section with a file line before clicking, from the triangle and river files written first.
std::vector<SweptWindow> sweptWindows() {
    // clang-format off
    return {
        {"trapezoid", {"click Form1.Command3"}, {"Form4"}, {},
         {{"梯形断面均匀流", {},
           {{"10", "100"}, {"0.025", "0.025"}, {"0.001", "0.001"}, {"5", "10"}, {"1.5", "2"},
            {"", "30"}}}}},
        {"backwater", {"click Form1.Command1"}, {"Form2"}, {},
         {{"交通规范公式法", {"tab Form2.SSTab1 0", "click Form2.Option1"},
           {{"525", "600"}, {"105", "120"}, {"96", "100"}, {"14", "10"}, {"0.0006", "0.001"},
            untouched, untouched, untouched}},
          {"流速水头差法", {"tab Form2.SSTab1 1"},
           {{"500", "300"}, {"4", "3"}, {"50", "40"}, {"40", "30"}, {"0.9", "0.9"},
            {"0.0005", "0.001"}}}}},
        {"bridgewave", {"click Form1.Command2"}, {"Form3"}, {},
         {{"桥下浪高", {}, {{"20", "15"}, {"5", "10"}, {"5000", "2000"}}}}},
        {"runup", {"click Form1.Cand1(0)"}, {"浪高"}, {},
         {{"波浪爬高", {},
           {{"0", "30"}, {"20", "15"}, {"5", "4"}, {"5000", "3000"}, {"3", "3"}, {"0.8", "0.9"},
            untouched}}}},
        {"levee", {"click Form1.Command4", "click Form5.Command5"}, {"Form19"}, {},
         {{"水流平行于岸坡", {}, {{"3", "4"}, {"2", "3"}, {"1", "1.5"}, {"0.25", "0.25"}}},
          {"水流斜冲岸坡，滩地河床", {},
           {{"10", "20"}, {"2", "2"}, {"0.01", "0.01"}, {"100", "200"}, {"50", "60"}, {"2", "3"}}},
          {"水流斜冲岸坡，无滩地河床", {},
           {{"45", "30"}, {"2", "1"}, {"0.02", "0.05"}, {"500", "1000"}, {"400", "500"},
            {"100", "250.3"}}}}},
        {"split", {"click Form1.Command5"}, {"Form20"}, {},
         {{"分滩槽流量", {},
           {{"1000", "2000"}, {"400", "500"}, {"300", "300"}, {"110", "120"}, {"310", "300"},
            {"3.6", "4"}, {"1.0", "1.2"}, {"0.025", "0.03"}, {"0.05", "0.05"}}}}},
        {"weir", {"click Form1.Command7"}, {"ylzhF"}, {},
         {weirFormula("一般堰流公式", {{"0.385", "0.36"}, {"1", "2"}, {"10", "8"}, {"2", "3"}}),
          weirFormula("宽顶堰公式", {{"0.385", "0.36"}, {"1", "2"}, {"10", "8"}, {"2", "3"},
                                     {"0.9", "1"}, {"0.95", "0.9"}}),
          weirFormula("无坎宽顶堰公式",
                      {{"0.36", "0.35"}, {"1", "2"}, {"10", "8"}, {"2", "3"}, {"0.9", "1"}}),
          weirFormula("有压涵洞流量公式", {{"0.9", "0.8"}, {"4", "5"}, {"3", "4"}, {"0.01", "0.02"},
                                           {"50", "40"}, {"1", "1.5"}}),
          weirFormula("宽顶堰型平板闸门公式", {{"5", "4"}, {"1", "0.5"}, {"3", "2"}, {"3", "2.5"}})}},
        {"natural",
         {"click Form1.Command6", "file section.txt", "click jyl.Command4", "click jyl.Rating"},
         {"jyl", "swll"}, {triangle},
         {{"天然断面均匀流", {}, {{"10", "20"}, {"0.03", "0.03"}, {"0.001", "0.002"}, untouched}},
          {"水位流量关系", {},
           {{"0.03", "0.025"}, {"0.001", "0.002"}, {"5", "4"}, {"1", "0.5"}, untouched}, {},
           {"swll.Table1"}}}},
        {"floodplain", {"click Form1.Command8", "file river.txt", "click Tcjyl.Command4"},
         {"Tcjyl"}, {river},
         {{"已知水深求流量", {"focus Tcjyl.Text4"},
           {untouched, {"0.001", "0.002"}, {"0.025", "0.03"}, {"0.035", "0.04"}, {"4.5", "3"}}},
          {"已知流量求水深", {"focus Tcjyl.Text8"},
           {untouched, {"0.001", "0.002"}, {"0.025", "0.03"}, {"0.035", "0.04"}, {"60", "30"}}}}},
        {"highway", {"click Form1.Command4", "click Form5.Command4"}, {"Form12"}, {},
         {{"非黏性土河槽部分（64-1修正式）", {},
           {{"1000", "2000"}, {"3", "3"}, {"2.5", "2"}, {"100", "100"}, {"400", "400"},
            {"2", "2"}, {"2", "2"}, {"0.66", "0.66"}, {"0.95", "0.9"}}},
          {"非黏性土滩地部分", {},
           {{"200", "446"}, {"2", "3"}, {"1.5", "2"}, {"80", "50"}, {"0.95", "0.9"},
            {"0.8", "1.5"}}},
          {"非黏性土局部冲刷（65-1修正式）", {},
           {{"3", "4"}, {"1.5", "2"}, {"1", "0.98"}, {"1", "2"}, {"1.2", "1.5"}}},
          {"非黏性土局部冲刷（65-2式）", {},
           {{"3", "4"}, {"1.5", "2"}, {"1", "0.98"}, {"1", "10"}, {"1.2", "1.5"}}},
          {"黏性土河槽部分", {},
           {{"100", "3.48"}, {"2", "2"}, {"2", "2"}, {"50", "1"}, {"0.5", "0.5"}, {"1.1", "1.1"},
            {"0.95", "1"}}},
          {"黏性土河滩部分", {},
           {{"100", "40"}, {"2", "2"}, {"1.5", "1.5"}, {"60", "60"}, {"0.5", "0.3"},
            {"0.95", "1"}}},
          {"黏性土局部冲刷", {},
           {{"2", "5"}, {"1", "2"}, {"1", "1"}, {"0.5", "0.5"}, {"1", "1"}}}}},
        {"railway", {"click Form1.Command4", "click Form5.Command1"}, {"Form6"}, {},
         {{"非黏性土河槽部分", {},
           {{"1000", "2000"}, {"3", "3"}, {"2.5", "2"}, {"100", "100"}, {"400", "400"},
            {"2", "2"}, {"2", "2"}, {"0.66", "0.66"}, {"", ""}}},
          {"非黏性土滩地部分", {},
           {{"200", "446"}, {"2", "3"}, {"1.5", "2"}, {"80", "50"}, {"1", "1.1"},
            {"0.8", "1.5"}}},
          {"非黏性土局部冲刷（65-1修正式）", {},
           {{"3", "4"}, {"1.5", "2"}, {"1", "0.98"}, {"1", "2"}, {"1.2", "1.5"}}},
          {"黏性土河槽部分", {},
           {{"100", "3.48"}, {"2", "2"}, {"2", "2"}, {"50", "1"}, {"0.5", "0.5"},
            {"1.1", "1.1"}}},
          {"黏性土河滩部分", {},
           {{"100", "40"}, {"2", "2"}, {"1.5", "1.5"}, {"60", "60"}, {"0.5", "0.3"},
            {"0.75", "0.75"}}},
          {"黏性土局部冲刷", {},
           {{"2", "5"}, {"1", "2"}, {"1", "1"}, {"0.5", "0.5"}, {"1", "1"}}}}},
    };
    // clang-format on
}

std::optional<SweptWindow> sweptWindow(const std::string& id) {
    // The range-for keeps the temporary table alive until the loop ends, so the match is moved out
    // rather than copied. The first entry with the id wins, and an unknown id gives nullopt after
    // the whole table is built.
    for (SweptWindow& w : sweptWindows())
        if (w.id == id) return std::move(w);
    return std::nullopt;
}

std::optional<std::filesystem::path> workFolder(const SweptWindow& window,
                                                const std::string& prefix) {
    // The six trailing X's are the part mkdtemp replaces, so the name must end with them. For
    // example, prefix "junk" and id "weir" give qelvan-junk-weir-XXXXXX under the temporary
    // folder.
    std::string pattern = (std::filesystem::temp_directory_path() /
                           ("qelvan-" + prefix + "-" + window.id + "-XXXXXX"))
                              .string();
    // mkdtemp rewrites the X's inside pattern's own buffer, which is why the path is taken from
    // pattern afterwards. A null result means no folder was made and nothing is written.
    if (!mkdtemp(pattern.data())) return std::nullopt;
    const std::filesystem::path work = pattern;
    // Binary mode writes the bytes as they stand, so the "\r\n" line ends of the section files
    // reach the disk unchanged on every platform.
    for (const File& f : window.files)
        std::ofstream(work / f.name, std::ios::binary) << f.bytes;
    return work;
}

std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    // Binary mode and istreambuf_iterator keep every byte, whitespace and line ends included. A
    // file that cannot be opened yields an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    // operator>> skips runs of spaces, tabs and newlines, so "a  b\n" gives {"a", "b"}, and an
    // empty or blank text gives an empty vector.
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

} // namespace qelvan::sweep
