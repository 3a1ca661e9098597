// The trapezoidal channel's calculation as data: what Form4 reads, shows and reports.
#include "common/core/number_format.h"
#include "common/core/window_names.h"
#include "flow/core/trapezoid.h"

namespace qelvan::trapezoid {

namespace {

using report::fieldNow;
using report::keptFixed;

// The mean velocity Q / A of the last computation; nothing when it cannot be formed.
Value meanVelocity(const report::Sources& s) {
    // Q and A are read from the values kept by the last computation, not from the current fields,
    // so the reported velocity matches the depth it was found with.
    const auto q = numberOf(s.kept()["Q"]), a = numberOf(s.kept()["A"]);
    // A missing value or a zero area gives an empty Value instead of a division; for example, Q =
    // 10 and A = 4 give 2.5, formatted to two decimals.
    if (!q || !a || *a == 0) return {};
    return formatFixed(*q / *a, 2);
}

} // namespace

// Q, n and i are Kept, so they appear among the working values and meanVelocity can read Q back;
// b, m and B stay Local. B is read in single precision, matching Channel::limit, and has an empty
// default. The report shows h to two decimals, while the result text shows it to three.
const Method normalDepth{
    .name = "梯形断面均匀流",
    .id = "trapezoid",
    .inputs =
        {
            {{"Q", "Q", "流量", "m3/s"}, Reading::Leading, Keeping::Kept, {}, "10"},
            {{"n", "n", "糙率"}, Reading::Leading, Keeping::Kept, {}, "0.025"},
            {{"i", "i", "纵坡"}, Reading::Leading, Keeping::Kept, {}, "0.001"},
            {{"b", "b", "底宽", "m"}, Reading::Leading, Keeping::Local, {}, "5"},
            {{"m", "m", "边坡"}, Reading::Leading, Keeping::Local, {}, "1.5"},
            {{"B", "B", "上口宽（可不限定）", "m"}, Reading::LeadingSingle, Keeping::Local, {}, ""},
        },
    .formula = normalDepthGroup,
    .results = {{{"结果", {}, "水深、流速、上口宽和过水断面面积"}}},
    .intermediates =
        {
            {"h", "h", "水深（搜索计数器）", "m"},
            {"A", "A", "过水断面面积", "m2"},
            {"χ", "χ", "湿周", "m"},
            {"R", "R", "水力半径", "m"},
            {"W", "W", "水面宽", "m"},
            {"Qm", "Q_m", "水深 h 时的曼宁流量", "m3/s"},
            {"d", "d", "曼宁流量与流量之差 Qm − Q", "m3/s"},
        },
    .report =
        report::Layout{
            {"…………梯形断面均匀流计算…………"},
            {{"输入数据:",
              {{{"流量（m3/s）", fieldNow("Q")},
                {"糙率", fieldNow("n")},
                {"纵坡", fieldNow("i")},
                {"底宽（m）", fieldNow("b")},
                {"边坡", fieldNow("m")},
                {"上口宽", fieldNow("B")}}}},
             {"计算成果:",
              {{{"水深（m）", keptFixed("h", 2)},
                {"流速（m/s）", meanVelocity},
                {"过水断面面积（m2）", keptFixed("A", 2)},
                {"湿周（m）", keptFixed("χ", 2)},
                {"水面宽（m）", keptFixed("W", 2)}}}}},
        },
    .formulaText =
        "Q = \\frac{A}{n} R^{2/3} i^{1/2}, A = (b + m h) h, χ = b + 2 h \\sqrt{1 + m^{2}}",
    .basis = "曼宁公式（明渠均匀流）；水深自 0 起以 0.0001 m 步长试算，取曼宁流量首次不小于 Q "
             "的水深（本程序方法）",
};

// Ties the trapezoid window's name, its working values, this one method and the text report filter
// into the calculator.
const Calculator calculator{
    names::trapezoid, workingValues, {&normalDepth}, {textReportFilter}, "梯形断面均匀流"};

} // namespace qelvan::trapezoid
