#include "common/core/method_run.h"

#include "common/core/failure.h"
#include "common/core/number_format.h"
#include "common/core/trimmed.h"

#include <cmath>
#include <stdexcept>

namespace qelvan {

std::string displayText(const Value& v, int decimals) {
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    if (const auto* d = std::get_if<double>(&v))
        return decimals < 0 ? formatDouble(*d) : formatFixed(*d, decimals);
    if (const auto* f = std::get_if<float>(&v))
        return decimals < 0 ? formatSingle(*f) : formatFixed(*f, decimals);
    return {};
}

namespace {

// A quantity as the error box names it: its caption, and its label unless the caption ends
// with it already ("糙率 n", "流量系数m").
std::string named(const Quantity& q) {
    const std::string_view label = q.shownLabel();
    if (q.caption.empty()) return std::string(label);
    if (q.caption.ends_with(label)) return std::string(q.caption);
    return std::string(q.caption) + " " + std::string(label);
}

const Quantity* quantityOf(const Method& m, std::string_view name) {
    if (const Input* in = m.input(name)) return &in->quantity;
    if (const Result* r = m.result(name)) return &r->quantity;
    for (const Quantity& q : m.intermediates)
        if (q.name == name) return &q;
    return nullptr;
}

// What failed, in the engineer's words: the value whose text failed and the text, or the
// step's failure; after arithmetic that left the real numbers, the inputs of this run that
// stood at 0 (or below it where a root failed), the usual cause.
std::string detail(const Method& m, const CalcFailure& f, const Calculation& c,
                   const std::vector<const Input*>& read) {
    if (!f.value.empty()) {
        const Quantity* q = quantityOf(m, f.value);
        const std::string who = q ? named(*q) : f.value;
        if (trimmed(f.text).empty()) return who + "：未填写";
        return who + " = “" + f.text + "”：" + f.what();
    }
    const std::string why = f.what();
    // also at the end of a step's failure ("第 3 步（…）：出现除以零或数值溢出")
    const bool undefined = why.ends_with(notFinite(std::nan("")));
    if (!undefined && !why.ends_with(notFinite(HUGE_VAL))) return why;
    std::string suspects;
    for (const Input* in : read) {
        if (in->reading == Reading::Choice) continue;
        double x = 0;
        try {
            x = c.number(in->name());
        } catch (const CalcFailure&) {
            continue;
        }
        if (x == 0 || (undefined && x < 0))
            suspects +=
                (suspects.empty() ? "" : "、") + named(in->quantity) + " = " + formatDouble(x);
    }
    return suspects.empty() ? why : why + "\n请检查：" + suspects;
}

// The results that stand below zero where the method says what that means.
void cautionBelowZero(const Method& m, Calculation& c) {
    for (const Result& r : m.results) {
        if (r.belowZero.empty()) continue;
        double x = 0;
        try {
            x = c.number(r.name()); // a number, or a text as the window shows it ("-0.29")
        } catch (const CalcFailure&) {
            continue;
        }
        if (!(x < 0)) continue;
        c.warn(named(r.quantity) + " = " + displayText(c.value(r.name()), r.decimals) +
               std::string(r.quantity.unit.empty() ? "" : " ") + std::string(r.quantity.unit) +
               "，小于零：" + std::string(r.belowZero));
    }
}

} // namespace

RunOutcome run(const Method& method, WorkingValues& kept, Screen& screen, Progress* progress) {
    RunOutcome out;
    // Kept values are shown where a result of that name is bound; a shown text must be a
    // declared result.
    Calculation c(kept, [&](std::string_view name, const Value& value) {
        out.kept[std::string(name)] = value;
        if (const Result* r = method.result(name))
            return screen.show(*r, displayText(value, r->decimals));
        if (!kept.declares(name))
            throw std::logic_error(std::string(method.name) + " shows an undeclared result " +
                                   std::string(name));
    });
    c.watch(progress);
    std::vector<const Input*> read;
    try {
        for (const Input& in : method.inputs) {
            const std::string text = screen.text(in);
            FieldReading r;
            try {
                r = readField(in.reading, text);
            } catch (const CalcFailure& f) {
                throw CalcFailure(f.what(), std::string(in.name()), text);
            }
            if (r.partly) screen.readInPart(in, *r.partly);
            c.input(in.name(), r.value, in.keeping == Keeping::Kept);
            read.push_back(&in);
        }
        method.formula(c);
        cautionBelowZero(method, c);
        out.output = std::move(c.output());
        out.warnings = std::move(c.warnings());
    } catch (const CalcFailure& f) {
        out.end = RunOutcome::End::Failed;
        out.failure = detail(method, f, c, read);
    } catch (const InputRejected& r) {
        out.end = RunOutcome::End::Rejected;
        out.rejected = r;
    } catch (const Cancelled&) {
        out.end = RunOutcome::End::Cancelled;
    }
    return out;
}

RecordedScreen::RecordedScreen(const Method& method, Screen& screen) {
    for (const Input& in : method.inputs)
        texts_[std::string(in.name())] = screen.text(in);
}

std::string RecordedScreen::text(const Input& input) {
    return texts_.at(std::string(input.name()));
}

void RecordedScreen::readInPart(const Input& input, const std::string& read) {
    events_.push_back({&input, nullptr, read});
}

void RecordedScreen::show(const Result& result, const std::string& text) {
    events_.push_back({nullptr, &result, text});
}

void RecordedScreen::replay(Screen& screen) const {
    for (const Event& e : events_) {
        if (e.partlyRead)
            screen.readInPart(*e.partlyRead, e.text);
        else
            screen.show(*e.shown, e.text);
    }
}

} // namespace qelvan
