/*
 * These tests give decodeText the same short CSV text as different editors save it, and expect the
 * same UTF-8 text back together with the encoding it recognised. Malformed input must come back as
 * text with replacement characters rather than as a failure. isUtf8 must accept only well-formed
 * UTF-8, rejecting overlong forms, surrogates, values beyond U+10FFFF and cut-off sequences.
 */
#include "common/core/text_decoding.h"
#include "flow/utf16_text.h"

#include <gtest/gtest.h>
#include <string>

using namespace qelvan;
using namespace std::string_literals;
using qelvan::testing_support::Endian;
using qelvan::testing_support::utf16;

// Each case pairs a saving of the text with the encoding decodeText must report, and the CRLF line
// ends must come through unchanged.
TEST(TextDecoding, EachEditorsSavingReadsAsTheSameText) {
    const std::string text = "点号,起点距,高程\r\n左岸,0,104\r\n";
    const struct {
        const char* what;
        std::string bytes;
        TextEncoding encoding;
    } cases[] = {
        {"UTF-8", text, TextEncoding::Utf8},
        {"UTF-8 with a mark (Excel's CSV UTF-8)", "\xEF\xBB\xBF" + text,
         TextEncoding::Utf8WithMark},
        {"Notepad's Unicode", utf16(text, Endian::Little), TextEncoding::Utf16Little},
        {"Unicode big endian", utf16(text, Endian::Big), TextEncoding::Utf16Big},
        {"GBK (Notepad's ANSI on a Chinese system)",
         "\xB5\xE3\xBA\xC5,\xC6\xF0\xB5\xE3\xBE\xE0,\xB8\xDF\xB3\xCC\r\n\xD7\xF3\xB0\xB6,0,104\r\n",
         TextEncoding::Gbk},
    };
    // The case's name goes with each failure message, so a mismatch names the editor whose saving
    // failed.
    for (const auto& c : cases) {
        const DecodedText d = decodeText(c.bytes);
        EXPECT_EQ(d.utf8, text) << c.what;
        EXPECT_EQ(d.encoding, c.encoding) << c.what;
    }
}

// Each unit that cannot be decoded becomes one replacement character, and decoding goes on with
// the bytes after it, so the surrounding text is kept. A mark with nothing after it decodes to
// empty text.
TEST(TextDecoding, WhatCannotBeDecodedBecomesReplacementCharacters) {
    // Cases whose bytes contain zeros use the s suffix, so the std::string keeps the bytes after
    // the first zero instead of ending there.
    const struct {
        const char* what;
        std::string bytes;
        std::string utf8;
    } cases[] = {
        {"GBK cut off after a lead byte", "0,104\xB8", "0,104\xEF\xBF\xBD"},
        {"a byte GBK does not have",
         "0\xFF"
         "1\xFF",
         "0\xEF\xBF\xBD"
         "1\xEF\xBF\xBD"},
        {"UTF-16 cut off after half a unit",
         "\xFF\xFE"
         "1\x00"
         "2"s,
         "1\xEF\xBF\xBD"},
        {"a low surrogate alone",
         "\xFF\xFE\x00\xDC"
         "1\x00"s,
         "\xEF\xBF\xBD"
         "1"},
        {"a high surrogate before a plain unit",
         "\xFE\xFF\xD8\x3D\x00"
         "1"s,
         "\xEF\xBF\xBD"
         "1"},
        {"a pair of surrogates", "\xFF\xFE\x3D\xD8\x00\xDE"s, "\xF0\x9F\x98\x80"},
        {"a mark alone", "\xFF\xFE", ""},
        {"marked UTF-8 with bytes that are none (found by fuzzing)",
         "\xEF\xBB\xBF"
         "0\t104\r\n\xA9\xA9"
         "40\t\xE5\xB7",
         "0\t104\r\n\xEF\xBF\xBD\xEF\xBF\xBD"
         "40\t\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"marked UTF-8 with an overlong form", "\xEF\xBB\xBF\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"nothing", "", ""},
    };
    // Only the decoded text is compared here, not the encoding that was reported.
    for (const auto& c : cases)
        EXPECT_EQ(decodeText(c.bytes).utf8, c.utf8) << c.what;
}

// Each rejected input is a single malformed sequence, so a failure points straight at the one rule
// that was broken.
TEST(TextDecoding, WellFormedUtf8Only) {
    EXPECT_TRUE(isUtf8("0,104 左岸 \xF0\x9F\x98\x80"));
    EXPECT_FALSE(isUtf8("\xC0\xAF"));         // overlong
    EXPECT_FALSE(isUtf8("\xE0\x80\xAF"));     // overlong
    EXPECT_FALSE(isUtf8("\xED\xA0\x80"));     // a surrogate
    EXPECT_FALSE(isUtf8("\xF4\x90\x80\x80")); // beyond U+10FFFF
    EXPECT_FALSE(isUtf8("\xE5\xB7"));         // cut off
    EXPECT_FALSE(isUtf8("\xD7\xF3\xB0\xB6")); // 左岸 in GBK
}
