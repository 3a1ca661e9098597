#pragma once
// Surveyed sections drawn at random from a seed, for the tests that compare the bounded depth
// searches with the scan of every step: the shapes where the two could part, small enough
// that a search reaches its target within a few thousand steps of 0.1 mm.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <vector>

namespace qelvan::testing_support {

struct DrawnSection {
    const char* shape = "";
    std::vector<float> x, y;
    int kt = 0, kc = 0; // bank points of the main channel, counted from 1
};

class SectionDraw {
  public:
    explicit SectionDraw(std::uint64_t seed) : rng_(seed) {}

    double uniform(double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(rng_);
    }
    int integer(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng_); }
    bool chance(double p) { return uniform(0, 1) < p; }
    template <class T> T pick(std::initializer_list<T> items) {
        return items.begin()[integer(0, int(items.size()) - 1)];
    }

    DrawnSection next() {
        base_ = pick<double>({0, 100, 101.8, 1000.00042724609375, 2500.5, -37.25});
        left_ = pick<double>({0, 20, 1000, 250000});
        DrawnSection s;
        switch (integer(0, 6)) {
        case 0:
            s = vee();
            break;
        case 1:
            s = compound(false);
            break;
        case 2:
            s = compound(true);
            break;
        case 3:
            s = hump();
            break;
        case 4:
            s = lowEnds();
            break;
        case 5:
            s = nearlyFlat();
            break;
        default:
            s = randomWalk();
            break;
        }
        return s;
    }

    // Turns the offsets back `times` times, a common survey slip: a point put a little behind
    // the one before it, the points after it left where they were or moved back with it.
    void turnBack(DrawnSection& s, int times) {
        const int n = int(s.x.size());
        for (int t = 0; t < times && n > 1; ++t) {
            const int k = integer(1, n - 1);
            const double back = pick<double>({0.05, 1, 5, 50}) * uniform(0.01, 1.5);
            const bool rest = chance(0.5);
            s.x[k] = float(double(s.x[k - 1]) - back);
            for (int j = k + 1; rest && j < n; ++j)
                s.x[j] = float(double(s.x[j]) - back);
        }
    }

    // Moves the section far up or down, to an elevation of up to `farthest` in magnitude (in
    // single precision the heights then come in steps of up to farthest · 2^-24), its heights
    // now and then scaled up so that its shape shows through those steps.
    void raise(DrawnSection& s, double farthest) {
        const double base = pick<double>({1, -1, 0.999, -0.99}) * farthest *
                            pick<double>({1, 0.5, 0.1, 0.0050001, 0.00032768, 0.003, 3.3e-4, 1e-5});
        const double scale = pick<double>({1, 1, 10, 100});
        const double lowest = *std::min_element(s.y.begin(), s.y.end());
        for (float& y : s.y)
            y = float(base + (double(y) - lowest) * scale);
    }

  private:
    // Points at rising offsets from the left edge of the section, one width apart on average;
    // now and then two at one offset (a vertical step).
    std::vector<float> offsets(int n, double width) {
        std::vector<float> x;
        double at = left_;
        for (int k = 0; k < n; ++k) {
            x.push_back(float(at));
            if (!chance(0.08)) at += width * uniform(0.2, 1.8);
        }
        return x;
    }
    float level(double above) const { return float(base_ + above); }

    DrawnSection vee() {
        const int n = integer(3, 12);
        const double depth = uniform(0.03, 0.6), power = uniform(0.5, 2);
        DrawnSection s{"vee", offsets(n, uniform(0.5, 40)), {}};
        for (int k = 0; k < n; ++k)
            s.y.push_back(level(depth * std::pow(std::abs(2.0 * k / (n - 1) - 1), power)));
        // banks a quarter of the points in from each end (fixed, so that the draws of the
        // other sections stay as they were)
        s.kt = 1 + (n - 1) / 4;
        s.kc = n - (n - 1) / 4;
        return s;
    }

    // A main channel between two bank points, floodplains beside it, and ends rising (or
    // not) above them. Flat floodplains lie exactly at the bank level, many times wider than
    // the channel: the discharge falls back as the water spills over them.
    DrawnSection compound(bool flat) {
        const int left = integer(1, 5), channel = integer(1, 6), right = integer(1, 5);
        const double bank = uniform(0.02, 0.25), spread = uniform(1, 25);
        const double wide = uniform(0.5, 10);
        DrawnSection s{flat ? "flat floodplains" : "compound", {}, {}};
        double at = left_;
        const auto put = [&](double dx, double y) {
            at += dx;
            s.x.push_back(float(at));
            s.y.push_back(level(y));
        };
        const auto floodplainY = [&](int away) {
            return flat ? bank : bank + uniform(0, 0.05) * away;
        };
        put(0, bank + uniform(-0.02, 0.3)); // left end
        for (int k = left - 1; k >= 1; --k)
            put(wide * spread * uniform(0.5, 1.5), floodplainY(k));
        put(wide * spread * uniform(0.5, 1.5), bank); // left bank point
        s.kt = int(s.x.size());
        for (int k = 0; k < channel; ++k)
            put(wide * uniform(0.3, 1.5), uniform(0, 0.6) * bank);
        put(wide * uniform(0.3, 1.5), flat ? bank : bank + uniform(-0.01, 0.03)); // right bank
        s.kc = int(s.x.size());
        for (int k = 1; k < right; ++k)
            put(wide * spread * uniform(0.5, 1.5), floodplainY(k));
        put(wide * spread * uniform(0.5, 1.5), bank + uniform(-0.02, 0.3)); // right end
        return s;
    }

    // Two channels with a hump between them that stays dry until the water tops it.
    DrawnSection hump() {
        const double top = uniform(0.02, 0.3), wide = uniform(0.5, 30);
        const std::vector<double> ys{top + 0.4, uniform(0, 0.1), top, uniform(0, 0.1), top + 0.4};
        DrawnSection s{"dry hump", offsets(int(ys.size()), wide), {}};
        for (double y : ys)
            s.y.push_back(level(y));
        s.kt = 2;
        s.kc = 4;
        return s;
    }

    // End points at or near the bed: the water soon stands against the walls at both ends.
    DrawnSection lowEnds() {
        const int n = integer(2, 8);
        DrawnSection s{"walls at both ends", offsets(n, uniform(0.5, 50)), {}};
        for (int k = 0; k < n; ++k)
            s.y.push_back(level(k == 0 || k == n - 1 ? uniform(0, 0.05) : uniform(0, 0.2)));
        s.kt = 1;
        s.kc = n;
        return s;
    }

    // A bed all but flat: elevations a hair apart, from one single-precision step up.
    DrawnSection nearlyFlat() {
        const int n = integer(3, 15);
        DrawnSection s{"nearly flat", offsets(n, uniform(0.5, 80)), {}};
        float y = level(0);
        for (int k = 0; k < n; ++k) {
            s.y.push_back(y);
            const int hairs = integer(-2, 3);
            for (int h = 0; h < std::abs(hairs); ++h)
                y = std::nextafter(y, hairs > 0 ? 1e30f : -1e30f);
            if (chance(0.2)) y += float(pick<double>({1e-5, 1e-4, 3e-3}));
        }
        s.kt = integer(1, std::max(1, n / 2));
        s.kc = integer(s.kt, n); // now and then no main channel at all
        return s;
    }

    DrawnSection randomWalk() {
        const int n = integer(2, 40);
        DrawnSection s{"random", offsets(n, uniform(0.1, 30)), {}};
        double y = uniform(0, 0.3);
        for (int k = 0; k < n; ++k) {
            s.y.push_back(level(y));
            y = std::max(0.0, y + uniform(-0.15, 0.15));
        }
        s.kt = integer(1, n);
        s.kc = integer(1, n);
        if (s.kt > s.kc) std::swap(s.kt, s.kc);
        return s;
    }

    std::mt19937_64 rng_;
    double base_ = 0, left_ = 0;
};

// A target discharge for a search whose step k has the discharge `discharge(k)`: that of a
// step 100 to `highest` steps up, exactly or a little off; or, the hardest for a bound, that
// of a step whose discharge exceeds the next one's (the discharge dips there: a spill, or
// the roundings), so that the search must stop at that step or before.
template <class Discharge> double drawnTarget(SectionDraw& draw, int highest, Discharge discharge) {
    const long step = draw.integer(100, highest);
    if (draw.chance(0.3)) {
        std::vector<long> peaks;
        double next = discharge(step);
        for (long k = step - 1; k >= 100; --k) {
            const double here = discharge(k);
            if (here > next) peaks.push_back(k);
            next = here;
        }
        if (!peaks.empty()) return discharge(peaks[draw.integer(0, int(peaks.size()) - 1)]);
    }
    return discharge(step) *
           draw.pick<double>({1, 1 + 1e-12, 1 - 1e-12, 1 + 1e-6, 1 - 1e-6, 1.001, 0.8, 1.2});
}

} // namespace qelvan::testing_support
