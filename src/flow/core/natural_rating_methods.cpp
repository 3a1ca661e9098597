// The rating table of a natural section as data: what swll reads, shows and reports.
#include "common/core/window_names.h"
#include "flow/core/natural_rating.h"
#include "flow/core/natural_section.h"

namespace qelvan::natural {

namespace {

const char* const csvFilter = "数据文档(*.csv)|*.csv|文本文档(*.txt)|*.txt|所有文件(*.*)|*.*";

// The table of the last computation that ran to its end, none before the first.
report::Report ratingOfLastTable(const report::Sources& s, std::vector<std::string> separator) {
    const auto* rows = std::any_cast<std::vector<RatingRow>>(&s.output());
    return ratingReport(s.kept(), rows ? *rows : std::vector<RatingRow>(), std::move(separator));
}

} // namespace

// n and i as jyl reads them; the top level and the step must be numbers in full.
const Method rating{
    .name = "水位流量关系",
    .inputs =
        {
            {{"n", "n", "糙率"}, Reading::LeadingSingle, Keeping::Local, {}, "0.03"},
            {{"i", "i", "纵坡"}, Reading::Leading, Keeping::Local, {}, "0.001"},
            {{"顶高程", "Z_{max}", "最高水位", "m"}, Reading::Whole, Keeping::Local, {}, "102"},
            {{"步长", "ΔZ", "水位步长", "m"}, Reading::Whole, Keeping::Local, "0.1", "0.1"},
            {{sectionFile, {}, "断面数据文件"},
             Reading::Captured,
             Keeping::Local,
             {},
             "samples/natural-river.txt",
             {},
             Names::SectionFile},
        },
    .formula = ratingGroup,
    .report = Composer(ratingOfLastTable),
    .formulaText = "Q = \\frac{A}{n} R^{2/3} i^{1/2}",
    .basis = "各水位按天然断面均匀流的同一方法计算（本程序方法）",
};

const Calculator ratingCalculator{names::ratingTable, ratingValues, {&rating}, {csvFilter}};

} // namespace qelvan::natural
