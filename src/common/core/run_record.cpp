/*
 * Records one run as it passes through. RunRecorder stands between the computation and the
 * window's screen: it notes each text handed out, each number read in part and each result shown
 * into a RunRecord, then passes the call on. finish moves the record out only for a run that
 * reached its end, adding intermediates, cautions and output. RunRecord's lookups then answer from
 * those maps alone.
 */
#include "common/core/run_record.h"

#include "common/core/trimmed.h"

#include <charconv>

namespace qelvan {

std::optional<std::string> RunRecord::shownText(std::string_view result) const {
    const auto it = shown.find(result);
    if (it == shown.end()) return std::nullopt;
    return it->second;
}

bool RunRecord::derived(std::string_view input) const {
    const Result* r = method->result(input);
    // Counts only a name that is both a result with sources and an input, and that this run
    // showed; a name that is only a result never counts.
    return r && !r->derivedFrom.empty() && method->input(input) && shown.count(input) > 0;
}

std::string RunRecord::valueRead(const Input& input) const {
    // A derived value wins over a partial reading and over the typed text, because the computation
    // wrote it back into the field.
    if (derived(input.name())) return shown.find(input.name())->second;
    if (const auto it = partlyRead.find(input.name()); it != partlyRead.end()) return it->second;
    const auto it = typed.find(input.name());
    const std::string text = it == typed.end() ? std::string() : trimmed(it->second);
    if (input.reading != Reading::Choice) return text;
    std::size_t chosen = 0;
    // A failed parse leaves chosen at 0, so non-numeric or out-of-range text falls back to itself;
    // with three options, "2" gives options[1].
    std::from_chars(text.data(), text.data() + text.size(), chosen);
    if (chosen >= 1 && chosen <= input.options.size())
        return std::string(input.options[chosen - 1]);
    return text;
}

std::string RunRecorder::text(const Input& input) {
    std::string t = screen_.text(input);
    // Stored untrimmed, as the screen returned it; valueRead does the trimming.
    record_.typed[std::string(input.name())] = t;
    return t;
}

void RunRecorder::readInPart(const Input& input, const std::string& read) {
    record_.partlyRead[std::string(input.name())] = read;
    screen_.readInPart(input, read);
}

void RunRecorder::show(const Result& result, const std::string& text) {
    record_.shown[std::string(result.name())] = text;
    screen_.show(result, text);
}

std::optional<RunRecord> RunRecorder::finish(const RunOutcome& outcome) && {
    if (!outcome.done()) return std::nullopt;
    for (const Quantity& q : record_.method->intermediates) {
        // The shown text is preferred; otherwise the kept value goes through displayText. An
        // intermediate that is neither shown nor kept stays absent.
        if (const auto shown = record_.shown.find(q.name); shown != record_.shown.end())
            record_.intermediates[std::string(q.name)] = shown->second;
        else if (const auto kept = outcome.kept.find(q.name); kept != outcome.kept.end())
            record_.intermediates[std::string(q.name)] = displayText(kept->second, -1);
    }
    record_.cautions = outcome.warnings;
    record_.output = outcome.output;
    return std::move(record_);
}

} // namespace qelvan
