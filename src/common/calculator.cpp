/*
 * Turns declared groups into connected widgets. Each input carries a reader closure built from its
 * field and rule. 计算, or Enter in one of a group's input fields, reads the inputs in order into a
 * Calculation, runs the formula inside the window's compute call, and writes each kept or shown
 * value into every result field of that name. The report button composes the group's layout after
 * the separator block through the report file. Groups sit behind unique_ptr, so the references the
 * connected lambdas capture stay valid while more groups are added.
 */
#include "common/calculator.h"

#include "common/core/failure.h"
#include "common/core/number_format.h"
#include "common/core/number_read.h"
#include "common/field.h"
#include "common/input_mark.h"
#include "common/interaction.h"
#include "common/window.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace qelvan {

namespace {

// The leading-number rule; a field read only in part is marked with what was read.
report::Value leadingValue(QLineEdit* field, bool single) {
    // The value is narrowed to single before the mark is made, so a partial read is marked with
    // the float the formula will actually get.
    const LeadingRead r = readLeadingPart(fieldText(field));
    report::Value v;
    if (single)
        v = toSingle(r.value);
    else
        v = r.value;
    // Only a text read in part is marked; a whole reading leaves the field as it is.
    if (!r.whole)
        markPartialRead(field,
                        qs(single ? formatSingle(std::get<float>(v)) : formatDouble(r.value)));
    return v;
}

// Each closure captures only the field pointer, so the text is read afresh at every 计算 rather than
// when the group is bound.
std::function<report::Value()> reader(QLineEdit* field, Reading rule) {
    switch (rule) {
    case Reading::Leading:
        return [field] { return leadingValue(field, false); };
    case Reading::LeadingSingle:
        return [field] { return leadingValue(field, true); };
    case Reading::Whole:
        return [field] { return report::Value(readWhole(field)); };
    case Reading::WholeSingle:
        return [field] { return report::Value(toSingle(readWhole(field))); };
    case Reading::Captured:
        return [field] { return report::Value(fieldText(field)); };
    }
    // Reached only by a value outside the enumeration; it yields an empty function.
    return {};
}

// A kept value as its result field shows it.
QString shownText(const report::Value& v, int decimals) {
    // A negative `decimals` (the Result default, -1) means the ordinary conversion; any other
    // count gives fixed decimals.
    if (const auto* s = std::get_if<std::string>(&v)) return qs(*s);
    if (const auto* d = std::get_if<double>(&v))
        return qs(decimals < 0 ? formatDouble(*d) : formatFixed(*d, decimals));
    if (const auto* f = std::get_if<float>(&v))
        return qs(decimals < 0 ? formatSingle(*f) : formatFixed(*f, decimals));
    // A value holding none of these three kinds shows as an empty text.
    return {};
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
    return MessageIcon::None;
}

// A widget that is neither a line edit nor a plain text box is left unchanged.
void setShown(QWidget* field, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(field))
        line->setText(text);
    else if (auto* box = qobject_cast<QPlainTextEdit*>(field))
        box->setPlainText(text);
}

} // namespace

// Same reader as inputLocal; only the kept flag differs. The field is passed on, so Enter in it
// computes the group.
Input inputKept(std::string name, QLineEdit* field, Reading rule) {
    return Input{std::move(name), reader(field, rule), true, field};
}

Input inputLocal(std::string name, QLineEdit* field, Reading rule) {
    return Input{std::move(name), reader(field, rule), false, field};
}

// With three options and the second checked this reads 2.0; with none checked, 0.0. No field is
// given, so no Enter connection is made for a choice.
Input inputChoice(std::string name, std::vector<const QAbstractButton*> options) {
    return Input{std::move(name),
                 [options] {
                     for (std::size_t k = 0; k < options.size(); ++k)
                         if (options[k]->isChecked()) return report::Value(double(k + 1));
                     return report::Value(0.0);
                 },
                 false};
}

// The text is taken when the report is written, not at the last 计算.
report::Source textNow(const QLineEdit* field) {
    return [field] { return report::Value(fieldText(field)); };
}

Calculator::Calculator(Window& window, WorkingValues values, Reports reports)
    : window_(window), values_(std::move(values)),
      reportFile_(window.ui(), &window, reports.filter, reports.discipline),
      separatorBlock_(std::move(reports.separatorBlock)) {}

Calculator::~Calculator() = default;

void Calculator::add(Group group) {
    // The window is the context of every connection, so they end with it.
    const Group& g = *groups_.emplace_back(std::make_unique<Group>(std::move(group)));
    QObject::connect(g.compute, &QAbstractButton::clicked, &window_, [this, &g] { compute(g); });
    // Enter in an input field computes its own group.
    for (const Input& in : g.inputs)
        if (in.field)
            QObject::connect(in.field, &QLineEdit::returnPressed, &window_,
                             [this, &g] { compute(g); });
    if (g.report)
        QObject::connect(g.report, &QAbstractButton::clicked, &window_,
                         [this, &g] { writeReport(g); });
}

// The Shown callback searches every result, so two result fields of the same name both show the
// value.
void Calculator::compute(const Group& g) {
    Calculation run(values_, [&g](std::string_view name, const report::Value& value) {
        for (const Result& r : g.results)
            if (r.name == name) setShown(r.field, shownText(value, r.decimals));
    });
    window_.compute([&] {
        try {
            // A kept input is stored in the working values as soon as it is read, so a later input
            // that throws leaves the earlier ones already stored. InputRejected gets the formula's
            // own message box here; any other exception is left to window_.compute.
            for (const Input& in : g.inputs)
                run.input(in.name, in.read(), in.kept);
            g.formula(run);
        } catch (const InputRejected& r) {
            window_.ui().message(&window_, qs(r.title), qs(r.text), messageIcon(r.icon));
        }
    });
}

void Calculator::writeReport(const Group& g) {
    writeReport(g.layout);
}

// Composition is deferred in a closure, so it runs only when the report file calls it.
void Calculator::writeReport(const report::Layout& layout) {
    reportFile_.write([&] { return report::compose(layout, separatorBlock_); });
}

} // namespace qelvan
