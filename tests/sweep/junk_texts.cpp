/*
 * Builds the junk texts the sweep types into input fields, each with the label a failure report
 * names it by. The list is plain data with no checks of its own.
 */
#include "junk_texts.h"

namespace qelvan::sweep {

// A new vector is built on each call. The three long texts are made at run time: the tiny number
// is "0." plus 9997 zeros plus "1", so 2 + 9997 + 1 = 10 000 characters.
std::vector<JunkText> junkTexts() {
    // The not-UTF-8 and control-character texts are split into adjacent literals so that the digit
    // after each \x escape stays its own character instead of being read as more hex digits of the
    // escape.
    return {
        {"empty", ""},
        {"blank", " "},
        {"tab", "\t7\t"},
        {"zero", "0"},
        {"negative zero", "-0"},
        {"negative", "-5"},
        {"negative huge", "-1e308"},
        {"negative tiny", "-1e-300"},
        {"tiny", "1e-300"},
        {"subnormal", "4.9e-324"},
        {"below the subnormals", "1e-400"},
        {"huge", "1e308"},
        {"largest double", "1.7976931348623157e308"},
        {"beyond double", "1e309"},
        {"D exponent", "1D2"},
        {"exponent without digits", "1e"},
        {"NaN", "NaN"},
        {"Inf", "Inf"},
        {"negative Infinity", "-Infinity"},
        {"full-width digits", "\xef\xbc\x91\xef\xbc\x92\xef\xbc\x93"},
        {"full-width point", "\xef\xbc\x91\xef\xbc\x8e\xef\xbc\x95"},
        {"&H", "&H7FFF"},
        {"&H lower case", "&hff"},
        {"&H beyond double", "&H" + std::string(300, 'F')},
        {"&H without digits", "&H"},
        {"&O", "&O777"},
        {"decimal comma", "1,5"},
        {"number and unit", "12.5 m"},
        {"two signs", "+-1"},
        {"lone point", "."},
        {"10 000 digits", std::string(10000, '9')},
        {"10 000 characters, a tiny number", "0." + std::string(9997, '0') + "1"},
        {"10 000 letters", std::string(10000, 'x')},
        {"not UTF-8", "\xff\xfe"
                      "1"},
        {"control character", "\x01"
                              "2"},
        {"Chinese", "\xe6\xb0\xb4"},
        {"emoji", "\xf0\x9f\x98\x80"},
    };
}

} // namespace qelvan::sweep
