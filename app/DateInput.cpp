#include "app/DateInput.h"

namespace {

// The years shown (the reader's default) all have a day count.
std::optional<platform::TDateTime> DayOf(const cncal::CivilDate& date) {
    return platform::TryEncodeCivilDate(date.year, date.month, date.day);
}

// An era offered for an ambiguous era name, with the day it gives the typed text.
TDateChoice ChoiceOf(const DateReader::EraChoice& era) {
    std::string label = DateReader::ChineseEraChoice(era) + "：";
    if (era.date)
        label += "公历" + std::to_string(era.date->year) + "年" + std::to_string(era.date->month) +
                 "月" + std::to_string(era.date->day) + "日";
    else if (era.error == DateReader::DateError::YearRange)
        label += "万年历不显示这一年";
    else
        label += "这一年没有这一天";
    return {QString::fromStdString(label), era.date ? DayOf(*era.date) : std::nullopt};
}

TDateInput Read(const QString& text, DateReader::TypedCalendars calendars) {
    const std::string typed = text.toStdString();
    const DateReader::DateReading reading = DateReader::ReadTypedDate(typed, calendars);
    if (reading.date) return {DayOf(*reading.date), {}, {}};
    TDateInput input{
        std::nullopt, QString::fromStdString(DateReader::ChineseRefusal(reading, typed)), {}};
    if (reading.error == DateReader::DateError::EraAmbiguous && reading.era) {
        for (const DateReader::EraChoice& era : reading.era->eras)
            input.choices.push_back(ChoiceOf(era));
        // The list shows the eras; the message only asks for a choice.
        input.error =
            QString::fromStdString(DateReader::QuotedText(typed) + "：“" + reading.era->name +
                                   "”是几个年号，请选择一个，或在年号前写明朝代或皇帝：");
    }
    return input;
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
