// Reads fuzzer bytes as a stream of typed values; past the end every value is zero.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    template <typename T>
    T Take() {
        T value{};
        const std::size_t n = size_ - pos_ < sizeof(T) ? size_ - pos_ : sizeof(T);
        if (n > 0) std::memcpy(&value, data_ + pos_, n);
        pos_ += n;
        return value;
    }

    // An int that is often a calendar-sized value and sometimes a raw extreme one.
    int TakeInt() {
        const auto selector = Take<std::uint8_t>();
        const auto raw = Take<std::int32_t>();
        switch (selector % 4) {
            case 0:
                return raw;
            case 1:
                return raw % 4000;
            case 2:
                return raw % 40;
            default:
                return raw % 3;
        }
    }

    std::string_view Rest() {
        const std::string_view rest(reinterpret_cast<const char*>(data_ + pos_), size_ - pos_);
        pos_ = size_;
        return rest;
    }

    bool Empty() const { return pos_ >= size_; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};
