// Fixed-size sets of small indexes for the almanac's judgements: the spirits of a day and the
// activities of a 宜 or 忌 list. Usable at compile time, so the month table of spirits and the
// activity lists of each spirit are built by the compiler.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace CnCalendar::xieji {

template <int N>
struct Bits {
    static constexpr int kSize = N;
    static constexpr std::size_t kWords = (static_cast<std::size_t>(N) + 63) / 64;
    std::array<std::uint64_t, kWords> words{};

    constexpr Bits() = default;

    constexpr void Set(int i) noexcept {
        if (i >= 0 && i < N)
            words[static_cast<std::size_t>(i / 64)] |= std::uint64_t{1} << (i % 64);
    }
    constexpr void Reset(int i) noexcept {
        if (i >= 0 && i < N)
            words[static_cast<std::size_t>(i / 64)] &= ~(std::uint64_t{1} << (i % 64));
    }
    constexpr bool Has(int i) const noexcept {
        return i >= 0 && i < N && ((words[static_cast<std::size_t>(i / 64)] >> (i % 64)) & 1U) != 0;
    }
    constexpr bool Any() const noexcept {
        for (const std::uint64_t w : words)
            if (w != 0) return true;
        return false;
    }
    constexpr bool None() const noexcept { return !Any(); }
    constexpr int Count() const noexcept {
        int n = 0;
        for (std::uint64_t w : words)
            for (; w != 0; w &= w - 1) ++n;
        return n;
    }
    // Every index of the range.
    static constexpr Bits All() noexcept {
        Bits out;
        for (int i = 0; i < N; ++i) out.Set(i);
        return out;
    }
    constexpr bool Intersects(const Bits& o) const noexcept { return (*this & o).Any(); }
    constexpr bool Contains(const Bits& o) const noexcept { return (o - *this).None(); }

    constexpr Bits& operator|=(const Bits& o) noexcept {
        for (std::size_t i = 0; i < kWords; ++i) words[i] |= o.words[i];
        return *this;
    }
    constexpr Bits& operator&=(const Bits& o) noexcept {
        for (std::size_t i = 0; i < kWords; ++i) words[i] &= o.words[i];
        return *this;
    }
    // Set difference.
    constexpr Bits& operator-=(const Bits& o) noexcept {
        for (std::size_t i = 0; i < kWords; ++i) words[i] &= ~o.words[i];
        return *this;
    }
    friend constexpr Bits operator|(Bits a, const Bits& b) noexcept { return a |= b; }
    friend constexpr Bits operator&(Bits a, const Bits& b) noexcept { return a &= b; }
    friend constexpr Bits operator-(Bits a, const Bits& b) noexcept { return a -= b; }
    friend constexpr bool operator==(const Bits&, const Bits&) = default;

    // Calls f(i) for every index in the set, in increasing order.
    template <typename F>
    constexpr void ForEach(F&& f) const {
        for (std::size_t k = 0; k < kWords; ++k)
            for (std::uint64_t w = words[k]; w != 0; w &= w - 1)
                f(static_cast<int>(k) * 64 + std::countr_zero(w));
    }
};

}  // namespace CnCalendar::xieji
