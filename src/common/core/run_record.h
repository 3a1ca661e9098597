#pragma once
// What a sheet is written from: one 计算 of a method that ran to its end, as its window
// showed it — the inputs' texts as typed and the numbers read where only part of a text was
// read, the results' texts as shown, the intermediate values as this run kept them, the
// cautions and what the formula handed over (a section drawing, rating rows). Nothing in it
// is computed again: every number is a text the computation produced.
#include "common/core/method.h"
#include "common/core/method_run.h"

#include <any>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qelvan {

struct RunRecord {
    const Method* method = nullptr;
    std::string calculator; // the window's caption, for the sheet's title; empty: the method's
    std::map<std::string, std::string, std::less<>> typed;      // input → its text
    std::map<std::string, std::string, std::less<>> partlyRead; // input → the number read
    std::map<std::string, std::string, std::less<>> shown;      // result → the text shown
    // intermediate → its value as the ordinary conversion writes it (a text as it stands)
    std::map<std::string, std::string, std::less<>> intermediates;
    std::vector<std::string> cautions;
    std::any output;

    // The text a result field showed, or nothing when this run did not show it.
    std::optional<std::string> shownText(std::string_view result) const;
    // Whether 计算 derived the input's value and wrote it into its field (an A derived from
    // Bd and Hd).
    bool derived(std::string_view input) const;
    // The input's value as the computation took it: the number read in part, the derived
    // value, else the text as typed, without blanks round it. A choice: its option's caption.
    std::string valueRead(const Input& input) const;
};

// A screen that passes everything to the window's own screen and notes it for the record.
class RunRecorder : public Screen {
  public:
    RunRecorder(const Method& method, Screen& screen) : screen_(screen) {
        record_.method = &method;
    }

    std::string text(const Input& input) override;
    void readInPart(const Input& input, const std::string& read) override;
    void show(const Result& result, const std::string& text) override;

    // The record of the run that ended with `outcome`; nothing unless it ran to its end.
    std::optional<RunRecord> finish(const RunOutcome& outcome) &&;

  private:
    Screen& screen_;
    RunRecord record_;
};

} // namespace qelvan
