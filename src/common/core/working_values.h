#pragma once
// The working values of a window: what its calculations keep for its reports, by name, one
// set shared by all the window's calculation groups. A group's 计算 stores into the values
// it names; a report writes the values it names, whichever group stored them last.
#include "common/core/value.h"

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
        Value initial = {};
    };
    WorkingValues(std::initializer_list<Declared> names);

    // The value kept under `name`. A name the window did not declare is a programming
    // error: std::logic_error.
    const Value& operator[](std::string_view name) const;
    void set(std::string_view name, Value v);
    bool declares(std::string_view name) const;
    // Every value as `other` holds it, reusing this table where both declare the same names
    // (a window put back to its first values before each of many cases).
    void assign(const WorkingValues& other);

  private:
    std::map<std::string, Value, std::less<>> values_;
};

} // namespace qelvan
