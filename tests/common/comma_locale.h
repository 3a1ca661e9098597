#pragma once
// A C locale whose decimal separator is a comma, switched on for the lifetime of the guard,
// so that tests can show that number reading and display do not follow the user's locale.
// The set-up scripts generate de_DE.UTF-8; a machine without it fails the test instead of
// skipping it.
#include <clocale>
#include <string>

namespace qelvan::test_support {

class CommaLocale {
  public:
    CommaLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
            if (std::setlocale(LC_ALL, name)) {
                active_ = true;
                break;
            }
    }
    ~CommaLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool active() const { return active_; }

  private:
    std::string previous_;
    bool active_ = false;
};

} // namespace qelvan::test_support
