#pragma once
// The sheet of one calculation, and of a project's calculations, from run records.
#include "common/core/run_record.h"
#include "common/core/sheet.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace qelvan::sheet {

// What heads every sheet: the project's data (工程名称, 计算人, 校核人, 日期; blanks to fill
// where empty) and the program that computed it.
struct Header {
    std::map<std::string, std::string> project;
    std::string program; // "Qelvan 1.4"
};

// The blocks of what a computation handed over (the section figure, the rating curve and
// table); none for an output it does not know.
using OutputBlocks = std::function<std::vector<Block>(const std::any& output)>;

// One calculation after its header: its title, basis, formula, parameters, substitution,
// intermediate values and results, cautions and figures.
void appendCalculation(std::vector<Block>& blocks, const RunRecord& record,
                       const OutputBlocks& outputs);

Document calculationSheet(const RunRecord& record, const Header& header,
                          const OutputBlocks& outputs);

// A title page, the contents and each calculation from a new page, in the given order.
Document projectSheet(const std::vector<const RunRecord*>& records, const Header& header,
                      const OutputBlocks& outputs);

} // namespace qelvan::sheet
