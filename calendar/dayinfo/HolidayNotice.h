// HolidayNotice: a notice on the arrangement of holidays, as people have it, read into the
// year's days in the format of official-holidays.txt.
//
// Every November the State Council General Office publishes the next year's notice
// (国务院办公厅关于YYYY年部分节假日安排的通知), and people need that year before any release.
// ReadNotice takes the notice's text as it reaches them: pasted from the web page, or the page
// saved as HTML or as text (UTF-8, UTF-16 with its byte-order mark, or GB18030 as older pages
// are); full-width or half-width punctuation; weekdays as 星期六 or 周六; remarks such as
// （农历腊月二十八、周日）; traditional characters where a repost has them. It reads the forms
// the notices have used since 2001:
//   "一、元旦：1月1日（周五）至3日（周日）放假，共3天。"       a run of days off
//   "二、春节：……放假调休，共9天。1月31日（周日）、2月14日（周日）上班。"  and weekends worked
//   "五、端午节：6月10日放假，与周末连休。"                     the day and the weekend next to it
//   "三、清明节：4月5日放假，4月7日（星期一）补休。"             the run from one to the other
//   "其中……将1月28日（星期六）……两个公休日调至2月1日……，1月28日、2月5日上班。"  (2001-2009)
// and the later notices that change one holiday of a year (调整, 延长, a one-off day off), which
// become an "amend" block. It also reads the JSON files many people download
// ({"year":…, "papers":[…], "days":[{"name","date","isOffDay"}]}); those leave out the weekend
// days a notice only joins to a day off ("与周末连休"), and the output says so.
//
// Every day is checked against what the text says of it: the weekday and lunar remarks, the
// "共N天" of a run, make-up working days on Saturdays and Sundays, a year's holidays all present.
// What cannot be read is refused with the sentence, quoted and cut short; nothing is guessed.
// Pure C++, no GUI; texts are UTF-8.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/dayinfo/OfficialHolidays.h"

namespace ChnCalendarUse::holidays {

// Limits, so that no input can exhaust memory or time.
inline constexpr std::size_t kMaxNoticeBytes =
    8 * 1024 * 1024;                               // a saved web page, with its scripts
inline constexpr std::size_t kMaxQuoteChars = 40;  // of a refused sentence in the message

// Why a text was refused.
struct NoticeRefusal {
    std::string sentence;  // the piece of text that could not be read, cut short ("…" at the end)
    std::string reason;    // English, one line
    std::string reasonZh;  // the same, in Chinese
};

// One paragraph of the notice and the day lines it gave.
struct NoticeSection {
    std::string text;            // the paragraph as the text has it, blanks run together
    std::size_t firstEntry = 0;  // index into NoticeReading::block.days
    std::size_t entryCount = 0;
};

struct NoticeReading {
    std::optional<NoticeRefusal> refusal;  // set when the text was refused; then nothing else holds
    NoticeBlock block;                     // the "year" or "amend" block: year, notice, days
    std::string title;                     // the notice's title when the text has it
    bool fromJson = false;
    std::vector<std::string> notes;       // remarks for the output, one line each
    std::vector<NoticeSection> sections;  // in the notice's order
    bool ok() const noexcept { return !refusal.has_value(); }
};

// Reads a notice (or a JSON file of the form above) from its bytes. `base`, when given, is the
// schedule the notice changes: a notice that lengthens a holiday ("延长……假期至2月2日") starts
// from the day after the holiday's last day there, and one that rearranges a holiday gives as
// "normal" the days of that holiday the schedule had and the notice no longer gives.
NoticeReading ReadNotice(std::string_view bytes, const Schedule* base = nullptr);

// The text ReadNotice reads in `bytes`, for showing it: decoded to UTF-8, a saved page's words
// without its markup, each line trimmed and runs of blank lines made one. nullopt, with the
// reason in *why when given, for bytes that are no text.
std::optional<std::string> NoticeText(std::string_view bytes, NoticeRefusal* why = nullptr);

// The reading in the format of official-holidays.txt: the block's header, the title, the notes
// and each paragraph as comments, each paragraph's day lines under it. Parse() reads it back
// to the same days. Empty for a refused reading.
std::string FormatReading(const NoticeReading& reading);

// "cannot read '二、春节：2月5日至…': REASON", one line.
std::string FormatRefusal(const NoticeRefusal& refusal);
// "无法读取“二、春节：2月5日至…”：REASON", one line.
std::string FormatRefusalZh(const NoticeRefusal& refusal);

}  // namespace ChnCalendarUse::holidays
