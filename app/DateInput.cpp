#include "app/DateInput.h"

namespace {

TDateInput Read(const QString& text, DateReader::TypedCalendars calendars) {
    const std::string typed = text.toStdString();
    const DateReader::DateReading reading = DateReader::ReadTypedDate(typed, calendars);
    // The years shown (the reader's default) all have a day count.
    if (reading.date)
        return {platform::TryEncodeCivilDate(reading.date->year, reading.date->month,
                                             reading.date->day),
                {}};
    return {std::nullopt, QString::fromStdString(DateReader::ChineseRefusal(reading, typed))};
}

}  // namespace

QString QuotedInput(const QString& text) {
    return QString::fromStdString(DateReader::QuotedText(text.toStdString()));
}

TDateInput ReadWesternDate(const QString& text) {
    return Read(text, DateReader::TypedCalendars::Western);
}

TDateInput ReadDateInput(const QString& text) {
    return Read(text, DateReader::TypedCalendars::WesternOrLunar);
}
