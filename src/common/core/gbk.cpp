#include "common/core/gbk.h"

#include <cerrno>
#include <iconv.h>

namespace qelvan {

namespace {

const iconv_t noDescriptor = reinterpret_cast<iconv_t>(-1);

// Length of the UTF-8 sequence starting at s[0]; for a malformed or cut-off sequence, the
// lead byte and the continuation bytes that follow it, so that it is replaced only once.
std::size_t utf8SequenceLength(std::string_view s) {
    const auto lead = static_cast<unsigned char>(s[0]);
    std::size_t n = 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        n = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        n = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        n = 4;
    std::size_t len = 1;
    while (len < n && len < s.size() && (static_cast<unsigned char>(s[len]) & 0xC0) == 0x80)
        ++len;
    return len;
}

// Without a GBK table only ASCII can be written faithfully.
std::string asciiOnly(std::string_view utf8) {
    std::string out;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[pos]);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++pos;
        } else {
            out.push_back('?');
            pos += utf8SequenceLength(utf8.substr(pos));
        }
    }
    return out;
}

} // namespace

GbkConverter::GbkConverter() : cd_(iconv_open("GBK", "UTF-8")) {}

GbkConverter::~GbkConverter() {
    if (cd_ != noDescriptor) iconv_close(static_cast<iconv_t>(cd_));
}

std::string GbkConverter::convert(std::string_view utf8) {
    if (cd_ == noDescriptor) return asciiOnly(utf8);
    const auto cd = static_cast<iconv_t>(cd_);
    std::string out;
    out.reserve(utf8.size() + 8);
    char buffer[256];
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char* in = const_cast<char*>(utf8.data() + pos);
        std::size_t inLeft = utf8.size() - pos;
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        const int err = errno;
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        pos = utf8.size() - inLeft;
        if (rc != static_cast<std::size_t>(-1)) break;
        if (err == E2BIG) continue;
        // EILSEQ (no GBK form, or malformed) and EINVAL (cut off at the end): one "?" for
        // the offending character, then carry on after it.
        out.push_back('?');
        pos += utf8SequenceLength(utf8.substr(pos));
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
}

std::string toGbk(std::string_view utf8) {
    GbkConverter converter;
    return converter.convert(utf8);
}

} // namespace qelvan
