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

} // namespace qelvan
