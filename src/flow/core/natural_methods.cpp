// Uniform flow in a natural section as data: what jyl reads, shows and reports.
#include "common/core/window_names.h"
#include "flow/core/natural_section.h"

namespace qelvan::natural {

namespace {
using report::kept;
}

// Uniform flow is found by searching for the depth that carries Q with uniformFlowGroup. Each
// label under the report's results and intermediates must match a key that uniformFlowGroup keeps:
// Zb, A, χ, Z, h and V are texts fixed to two decimals, and Zb is a single-precision number.
// uniformFlowGroup does not keep Q, n or i, so the report's input block gets them only because
// they are marked Kept here. The section file is Local and captured, so it does not appear in the
// report.
const Method uniformFlow{
    .name = "天然断面均匀流",
    .inputs =
        {
            {{"Q", "Q", "流量", "m3/s"}, Reading::Leading, Keeping::Kept, "10", "10"},
            {{"n", "n", "糙率"}, Reading::LeadingSingle, Keeping::Kept, "0.03", "0.03"},
            {{"i", "i", "纵坡"}, Reading::Leading, Keeping::Kept, "0.001", "0.001"},
            {{sectionFile, {}, "断面数据文件"},
             Reading::Captured,
             Keeping::Local,
             {},
             "samples/natural-river.txt",
             {},
             Names::SectionFile},
        },
    .formula = uniformFlowGroup,
    .results = {{{"结果", {}, "河底高程、过流面积、湿周、水位、水深、流速和水面宽"}}},
    .intermediates =
        {
            {"Zb", "Z_b", "河底高程", "m"},
            {"A", "A", "过流面积", "m2"},
            {"χ", "χ", "湿周", "m"},
            {"Z", "Z", "水位", "m"},
            {"h", "h", "水深", "m"},
            {"V", "V", "流速", "m/s"},
            {"B", "B", "水面宽", "m"},
        },
    .report =
        report::Layout{
            {"均匀流计算 "},
            {{"输入数据:",
              {{{"流量（m3/s）", kept("Q")}, {"糙率", kept("n")}, {"纵坡", kept("i")}}}},
             {"计算成果:",
              {{{"河底高程（m）", kept("Zb")},
                {"过流面积（m3/s）", kept("A")},
                {"湿周（m）", kept("χ")},
                {"水位（m）", kept("Z")}},
               {{"水深（m）", kept("h")},
                {"流速（m/s）", kept("V")},
                {"水面宽（m）", kept("B")}}}}},
        },
    .formulaText = "Q = \\frac{A}{n} R^{2/3} i^{1/2}, R = \\frac{A}{χ}",
    .basis = "曼宁公式；水位自河底以上 1 mm 起以 0.0001 m 步长试算，面积、湿周、R 与 R^{2/3} "
             "向上取到千分位（本程序方法）",
};

// workingValues lists Q, n, i and the seven results, the same keys the report layout reads. Each
// new report is created or appended to the chosen text file, after a two-line separator block.
const Calculator calculator{
    names::naturalSection,
    workingValues,
    {&uniformFlow},
    {textReportFilter, report::Discipline::CreateOrAppend, report::twoLineSeparator()}};

} // namespace qelvan::natural
