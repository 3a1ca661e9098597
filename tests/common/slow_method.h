#pragma once
// A computation long enough to run beside its window: c = z + 1 after z steps of 1 ms, telling
// its progress at each (and stopping when told to), and the desktop's way of computing.
#include "common/core/calculation.h"
#include "common/core/method.h"
#include "common/core/progress.h"
#include "quiet_interaction.h"

#include <chrono>
#include <thread>

namespace qelvan::test_support {

// The desktop's way: computations run beside the window.
struct AsideInteraction : QuietInteraction {
    bool computesAside() const override { return true; }
};

inline const Method slow{
    .name = "慢",
    .id = "slow",
    .inputs = {{{"z", "z", "步数"}, Reading::Whole}},
    .formula =
        [](Calculation& c) {
            const int steps = int(c.number("z"));
            for (int k = 0; k < steps; ++k) {
                tell(c.progress(), double(k) / steps);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            c.keep("c", c.number("z") + 1);
        },
    .results = {{{"c"}}},
};
inline WorkingValues slowValues() {
    return {{"z"}, {"c"}};
}
inline const Calculator slowCalculator{"Slow", slowValues, {&slow}, {textReportFilter}};

} // namespace qelvan::test_support
