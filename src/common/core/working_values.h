#pragma once
// The working values of a window: what its calculations keep for its reports, by name, one
// set shared by all the window's calculation groups. A group's 计算 stores into the values
// it names; a report writes the values it names, whichever group stored them last.
#include "common/core/report.h"

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace qelvan {

class WorkingValues {
  public:
    // A value's name and what it holds before the first computation (empty unless said).
    struct Declared {
        std::string_view name;
        report::Value initial = {};
    };
    WorkingValues(std::initializer_list<Declared> names);

    // The value kept under `name`. A name the window did not declare is a programming
    // error: std::logic_error.
    const report::Value& operator[](std::string_view name) const;
    void set(std::string_view name, report::Value v);
    bool declares(std::string_view name) const;

  private:
    std::map<std::string, report::Value, std::less<>> values_;
};

// A report value taken from the working values when the report is written.
report::Source kept(const WorkingValues& values, std::string_view name);
// The same for a number written in a fixed-decimal pattern: a text item, empty while
// nothing has been computed.
report::Source keptFixed(const WorkingValues& values, std::string_view name, int decimals);

// A kept number, or nothing when the value is empty or a text.
std::optional<double> numberOf(const report::Value& v);

} // namespace qelvan
