/*
 * Ties calculation methods to the widgets of their window. Bindings keeps groups of methods that
 * share one 计算 button (one method, or a choice among several). It checks every binding and wires
 * buttons, Enter in input fields, hints, derived-value marks, edit tracking and the sheet, case
 * and report offers. compute runs the chosen method either on the UI thread or on a Job's worker
 * thread over a copy of the working values, replaying the recorded screen onto the widgets in
 * complete. finish then keeps the run record, marks stale and caution states, and shows failures.
 * Only one job runs at a time.
 */
#include "common/bindings.h"

#include "cases/cases_offer.h"
#include "common/aside_progress.h"
#include "common/caution_mark.h"
#include "common/core/number_read.h"
#include "common/core/session.h"
#include "common/derived_mark.h"
#include "common/field.h"
#include "common/hint_line.h"
#include "common/input_mark.h"
#include "common/interaction.h"
#include "common/sheet_offer.h"
#include "common/stale_mark.h"
#include "common/window.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <map>
#include <set>
#include <stdexcept>
#include <thread>

namespace qelvan {

namespace {

// The bytes are read as UTF-8.
QString qsv(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The text a field holds now: a box's text, or the chosen option's number.
std::string textOf(const Field& f) {
    // check has made sure that every field has at least one widget, so front() is valid.
    if (auto* line = qobject_cast<QLineEdit*>(f.widgets.front())) return fieldText(line);
    if (auto* box = qobject_cast<QPlainTextEdit*>(f.widgets.front()))
        return QFile::encodeName(box->toPlainText()).toStdString();
    // For option buttons, the value is the 1-based position of the checked one; with the third
    // checked it is "3". With none checked it is "0".
    for (std::size_t k = 0; k < f.widgets.size(); ++k)
        if (static_cast<QAbstractButton*>(f.widgets[k])->isChecked()) return std::to_string(k + 1);
    return "0";
}

// Option-button fields are left as they are.
void setText(const Field& f, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(f.widgets.front()))
        line->setText(text);
    else if (auto* box = qobject_cast<QPlainTextEdit*>(f.widgets.front()))
        box->setPlainText(text);
}

MessageIcon messageIcon(InputRejected::Icon icon) {
    switch (icon) {
    case InputRejected::Icon::None:
        return MessageIcon::None;
    case InputRejected::Icon::Information:
        return MessageIcon::Information;
    case InputRejected::Icon::Question:
        return MessageIcon::Question;
    }
    // Reached only for a value outside the listed enumerators.
    return MessageIcon::None;
}

// "由 Bd、Hd 推求"
QString derivedNote(const Result& r) {
    QStringList from;
    for (std::string_view s : r.derivedFrom)
        from << qsv(s);
    return QStringLiteral("由 ") + from.join(QStringLiteral("、")) + QStringLiteral(" 推求");
}

} // namespace

// The fields of a bound method as the run reads and shows them.
class Bindings::WidgetScreen : public Screen {
  public:
    explicit WidgetScreen(const Bound& b) : b_(b) {}
    std::string text(const Input& in) override { return textOf(*fieldOf(b_.binding, in.name())); }
    void readInPart(const Input& in, const std::string& read) override {
        // Only a line edit can show the mark for a text that was read only in part.
        if (auto* line = qobject_cast<QLineEdit*>(fieldOf(b_.binding, in.name())->widgets.front()))
            markPartialRead(line, qs(read));
    }
    void show(const Result& r, const std::string& text) override {
        const Field& f = *fieldOf(b_.binding, r.name());
        setText(f, qs(text));
        // Records which results this run reached, for finish to mark the rest stale after a
        // failure.
        shown_.insert(std::string(r.name()));
        // Only a result that is also an input gets the derived mark: a value the method filled in
        // from others, which the engineer may type over.
        if (r.derivedFrom.empty() || !b_.method->input(r.name())) return;
        if (auto* line = qobject_cast<QLineEdit*>(f.widgets.front()))
            markDerived(line, derivedNote(r));
    }

    bool showed(std::string_view result) const { return shown_.count(result) > 0; }

  private:
    // Refers to a Bound inside a Group held by groups_, which is never moved once addChoice has
    // built it.
    const Bound& b_;
    // std::less<> lets showed look up a string_view without building a std::string.
    std::set<std::string, std::less<>> shown_;
};

// A computation running beside the window.
struct Bindings::Job : AsideProgress {
    Job(const WorkingValues& values, RecordedScreen screen, Group& group, const Bound& bound)
        : values(values), screen(std::move(screen)), group(group), bound(bound) {}

    WorkingValues values; // a copy, taken over when the run was not cancelled
    // Built on the UI thread around the live widgets. The worker reads and shows through it, and
    // complete replays what it recorded onto the widgets.
    RecordedScreen screen;
    Group& group;
    const Bound& bound;
    RunOutcome out;
    std::optional<RunRecord> record;
    std::thread worker;
    // Becomes null if the dialog is destroyed elsewhere, and it stays null when the progress
    // dialog was never shown.
    QPointer<QProgressDialog> dialog;
    // Lets the delayed progress timer tell its own job from a later one.
    long number = 0; // counted from the first computation of the window
};

// A linear search that returns null when no field has that name. Callers dereference the result
// without checking only for names that check has required.
const Field* fieldOf(const Binding& binding, std::string_view name) {
    for (const Field& f : binding.fields)
        if (f.name == name) return &f;
    return nullptr;
}

struct Bindings::Group {
    std::vector<Bound> methods;
    Chooser chosen;
    std::function<void(const Method&)> choose;
    // A method's entry is set only when its run ended Done. A report for a method that never
    // finished reads an empty std::any.
    std::map<const Method*, std::any> outputs; // of each method's last 计算 that ran to its end
    // The last 计算 for the sheets while it stands, and why there is none when it does not.
    std::optional<RunRecord> lastRun;
    enum class NoRun { NotComputed, Failed, Edited } noRun = NoRun::NotComputed;
    // Holds values of useClock_, which only grows, so a larger number means more recent use.
    long used = 0; // when an input of this group alone was typed into or it was computed

    // Returns null when the chooser returns null or names a method outside this group.
    const Bound* current() const {
        const Method* m = chosen();
        for (const Bound& b : methods)
            if (b.method == m) return &b;
        return nullptr;
    }
};

Bindings::Bindings(Window& window, const Calculator& calculator)
    : QObject(&window), window_(window), calculator_(calculator),
      values_(calculator.workingValues()),
      reportFile_(window.ui(), &window, qsv(calculator.reports.filter),
                  calculator.reports.discipline) {}

// The group that Enter in `line` computes: its own, or of the groups that read it, the one
// whose own fields were typed into or that was computed last (the first before any).
void Bindings::enter(QLineEdit* line) {
    // Only lines registered in addChoice are connected to this, and each has at least one reader,
    // so front() is valid.
    const std::vector<Group*>& readers = enterGroups_[line];
    Group* chosen = readers.front();
    // The group with the largest used value wins, and ties keep the earlier one. With used values
    // 0, 5 and 3, the second group computes; before any use, the first one does.
    for (Group* g : readers)
        if (g->used > chosen->used) chosen = g;
    // The group counts as used even when compute then returns early because a job is running.
    chosen->used = ++useClock_;
    compute(*chosen);
}

Bindings::~Bindings() {
    // Stops a running job and waits for its thread, so the worker does not outlive the values it
    // writes. The queued complete call has this object as its context and is dropped once the
    // object is destroyed.
    if (!job_) return;
    job_->stop = true;
    job_->worker.join();
}

void Bindings::check(const Method& m, const Binding& b) const {
    // Throws std::logic_error naming the calculator and method, so a wiring mistake surfaces when
    // the binding is added.
    const auto fail = [&](const std::string& what) {
        throw std::logic_error(std::string(calculator_.name) + ", " + std::string(m.name) + ": " +
                               what);
    };
    if (!b.compute) fail("no 计算 button");
    // A report button is required exactly when the method has a report.
    if (m.hasReport() != (b.report != nullptr))
        fail("a report button without a report, or the reverse");
    for (const Field& f : b.fields) {
        if (!declaresField(m, f.name)) fail("a field of no declared name " + std::string(f.name));
        if (f.widgets.empty() || !f.widgets.front()) fail("no widget for " + std::string(f.name));
        const Input* in = m.input(f.name);
        const bool choice = in && in->reading == Reading::Choice;
        for (QWidget* w : f.widgets) {
            const bool box = qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w);
            // A choice input needs every widget to be a button. Any other field needs exactly one
            // widget, which is a line edit or plain text edit; results fall under this second
            // rule.
            if (choice ? !qobject_cast<QAbstractButton*>(w) : !box || f.widgets.size() != 1)
                fail("a widget that cannot hold " + std::string(f.name));
        }
    }
    // Every input and result must have a field, which the later unchecked fieldOf dereferences
    // rely on.
    for (const Input& in : m.inputs)
        if (!fieldOf(b, in.name())) fail("no field for the input " + std::string(in.name()));
    for (const Result& r : m.results)
        if (!fieldOf(b, r.name())) fail("no field for the result " + std::string(r.name()));
}

void Bindings::add(const Method& method, Binding binding) {
    // A single method is a one-member group whose chooser always returns it, with no choose
    // callback.
    addChoice({{&method, std::move(binding)}}, [&method] { return &method; });
}

void Bindings::addChoice(std::vector<std::pair<const Method*, Binding>> methods, Chooser chosen,
                         std::function<void(const Method&)> choose) {
    auto group = std::make_unique<Group>();
    group->chosen = std::move(chosen);
    group->choose = std::move(choose);
    for (auto& [method, binding] : methods) {
        // A bad binding throws before the group is stored.
        check(*method, binding);
        group->methods.push_back({method, std::move(binding)});
    }
    // Each group sits behind a unique_ptr, so the &g captured by the lambdas below stays valid as
    // more groups are added.
    Group& g = *groups_.emplace_back(std::move(group));
    // Only the first method's 计算 and report buttons are connected: the methods of a group share
    // them.
    const Binding& first = g.methods.front().binding;
    connect(first.compute, &QAbstractButton::clicked, this, [this, &g] {
        g.used = ++useClock_;
        compute(g);
    });
    if (first.report) {
        connect(first.report, &QAbstractButton::clicked, this, [this, &g] { writeReport(g); });
        offerSheet(window_, *this, first.report);
    }
    offerPrintPreview(window_, *this);
    std::vector<const Method*> computed;
    for (const Bound& b : g.methods)
        computed.push_back(b.method);
    // The group's number is its 1-based position, since groups_ already holds it.
    offerCases(window_, *this, int(groups_.size()), first.compute, std::move(computed),
               [&g] { return g.chosen(); });
    // Enter in an input field computes its own group, once however many of the group's
    // methods read the field; in a field that several groups read, the group in use.
    for (const Bound& b : g.methods) {
        for (const Input& in : b.method->inputs) {
            auto* line = qobject_cast<QLineEdit*>(fieldOf(b.binding, in.name())->widgets.front());
            if (!line) continue;
            std::vector<Group*>& readers = enterGroups_[line];
            // Another method of the same group reads this field too; skipping it keeps Enter from
            // computing the group twice.
            if (std::find(readers.begin(), readers.end(), &g) != readers.end()) continue;
            readers.push_back(&g);
            // Signals are connected only once per line, for its first reader. Later groups join
            // the list that enter and the edit lambda consult.
            if (readers.size() > 1) continue;
            connect(line, &QLineEdit::returnPressed, this, [this, line] { enter(line); });
            connect(line, &QLineEdit::textEdited, this, [this, line] {
                const std::vector<Group*>& in = enterGroups_[line];
                // Typing into a field read by one group only marks that group in use. A shared
                // field changes no group's use.
                if (in.size() == 1) in.front()->used = ++useClock_;
            });
        }
        // The fields start from the declared texts.
        for (const Input& in : b.method->inputs)
            if (auto* line =
                    qobject_cast<QLineEdit*>(fieldOf(b.binding, in.name())->widgets.front()))
                line->setText(qsv(in.initial));
        // An input's own hint comes first, and a result's hint is used only when the input has
        // none.
        if (b.binding.hints)
            for (const Field& f : b.binding.fields) {
                const Input* in = b.method->input(f.name);
                const Result* r = b.method->result(f.name);
                const std::string_view hint = in && !in->quantity.hint.empty()
                                                  ? in->quantity.hint
                                                  : (r ? r->quantity.hint : std::string_view());
                if (!hint.empty())
                    for (QWidget* w : f.widgets)
                        b.binding.hints->add(w, qsv(hint));
            }
        connectDerived(*b.method, b.binding);
        connectEdits(*b.method, b.binding);
        // A sheet tells the computation of the inputs as they stand, or none.
        for (const Field& f : b.binding.fields) {
            if (!b.method->input(f.name)) continue;
            for (QWidget* w : f.widgets) {
                // Any change to an input voids the kept run and records that it was edited, unless
                // no run stands.
                const auto drop = [&g] {
                    if (!g.lastRun) return;
                    g.lastRun.reset();
                    g.noRun = Group::NoRun::Edited;
                };
                if (auto* line = qobject_cast<QLineEdit*>(w))
                    connect(line, &QLineEdit::textChanged, this, drop);
                else if (auto* box = qobject_cast<QPlainTextEdit*>(w))
                    connect(box, &QPlainTextEdit::textChanged, this, drop);
                else if (auto* button = qobject_cast<QAbstractButton*>(w))
                    connect(button, &QAbstractButton::toggled, this, drop);
            }
        }
    }
}

void Bindings::connectEdits(const Method& method, const Binding& binding) {
    // Only the inputs: a 计算 that shows its results changes nothing a project keeps.
    for (const Field& f : binding.fields) {
        // Fields that are results only are skipped.
        if (!method.input(f.name)) continue;
        for (QWidget* w : f.widgets) {
            if (auto* line = qobject_cast<QLineEdit*>(w))
                connect(line, &QLineEdit::textChanged, this, &Bindings::edited);
            else if (auto* box = qobject_cast<QPlainTextEdit*>(w))
                connect(box, &QPlainTextEdit::textChanged, this, &Bindings::edited);
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                connect(button, &QAbstractButton::toggled, this, &Bindings::edited);
        }
    }
}

project::WindowInputs Bindings::inputs() const {
    project::WindowInputs out;
    for (const auto& g : groups_) {
        // The mode is kept only for a group of several methods with one chosen. A later such group
        // overwrites an earlier group's mode.
        if (g->methods.size() > 1)
            if (const Method* m = g->chosen()) out.mode = std::string(m->name);
        for (const Bound& b : g->methods) {
            auto& texts = out.texts[std::string(b.method->name)];
            for (const Input& in : b.method->inputs)
                texts[std::string(in.name())] = textOf(*fieldOf(b.binding, in.name()));
        }
    }
    return out;
}

void Bindings::restore(const project::WindowInputs& inputs) {
    for (const auto& g : groups_) {
        for (const Bound& b : g->methods) {
            const auto texts = inputs.texts.find(std::string(b.method->name));
            if (texts == inputs.texts.end()) continue;
            for (const Input& in : b.method->inputs) {
                const auto text = texts->second.find(std::string(in.name()));
                if (text == texts->second.end()) continue;
                const Field& f = *fieldOf(b.binding, in.name());
                if (in.reading == Reading::Choice) {
                    // Option buttons exclude one another, and none may be left checked.
                    const std::size_t chosen = std::size_t(readLeading(text->second));
                    for (std::size_t k = 0; k < f.widgets.size(); ++k) {
                        auto* button = static_cast<QAbstractButton*>(f.widgets[k]);
                        const bool exclusive = button->autoExclusive();
                        // setChecked(false) on a checked auto-exclusive button has no effect, so
                        // exclusivity is turned off for the change and restored afterwards.
                        button->setAutoExclusive(false);
                        button->setChecked(k + 1 == chosen);
                        button->setAutoExclusive(exclusive);
                    }
                } else {
                    setText(f, QString::fromStdString(text->second));
                }
            }
        }
        // The mode is applied after the texts, through choose for the method of that name.
        if (g->choose && !inputs.mode.empty())
            for (const Bound& b : g->methods)
                if (b.method->name == inputs.mode) g->choose(*b.method);
    }
    // The results on screen belong to inputs that are gone: their boxes are emptied, and
    // what the hooks draw is marked, until the next 计算.
    cautions_.clear();
    for (const auto& g : groups_)
        for (const Bound& b : g->methods) {
            for (const Result& r : b.method->results) {
                // A result that is also an input keeps the text just restored.
                if (b.method->input(r.name())) continue;
                const Field& f = *fieldOf(b.binding, r.name());
                for (QWidget* w : f.widgets) {
                    clearCautions(w);
                    markStale(w, false);
                }
                setText(f, QString());
            }
            for (QWidget* w : b.binding.drawnIn)
                clearCautions(w);
            // Hooks are told their drawing is stale.
            if (b.binding.onStale) b.binding.onStale(true);
        }
}

void Bindings::connectDerived(const Method& method, const Binding& binding) {
    for (const Result& r : method.results) {
        // Only a derived result that is also an input and shown in a line edit is watched.
        if (r.derivedFrom.empty() || !method.input(r.name())) continue;
        auto* target = qobject_cast<QLineEdit*>(fieldOf(binding, r.name())->widgets.front());
        if (!target) continue;
        // Typing over a derived value makes it the engineer's own (计算 marks it after
        // writing it).
        connect(target, &QLineEdit::textChanged, this, [target] { clearDerivedMark(target); });
        for (std::string_view source : r.derivedFrom) {
            auto* from = qobject_cast<QLineEdit*>(fieldOf(binding, source)->widgets.front());
            if (!from) continue;
            // Editing a source clears the target only while it still holds the derived value. A
            // value the engineer typed over it stays.
            connect(from, &QLineEdit::textChanged, this, [target] {
                if (!isMarkedDerived(target)) return;
                clearDerivedMark(target);
                target->clear();
            });
        }
    }
}

std::vector<const Bindings::Bound*> Bindings::bound() const {
    std::vector<const Bound*> all;
    for (const auto& g : groups_)
        for (const Bound& b : g->methods)
            all.push_back(&b);
    return all;
}

void Bindings::compute(Group& g) {
    // Returns silently while a job runs, since that job will write the fields.
    if (job_) return; // one computation at a time: the one running has the fields
    const Bound* b = g.current();
    // No such formula: nothing answers this 计算.
    if (!b) return window_.showCommonError(QStringLiteral("没有这个计算公式"));
    WidgetScreen widgets(*b);
    // Without computing aside, the run happens here, on the UI thread, directly against the
    // widgets.
    if (!window_.ui().computesAside()) {
        RunRecorder recorder(*b->method, widgets);
        const RunOutcome out = run(*b->method, values_, recorder);
        return finish(g, *b, out, widgets, std::move(recorder).finish(out));
    }

    // Beside the window, on a copy of the working values and the texts as they are now: a
    // cancelled computation leaves the window exactly as it was.
    job_ = std::make_unique<Job>(values_, RecordedScreen(*b->method, widgets), g, *b);
    Job* job = job_.get();
    // The worker holds a raw pointer to the job. job_ owns the job until complete has joined the
    // thread.
    job->worker = std::thread([this, job] {
        RunRecorder recorder(*job->bound.method, job->screen);
        job->out = run(*job->bound.method, job->values, recorder, job);
        job->record = std::move(recorder).finish(job->out);
        // complete runs on the UI thread, with this as the context of the queued call.
        QMetaObject::invokeMethod(
            this, [this] { complete(); }, Qt::QueuedConnection);
    });
    // Most computations end at once; a long one shows how far it is and can be cancelled.
    job->number = ++jobsStarted_;
    // After showProgressAfter, the dialog appears only if this same job is still running; the
    // number check stops a later job's dialog from being opened by an older timer.
    QTimer::singleShot(showProgressAfter, this, [this, number = job->number] {
        if (job_ && job_->number == number) showProgress();
    });
}

void Bindings::showProgress() {
    job_->dialog =
        showAsideProgress(&window_, QStringLiteral("正在计算……"), QStringLiteral("计算"), *job_);
}

void Bindings::complete() {
    // The thread object must be joined before it is destroyed, or std::terminate is called. The
    // worker has finished its body by the time this call arrives.
    job_->worker.join();
    const std::unique_ptr<Job> job = std::move(job_);
    // Deletes the dialog if it was shown and still exists; deleting a null pointer does nothing.
    delete job->dialog.data();
    // A cancelled run drops its copy of the values and its record, so the window is left as it
    // was.
    if (job->out.end == RunOutcome::End::Cancelled) return;
    values_ = std::move(job->values);
    WidgetScreen widgets(job->bound);
    // Writes what the run read and showed onto the real widgets, now on the UI thread.
    job->screen.replay(widgets);
    finish(job->group, job->bound, job->out, widgets, std::move(job->record));
}

void Bindings::finish(Group& g, const Bound& b, const RunOutcome& out, const WidgetScreen& shown,
                      std::optional<RunRecord> record) {
    if (out.end == RunOutcome::End::Cancelled) return;
    // Set after the results were shown: showing them is no edit of the inputs.
    g.lastRun = std::move(record);
    // The record is named after the window's title.
    if (g.lastRun) g.lastRun->calculator = window_.windowTitle().toStdString();
    // Failed is reported only when no record was kept, because lastRunOf looks at lastRun first.
    g.noRun = Group::NoRun::Failed;
    computedLast_ = &g;
    // Collects the widgets this run answers for: the drawing widgets and every field that is a
    // result only.
    std::vector<QWidget*> results = b.binding.drawnIn;
    for (const Result& r : b.method->results)
        if (!b.method->input(r.name()))
            for (QWidget* w : fieldOf(b.binding, r.name())->widgets)
                results.push_back(w);
    for (QWidget* w : results)
        clearCautions(w);
    // Warnings are kept only for a run that ended Done.
    cautions_ = out.done() ? out.warnings : std::vector<std::string>{};
    // After a failure the results the run did not reach still show the computation before.
    const bool failed = out.end != RunOutcome::End::Done;
    for (const Result& r : b.method->results)
        if (!b.method->input(r.name()))
            for (QWidget* w : fieldOf(b.binding, r.name())->widgets)
                markStale(w, failed && !shown.showed(r.name()));
    if (b.binding.onStale) b.binding.onStale(failed);
    emit computed();
    switch (out.end) {
    case RunOutcome::End::Failed:
        return window_.showCommonError(qs(out.failure));
    case RunOutcome::End::Rejected:
        return window_.ui().message(&window_, qs(out.rejected.title), qs(out.rejected.text),
                                    messageIcon(out.rejected.icon), qs(out.rejected.detail));
    case RunOutcome::End::Cancelled:
        return;
    case RunOutcome::End::Done:
        // Output is kept for reports and passed to the hook only when the run is Done.
        g.outputs[b.method] = out.output;
        if (b.binding.onOutput) b.binding.onOutput(out.output);
        if (!cautions_.empty()) {
            QStringList texts;
            for (const std::string& c : cautions_)
                texts << qs(c);
            for (QWidget* w : results)
                markCautions(w, texts);
        }
        return;
    }
}

Bindings::LastRun Bindings::lastRunOf(const Group& g) const {
    if (g.lastRun) return {&*g.lastRun, {}};
    switch (g.noRun) {
    case Group::NoRun::NotComputed:
        return {nullptr, QStringLiteral("还没有计算。请先点击“计算”，再生成计算书。")};
    case Group::NoRun::Failed:
        return {nullptr, QStringLiteral("上次计算没有完成，没有可写入计算书的结果。\n"
                                        "请检查数据后重新计算。")};
    case Group::NoRun::Edited:
        return {nullptr, QStringLiteral("计算之后数据已有改动，计算书将与窗口不符。\n"
                                        "请重新计算后再生成计算书。")};
    }
    // Reached only for a value outside the listed enumerators.
    return {};
}

Bindings::LastRun Bindings::lastRun(const QAbstractButton* button) const {
    for (const auto& g : groups_) {
        const Binding& first = g->methods.front().binding;
        // Either the compute button or the report button leads to its group. Any other button
        // throws std::logic_error.
        if (first.compute == button || (first.report && first.report == button))
            return lastRunOf(*g);
    }
    throw std::logic_error("no group of the button " + button->objectName().toStdString());
}

Bindings::LastRun Bindings::lastComputed() const {
    // Before any 计算, this reports the first group, which then says nothing has been computed.
    // groups_ must not be empty.
    if (!computedLast_) return lastRunOf(*groups_.front());
    return lastRunOf(*computedLast_);
}

std::vector<const RunRecord*> Bindings::lastRuns() const {
    std::vector<const RunRecord*> out;
    for (const auto& g : groups_)
        if (g->lastRun) out.push_back(&*g->lastRun);
    return out;
}

void Bindings::offerSheetBeside(QAbstractButton* compute, QWidget* under) {
    offerSheet(window_, *this, compute, under);
}

std::vector<QAbstractButton*> Bindings::sheetAnchors() const {
    std::vector<QAbstractButton*> out;
    for (const auto& g : groups_) {
        const Binding& first = g->methods.front().binding;
        // Each group has one anchor: its report button when it has one, and its 计算 button
        // otherwise.
        out.push_back(first.report ? first.report : first.compute);
    }
    return out;
}

void Bindings::writeReport(Group& g) {
    const Bound* b = g.current();
    // Does nothing when no method is chosen.
    if (!b || job_) return; // a report waits for the computation running
    class Widgets : public report::Sources {
      public:
        Widgets(const Bound& b, const WorkingValues& values, const std::any& output)
            : b_(b), values_(values), output_(output) {}
        const WorkingValues& kept() const override { return values_; }
        // Report sources read the fields as they are now, not the texts from the last run.
        std::string fieldText(std::string_view name) const override {
            const Field* f = fieldOf(b_.binding, name);
            if (!f) throw std::logic_error("no field " + std::string(name));
            return textOf(*f);
        }
        const std::any& output() const override { return output_; }

      private:
        const Bound& b_;
        const WorkingValues& values_;
        const std::any& output_;
    } sources(*b, values_, g.outputs[b->method]);
    // The report text is composed through the given callable, from the chosen method and the
    // sources above.
    reportFile_.write(
        [&] { return b->method->compose(sources, calculator_.reports.separatorBlock); });
}

} // namespace qelvan
