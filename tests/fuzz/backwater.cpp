// Bridge backwater by both methods on raw doubles: the η classes and a session of the two
// computations sharing Q, i and L.
#include "bridge/core/backwater.h"
#include "support/calc_session.h"

using namespace qelvan;
using namespace qelvan::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzBytes in(data, size);
    backwater::etaForBlockedShare(in.number());
    runSession(backwater::workingValues(),
               {{backwater::codeMethod,
                 {{"Q", Kind::Number},
                  {"A0", Kind::Number},
                  {"Aq", Kind::Number},
                  {"θ", Kind::Number},
                  {"i", Kind::Number},
                  {"土质选项", Kind::Options, false}}},
                {backwater::headMethod,
                 {{"Q", Kind::Number},
                  {"hs", Kind::Number},
                  {"B", Kind::Number},
                  {"Σb", Kind::Number},
                  {"ε", Kind::Number},
                  {"i", Kind::Number}}}},
               in);
    return 0;
}
