#include "common/core/text_decoding.h"

#include "common/core/utf16.h"

#include <cerrno>
#include <iconv.h>

namespace qelvan {

namespace {

const iconv_t noDescriptor = reinterpret_cast<iconv_t>(-1);

std::string fromUtf16(std::string_view bytes, ByteOrder order) {
    std::string out;
    out.reserve(bytes.size() * 3 / 2);
    Utf16ToUtf8 decoder(order);
    for (const char b : bytes)
        decoder.push(static_cast<unsigned char>(b), out);
    decoder.finish(out);
    return out;
}

std::string fromGbk(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 3 / 2);
    const iconv_t cd = iconv_open("UTF-8", "GBK");
    std::size_t pos = 0;
    char buffer[1024];
    while (pos < bytes.size()) {
        if (cd == noDescriptor) {
            // Without a GBK table only ASCII can be read.
            const auto c = static_cast<unsigned char>(bytes[pos++]);
            if (c < 0x80)
                out += static_cast<char>(c);
            else
                appendUtf8(0xFFFD, out);
            continue;
        }
        char* in = const_cast<char*>(bytes.data() + pos);
        std::size_t inLeft = bytes.size() - pos;
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        const int err = errno;
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        pos = bytes.size() - inLeft;
        if (rc != static_cast<std::size_t>(-1) || err == E2BIG) continue;
        // EILSEQ or EINVAL (cut off at the end): one U+FFFD for the byte, then on after it.
        appendUtf8(0xFFFD, out);
        ++pos;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    if (cd != noDescriptor) iconv_close(cd);
    return out;
}

} // namespace

namespace {

// The length of the well-formed UTF-8 sequence at s[i] (no overlong forms, no surrogates),
// or 0 when none starts there.
std::size_t sequenceAt(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;  // no overlong form
        if (lead == 0xED) high = 0x9F; // no surrogate
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (i + length > s.size()) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if ((byte(k) & 0xC0) != 0x80) return 0;
    return length;
}

// Text marked as UTF-8 that is not all UTF-8 (a file cut off, or patched by another
// editor): each byte that starts no sequence becomes U+FFFD.
std::string repairedUtf8(std::string_view s) {
    if (isUtf8(s)) return std::string(s);
    std::string out;
    out.reserve(s.size() + s.size() / 2);
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = sequenceAt(s, i);
        if (n == 0) {
            appendUtf8(0xFFFD, out);
            ++i;
        } else {
            out.append(s.substr(i, n));
            i += n;
        }
    }
    return out;
}

} // namespace

bool isUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = sequenceAt(s, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

DecodedText decodeText(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return {repairedUtf8(bytes.substr(3)), TextEncoding::Utf8WithMark};
    if (bytes.starts_with("\xFF\xFE"))
        return {fromUtf16(bytes.substr(2), ByteOrder::Little), TextEncoding::Utf16Little};
    if (bytes.starts_with("\xFE\xFF"))
        return {fromUtf16(bytes.substr(2), ByteOrder::Big), TextEncoding::Utf16Big};
    if (isUtf8(bytes)) return {std::string(bytes), TextEncoding::Utf8};
    return {fromGbk(bytes), TextEncoding::Gbk};
}

} // namespace qelvan
