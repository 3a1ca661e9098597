#pragma once
// 多工况: a calculation group of a calculator window over a table of cases. Its columns are
// the case's name, the group's inputs (captions and units from the declaration), the results
// and intermediate values, and a message; 计算全部 runs every case exactly as 计算 runs the
// window (cases/core/case_run.h), beside the window with progress and 取消 when it is long.
// Rows are added, duplicated, removed, pasted from a spreadsheet and filled with a range;
// the table is plotted, exported as Excel or CSV and written as a calculation sheet.
#include "cases/case_book.h"
#include "cases/cases_plot.h"
#include "common/window.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QTableWidgetItem;
class QWidget;

namespace qelvan {

class CasesWindow : public Window {
    Q_OBJECT
  public:
    // The calculation group the table belongs to.
    struct Group {
        std::vector<const Method*> methods; // the methods sharing its 计算 (most have one)
        std::function<const Method*()> chosen;
        // The texts of a method's fields in the calculator window now (a choice: its number).
        std::function<std::map<std::string, std::string>(const Method&)> texts;
        QWidget* calculatorWindow = nullptr;
    };

    CasesWindow(Windows& windows, CaseBook& book, Group group);
    ~CasesWindow() override;

    // Shows the table of the method the group has chosen; an empty table starts with one
    // case of the window's current inputs.
    void open();

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    struct Job;
    void setMethod(const Method& method);
    void fillTable();
    void showRow(int row);
    void cellEdited(QTableWidgetItem* item);
    void addRow();
    void duplicateRow();
    void removeRows();
    void paste(const QString& text);
    void fillRange();
    void computeAll();
    void showProgress();
    void complete();
    void takeOutcomes(std::vector<cases::CaseOutcome> outcomes);
    void exportTable();
    void writeSheet();
    void refreshPlotChoices();
    PlotData plotData() const;
    void savePlot();
    // The rows as shown, under tableHeadings(): the outputs of cases not computed since
    // they were typed are empty.
    std::vector<std::vector<std::string>> shownRows(const Method& method) const;
    bool busy() const { return job_ != nullptr; }
    int firstOutputColumn() const;

    CaseBook& book_;
    Group group_;
    const Method* method_ = nullptr;
    QLabel* title_;
    QTableWidget* table_;
    QComboBox* fillColumn_;
    QLineEdit *from_, *to_, *step_;
    QComboBox* plotX_;
    QWidget* plotY_;
    std::vector<QCheckBox*> plotChecks_;
    CasesPlot* plot_;
    bool filling_ = false; // the program fills the table: no edits
    std::unique_ptr<Job> job_;
    long jobsStarted_ = 0;
    QString lastExport_, lastSheet_, lastPlot_;
};

} // namespace qelvan
