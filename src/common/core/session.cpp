/*
 * Drives a calculator without a window. Each of its methods gets a Fields entry, keyed by the
 * method's address and seeded with the inputs' initial texts, holding each field's text and its
 * partly/derived marks. type edits a text and drops the marks it invalidates; compute runs the
 * method through a local Screen that reads and writes those same Fields; field, readInPart and
 * derived read them back. SessionSources lets report composition read the session through
 * report::Sources.
 */
#include "common/core/session.h"

#include <stdexcept>

namespace qelvan {

namespace {

std::string unknownField(const Method& m, std::string_view name) {
    return std::string(m.name) + " has no field " + std::string(name);
}

} // namespace

bool declaresField(const Method& method, std::string_view name) {
    return method.input(name) || method.result(name);
}

Session::Session(const Calculator& calculator)
    : calculator_(calculator), values_(calculator.workingValues()) {
    // Only methods listed here get fields; fieldsOf throws for any other, even an equal copy,
    // since lookup is by address.
    for (const Method* m : calculator_.methods) {
        Fields& f = fields_[m];
        for (const Input& in : m->inputs)
            f.text[std::string(in.name())] = std::string(in.initial);
    }
}

Session::Fields& Session::fieldsOf(const Method& method) {
    const auto it = fields_.find(&method);
    if (it == fields_.end())
        throw std::logic_error(std::string(method.name) + " is not a method of " +
                               std::string(calculator_.name));
    return it->second;
}

const Session::Fields& Session::fieldsOf(const Method& method) const {
    // Shares the non-const lookup so both throw the same error; that lookup only finds, it changes
    // nothing.
    return const_cast<Session*>(this)->fieldsOf(method);
}

void Session::type(const Method& method, std::string_view name, std::string text) {
    if (!declaresField(method, name)) throw std::logic_error(unknownField(method, name));
    Fields& f = fieldsOf(method);
    std::string& now = f.text[std::string(name)];
    // Retyping the same text returns here and keeps the partly and derived marks.
    if (now == text) return;
    now = std::move(text);
    f.partly.erase(std::string(name));
    // If A is derived from Bd, typing Bd clears A's text and mark in the loop below; typing over A
    // itself drops its mark here, so a later Bd edit leaves A's text alone.
    f.derived.erase(std::string(name)); // typed over: the engineer's own value
    // A derived text goes stale with what it was derived from.
    for (const Result& r : method.results)
        for (std::string_view source : r.derivedFrom)
            if (source == name && f.derived.erase(std::string(r.name())))
                f.text[std::string(r.name())].clear();
}

void Session::typeExample(const Method& method) {
    for (const Input& in : method.inputs)
        type(method, in.name(), std::string(in.example));
}

RunOutcome Session::compute(const Method& method, Progress* progress) {
    Fields& f = fieldsOf(method);
    // Cleared before the run, so a run that stops early lists only what it showed.
    f.shownLast.clear();
    class Fields_ : public Screen {
      public:
        Fields_(const Method& m, Fields& f) : m_(m), f_(f) {}
        // operator[] yields an empty text for a name never set.
        std::string text(const Input& in) override { return f_.text[std::string(in.name())]; }
        void readInPart(const Input& in, const std::string&) override {
            // Only the mark is kept, not the number read; it stays until type changes that input's
            // text.
            f_.partly.insert(std::string(in.name()));
        }
        void show(const Result& r, const std::string& text) override {
            const std::string name(r.name());
            f_.text[name] = text;
            f_.shownLast.push_back(name);
            // A shown result marks its field derived only when it has sources and the method has
            // an input of the same name.
            if (!r.derivedFrom.empty() && m_.input(name)) f_.derived.insert(name);
        }

      private:
        const Method& m_;
        Fields& f_;
    } screen(method, f);
    RunOutcome out = run(method, values_, screen, progress);
    // A run that did not reach its end leaves the previous output in place.
    if (out.done()) f.output = out.output;
    return out;
}

std::string Session::field(const Method& method, std::string_view name) const {
    if (!declaresField(method, name)) throw std::logic_error(unknownField(method, name));
    const Fields& f = fieldsOf(method);
    const auto it = f.text.find(name);
    // A declared name with no text yet reads as empty.
    return it == f.text.end() ? std::string() : it->second;
}

bool Session::readInPart(const Method& method, std::string_view input) const {
    return fieldsOf(method).partly.count(input) > 0;
}

bool Session::derived(const Method& method, std::string_view result) const {
    return fieldsOf(method).derived.count(result) > 0;
}

namespace {

class SessionSources : public report::Sources {
  public:
    // Holds references only, so it must not outlive the session or the method.
    SessionSources(const Session& s, const Method& m) : s_(s), m_(m) {}
    const WorkingValues& kept() const override { return s_.values(); }
    std::string fieldText(std::string_view name) const override { return s_.field(m_, name); }
    const std::any& output() const override { return s_.output(m_); }

  private:
    const Session& s_;
    const Method& m_;
};

} // namespace

std::unique_ptr<report::Sources> Session::sources(const Method& method) const {
    return std::make_unique<SessionSources>(*this, method);
}

report::Report Session::report(const Method& method) const {
    // Composed from whatever the fields and working values hold now, not from a snapshot of the
    // last run.
    return method.compose(*sources(method), calculator_.reports.separatorBlock);
}

std::string Session::reportBytes(const Method& method, bool withSeparator) const {
    return report::encode(report(method), withSeparator);
}

} // namespace qelvan
