/*
 * Keeps one table of cases per method of a calculator, keyed by the method's address, and reports
 * changes through changed and computed. Edits keep outcomes as long as cases and clear the touched
 * row. Saving writes texts by input name. Restoring reads them back in the method's input order.
 */
#include "cases/case_book.h"

namespace qelvan {

CaseBook::CaseBook(QObject* window, const Calculator& calculator)
    : QObject(window), calculator_(calculator) {
    setObjectName(QStringLiteral("qelvanCaseBook"));
}

std::vector<std::pair<const Method*, const CaseBook::Table*>> CaseBook::tables() const {
    std::vector<std::pair<const Method*, const Table*>> out;
    // Walks the calculator's methods, not the map, so the order follows the calculator. Methods
    // with no table or no case are left out.
    for (const Method* m : calculator_.methods)
        if (const auto it = tables_.find(m); it != tables_.end() && !it->second.cases.empty())
            out.emplace_back(m, &it->second);
    return out;
}

void CaseBook::edited(const Method& method, std::size_t row) {
    Table& t = table(method);
    // Resizing first keeps outcomes in step with cases, padding with nothing. A row past the end
    // clears nothing, but the signal still goes out.
    t.outcomes.resize(t.cases.size());
    if (row < t.outcomes.size()) t.outcomes[row].reset();
    emit changed(&method);
}

void CaseBook::changedAll(const Method& method) {
    Table& t = table(method);
    t.outcomes.resize(t.cases.size());
    emit changed(&method);
}

// Only tables with cases are saved. A case with fewer texts than inputs saves empty strings for
// the rest.
std::map<std::string, std::vector<project::CaseRow>> CaseBook::saved() const {
    std::map<std::string, std::vector<project::CaseRow>> out;
    for (const auto& [method, table] : tables()) {
        auto& rows = out[std::string(method->name)];
        for (const cases::Case& c : table->cases) {
            project::CaseRow row{c.name, {}};
            for (std::size_t k = 0; k < method->inputs.size(); ++k)
                row.texts[std::string(method->inputs[k].name())] =
                    k < c.texts.size() ? c.texts[k] : std::string();
            rows.push_back(std::move(row));
        }
    }
    return out;
}

void CaseBook::restore(const std::map<std::string, std::vector<project::CaseRow>>& saved) {
    for (const Method* m : calculator_.methods) {
        // Every method's table is reset, so a method the saved map does not name ends up empty.
        // changed is emitted for each method.
        Table& t = tables_[m];
        t = {};
        if (const auto it = saved.find(std::string(m->name)); it != saved.end())
            for (const project::CaseRow& row : it->second) {
                cases::Case c{row.name, {}};
                // Texts follow the method's current inputs, not the saved order. A name the row
                // lacks gives an empty text, and saved names the method no longer has are dropped.
                for (const Input& in : m->inputs) {
                    const auto text = row.texts.find(std::string(in.name()));
                    c.texts.push_back(text == row.texts.end() ? std::string() : text->second);
                }
                t.cases.push_back(std::move(c));
            }
        t.outcomes.resize(t.cases.size());
        emit changed(m);
    }
}

} // namespace qelvan
