#pragma once
// The texts the junk sweep types into every input field: from the empty text to huge, tiny,
// negative, NaN and Inf texts, full-width digits, &H and &O forms, 10 000 characters and
// bytes that are not UTF-8.
#include <string>
#include <vector>

namespace qelvan::sweep {

struct JunkText {
    std::string label; // names the case in a failure report
    std::string text;  // typed as it stands (bytes of the script line)
};

std::vector<JunkText> junkTexts();

} // namespace qelvan::sweep
