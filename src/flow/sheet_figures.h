#pragma once
// The figures and tables of the flow calculations on their sheets: the section with its
// water level (and, for a floodplain section, its parts), the rating curve with its table.
// Drawn afresh from what the computation handed over, as 保存图片… draws the section.
#include "common/core/sheet.h"

#include <any>
#include <vector>

namespace qelvan {

std::vector<sheet::Block> flowSheetBlocks(const std::any& output);

} // namespace qelvan
