#pragma once
// The calculation sheet of a table of cases: the header, the calculation's title, basis and
// formula, then one table with every case, its inputs as typed and its results and
// intermediate values as computed.
#include "common/core/method.h"
#include "common/core/sheet.h"
#include "common/core/sheet_build.h"

#include <string>
#include <vector>

namespace qelvan::cases {

// `rows` under tableHeadings(method), as the table of cases shows them.
sheet::Document casesSheet(const Method& method, const std::string& calculator,
                           const std::vector<std::vector<std::string>>& rows,
                           const sheet::Header& header);

} // namespace qelvan::cases
