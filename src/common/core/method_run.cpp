#include "common/core/method_run.h"

#include "common/core/failure.h"
#include "common/core/number_format.h"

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

RunOutcome run(const Method& method, WorkingValues& kept, Screen& screen, Progress* progress) {
    // Kept values are shown where a result of that name is bound; a shown text must be a
    // declared result.
    Calculation c(kept, [&](std::string_view name, const Value& value) {
        if (const Result* r = method.result(name))
            return screen.show(*r, displayText(value, r->decimals));
        if (!kept.declares(name))
            throw std::logic_error(std::string(method.name) + " shows an undeclared result " +
                                   std::string(name));
    });
    c.watch(progress);
    RunOutcome out;
    try {
        for (const Input& in : method.inputs) {
            const FieldReading r = readField(in.reading, screen.text(in));
            if (r.partly) screen.readInPart(in, *r.partly);
            c.input(in.name(), r.value, in.keeping == Keeping::Kept);
        }
        method.formula(c);
        out.output = std::move(c.output());
    } catch (const CalcFailure& f) {
        out.end = RunOutcome::End::Failed;
        out.failure = f.what();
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
