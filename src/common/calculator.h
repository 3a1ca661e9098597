#pragma once
// The calculation groups of a calculator window, declared as data. A group is its input
// fields (each with the rule that reads it and whether the value is kept), its formula,
// its result fields and its report; a window with one calculation is a group of one. The
// window's working values are one set, shared by all its groups.
#include "common/core/calculation.h"
#include "common/report_file.h"

#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace qelvan {

class Window;

// How an input field's text becomes the value a formula reads.
enum class Reading {
    Leading,       // leading-number rule, double precision
    LeadingSingle, // leading-number rule, single precision
    Whole,         // whole-text rule (empty or junk is a failure), double precision
    WholeSingle,   // whole-text rule, single precision
    Captured,      // the text as typed; converted by the whole-text rule where it is used
};

struct Input {
    std::string name;                    // the value's name in the formula
    std::function<report::Value()> read; // throws CalcFailure when the text cannot be read
    bool kept = true;                    // kept among the window's working values
    QLineEdit* field = nullptr;          // the field read, if any: Enter in it computes
};

// An input field read by `rule`; its value kept under `name`. A field the leading-number
// rule reads only in part is marked (common/input_mark.h).
Input inputKept(std::string name, QLineEdit* field, Reading rule);
// An input field read by `rule` for the computation only.
Input inputLocal(std::string name, QLineEdit* field, Reading rule);
// The option buttons of one choice, for the computation only: the number of the checked
// one, counted from 1, or 0 when none is checked.
Input inputChoice(std::string name, std::vector<const QAbstractButton*> options);

// A result field and the kept value it shows: a text as it stands, a number by the
// ordinary conversion, or with `decimals` fixed decimals when given.
struct Result {
    std::string name;
    QWidget* field; // a line edit or a multi-line result box
    int decimals = -1;
};

struct Group {
    QAbstractButton* compute = nullptr; // its 计算
    std::vector<Input> inputs;          // read in this order before the formula runs
    std::function<void(Calculation&)> formula;
    std::vector<Result> results;
    QAbstractButton* report = nullptr; // its 输出结果 / 输出成果, if it has one
    report::Layout layout;
};

// A report value: the field's text when the report is written.
report::Source textNow(const QLineEdit* field);

class Calculator {
  public:
    struct Reports {
        QString filter;
        report::Discipline discipline;
        std::vector<std::string> separatorBlock;
    };
    Calculator(Window& window, WorkingValues values, Reports reports);
    ~Calculator();

    WorkingValues& values() { return values_; }
    // A report value: the working value as the last computation that stored it left it.
    report::Source kept(std::string_view name) const { return qelvan::kept(values_, name); }

    // Adds a group and connects its buttons.
    void add(Group group);

    // Plain-text reports, created or appended after the three-line separator block.
    static Reports textReports() {
        return {textReportFilter, report::Discipline::CreateOrAppend, report::threeLineSeparator()};
    }

    // Asks for a file and writes a report of `layout`: for a report button that is not a
    // group's, because what it prints depends on a state of the window (a chosen mode).
    void writeReport(const report::Layout& layout);

  private:
    void compute(const Group& g);
    void writeReport(const Group& g);

    Window& window_;
    WorkingValues values_;
    ReportFile reportFile_;
    std::vector<std::string> separatorBlock_;
    std::vector<std::unique_ptr<Group>> groups_;
};

} // namespace qelvan
