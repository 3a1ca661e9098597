#pragma once
// UTF-16 text (as Notepad writes it when saved as "Unicode") turned into UTF-8 byte by byte,
// so that a reader of UTF-8 can take it in as it streams.
#include <string>

namespace qelvan {

enum class ByteOrder { Little, Big };

class Utf16ToUtf8 {
  public:
    explicit Utf16ToUtf8(ByteOrder order) : order_(order) {}

    // Takes the next byte, appending to `out` the UTF-8 of any character it completes. A
    // surrogate without its partner becomes U+FFFD.
    void push(unsigned char byte, std::string& out);
    // The end of the input: a half unit or a high surrogate left waiting becomes U+FFFD.
    void finish(std::string& out);

  private:
    ByteOrder order_;
    int firstByte_ = -1; // the first byte of a unit whose second has not come yet
    char32_t high_ = 0;  // a high surrogate waiting for its low one
};

// Appends the UTF-8 form of a code point (U+FFFD for one that has none).
void appendUtf8(char32_t c, std::string& out);

} // namespace qelvan
