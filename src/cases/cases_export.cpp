/*
 * Writes a calculator's case tables to a file. exportCases asks for the name and picks the format
 * from its ending. It hands saveAskingToReplace a producer that builds either the workbook or the
 * CSV of the current method's table. The workbook is a project sheet followed by one sheet per
 * table. writeCasesSheet builds a calculation sheet document and saves it through saveSheet.
 */
#include "cases/cases_export.h"

#include "cases/core/case_file.h"
#include "cases/core/cases_sheet.h"
#include "cases/core/csv_text.h"
#include "cases/core/xlsx_book.h"
#include "common/core/project_file.h"
#include "common/interaction.h"
#include "common/sheet_offer.h"
#include "common/window.h"
#include "common/windows.h"
#include "flow/section_figure.h"

#include <QFileInfo>

namespace qelvan {

namespace {

// The headings row goes first, so each table's rows sit under the columns of cases::tableHeadings.
std::vector<std::vector<std::string>> withHeadings(const ExportedTable& t) {
    std::vector<std::vector<std::string>> rows{cases::tableHeadings(*t.method)};
    rows.insert(rows.end(), t.rows.begin(), t.rows.end());
    return rows;
}

} // namespace

std::optional<std::string> casesWorkbook(const std::vector<ExportedTable>& tables,
                                         const Calculator& calculator,
                                         const std::map<std::string, std::string>& project) {
    // The 工程 sheet lists every key of project::dataKeys in that order, with an empty value for
    // keys the project lacks. A 计算 row with the calculator's title follows.
    cases::BookSheet data{"工程", {}, 0};
    for (std::string_view key : project::dataKeys) {
        const auto it = project.find(std::string(key));
        data.rows.push_back({std::string(key), it == project.end() ? std::string() : it->second});
    }
    data.rows.push_back({"计算", std::string(calculator.title)});
    std::vector<cases::BookSheet> sheets{std::move(data)};
    for (const ExportedTable& t : tables)
        sheets.push_back({std::string(t.method->name), withHeadings(t)});
    return cases::xlsxBytes(sheets);
}

std::optional<QString> exportCases(Window& window, const Method& current,
                                   const std::vector<ExportedTable>& tables,
                                   const Calculator& calculator, const QString& last) {
    const std::optional<QString> path =
        window.ui().saveFileName(&window, QString::fromUtf8(casesExportFilter), last);
    // A cancelled dialog returns nothing.
    if (!path) return path;
    const QString ending = QFileInfo(*path).suffix().toLower();
    // The ending is compared lower-cased, so .XLSX is accepted. Any other ending is refused with a
    // message, but the name is still returned to the caller.
    if (ending != QLatin1String("xlsx") && ending != QLatin1String("csv")) {
        window.ui().message(&window, QStringLiteral("错误"),
                            QStringLiteral("不支持的导出格式：") + QFileInfo(*path).fileName() +
                                QStringLiteral("（可用 .xlsx、.csv）"),
                            MessageIcon::Warning);
        return path;
    }
    // projectData may be unset. Then the workbook's 工程 sheet gets only empty values.
    const auto project = window.windows().projectData ? window.windows().projectData()
                                                      : std::map<std::string, std::string>();
    // The bytes are built inside the producer that saveAskingToReplace calls. The producer returns
    // nothing when no bytes could be made.
    saveAskingToReplace(window, *path, [&]() -> std::optional<QByteArray> {
        std::optional<std::string> bytes;
        if (ending == QLatin1String("xlsx")) {
            bytes = casesWorkbook(tables, calculator, project);
        } else {
            // CSV takes only the table of current. tables holds only tables with cases, so when
            // current has none, bytes stay empty and the producer returns nothing.
            for (const ExportedTable& t : tables)
                if (t.method == &current) bytes = cases::writeCsv(withHeadings(t), true);
        }
        if (!bytes) return std::nullopt;
        return QByteArray::fromStdString(*bytes);
    });
    return path;
}

std::optional<QString> writeCasesSheet(Window& window, const Method& method,
                                       const std::vector<std::vector<std::string>>& rows,
                                       const Calculator& calculator, const QString& last) {
    // The title comes from the calculator and the header from the program's shared sheet header.
    const sheet::Document d = cases::casesSheet(method, std::string(calculator.title), rows,
                                                sheetHeader(window.windows()));
    return saveSheet(window, d, last);
}

} // namespace qelvan
