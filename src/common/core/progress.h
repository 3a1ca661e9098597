#pragma once
// A long computation's link to whoever waits for it: how far it has come, and whether it
// should go on. A computation asked to stop throws Cancelled, which is no failure: nothing
// it kept or showed counts, and the window stays as it was before 计算.
namespace qelvan {

struct Cancelled {};

class Progress {
  public:
    virtual ~Progress() = default;
    // Told how far the computation is, from 0 to 1; false when it should stop.
    virtual bool carryOn(double fraction) = 0;
};

// Tells `progress` (if any) how far the computation is; throws Cancelled when told to stop.
inline void tell(Progress* progress, double fraction) {
    if (progress && !progress->carryOn(fraction)) throw Cancelled{};
}

} // namespace qelvan
