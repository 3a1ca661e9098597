#pragma once
// A calculator without a window: its working values and, per method, the texts of the
// fields its inputs and results are bound to, driven as a person drives the window (type,
// 计算, read, report). The tests run every method through it with the real reading rules,
// and so can anything else that computes without a screen.
//
// An input and a result of the same name share one field, as a derived coefficient written
// back into its input field does.
#include "common/core/method.h"
#include "common/core/method_run.h"

#include <any>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qelvan {

class Session {
  public:
    // The fields hold the inputs' initial texts; the working values are the calculator's.
    explicit Session(const Calculator& calculator);

    const Calculator& calculator() const { return calculator_; }
    WorkingValues& values() { return values_; }
    const WorkingValues& values() const { return values_; }

    // Replaces the text of the field bound to `name` (an input or result of `method`), as
    // typing does. A name the method does not declare is a programming error.
    void type(const Method& method, std::string_view name, std::string text);
    // Types the method's worked example into its input fields.
    void typeExample(const Method& method);

    // 计算; `progress`, when given, watches the computation (RunOutcome::End::Cancelled when
    // it stops it).
    RunOutcome compute(const Method& method, Progress* progress = nullptr);

    // The text the field bound to `name` shows now.
    std::string field(const Method& method, std::string_view name) const;
    // Whether the last reading of the input read its text only in part.
    bool readInPart(const Method& method, std::string_view input) const;
    // Whether the field holds a result derived by 计算 and written back into it.
    bool derived(const Method& method, std::string_view result) const;
    // The results the method's last 计算 showed, in the order it showed them.
    const std::vector<std::string>& shownLast(const Method& method) const {
        return fieldsOf(method).shownLast;
    }
    // What the method's last computation that ran to its end handed over besides texts.
    const std::any& output(const Method& method) const { return fieldsOf(method).output; }

    // What the method's report reads now: the working values, the fields, its output.
    std::unique_ptr<report::Sources> sources(const Method& method) const;
    // The method's report as 输出结果 would write it now.
    report::Report report(const Method& method) const;
    // Its bytes, with the separator block first when `withSeparator`.
    std::string reportBytes(const Method& method, bool withSeparator) const;

  private:
    struct Fields {
        std::map<std::string, std::string, std::less<>> text;
        std::set<std::string, std::less<>> partly, derived;
        std::vector<std::string> shownLast;
        std::any output; // of the last computation that ran to its end
    };
    Fields& fieldsOf(const Method& method);
    const Fields& fieldsOf(const Method& method) const;

    const Calculator& calculator_;
    WorkingValues values_;
    std::map<const Method*, Fields> fields_;
};

// Whether `method` declares `name` as an input or a result.
bool declaresField(const Method& method, std::string_view name);

} // namespace qelvan
