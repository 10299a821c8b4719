// Dates as people type them: which calendar a text is read in, the Western forms, and a refusal
// that names the reading it tried; one message for every date outside the years shown.
#include <gtest/gtest.h>

#include <QString>
#include <cstdio>
#include <string>

#include "CivilDays.h"
#include "QtPrinters.h"
#include "app/DateInput.h"

namespace {

using platform::TDateTime;

const QString kOutOfRange = QStringLiteral("万年历只显示公元1年至2100年的日期。");

// Texts that name a day, and the civil day they name.
struct Read {
    const char* text;
    const char* day;
};

TEST(DateInput, ArabicDigitsWithNianYueRiOrSeparatorsAreWesternDates) {
    const Read cases[] = {
        {"2024年2月10日", "2024-02-10"},
        {"2024年02月10日", "2024-02-10"},
        {" 2024 年 2 月 10 日 ", "2024-02-10"},
        {"2024年2月10号", "2024-02-10"},
        {"2024年2月10", "2024-02-10"},
        {"2024-2-10", "2024-02-10"},
        {"2024/2/10", "2024-02-10"},
        {"2024/02/10", "2024-02-10"},
        {"2024.2.10", "2024-02-10"},
        {"20240210", "2024-02-10"},
        {"２０２４年２月１０日", "2024-02-10"},  // full-width digits, as an input method types them
        {"２０２４－０２－１０", "2024-02-10"},
        {"公历2024年2月10日", "2024-02-10"},
        {"公历 2024-02-10", "2024-02-10"},
        {"公历　20240210", "2024-02-10"},  // an ideographic space
        {"阳历2024/2/10", "2024-02-10"},
        {"公元2024年2月10日", "2024-02-10"},
        // The civil calendar: Julian up to 1582-10-04, Gregorian from 1582-10-15.
        {"1582.10.4", "1582-10-04"},
        {"15821015", "1582-10-15"},
        {"1500年2月29日", "1500-02-29"},  // a Julian leap year
        {"1574-01-23", "1574-01-23"},
        {"1-1-1", "0001-01-01"},
        {"00010101", "0001-01-01"},
        {"2100年12月31日", "2100-12-31"},
    };
    for (const Read& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        for (const TDateInput& input : {ReadDateInput(text), ReadWesternDate(text)}) {
            ASSERT_TRUE(input.date.has_value()) << c.text << ": " << input.error.toStdString();
            EXPECT_EQ(Civil(*input.date), c.day) << c.text;
            EXPECT_TRUE(input.error.isEmpty()) << c.text;
        }
    }
}

TEST(DateInput, LunarPrefixesAndLunarNamesMakeALunarDate) {
    const Read cases[] = {
        {"农历 2024 正月 初一", "2024-02-10"},
        {"农历2024年正月十五", "2024-02-24"},
        {"阴历2024年正月初一", "2024-02-10"},
        {"2024年正月初一", "2024-02-10"},
        {"2024 八月 十五", "2024-09-17"},
        {"2024年冬月初一", "2024-12-01"},
        {"2024年腊月廿三", "2025-01-22"},
        {"2024年2月初十", "2024-03-19"},  // 初十 is a lunar day name
        {"农历2024年2月10日", "2024-03-19"},
        {"农历 2024-02-10", "2024-03-19"},
        {"农历 2023 闰二月 初一", "2023-03-22"},
        {"2020年闰四月十五", "2020-06-06"},
        {"农历 二〇二四 正月 初一", "2024-02-10"},
    };
    for (const Read& c : cases) {
        const TDateInput input = ReadDateInput(QString::fromUtf8(c.text));
        ASSERT_TRUE(input.date.has_value()) << c.text << ": " << input.error.toStdString();
        EXPECT_EQ(Civil(*input.date), c.day) << c.text;
        // The command line takes Western dates only.
        EXPECT_FALSE(ReadWesternDate(QString::fromUtf8(c.text)).date.has_value()) << c.text;
    }
}

// Refused texts and the message, whole (`exact`) or a piece of it.
struct Refused {
    const char* text;
    const char* says;
    bool exact;
};

TEST(DateInput, ARefusalNamesTheReadingItTried) {
    const Refused cases[] = {
        {"2024年2月30日", "2024年2月30日：公历2024年2月没有30日", true},
        {"2023-02-29", "2023-02-29：公历2023年2月没有29日", true},
        {"1700/2/29", "1700/2/29：公历1700年2月没有29日", true},  // Gregorian by then
        {"2024.2.0", "2024.2.0：公历2024年2月没有0日", true},
        {"2024-13-01", "2024-13-01：公历没有13月，月份须是1至12", true},
        {"20240010", "公历没有0月", false},
        {"1582-10-10", "1582-10-10：公历1582年10月5日至14日不存在：历法改革时删去了这十天", true},
        {"公历2024年2月30日", "公历2024年2月30日：公历2024年2月没有30日", true},
        {"公历2024年正月初一", "公历2024年正月初一：不是公历日期", false},
        {"2024-2/10", "不是公历日期", false},
        {"2024 2 10", "不是公历日期", false},
        {"tomorrow", "tomorrow：不是公历日期", false},
        {"明天", "明天：不是公历日期，也不是农历日期", false},
        {"", "请输入日期", false},
        {" \t ", "请输入日期", false},
        {"农历 2024 闰二月 初一", "农历 2024 闰二月 初一：农历2024年没有闰二月", true},
        {"2024年闰二月初一", "2024年闰二月初一：农历2024年没有闰二月", true},
        {"农历 2024 正月 三十", "农历2024年正月没有三十", false},
        {"农历 二〇二四 十三月 初一", "没有这个农历月份", false},
        {"农历 什么", "农历 什么：农历年份须是1至2100", false},
        {"农历 2024 正月 初一 早上", "不是农历日期", false},
    };
    for (const Refused& c : cases) {
        const TDateInput input = ReadDateInput(QString::fromUtf8(c.text));
        EXPECT_FALSE(input.date.has_value()) << c.text;
        if (c.exact) {
            EXPECT_EQ(input.error, QString::fromUtf8(c.says)) << c.text;
        } else {
            EXPECT_TRUE(input.error.contains(QString::fromUtf8(c.says)))
                << c.text << ": " << input.error.toStdString();
        }
    }
    // The command line's reader words the Western refusals the same way.
    EXPECT_EQ(ReadWesternDate(QStringLiteral("2024年2月30日")).error,
              QStringLiteral("2024年2月30日：公历2024年2月没有30日"));
    EXPECT_TRUE(ReadWesternDate(QStringLiteral("soon")).error.contains("soon：不是公历日期"));
}

TEST(DateInput, EveryDateOutsideTheYearsShownGetsOneMessage) {
    const QString hugeYear(300, u'9');
    const QString zeros(300, u'0');
    const QString cases[] = {
        QStringLiteral("-0001-01-01"), QStringLiteral("0000-01-01"), QStringLiteral("0-01-01"),
        QStringLiteral("2101-01-01"),
        QStringLiteral("2101-13-45"),  // the year settles it before the month and the day
        QStringLiteral("21010101"), QStringLiteral("00000101"), QStringLiteral("2101年1月1日"),
        QStringLiteral("公历2101年1月1日"), QStringLiteral("公元前5年1月1日"),
        QStringLiteral("－５－１－１"), QStringLiteral("99999/1/1"),
        // Digit runs far beyond any integer neither overflow nor wrap into the years shown.
        hugeYear + QStringLiteral("-01-01"),
        QStringLiteral("1") + zeros + QStringLiteral("2024年1月1日"),
        QStringLiteral("4294969320-01-01"),  // 2024 + 2^32
        QStringLiteral("农历 2101 正月 初一"), QStringLiteral("农历 0 正月 初一"),
        QStringLiteral("农历 -5 正月 初一"),
        QStringLiteral("农历 ") + hugeYear + QStringLiteral(" 正月 初一"),
        QStringLiteral("农历 2100 腊月 廿五"),  // early in 2101
    };
    for (const QString& text : cases) {
        const TDateInput input = ReadDateInput(text);
        EXPECT_FALSE(input.date.has_value()) << text.left(60).toStdString();
        EXPECT_EQ(input.error, kOutOfRange) << text.left(60).toStdString();
        if (!text.startsWith(QStringLiteral("农历"))) {
            EXPECT_EQ(ReadWesternDate(text).error, kOutOfRange) << text.left(60).toStdString();
        }
    }
    // Leading zeros are no part of the size of a number.
    EXPECT_EQ(
        Civil(*ReadDateInput(zeros + QStringLiteral("2024-") + zeros + "2-" + zeros + "10").date),
        "2024-02-10");
}

TEST(DateInput, AMessageQuotesAtMostFortyCharactersOfTheText) {
    const QString digits(300, u'7');
    struct Case {
        QString text;
        const char* after;  // what follows the quoted text
    };
    const Case cases[] = {
        {digits, "：不是公历日期"},
        {QStringLiteral("2024-02-") + digits, "：公历2024年2月没有77777777…日"},
        {QStringLiteral("2024-") + digits + QStringLiteral("-01"), "：公历没有77777777…月"},
        {QStringLiteral("农历 2024 正月 初一 ") + digits, "：不是农历日期"},
    };
    for (const Case& c : cases) {
        const QString error = ReadDateInput(c.text).error;
        EXPECT_TRUE(error.startsWith(c.text.left(kQuotedInputLength) + QStringLiteral("…") +
                                     QString::fromUtf8(c.after)))
            << error.toStdString();
        EXPECT_LT(error.size(), 100) << error.toStdString();
    }
    // A character outside the basic plane is never cut in half; control characters are blanks.
    const QString wide = QString(kQuotedInputLength - 1, u'x') + QStringLiteral("😀z");
    EXPECT_EQ(QuotedInput(wide), QString(kQuotedInputLength - 1, u'x') + QStringLiteral("…"));
    EXPECT_EQ(QuotedInput(QStringLiteral(" a\nb ")), QStringLiteral("a b"));
}

// Every day the calendar shows, written in the Western forms, reads back as that day (the
// reform's gap and the leap days of both calendars included).
TEST(DateInput, EveryDayOfTheYearsShownReadsBackInEachWesternForm) {
    const TDateTime first = *platform::TryEncodeCivilDate(1, 1, 1);
    const TDateTime last = *platform::TryEncodeCivilDate(2100, 12, 31);
    int wrong = 0;
    for (TDateTime day = first; day <= last && wrong < 5; ++day) {
        const platform::DateParts d = *platform::TryDecodeCivilDate(day);
        QString text;
        switch (static_cast<long long>(day - first) % 4) {
            case 0:
                text = QStringLiteral("%1年%2月%3日").arg(d.year).arg(d.month).arg(d.day);
                break;
            case 1:
                text = QStringLiteral("%1%2%3")
                           .arg(d.year, 4, 10, QChar(u'0'))
                           .arg(d.month, 2, 10, QChar(u'0'))
                           .arg(d.day, 2, 10, QChar(u'0'));
                break;
            case 2:
                text = QStringLiteral("%1/%2/%3").arg(d.year).arg(d.month).arg(d.day);
                break;
            default:
                text = QStringLiteral("公历%1-%2-%3").arg(d.year).arg(d.month).arg(d.day);
        }
        const TDateInput input = ReadDateInput(text);
        if (!input.date || *input.date != day) {
            ++wrong;
            ADD_FAILURE() << text.toStdString() << ": " << input.error.toStdString();
        }
    }
    EXPECT_EQ(wrong, 0);
}

// Dates written with a reign era go to the dialog's day; an ambiguous era name offers its eras.
TEST(DateInput, AReignEraDateIsReadAndAnAmbiguousOneOffersItsEras) {
    const Read cases[] = {
        {"光绪十年三月初五", "1884-03-31"},
        {"清光緒10年3月5日", "1884-03-31"},
        {"民国元年1月1日", "1912-01-01"},
        {"民国元年正月初一", "1912-02-18"},
    };
    for (const Read& c : cases) {
        const TDateInput input = ReadDateInput(QString::fromUtf8(c.text));
        ASSERT_TRUE(input.date.has_value()) << c.text << ": " << input.error.toStdString();
        EXPECT_EQ(Civil(*input.date), c.day) << c.text;
        EXPECT_TRUE(input.choices.empty());
    }
    // Only the dialog reads eras; the Western reader of the command line does not.
    EXPECT_FALSE(ReadWesternDate(QStringLiteral("民国元年1月1日")).date.has_value());

    const TDateInput jianwu = ReadDateInput(QStringLiteral("建武二年三月初五"));
    EXPECT_FALSE(jianwu.date.has_value());
    EXPECT_EQ(jianwu.error,
              QStringLiteral(
                  "建武二年三月初五：“建武”是几个年号，请选择一个，或在年号前写明朝代或皇帝："));
    ASSERT_EQ(jianwu.choices.size(), 3u);
    const char* const labels[] = {"东汉光武帝建武（25—56年）：公历26年",
                                  "东晋元帝建武（317—318年）：公历318年",
                                  "南朝齐明帝建武（494—498年）：公历495年"};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_TRUE(jianwu.choices[k].label.startsWith(QString::fromUtf8(labels[k])))
            << jianwu.choices[k].label.toStdString();
        ASSERT_TRUE(jianwu.choices[k].date.has_value());
    }
    // The day of a choice is the day of the text that names its dynasty.
    EXPECT_EQ(jianwu.choices[1].date, ReadDateInput(QStringLiteral("东晋建武二年三月初五")).date);
    // A choice whose year the calendar does not show offers no day.
    const TDateInput gaozu = ReadDateInput(QStringLiteral("汉高祖元年三月初五"));
    ASSERT_EQ(gaozu.choices.size(), 2u);
    EXPECT_FALSE(gaozu.choices[0].date.has_value());
    EXPECT_TRUE(gaozu.choices[0].label.endsWith(QStringLiteral("万年历不显示这一年")));
    EXPECT_TRUE(gaozu.choices[1].date.has_value());
    // Other refusals offer nothing.
    EXPECT_TRUE(ReadDateInput(QStringLiteral("光绪三十五年正月初一")).choices.empty());
}

}  // namespace
