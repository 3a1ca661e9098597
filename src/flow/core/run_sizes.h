#pragma once
// Sizes the runs of a bounded search from the shares of the target their bounds reached, so
// that runs grow fast far below the target and shrink near it; the sizes bear on the speed
// only, never on the result. The share of a run ending at step b grows about like a power of
// b (a discharge growing like depth^(8/3), a bound on a run from a to b some (b / a)^(2/3)
// above it: 10/3 at first, then taken from the last two runs). A run ruled out is followed by
// one that goes four fifths of the way (in that power) to where the share reaches 1; a run
// whose bound reaches the target is cut back to end a little before that, to at most half
// its length. A run that may end the search although its bound stays below the target holds
// a level that may fail: it is cut to an eighth, and runs grow only twofold until they have
// passed it. Without a share (a target of 0 or less) runs double after a run ruled out and
// are cut to an eighth otherwise.

namespace qelvan::flow {

// The longest run of steps judged by one bound: 6.5536 m of depth.
inline constexpr long longestRun = 1L << 16;

class RunSizes {
  public:
    long length() const { return run_; }

    // The run from some step to `last` was ruled out (or was one step that did not end the
    // search); its bound reached `share` of the target.
    void ruledOut(long last, double share);

    // The run from k to `last` may end the search; its bound reached `share` of the target.
    void mayEnd(long k, long last, double share);

  private:
    void judged(long last, double share);
    // The length of a run from k to `way` times the way from `last` to where the share is to
    // reach the target, at least 1 and at most `longest`.
    long toward(long k, long last, double way, long longest) const;

    long run_ = 1, last_ = 0, obstacle_ = -1;
    double share_ = 0, power_ = 10.0 / 3;
};

} // namespace qelvan::flow
