#pragma once
// Computing a table of cases: every case runs exactly the 计算 of its method on a window
// of its own (a Session with the calculator's first working values), with the fields typed
// as the case's texts, so that a row gives the digits the window gives for those texts,
// and no row depends on another or on the order they run in; long tables run on every core.
// A method whose formula reads what an earlier 计算 kept (Method::carriesOver) runs its cases
// in order on one window from its first values, as they would be typed into it one by one.
// A Progress watching a table is told from the calling thread how many rows are done.
#include "cases/core/case_columns.h"
#include "common/core/method.h"
#include "common/core/progress.h"
#include "common/core/session.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qelvan::cases {

// One case as typed: its name and the texts of the method's inputs, in their order. A
// choice's text is its option's caption or number.
struct Case {
    std::string name;
    std::vector<std::string> texts;
    // What is wrong with the case before anything runs (a line of an input file that
    // could not be read as a case); such a case is not computed.
    std::string error = {};
    bool operator==(const Case&) const = default;
};

struct CaseOutcome {
    bool computed = false;            // the formula ran to its end
    std::vector<std::string> outputs; // by outputColumns(); empty where nothing was shown
    // Why it failed, in the engineer's words, or the cautions of a case that computed.
    std::string message;
};

// The number a choice's text stands for ("3" for 密实土, "0" for an empty text); nothing
// when the text is no option's caption and no number of one.
std::optional<std::string> choiceNumber(const Input& input, std::string_view text);
// The caption a choice's number stands for, else the text as it is.
std::string choiceCaption(const Input& input, std::string_view number);

// Runs cases one after the other on one thread.
class CaseRunner {
  public:
    // `sectionFolder`: where a section file named by a relative path is looked for (a
    // table file's folder); empty: the current folder, as the window looks.
    CaseRunner(const Calculator& calculator, const Method& method, std::string sectionFolder = {});
    // `progress` may stop a long computation (a depth search): the outcome is then nothing.
    // `carried`: the working values the case runs on and leaves (Method::carriesOver); none:
    // the calculator's first values.
    std::optional<CaseOutcome> run(const Case& c, Progress* progress = nullptr,
                                   WorkingValues* carried = nullptr);

  private:
    const Method& method_;
    std::string sectionFolder_;
    // One window for every case, its working values put back to the first ones before each
    // (as a new window has them) and every input typed anew.
    Session window_;
    const WorkingValues first_;
    std::vector<Column> outputs_;
};

struct RunOptions {
    Progress* progress = nullptr; // told how many rows are done, and may stop them all
    unsigned threads = 0;         // 0: one per core
    std::string sectionFolder = {};
    // Called on the computing thread as each case ends, before its outcome is stored: a
    // long table's rows can be written there, on every core, and their texts let go.
    std::function<void(std::size_t index, CaseOutcome& outcome)> eachCase = {};
};
// Every case; nothing when the progress stopped it.
std::optional<std::vector<CaseOutcome>> runCases(const Calculator& calculator, const Method& method,
                                                 const std::vector<Case>& cases,
                                                 const RunOptions& options = {});

// The method `id` names (Method::id), and its calculator; nothing when none has that name.
struct Named {
    const Calculator* calculator = nullptr;
    const Method* method = nullptr;
};
Named methodNamed(const std::vector<const Calculator*>& calculators, std::string_view id);

} // namespace qelvan::cases
