#pragma once
// The bytes libFuzzer hands a target, taken piece by piece as the inputs of a computation.
// An exhausted input gives zeros, so that every byte string is a complete case.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace qelvan::fuzz {

class FuzzBytes {
  public:
    FuzzBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool empty() const { return pos_ >= size_; }

    std::uint8_t byte() { return empty() ? 0 : data_[pos_++]; }

    // A number below n (n ≥ 1).
    unsigned below(unsigned n) { return byte() % n; }

    // Any double, NaN, infinities and subnormals included: eight bytes as its bit pattern.
    double rawDouble() { return raw<double>(); }
    float rawFloat() { return raw<float>(); }

    // A quantity as a field could give it, or any double: one byte chooses. Plain values
    // (a signed 16-bit count of hundredths or thousandths) reach the later steps of a
    // formula; raw bit patterns reach the extremes.
    double number() {
        const std::uint8_t how = byte();
        if (how < 64) return rawDouble();
        const auto count = static_cast<std::int16_t>(byte() | (byte() << 8));
        return how < 160 ? count / 100.0 : count / 1000.0;
    }
    float single() { return byte() < 64 ? rawFloat() : static_cast<float>(number()); }

    // Up to `max` bytes, the length from one byte.
    std::string bytes(std::size_t max) {
        std::size_t n = byte() % (max + 1);
        if (n > size_ - pos_) n = size_ - pos_;
        std::string out(reinterpret_cast<const char*>(data_ + pos_), n);
        pos_ += n;
        return out;
    }

    // Everything not yet taken.
    std::string rest() {
        std::string out(reinterpret_cast<const char*>(data_ + pos_), size_ - pos_);
        pos_ = size_;
        return out;
    }

  private:
    template <class T> T raw() {
        unsigned char b[sizeof(T)] = {};
        for (unsigned char& c : b)
            c = byte();
        T x;
        std::memcpy(&x, b, sizeof x);
        return x;
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

} // namespace qelvan::fuzz
