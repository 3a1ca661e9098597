/*
 * Holds one run's inputs. Kept inputs go straight into the shared WorkingValues, the others into a
 * run-local map that value() searches first. Each result passes a finiteness check before it is
 * stored and relayed to the Shown callback.
 */
#include "common/core/calculation.h"

#include "common/core/failure.h"
#include "common/core/number_read.h"

#include <cmath>
#include <stdexcept>

namespace qelvan {

Calculation::Calculation(WorkingValues& kept, Shown shown)
    : kept_(kept), shown_(std::move(shown)) {}

// A local input shadows a working value of the same name for this run only. A kept input is not
// passed to the Shown callback.
void Calculation::input(std::string_view name, Value v, bool keep) {
    if (keep)
        kept_.set(name, std::move(v));
    else
        inputs_[std::string(name)] = std::move(v);
}

const Value& Calculation::value(std::string_view name) const {
    const auto it = inputs_.find(name);
    if (it != inputs_.end()) return it->second;
    return kept_[name];
}

double Calculation::number(std::string_view name) const {
    const Value& v = value(name);
    // Field readings and kept results are finite; a value that is not would slip past every
    // comparison a formula makes of its inputs (a NaN is neither below 0 nor above 5).
    if (const auto* d = std::get_if<double>(&v)) return checked(*d);
    if (const auto* f = std::get_if<float>(&v)) return checked(*f);
    // A text goes through the whole-text rule; its failure is thrown again naming the value and
    // its text.
    if (const auto* s = std::get_if<std::string>(&v)) {
        try {
            return readWhole(*s);
        } catch (const CalcFailure& f) {
            throw CalcFailure(f.what(), std::string(name), *s);
        }
    }
    // Any other kind of value means nothing has been stored yet, and the failure names the value.
    throw CalcFailure("尚无数值", std::string(name), {});
}

float Calculation::single(std::string_view name) const {
    return toSingle(number(name));
}

// Returns x unchanged once it has passed the check.
double Calculation::keep(std::string_view name, double x) {
    keepValue(name, checked(x));
    return x;
}

float Calculation::keep(std::string_view name, float x) {
    if (!std::isfinite(x)) throw CalcFailure(notFinite(x));
    keepValue(name, x);
    return x;
}

// Returns the string now held in the working values, not the moved-from argument.
const std::string& Calculation::keep(std::string_view name, std::string text) {
    keepValue(name, std::move(text));
    return std::get<std::string>(kept_[name]);
}

void Calculation::keepValue(std::string_view name, Value v) {
    if (const auto* d = std::get_if<double>(&v)) checked(*d);
    if (const auto* f = std::get_if<float>(&v); f && !std::isfinite(*f))
        throw CalcFailure(notFinite(*f));
    kept_.set(name, std::move(v));
    // The callback receives the stored value as the working values hold it.
    if (shown_) shown_(name, kept_[name]);
}

void Calculation::show(std::string_view name, std::string text) {
    if (kept_.declares(name)) throw std::logic_error("shown without keeping: " + std::string(name));
    if (shown_) shown_(name, Value(std::move(text)));
}

} // namespace qelvan
