#include "common/core/failure.h"

#include <cfenv>
#include <cmath>

namespace qelvan {

namespace {

// Puts the caller's exception flags back when the guarded body ends, also when it ends by
// throwing (a CalcFailure from toSingle, say), so that guarded actions can be nested.
class SavedFlags {
  public:
    SavedFlags() { std::fegetexceptflag(&outer_, FE_ALL_EXCEPT); }
    ~SavedFlags() { std::fesetexceptflag(&outer_, FE_ALL_EXCEPT); }
    SavedFlags(const SavedFlags&) = delete;
    SavedFlags& operator=(const SavedFlags&) = delete;

  private:
    std::fexcept_t outer_;
};

} // namespace

constexpr int watched = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;

void checkArithmetic() {
    if (std::fetestexcept(watched)) throw CalcFailure("arithmetic failure");
}

void runGuarded(const std::function<void()>& body) {
    int raised = 0;
    {
        const SavedFlags saved;
        std::feclearexcept(FE_ALL_EXCEPT);
        // The body is called through std::function, so all of its arithmetic is done before
        // the flags are read.
        body();
        raised = std::fetestexcept(watched);
    }
    if (raised) throw CalcFailure("arithmetic failure");
}

float toSingle(double x) {
    if (!std::isfinite(x)) throw CalcFailure("non-finite value");
    const float f = static_cast<float>(x);
    if (std::isinf(f)) throw CalcFailure("single precision overflow");
    return f;
}

double checked(double x) {
    if (!std::isfinite(x)) throw CalcFailure("non-finite value");
    return x;
}

} // namespace qelvan
