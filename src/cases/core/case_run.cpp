/*
 * Computes cases by typing each case's texts into a Session, running the method's computation
 * there and reading back what that window shows. CaseRunner holds one Session and the calculator's
 * working values as they were at construction, resets the window to them, or to carried-over
 * values, before each case, and maps the last run's record onto outputColumns. runCases hands case
 * indices to worker threads from an atomic counter, each thread with its own CaseRunner, stores
 * each outcome at its case's index, and can be stopped through a Progress polled from the calling
 * thread.
 */
#include "cases/core/case_run.h"

#include "common/core/trimmed.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace qelvan::cases {

namespace {

std::string joined(const std::vector<std::string>& parts, std::string_view between) {
    std::string out;
    for (const std::string& p : parts)
        out += (out.empty() ? "" : std::string(between)) + p;
    return out;
}

// A case's message: the failure text, a rejection's text with its detail on a second line, the
// warnings after 注意： joined by ；, or nothing for a clean or cancelled run.
std::string messageOf(const RunOutcome& out) {
    switch (out.end) {
    case RunOutcome::End::Failed:
        return out.failure;
    case RunOutcome::End::Rejected:
        return out.rejected.detail.empty() ? out.rejected.text
                                           : out.rejected.text + "\n" + out.rejected.detail;
    case RunOutcome::End::Done:
        return out.warnings.empty() ? std::string() : "注意：" + joined(out.warnings, "；");
    case RunOutcome::End::Cancelled:
        break;
    }
    return {};
}

} // namespace

// Captions are tried before numbers, and numbers run from 0 to the option count: with options
// 松软土、中等土、密实土, " 密实土" gives "3", "2" gives "2", while "4" and "3.0" give nothing.
std::optional<std::string> choiceNumber(const Input& input, std::string_view text) {
    const std::string t = trimmed(text);
    if (t.empty()) return "0";
    for (std::size_t k = 0; k < input.options.size(); ++k)
        if (t == input.options[k]) return std::to_string(k + 1);
    for (std::size_t k = 0; k <= input.options.size(); ++k)
        if (t == std::to_string(k)) return t;
    return std::nullopt;
}

// For the same options "3" gives 密实土 and "0" an empty text; any other text, "4" included, comes
// back as given, untrimmed.
std::string choiceCaption(const Input& input, std::string_view number) {
    const std::string t = trimmed(number);
    for (std::size_t k = 0; k < input.options.size(); ++k)
        if (t == std::to_string(k + 1)) return std::string(input.options[k]);
    return t == "0" ? std::string() : std::string(number);
}

CaseRunner::CaseRunner(const Calculator& calculator, const Method& method,
                       std::string sectionFolder)
    : method_(method), sectionFolder_(std::move(sectionFolder)), window_(calculator),
      first_(calculator.workingValues()), outputs_(outputColumns(method)) {}

std::optional<CaseOutcome> CaseRunner::run(const Case& c, Progress* progress,
                                           WorkingValues* carried) {
    CaseOutcome out;
    // Sized to the output columns first, so a failed or rejected case still yields a full-width
    // row of empty cells.
    out.outputs.resize(outputs_.size());
    if (!c.error.empty()) {
        out.message = c.error;
        return out;
    }
    Session& window = window_;
    // Each case starts from the first values, or from what the previous case left, so it does not
    // see the previous case's typing otherwise.
    window.values().assign(carried ? *carried : first_);
    for (std::size_t k = 0; k < method_.inputs.size(); ++k) {
        const Input& in = method_.inputs[k];
        const std::string text = k < c.texts.size() ? c.texts[k] : std::string();
        // For an input whose names is not Names::Nothing, a relative file name is looked for under
        // sectionFolder_; a text starting with '/' or an empty folder leaves it as typed.
        if (in.names != Names::Nothing && !sectionFolder_.empty() && !text.empty() &&
            text.front() != '/') {
            window.type(method_, in.name(), sectionFolder_ + "/" + text);
            continue;
        }
        if (in.reading != Reading::Choice) {
            window.type(method_, in.name(), text);
            continue;
        }
        const std::optional<std::string> number = choiceNumber(in, text);
        // An unreadable choice ends the case before compute, naming the input by caption, or by
        // name when it has none, and listing its options.
        if (!number) {
            out.message =
                std::string(in.quantity.caption.empty() ? in.name() : in.quantity.caption) +
                " = “" + text + "”：应为 " + choiceNote(in) + " 之一";
            return out;
        }
        window.type(method_, in.name(), *number);
    }
    const RunOutcome run = window.compute(method_, progress);
    // Cancellation gives no outcome at all, which runCases reads as a stop, unlike a failed case.
    if (run.end == RunOutcome::End::Cancelled) return std::nullopt;
    // The values pass on after any ending but cancellation, so a failed case still sets up the
    // next one.
    if (carried) *carried = window.values();
    out.computed = run.done();
    out.message = messageOf(run);
    if (!out.computed) return out;
    // What a new window shows after this 计算: the results it showed, an input's own text
    // where a result shares its field and was not shown, nothing else.
    const RunRecord* record = window.lastRun(method_);
    // A result takes the text the run showed, else, when it shares an input's field, that field's
    // text; an intermediate value comes from the record's map; anything else stays empty.
    for (std::size_t k = 0; k < outputs_.size(); ++k) {
        const Column& col = outputs_[k];
        const std::string_view name = col.quantity->name;
        if (col.kind == Column::Kind::Result) {
            if (const auto shown = record ? record->shownText(name) : std::nullopt)
                out.outputs[k] = *shown;
            else if (col.sharesInput)
                out.outputs[k] = window.field(method_, name);
        } else if (record) {
            const auto it = record->intermediates.find(name);
            if (it != record->intermediates.end()) out.outputs[k] = it->second;
        }
    }
    return out;
}

std::optional<std::vector<CaseOutcome>> runCases(const Calculator& calculator, const Method& method,
                                                 const std::vector<Case>& cases,
                                                 const RunOptions& options) {
    Progress* const progress = options.progress;
    unsigned threads = options.threads;
    std::vector<CaseOutcome> outcomes(cases.size());
    if (cases.empty()) return outcomes;
    // For example 0 threads on 8 cores with 3 cases gives min(8, 3) = 3; a carriesOver method
    // always gets 1.
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    if (method.carriesOver) threads = 1; // each case on what the one above left
    threads = unsigned(std::min<std::size_t>(threads, cases.size()));

    std::atomic<std::size_t> next = 0, done = 0;
    std::atomic<bool> stop = false;
    std::mutex m;
    std::condition_variable finished;
    // Lets each runner's computation see the shared stop flag, so stopping the table also cancels
    // a long search in progress.
    struct Stop : Progress {
        explicit Stop(std::atomic<bool>& stop) : stop(stop) {}
        bool carryOn(double) override { return !stop; }
        std::atomic<bool>& stop;
    };
    const auto work = [&] {
        CaseRunner runner(calculator, method, options.sectionFolder);
        std::optional<WorkingValues> carried;
        if (method.carriesOver) carried = calculator.workingValues();
        Stop watch(stop);
        // Each thread claims the next unclaimed index, so each case runs once and outcomes[k] is
        // written by one thread only, with no lock.
        for (std::size_t k; !stop && (k = next++) < cases.size();) {
            std::optional<CaseOutcome> out =
                runner.run(cases[k], progress ? &watch : nullptr, carried ? &*carried : nullptr);
            if (!out) break;
            if (options.eachCase) options.eachCase(k, *out);
            outcomes[k] = std::move(*out);
            // The thread finishing the last case wakes the watcher under the mutex, so it need not
            // wait out its 50 ms.
            if (++done == cases.size()) {
                const std::lock_guard lock(m);
                finished.notify_all();
            }
        }
    };
    std::vector<std::thread> workers;
    // threads − 1 workers start here; the caller is the last worker, or, with a progress, one more
    // worker starts and the caller polls.
    for (unsigned t = 1; t < threads; ++t)
        workers.emplace_back(work);
    if (!progress) {
        work();
    } else {
        // The calling thread watches: a Progress is told from one thread only.
        workers.emplace_back(work);
        std::unique_lock lock(m);
        while (!stop) {
            if (!progress->carryOn(double(done) / double(cases.size()))) stop = true;
            if (done == cases.size()) break;
            finished.wait_for(lock, std::chrono::milliseconds(50));
        }
    }
    for (std::thread& t : workers)
        t.join();
    // A stopped table returns nothing and drops the outcomes already stored, though eachCase may
    // have seen them.
    if (stop) return std::nullopt;
    return outcomes;
}

// The first method with that id, searching calculators in order; both pointers are null when none
// matches.
Named methodNamed(const std::vector<const Calculator*>& calculators, std::string_view id) {
    for (const Calculator* c : calculators)
        for (const Method* m : c->methods)
            if (m->id == id) return {c, m};
    return {};
}

} // namespace qelvan::cases
