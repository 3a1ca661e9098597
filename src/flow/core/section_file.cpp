#include "flow/core/section_file.h"

#include "common/core/failure.h"
#include "common/core/number_read.h"
#include "common/core/utf16.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace qelvan::section {

namespace {

// A number text longer than this is junk: no reasonable survey value needs it, and the
// cap keeps a file of one endless "word" from being gathered into memory.
constexpr std::size_t maxNumberText = 1000;

constexpr std::size_t fileBlock = 64 * 1024;

// The input, byte by byte as the words are read from it: either bytes already in memory or
// a file read block by block, so that only as much of a file is read as the values need.
// A file that starts with a byte-order mark is read as editors write it: the UTF-8 mark is
// passed over, and UTF-16 text (either byte order) is read as its UTF-8 bytes, so that the
// same words stand in it as in the file saved as UTF-8 or GBK.
class Bytes {
  public:
    explicit Bytes(std::string_view all) : data_(all) {}
    Bytes(std::FILE* file, std::vector<char>& block) : file_(file), block_(&block) {}

    // The byte (0..255) k places ahead (k < 4) without taking it, or -1 past the end of the
    // input.
    int peek(std::size_t k = 0) {
        while (ahead_ <= k) {
            const int c = decoded();
            if (c < 0) return -1;
            look_[(head_ + ahead_) % look_.size()] = static_cast<unsigned char>(c);
            ++ahead_;
        }
        return look_[(head_ + k) % look_.size()];
    }
    // Takes the byte peek() showed.
    void take() {
        head_ = (head_ + 1) % look_.size();
        --ahead_;
    }

    // Whether the end came from a read error rather than the end of the file.
    bool failed() const { return failed_; }

  private:
    int raw() {
        if (pos_ == data_.size() && !refill()) return -1;
        return static_cast<unsigned char>(data_[pos_++]);
    }

    bool refill() {
        if (file_ == nullptr || failed_) return false;
        const std::size_t n = std::fread(block_->data(), 1, block_->size(), file_);
        if (n == 0) {
            failed_ = std::ferror(file_) != 0;
            return false;
        }
        data_ = std::string_view(block_->data(), n);
        pos_ = 0;
        return true;
    }

    // Looks for a byte-order mark at the start; the bytes looked at that are none are given
    // back first.
    void start() {
        started_ = true;
        const int b0 = raw();
        if (b0 < 0) return;
        prefix_ += static_cast<char>(b0);
        if (b0 != 0xEF && b0 != 0xFF && b0 != 0xFE) return;
        const int b1 = raw();
        if (b1 < 0) return;
        prefix_ += static_cast<char>(b1);
        if (b0 == 0xFF && b1 == 0xFE) utf16_.emplace(ByteOrder::Little);
        if (b0 == 0xFE && b1 == 0xFF) utf16_.emplace(ByteOrder::Big);
        if (utf16_ || b0 != 0xEF || b1 != 0xBB) {
            if (utf16_) prefix_.clear();
            return;
        }
        const int b2 = raw();
        if (b2 < 0) return;
        prefix_ += static_cast<char>(b2);
        if (b2 == 0xBF) prefix_.clear(); // the UTF-8 mark
    }

    // The next byte of the text the words are read from, or -1 at its end.
    int decoded() {
        if (!started_) start();
        if (prefixPos_ < prefix_.size()) return static_cast<unsigned char>(prefix_[prefixPos_++]);
        if (!utf16_) return raw();
        while (unitPos_ == units_.size()) {
            units_.clear();
            unitPos_ = 0;
            const int b = raw();
            if (b >= 0) {
                utf16_->push(static_cast<unsigned char>(b), units_);
                continue;
            }
            if (ended_) return -1;
            ended_ = true;
            utf16_->finish(units_);
            if (units_.empty()) return -1;
        }
        return static_cast<unsigned char>(units_[unitPos_++]);
    }

    std::string_view data_;
    std::size_t pos_ = 0;
    std::FILE* file_ = nullptr;
    std::vector<char>* block_ = nullptr;
    bool failed_ = false;

    bool started_ = false;
    std::string prefix_; // bytes read while looking for a mark that were none
    std::size_t prefixPos_ = 0;
    std::optional<Utf16ToUtf8> utf16_;
    std::string units_; // UTF-8 of the UTF-16 units read, not yet taken
    std::size_t unitPos_ = 0;
    bool ended_ = false;

    std::array<unsigned char, 4> look_{};
    std::size_t head_ = 0, ahead_ = 0;
};

// How many bytes the separator at the head of the input takes, 0 when a word goes on
// there. Commas, blanks, tabs and line breaks; and the full-width comma and blank (U+FF0C,
// U+3000) that Chinese input methods type, in UTF-8 and in GBK. A number is ASCII only, so
// a file that read before reads the same: these bytes never stood in a number.
std::size_t separatorAt(Bytes& bytes) {
    const int c = bytes.peek();
    switch (c) {
    case ',':
    case ' ':
    case '\t':
    case '\r':
    case '\n':
        return 1;
    case 0xEF: // U+FF0C in UTF-8
        return bytes.peek(1) == 0xBC && bytes.peek(2) == 0x8C ? 3 : 0;
    case 0xE3: // U+3000 in UTF-8
        return bytes.peek(1) == 0x80 && bytes.peek(2) == 0x80 ? 3 : 0;
    case 0xA3: // U+FF0C in GBK
        return bytes.peek(1) == 0xAC ? 2 : 0;
    case 0xA1: // U+3000 in GBK
        return bytes.peek(1) == 0xA1 ? 2 : 0;
    default:
        return 0;
    }
}

// One number text between separators and the line it stands on (CR LF, CR or LF end a
// line).
struct Word {
    std::string text;
    long line = 1;
    bool tooLong = false;
};

class Words {
  public:
    explicit Words(Bytes& bytes) : bytes_(bytes) {}

    // The next word, or false at the end of the input.
    bool next(Word& w) {
        skipSeparators();
        if (bytes_.peek() < 0) return false;
        w.text.clear();
        w.line = line_;
        w.tooLong = false;
        for (int c = bytes_.peek(); c >= 0 && separatorAt(bytes_) == 0; c = bytes_.peek()) {
            if (w.text.size() == maxNumberText) {
                w.tooLong = true; // no need to read the rest of it
                break;
            }
            w.text += static_cast<char>(c);
            bytes_.take();
        }
        return true;
    }

    long line() const { return line_; }

  private:
    void skipSeparators() {
        for (std::size_t n = separatorAt(bytes_); n > 0; n = separatorAt(bytes_)) {
            const int c = bytes_.peek();
            if (c == '\r' || (c == '\n' && !afterCr_)) ++line_;
            afterCr_ = c == '\r';
            for (; n > 0; --n)
                bytes_.take();
        }
        afterCr_ = false;
    }

    Bytes& bytes_;
    long line_ = 1;
    bool afterCr_ = false;
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The ordinary notation: an optional sign, digits with at most one "." (at least one digit
// in all), an optional exponent E or e with an optional sign and at least one digit.
bool isOrdinaryNumber(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    for (; i < s.size() && isDigit(s[i]); ++i)
        ++digits;
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && isDigit(s[i]); ++i)
            ++digits;
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        for (; i < s.size() && isDigit(s[i]); ++i)
            ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    return i == s.size();
}

// A word as it is quoted in a message: at most 24 bytes, bytes outside printable ASCII as
// \xNN.
std::string quoted(const Word& w) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out = "\"";
    const std::size_t shown = std::min<std::size_t>(w.text.size(), 24);
    for (std::size_t k = 0; k < shown; ++k) {
        const auto c = static_cast<unsigned char>(w.text[k]);
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    if (shown < w.text.size() || w.tooLong) out += "...";
    return out + "\"";
}

SectionRead failure(std::string error) {
    SectionRead r;
    r.error = std::move(error);
    return r;
}

std::string at(long line) {
    return "第 " + std::to_string(line) + " 行：";
}

class Reader {
  public:
    explicit Reader(Bytes& bytes) : bytes_(bytes), words_(bytes) {}

    // Reads the value called `name` as a double into `value`; otherwise fills `error`.
    bool number(const std::string& name, double& value) {
        if (!words_.next(word_)) {
            error_ =
                bytes_.failed() ? std::string("读取文件出错") : at(words_.line()) + "缺少" + name;
            return false;
        }
        if (word_.tooLong || !isOrdinaryNumber(word_.text)) {
            error_ = at(word_.line) + name + " " + quoted(word_) + " 不是数";
            return false;
        }
        try {
            value = readWhole(word_.text);
        } catch (const CalcFailure&) {
            return outOfRange(name);
        }
        return true;
    }

    // The same for a value held in single precision.
    bool single(const std::string& name, float& value) {
        double v = 0;
        if (!number(name, v)) return false;
        try {
            value = toSingle(v);
        } catch (const CalcFailure&) {
            return outOfRange(name);
        }
        return true;
    }

    bool count(int& n) {
        const std::string name = "断面点数";
        double v = 0;
        if (!number(name, v)) return false;
        if (v != std::floor(v) || v < 1 || v > maxPoints) {
            error_ = at(word_.line) + name + " " + quoted(word_) + " 不是 1 至 " +
                     std::to_string(maxPoints) + " 的整数";
            return false;
        }
        n = static_cast<int>(v);
        return true;
    }

    const std::string& error() const { return error_; }

    // The numbers after the values read, up to `most`; the first word that is no number
    // ends them (a note at the end of a file).
    std::vector<double> following(std::size_t most) {
        std::vector<double> out;
        while (out.size() < most && words_.next(word_) && !word_.tooLong &&
               isOrdinaryNumber(word_.text)) {
            try {
                out.push_back(readWhole(word_.text));
            } catch (const CalcFailure&) {
                break;
            }
        }
        return out;
    }

  private:
    bool outOfRange(const std::string& name) {
        error_ = at(word_.line) + name + " " + quoted(word_) + " 超出范围";
        return false;
    }

    Bytes& bytes_;
    Words words_;
    Word word_;
    std::string error_;
};

SectionRead readFrom(Bytes& bytes, bool withChannelBounds) {
    Reader reader(bytes);
    int n = 0;
    if (!reader.count(n)) return failure(reader.error());
    SectionData s;
    s.x.resize(static_cast<std::size_t>(n));
    s.y.resize(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        const std::string point = "第 " + std::to_string(k + 1) + " 点的";
        if (!reader.single(point + " X", s.x[k]) || !reader.single(point + " Y", s.y[k])) {
            return failure(reader.error());
        }
    }
    if (withChannelBounds && (!reader.single("Xt", s.xt) || !reader.single("Xc", s.xc))) {
        return failure(reader.error());
    }
    SectionRead r;
    r.section = std::move(s);
    r.following = reader.following(3);
    return r;
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// The same file, neither written to nor replaced in between: its size and its modification
// time are what they were.
bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

} // namespace

SectionRead readSection(std::string_view bytes, bool withChannelBounds) {
    Bytes input(bytes);
    return readFrom(input, withChannelBounds);
}

SectionRead readSectionFile(const std::string& path, bool withChannelBounds) {
    if (path.empty()) return failure("未选择断面数据文件");
    if (path.find('\0') != std::string::npos) return failure("文件名无效");
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found) {
        return failure("文件不存在：" + path);
    }
    if (ec) return failure("无法访问文件：" + path);
    if (std::filesystem::is_directory(status)) return failure("这是文件夹，不是文件：" + path);

    // A device or a pipe could block or never end: only plain files are read. The file is
    // opened without waiting and looked at again once open, in case a pipe took its place.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return failure("无法打开文件：" + path);
    struct stat before {};
    if (::fstat(fd, &before) != 0 || !S_ISREG(before.st_mode)) {
        ::close(fd);
        return failure("不是普通文件：" + path);
    }
    const std::unique_ptr<std::FILE, FileCloser> file(::fdopen(fd, "rb"));
    if (!file) {
        ::close(fd);
        return failure("无法打开文件：" + path);
    }
    std::vector<char> block(fileBlock);
    Bytes input(file.get(), block);
    SectionRead read = readFrom(input, withChannelBounds);

    // A file that some program is still writing may have been read half old and half new:
    // what was read is not the survey.
    struct stat after {};
    if (::fstat(fd, &after) != 0 || !sameFile(before, after)) {
        return failure("读取时文件被改动：" + path);
    }
    return read;
}

ValueRead readValue(std::string_view text) {
    ValueRead r;
    if (text.size() > maxNumberText || !isOrdinaryNumber(text)) {
        r.problem = "不是数";
        return r;
    }
    r.ordinary = true;
    try {
        r.value = toSingle(readWhole(text));
    } catch (const CalcFailure&) {
        r.problem = "超出范围";
    }
    return r;
}

float bedLevel(const SectionData& s) {
    if (s.y.empty()) throw CalcFailure("断面没有点");
    return *std::min_element(s.y.begin(), s.y.end());
}

} // namespace qelvan::section
