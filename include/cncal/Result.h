// Why a function of the library has no answer: the error enum and the result that holds either
// an answer or its reason.
//
// Every query that answers with std::optional has a form ending in OrError that answers with a
// Result instead (SolarToLunar and SolarToLunarOrError): the same value when there is one, and
// otherwise the reason. Header only.
//
// Threads: a value type; one Result may be read from several threads at once, and written by
// one at a time.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "cncal/Namespace.h"

CNCAL_BEGIN_NAMESPACE

// Why there is no answer. Error{} (0) stands for none, as std::errc{} does for std::from_chars;
// the values are stable, so that they can be passed on as numbers.
enum class Error : std::uint8_t {
    InvalidDate = 1,     // no such civil date: year 0, a month outside 1..12, a day the month lacks
    ReformGap = 2,       // 1582-10-05 to 1582-10-14, which the calendar reform removed
    YearOutOfRange = 3,  // a date or year outside the years the function covers
    InvalidLunarDate = 4,  // a lunar month outside 1..12, a day outside 1..30, lunar year 0
    NoLeapMonth = 5,       // the lunar year has no leap month after that month
    NoThirtiethDay = 6,    // day 30 of a lunar month of 29 days
    InvalidIndex = 7,      // an index outside its table (a cycle index outside 0..59)
    NotFound = 8,          // nothing of the kind there: no festival or term on the day, no leap
                           // month or reign era in the year, no official mark on the day
    Syntax = 9,            // a text in none of the forms read, or a name not known
};

// The reason in a few English words ("no such civil date"); "no error" for Error{} and
// "unknown error" for a value that is no Error.
constexpr std::string_view ErrorText(Error error) noexcept {
    switch (error) {
        case Error::InvalidDate:
            return "no such civil date";
        case Error::ReformGap:
            return "a date the 1582 calendar reform removed";
        case Error::YearOutOfRange:
            return "year outside the range covered";
        case Error::InvalidLunarDate:
            return "no such lunar month or day";
        case Error::NoLeapMonth:
            return "the lunar year has no such leap month";
        case Error::NoThirtiethDay:
            return "the lunar month has 29 days";
        case Error::InvalidIndex:
            return "index outside its table";
        case Error::NotFound:
            return "none there";
        case Error::Syntax:
            return "not in a form that can be read";
    }
    return error == Error{} ? "no error" : "unknown error";
}

// An answer of type T, or the reason why there is none. Like std::optional<T>, with error().
template <typename T>
class [[nodiscard]] Result {
public:
    using value_type = T;

    constexpr Result(const T& value) : value_(value) {}
    constexpr Result(T&& value) : value_(std::move(value)) {}
    // No answer, for `error` (not Error{}).
    constexpr Result(Error error) noexcept : error_(error) {}

    [[nodiscard]] constexpr bool has_value() const noexcept { return value_.has_value(); }
    constexpr explicit operator bool() const noexcept { return value_.has_value(); }

    // The answer; has_value() must be true.
    [[nodiscard]] constexpr const T& operator*() const& noexcept { return *value_; }
    [[nodiscard]] constexpr T& operator*() & noexcept { return *value_; }
    [[nodiscard]] constexpr T&& operator*() && noexcept { return std::move(*value_); }
    constexpr const T* operator->() const noexcept { return &*value_; }
    constexpr T* operator->() noexcept { return &*value_; }

    // The answer, or `fallback` when there is none.
    template <typename U>
    [[nodiscard]] constexpr T value_or(U&& fallback) const& {
        return value_.value_or(std::forward<U>(fallback));
    }
    template <typename U>
    [[nodiscard]] constexpr T value_or(U&& fallback) && {
        return std::move(value_).value_or(std::forward<U>(fallback));
    }

    // Why there is no answer; Error{} when there is one.
    [[nodiscard]] constexpr Error error() const noexcept { return error_; }

    // The answer as the optional form of the function gives it.
    [[nodiscard]] constexpr const std::optional<T>& optional() const& noexcept { return value_; }
    [[nodiscard]] constexpr std::optional<T> optional() && { return std::move(value_); }

    friend constexpr bool operator==(const Result&, const Result&) = default;

private:
    std::optional<T> value_;
    Error error_{};
};

CNCAL_END_NAMESPACE
