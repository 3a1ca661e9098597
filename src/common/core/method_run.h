#pragma once
// One 计算 of a declared method, as a window runs it and as everything without a window
// (tests, fuzz targets, the batch command) runs it the same way: the inputs read from the
// fields' texts by their rules, in order, the formula run on the working values, the
// results shown. Failures are step-exact: a failing reading or step keeps and shows
// nothing of itself, and what earlier readings and steps kept or showed stays.
#include "common/core/calculation.h"
#include "common/core/method.h"

#include <any>
#include <map>
#include <string>
#include <vector>

namespace qelvan {

// The fields a method runs on.
class Screen {
  public:
    virtual ~Screen() = default;
    // The text of the field bound to `input` now; a choice gives its chosen option's number
    // ("0" for none).
    virtual std::string text(const Input& input) = 0;
    // The leading-number rule read only part of the input's text; `read` is the number read.
    virtual void readInPart(const Input& input, const std::string& read) = 0;
    // Shows `text` in the field bound to `result`.
    virtual void show(const Result& result, const std::string& text) = 0;
};

struct RunOutcome {
    enum class End {
        Done,      // the formula ran to its end
        Failed,    // a reading or a step failed: the common error box
        Rejected,  // the formula's own message about its inputs
        Cancelled, // asked to stop through its Progress
    };
    End end = End::Done;
    std::string failure;    // Failed: what failed, in the engineer's words (Chinese)
    InputRejected rejected; // Rejected: the message
    std::any output;        // Done: what the formula handed over besides texts
    std::vector<std::string> warnings; // Done: cautions about the results (Calculation::warn)

    bool done() const { return end == End::Done; }
};

// `progress`, when given, is handed to the formula's long steps.
RunOutcome run(const Method& method, WorkingValues& kept, Screen& screen,
               Progress* progress = nullptr);

// A screen that stands in for a window while a computation runs beside it: the inputs'
// texts as they were when 计算 was pressed, and what the run marks and shows, to be shown on
// the window's fields afterwards in the same order.
class RecordedScreen : public Screen {
  public:
    // The texts of `method`'s inputs as `screen` has them now.
    RecordedScreen(const Method& method, Screen& screen);

    std::string text(const Input& input) override;
    void readInPart(const Input& input, const std::string& read) override;
    void show(const Result& result, const std::string& text) override;

    // Marks and shows on `screen` what the run marked and showed here.
    void replay(Screen& screen) const;

  private:
    struct Event {
        const Input* partlyRead = nullptr; // else a result shown
        const Result* shown = nullptr;
        std::string text;
    };
    std::map<std::string, std::string, std::less<>> texts_;
    std::vector<Event> events_;
};

// A value as a result field shows it: a text as it stands, a number by the ordinary
// conversion, or with `decimals` fixed decimals when that is not negative; nothing when empty.
std::string displayText(const Value& v, int decimals);

} // namespace qelvan
