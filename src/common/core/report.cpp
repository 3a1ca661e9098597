#include "common/core/report.h"

#include "common/core/number_format.h"

#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qelvan::report {

namespace {

constexpr std::size_t zoneWidth = 14;
constexpr const char* lineEnd = "\r\n";

// A number item: one blank before a number that does not start with "-", one after.
std::string numberItem(const std::string& digits) {
    if (!digits.empty() && digits.front() == '-') return digits + ' ';
    return ' ' + digits + ' ';
}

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

// One iconv descriptor for the lifetime of a conversion.
class GbkConverter {
  public:
    GbkConverter() : cd_(iconv_open("GBK", "UTF-8")) {}
    ~GbkConverter() {
        if (ok()) iconv_close(cd_);
    }
    GbkConverter(const GbkConverter&) = delete;
    GbkConverter& operator=(const GbkConverter&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts the whole text; each character without a GBK form (or each malformed
    // byte) becomes a single "?".
    std::string convert(std::string_view utf8) {
        std::string out;
        out.reserve(utf8.size() + 8);
        char buffer[256];
        std::size_t pos = 0;
        while (pos < utf8.size()) {
            char* in = const_cast<char*>(utf8.data() + pos);
            std::size_t inLeft = utf8.size() - pos;
            char* outPtr = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t rc = iconv(cd_, &in, &inLeft, &outPtr, &outLeft);
            const int err = errno;
            out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
            pos = utf8.size() - inLeft;
            if (rc != static_cast<std::size_t>(-1)) break;
            if (err == E2BIG) continue;
            // EILSEQ (no GBK form, or malformed) and EINVAL (cut off at the end): one
            // "?" for the offending character, then carry on after it.
            out.push_back('?');
            pos += utf8SequenceLength(utf8.substr(pos));
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        return out;
    }

  private:
    iconv_t cd_;
};

bool writeAll(int fd, const std::string& bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

Statement& Statement::text(std::string_view utf8) {
    pieces_.push_back(Piece{false, std::string(utf8)});
    return *this;
}

Statement& Statement::number(double x) {
    pieces_.push_back(Piece{false, numberItem(formatDouble(x))});
    return *this;
}

Statement& Statement::number(float x) {
    pieces_.push_back(Piece{false, numberItem(formatSingle(x))});
    return *this;
}

Statement& Statement::value(const Value& v) {
    if (const auto* s = std::get_if<std::string>(&v)) return text(*s);
    if (const auto* d = std::get_if<double>(&v)) return number(*d);
    if (const auto* f = std::get_if<float>(&v)) return number(*f);
    return *this; // nothing computed yet: nothing is written
}

Statement& Statement::zone() {
    pieces_.push_back(Piece{true, {}});
    return *this;
}

Statement& Statement::zoned(std::initializer_list<Value> items) {
    bool first = true;
    for (const Value& v : items) {
        if (!first) zone();
        value(v);
        first = false;
    }
    return *this;
}

Statement& Statement::separated(std::string_view separator, std::initializer_list<Value> items) {
    bool first = true;
    for (const Value& v : items) {
        if (!first) text(separator);
        value(v);
        first = false;
    }
    return *this;
}

Statement& Report::line() {
    return statements_.emplace_back();
}

std::vector<std::string> threeLineSeparator() {
    return {"        ", "……………………", "        "};
}

std::vector<std::string> twoLineSeparator() {
    return {"        ", "……………………"};
}

std::string toGbk(std::string_view utf8) {
    GbkConverter conv;
    if (conv.ok()) return conv.convert(utf8);
    // Without a GBK table only ASCII can be written faithfully.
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

std::string encodeStatement(const Statement& s) {
    std::string line;
    for (const Statement::Piece& piece : s.pieces()) {
        if (piece.zone) {
            // The line so far fills line.size() columns; the next zone starts at the first
            // multiple of the zone width strictly beyond it.
            line.append(zoneWidth - line.size() % zoneWidth, ' ');
        } else {
            line += toGbk(piece.utf8);
        }
    }
    return line + lineEnd;
}

std::string encode(const Report& r, bool withSeparator) {
    std::string out;
    if (withSeparator)
        for (const std::string& l : r.separatorBlock())
            out += toGbk(l) + lineEnd;
    for (const Statement& s : r.statements())
        out += encodeStatement(s);
    return out;
}

bool append(const std::string& path, const Report& r, Discipline d) {
    if (path.empty()) return false;

    // A file that appears between the look and the open is looked at again, so that a file
    // this call creates is always one that did not exist before.
    for (int attempt = 0; attempt < 3; ++attempt) {
        struct stat before {};
        bool existed = true;
        if (::stat(path.c_str(), &before) != 0) {
            if (errno != ENOENT) return false;
            existed = false;
        } else {
            if (S_ISDIR(before.st_mode)) return false;
            // Checked on the mode itself: a privileged user would otherwise write through
            // a file marked read-only.
            if ((before.st_mode & 0222) == 0) return false;
        }

        const bool withSeparator = d == Discipline::AlwaysAppend || existed;
        const std::string bytes = encode(r, withSeparator);

        int flags = O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC;
        if (!existed) flags |= O_EXCL;
        const int fd = ::open(path.c_str(), flags, 0666);
        if (fd < 0) {
            if (!existed && errno == EEXIST) continue;
            return false;
        }

        struct stat opened {};
        if (::fstat(fd, &opened) != 0) {
            ::close(fd);
            if (!existed) ::unlink(path.c_str());
            return false;
        }
        const bool regular = S_ISREG(opened.st_mode);
        const off_t originalSize = opened.st_size;

        // Puts the file back as it was found.
        auto restore = [&](int openFd) {
            if (!existed) {
                ::unlink(path.c_str());
            } else if (regular) {
                if (openFd >= 0) {
                    while (::ftruncate(openFd, originalSize) != 0 && errno == EINTR) {
                    }
                } else {
                    while (::truncate(path.c_str(), originalSize) != 0 && errno == EINTR) {
                    }
                }
            }
        };

        if (!writeAll(fd, bytes)) {
            restore(fd);
            ::close(fd);
            return false;
        }
        if (::close(fd) != 0 && errno != EINTR) {
            restore(-1);
            return false;
        }
        return true;
    }
    return false;
}

} // namespace qelvan::report
