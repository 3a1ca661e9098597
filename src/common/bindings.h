#pragma once
// A calculator window's widgets bound to its declared methods (common/core/method.h): which
// field is which input or result, which button computes and which writes the report. The
// bindings read the fields, run the method, show its results, write its report and mark
// fields read only in part; they hold no knowledge of any calculation themselves.
#include "common/core/method.h"
#include "common/core/method_run.h"
#include "common/core/project_file.h"
#include "common/core/run_record.h"
#include "common/report_file.h"

#include <QObject>

class QLineEdit;
#include <any>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

class QAbstractButton;
class QWidget;

namespace qelvan {

class HintLine;
class Window;

// The widget of a declared input or result: a line edit, a multi-line box (a path or a
// result box), or the option buttons of a choice (a check box is a choice of one).
struct Field {
    Field(std::string_view name, QWidget* widget) : name(name), widgets{widget} {}
    Field(std::string_view name, std::initializer_list<QWidget*> options)
        : name(name), widgets(options) {}
    std::string_view name;
    std::vector<QWidget*> widgets;
};

struct Binding {
    QAbstractButton* compute = nullptr; // its 计算
    // One field for every input and result the method declares, by name; an input and a
    // result of the same name share their field.
    std::vector<Field> fields;
    QAbstractButton* report = nullptr; // its 输出结果 / 输出成果, if it has one
    HintLine* hints = nullptr;         // shows the declared notes of its fields, if given
    // The result hook: receives what the method hands over besides texts (the section
    // drawing, the rating rows) after a 计算 that ran to its end.
    std::function<void(const std::any&)> onOutput = {};
    // Told after each 计算 whether what the hook shows is now stale (the 计算 failed) or
    // fresh again.
    std::function<void(bool stale)> onStale = {};
    // Widgets the result hook draws in (a plot, a table): marked with the cautions of a
    // 计算 like the result fields.
    std::vector<QWidget*> drawnIn = {};
};

class Bindings : public QObject {
    Q_OBJECT
  public:
    Bindings(Window& window, const Calculator& calculator);
    ~Bindings() override;

    const Calculator& calculator() const { return calculator_; }
    WorkingValues& values() { return values_; }

    // Binds a method. A declared name without a field, a field of no declared name or a
    // widget that cannot hold its input is a programming error (std::logic_error).
    void add(const Method& method, Binding binding);
    // Methods that share their buttons (modes, formulas picked from a list): 计算 and the
    // report act on the one `chosen` names at the moment, and show the common error box
    // when it names none.
    // `choose` makes a method the chosen one, as the window's own controls do (a project
    // restores the window's mode through it).
    using Chooser = std::function<const Method*()>;
    void addChoice(std::vector<std::pair<const Method*, Binding>> methods, Chooser chosen,
                   std::function<void(const Method&)> choose = {});

    struct Bound {
        const Method* method;
        Binding binding;
    };
    // Every bound method in the order bound.
    std::vector<const Bound*> bound() const;

    // A computation beside the window shows its progress after this long (ms).
    static constexpr int showProgressAfter = 300;

    // The texts of every bound input, method by method (a choice as its option's number),
    // and the method chosen where methods share their buttons: what a project keeps.
    project::WindowInputs inputs() const;
    // Puts back the texts and choices a project kept, exactly as they were typed; inputs it
    // does not name keep their texts.
    void restore(const project::WindowInputs& inputs);

    // The cautions of the window's last 计算 (Calculation::warn), empty after one without
    // or one that failed.
    const std::vector<std::string>& cautions() const { return cautions_; }

    // The computation a calculation sheet is written from: a group's last 计算, while it
    // ran to its end and no field of the group has changed since; else why there is none.
    struct LastRun {
        const RunRecord* record = nullptr;
        QString refusal; // when there is no record, in the engineer's words
    };
    // The group computed by `compute`, or whose report button is `compute`.
    LastRun lastRun(const QAbstractButton* button) const;
    // That of the group computed last, if any.
    LastRun lastComputed() const;
    // The standing records of every group, in the order of their declarations.
    std::vector<const RunRecord*> lastRuns() const;
    // Each group's report button, or its 计算 where it has none, in order.
    std::vector<QAbstractButton*> sheetAnchors() const;
    // 计算书… for a group that has no report button, under `under` where there is room
    // (groups with one get it beside that button when bound).
    void offerSheetBeside(QAbstractButton* compute, QWidget* under);

  signals:
    // A field or choice of a bound method changed, by typing or otherwise.
    void edited();
    // A 计算 ended (whatever its outcome but a cancel).
    void computed();

  private:
    struct Group;
    struct Job;
    class WidgetScreen;
    void compute(Group& g);
    void enter(QLineEdit* line);
    void showProgress();
    void complete();
    void finish(Group& g, const Bound& b, const RunOutcome& out, const WidgetScreen& shown,
                std::optional<RunRecord> record);
    LastRun lastRunOf(const Group& g) const;
    void writeReport(Group& g);
    void check(const Method& method, const Binding& binding) const;
    void connectDerived(const Method& method, const Binding& binding);
    void connectEdits(const Method& method, const Binding& binding);

    Window& window_;
    const Calculator& calculator_;
    WorkingValues values_;
    ReportFile reportFile_;
    std::vector<std::unique_ptr<Group>> groups_;
    std::unique_ptr<Job> job_; // the computation running beside the window, if any
    long jobsStarted_ = 0;
    std::vector<std::string> cautions_;
    const Group* computedLast_ = nullptr;
    // The groups that read each input field, in the order they were bound.
    std::map<QLineEdit*, std::vector<Group*>> enterGroups_;
    long useClock_ = 0;
};

// The widgets bound to `name` in `binding`, or nullptr.
const Field* fieldOf(const Binding& binding, std::string_view name);

} // namespace qelvan
