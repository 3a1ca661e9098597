#pragma once
// The tables of cases of one calculator window, one per method: what each case is named
// and typed, and what 计算全部 last gave it. A project keeps the names and texts; the results
// are computed again, as a window's are.
#include "cases/core/case_run.h"
#include "common/core/project_file.h"

#include <QObject>
#include <map>
#include <optional>
#include <vector>

namespace qelvan {

class CaseBook : public QObject {
    Q_OBJECT
  public:
    struct Table {
        std::vector<cases::Case> cases;
        // by case; nothing while the case has not been computed since it was typed
        std::vector<std::optional<cases::CaseOutcome>> outcomes;
    };

    CaseBook(QObject* window, const Calculator& calculator);

    const Calculator& calculator() const { return calculator_; }
    Table& table(const Method& method) { return tables_[&method]; }
    // Every method's table that has a case, in the order of the calculator's methods.
    std::vector<std::pair<const Method*, const Table*>> tables() const;

    // A case's text changed (a name or an input's text): its results are gone.
    void edited(const Method& method, std::size_t row);
    // Cases were added, removed or replaced.
    void changedAll(const Method& method);
    // 计算全部 gave the method's table its results.
    void computedAll(const Method& method) { emit computed(&method); }

    // The names and texts of every table, by method name, as a project keeps them.
    std::map<std::string, std::vector<project::CaseRow>> saved() const;
    // Puts back a project's tables; the tables it does not name are emptied.
    void restore(const std::map<std::string, std::vector<project::CaseRow>>& saved);

  signals:
    // A table's cases changed (not their results).
    void changed(const Method* method);
    // A table was computed: as after a window's 计算, the project's recovery copy is written.
    void computed(const Method* method);

  private:
    const Calculator& calculator_;
    std::map<const Method*, Table> tables_;
};

} // namespace qelvan
