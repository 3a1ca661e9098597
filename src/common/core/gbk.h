#pragma once
// UTF-8 text to GBK (code page 936) bytes through iconv, as report files are written.
#include <string>
#include <string_view>

namespace qelvan {

// One iconv descriptor, opened once and used for every piece of one report.
class GbkConverter {
  public:
    GbkConverter();
    ~GbkConverter();
    GbkConverter(const GbkConverter&) = delete;
    GbkConverter& operator=(const GbkConverter&) = delete;

    // Converts the whole text; each character without a GBK form (or each malformed byte
    // sequence) becomes a single "?". Without a GBK table only ASCII is written as it is.
    std::string convert(std::string_view utf8);

  private:
    void* cd_; // iconv_t
};

// The same for a single text.
std::string toGbk(std::string_view utf8);

} // namespace qelvan
