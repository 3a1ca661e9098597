#pragma once
// One run of a calculation group's formula. The formula reads the inputs its group read
// from the fields for this run and the window's working values, by name, and keeps and
// shows its results step by step. Every value is checked where it is produced: a step
// whose value is not finite throws CalcFailure before anything of it is kept or shown, and
// what earlier steps kept or showed stays.
#include "common/core/progress.h"
#include "common/core/working_values.h"

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qelvan {

// A formula's own message about its inputs, shown instead of the common error box.
struct InputRejected {
    enum class Icon { None, Information, Question };
    std::string title;
    std::string text;
    Icon icon = Icon::None;
    std::string detail = {}; // what was wrong, below the text
};

class Calculation {
  public:
    // Told of every value kept or shown, so that the window can show it in the result
    // fields bound to its name.
    using Shown = std::function<void(std::string_view name, const Value& value)>;

    Calculation(WorkingValues& kept, Shown shown);

    // An input read from the group's fields: kept among the working values (`keep`), or
    // for this run only.
    void input(std::string_view name, Value v, bool keep);

    // An input of this run or a working value. A name that is neither is a programming
    // error (std::logic_error).
    const Value& value(std::string_view name) const;
    // The same as a number: a number as it is held, a text by the whole-text rule. An
    // empty value, a text that is not a number or a number that is not finite is a
    // CalcFailure.
    double number(std::string_view name) const;
    // The same in single precision (CalcFailure beyond the single range).
    float single(std::string_view name) const;

    // Keeps a result among the working values and shows it where the group binds it.
    // Numbers are checked first: a non-finite one is a CalcFailure and nothing changes.
    double keep(std::string_view name, double x);
    float keep(std::string_view name, float x);
    const std::string& keep(std::string_view name, std::string text);
    // A result whose kind depends on the computation (a text, or a limiting number).
    void keepValue(std::string_view name, Value v);

    // Shows a text that is not kept (a result box) where the group binds `name`. A name
    // among the working values is a programming error (std::logic_error): a kept value is
    // shown by keeping it.
    void show(std::string_view name, std::string text);

    // Hands the window what the computation gives besides texts (the section drawing, the
    // rating rows). The window receives it only when the formula runs to its end.
    void output(std::any value) { output_ = std::move(value); }
    std::any& output() { return output_; }

    // A caution about a result that is still computed (water above an end point of the
    // section, a negative scour depth): shown beside the results and on the sheets, never
    // in place of them.
    void warn(std::string text) { warnings_.push_back(std::move(text)); }
    std::vector<std::string>& warnings() { return warnings_; }

    // Where a long step (a depth search) tells how far it is and learns whether to go on;
    // none unless the window watches the computation.
    void watch(Progress* progress) { progress_ = progress; }
    Progress* progress() const { return progress_; }

  private:
    WorkingValues& kept_;
    Shown shown_;
    std::map<std::string, Value, std::less<>> inputs_;
    std::any output_;
    std::vector<std::string> warnings_;
    Progress* progress_ = nullptr;
};

} // namespace qelvan
