// The typed-date reader of the go-to-date dialog and of wannianli's --date with arbitrary text:
// a day of the years shown and no message, or no day and a short message, whatever the input;
// a text read as a Western date is read the same by the dialog.
//
// Input: UTF-8 text; an input that opens with a NUL byte is UTF-16 (little-endian) after it, so
// that lone surrogates and every other code unit reach the reader too.
#include <QString>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/DateInput.h"
#include "platform/DateTime.h"

namespace {

// The longest message, whatever the input's length: the quoted start of the text and a
// sentence saying why.
constexpr qsizetype kLongestError = 200;

// A property that failed: says which, and stops the run so libFuzzer keeps the input.
#define CHECK(condition)                                                                 \
    do {                                                                                 \
        if (!(condition)) {                                                              \
            std::fprintf(stderr, "%s:%d: failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                \
        }                                                                                \
    } while (false)

// Whether `text` holds only whole characters: every surrogate in a pair.
bool WellFormed(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isLowSurrogate()) return false;
        if (!text[i].isHighSurrogate()) continue;
        if (i + 1 >= text.size() || !text[i + 1].isLowSurrogate()) return false;
        ++i;
    }
    return true;
}

// A result is either a whole day of the years shown, with no message, or no day with a message
// of bounded length.
void CheckResult(const TDateInput& input) {
    if (!input.date) {
        CHECK(!input.error.isEmpty());
        CHECK(input.error.size() <= kLongestError);
        return;
    }
    CHECK(input.error.isEmpty());
    const platform::TDateTime day = *input.date;
    CHECK(std::isfinite(day) && day == std::floor(day));
    const std::optional<platform::DateParts> parts = platform::TryDecodeCivilDate(day);
    CHECK(parts.has_value());
    CHECK(parts->year >= cncal::kFirstYear && parts->year <= cncal::kLastYear);
    CHECK(platform::TryEncodeCivilDate(parts->year, parts->month, parts->day) == day);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QString text;
    if (size > 0 && data[0] == 0) {
        const std::size_t units = (size - 1) / 2;
        text.resize(static_cast<qsizetype>(units));
        for (std::size_t i = 0; i < units; ++i)
            text[static_cast<qsizetype>(i)] =
                QChar(static_cast<char16_t>(data[1 + 2 * i] | (data[2 + 2 * i] << 8)));
    } else {
        text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    }

    const TDateInput western = ReadWesternDate(text);
    const TDateInput any = ReadDateInput(text);
    CheckResult(western);
    CheckResult(any);
    // The dialog reads every Western date as --date does.
    if (western.date) CHECK(any.date == western.date);

    // The quoted start of the text: short, one line, never half a character at the cut.
    const QString quoted = QuotedInput(text);
    CHECK(quoted.size() <= kQuotedInputLength + 1);
    for (const QChar c : quoted) CHECK(c.unicode() >= 0x20 && c.unicode() != 0x7F);
    if (WellFormed(text)) CHECK(WellFormed(quoted));
    return 0;
}
