#pragma once
// What a table of cases writes: the tables as an Excel workbook (the project's data on the
// first sheet, then one sheet per table) or one table as UTF-8 CSV, by the name's ending;
// and the calculation sheet of one table.
#include "common/core/method.h"

#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace qelvan {

class Window;

// A table as shown, under cases::tableHeadings(method).
struct ExportedTable {
    const Method* method;
    std::vector<std::vector<std::string>> rows;
};

inline const char* const casesExportFilter =
    "Excel 工作簿(*.xlsx)|*.xlsx|CSV 文件（UTF-8）(*.csv)|*.csv";

// Asks for a file name (offering `last`) and writes `tables` (.xlsx) or the table of
// `current` (.csv); an existing file is replaced once the person says so. Returns the name
// chosen, if any.
std::optional<QString> exportCases(Window& window, const Method& current,
                                   const std::vector<ExportedTable>& tables,
                                   const Calculator& calculator, const QString& last);

// The workbook's bytes: 工程 with the project's data and the calculator, then the tables.
std::optional<std::string> casesWorkbook(const std::vector<ExportedTable>& tables,
                                         const Calculator& calculator,
                                         const std::map<std::string, std::string>& project);

// 计算书… of a table (Word, PDF or HTML by the name's ending).
std::optional<QString> writeCasesSheet(Window& window, const Method& method,
                                       const std::vector<std::vector<std::string>>& rows,
                                       const Calculator& calculator, const QString& last);

} // namespace qelvan
