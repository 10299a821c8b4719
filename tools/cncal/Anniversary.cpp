/*
 * Reads lunar anniversaries written as NAME=MM-DD and turns them into calendar events on civil
 * days. The reader cuts arguments and files into entries under limits that run across all its
 * sources, until Take hands over the list without duplicates. The schedule groups that list by
 * lunar month-day, so a month-day shared by many names is placed once per lunar year. EventsOn
 * places lunar years only as its dates reach them and drops the days it has passed, so it must be
 * called with ascending dates. Within a day, events come out in the order of the list.
 */
#include "tools/cncal/Anniversary.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <unordered_set>

#include "calendar/dayinfo/ChnCalendarUse.h"
#include "calendar/dayinfo/LunarDateText.h"
#include "tools/cncal/TextWidth.h"

namespace cli {
namespace {

namespace cc = CnCalendar;

// Sunday first, because the result of CivilWeekday is used directly as the index.
constexpr std::array<std::string_view, 7> kWeekdays{"日", "一", "二", "三", "四", "五", "六"};

// Lunar month 1..12 -> "正月" ... "腊月".
std::string MonthName(int month) {
    // The name table is indexed by the month number itself, not by month - 1.
    return std::string(ChnCalendarUse::LunarMonthNames[static_cast<std::size_t>(month)]) + "月";
}

// Years of one anniversary listed in a note before "...".
constexpr std::size_t kListedYears = 8;

// Returns a view into the same text, so the caller's buffer must outlive it. A carriage return is
// stripped at the end only; one at the front stays and makes the name fail the plain text check.
std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// True when the text is UTF-8 free of control characters, as an iCalendar text value needs.
bool IsPlainText(std::string_view text) {
    while (!text.empty()) {
        const DecodedChar c = DecodeUtf8(text);
        // U+FFFD with a length of 1 marks a byte that did not decode; a real U+FFFD takes three
        // bytes in UTF-8 and is accepted. The other tests refuse the control characters 0x00-0x1F
        // and 0x7F-0x9F.
        if ((c.cp == 0xFFFD && c.length == 1) || c.cp < 0x20 || (c.cp >= 0x7f && c.cp < 0xa0))
            return false;
        text.remove_prefix(c.length);
    }
    return true;
}

// 64-bit FNV-1a: a fixed hash, so that UIDs do not change between runs or builds.
std::uint64_t Fnv1a(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : text) {
        // The cast keeps the hash the same where char is signed: without it a byte such as 0xE5
        // would be sign-extended and change the upper bits too. The multiplication wraps modulo
        // 2^64, as the hash intends.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

}  // namespace

std::optional<Anniversary> ParseAnniversary(std::string_view text, std::string& error) {
    // Splits at the last '=', so a name may contain one itself: "A=B=08-15" gives the name "A=B"
    // and the day "08-15".
    const std::size_t equals = text.rfind('=');
    if (equals == std::string_view::npos) {
        error = "invalid anniversary " + ShowArgument(text) + ": expected NAME=MM-DD";
        return std::nullopt;
    }
    const std::string_view name = TrimBlanks(text.substr(0, equals));
    if (name.empty()) {
        error = "invalid anniversary " + ShowArgument(text) + ": the name is empty";
        return std::nullopt;
    }
    if (!IsPlainText(name)) {
        error = "invalid anniversary " + ShowArgument(text) +
                ": the name holds control characters or is not UTF-8";
        return std::nullopt;
    }
    // Only the name is trimmed here; the rest after '=' goes to the day parser as it stands, and
    // its message is passed on in the error.
    const LunarDateText::ParsedLunarMonthDay day =
        LunarDateText::ParseLunarMonthDay(text.substr(equals + 1));
    if (!day.ok()) {
        error = "invalid anniversary " + ShowArgument(text) + ": " + day.message;
        return std::nullopt;
    }
    return Anniversary{std::string(name), day.value};
}

// ---------------------------------------------------------------------------------------------
// Reading
// ---------------------------------------------------------------------------------------------

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string TooManyText(std::size_t count) {
    return "more than " + std::to_string(count) + " anniversaries, the most cncal reads";
}

std::string TooManyLinesText(std::size_t lines) {
    return "more than " + std::to_string(lines) + " lines, the most cncal reads";
}

std::string TooLongText(std::size_t bytes) {
    return "line longer than " + std::to_string(bytes) + " bytes, the longest cncal reads";
}

}  // namespace

// Starts a new source: line numbers begin again and an unfinished line is dropped. given_ and
// lines_ are kept on purpose, since the limits hold for all sources together.
void AnniversaryReader::Begin(std::string_view source) {
    source_ = EscapeControls(source, 60);
    partial_.clear();
    lineNumber_ = 0;
}

// Takes one entry given directly rather than in a file. It counts towards the number of
// anniversaries but not towards the number of lines, and only once it has parsed.
bool AnniversaryReader::AddText(std::string_view text, std::string& error) {
    if (text.size() > limits_.lineBytes) {
        error = "invalid anniversary " + ShowArgument(text) + ": longer than " +
                std::to_string(limits_.lineBytes) + " bytes, the longest cncal reads";
        return false;
    }
    if (given_ >= limits_.count) {
        error = TooManyText(limits_.count);
        return false;
    }
    std::optional<Anniversary> anniversary = ParseAnniversary(text, error);
    if (!anniversary) return false;
    ++given_;
    list_.push_back(std::move(*anniversary));
    return true;
}

// Handles one line without its LF. The line number goes up before any check, so a failure names
// the line at hand, counted from 1.
bool AnniversaryReader::Line(std::string_view line, std::string& error) {
    ++lineNumber_;
    const auto fail = [&](const std::string& why) {
        error = source_ + ":" + std::to_string(lineNumber_) + ": " + why;
        return false;
    };
    // Every line counts, so that blank lines and comments cannot go on for ever.
    if (lines_ >= limits_.lines) return fail(TooManyLinesText(limits_.lines));
    ++lines_;
    // The byte order mark and the CR are removed before the length is checked, so neither counts
    // against the longest line.
    if (lineNumber_ == 1 && line.starts_with(kByteOrderMark))
        line.remove_prefix(kByteOrderMark.size());
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() > limits_.lineBytes) return fail(TooLongText(limits_.lineBytes));
    line = TrimBlanks(line);
    // Blank lines and comments are passed before the count is checked, so they may still follow
    // the last anniversary allowed.
    if (line.empty() || line.front() == '#') return true;
    if (given_ >= limits_.count) return fail(TooManyText(limits_.count));
    std::string why;
    std::optional<Anniversary> anniversary = ParseAnniversary(line, why);
    if (!anniversary) return fail(why);
    ++given_;
    list_.push_back(std::move(*anniversary));
    return true;
}

// Accepts bytes in pieces of any size, with line ends anywhere. What follows the last LF waits in
// partial_ for the next call or for Finish.
bool AnniversaryReader::Feed(std::string_view bytes, std::string& error) {
    // What a line may take before its LF: the longest line, a CR, and on the first line a BOM.
    const auto room = [&] {
        // With a limit of 100 bytes this allows 104 on the first line and 101 on later ones. It is
        // only a bound that keeps partial_ from growing without end on input that has no LF; Line
        // applies the exact limit.
        return limits_.lineBytes + 1 + (lineNumber_ == 0 ? kByteOrderMark.size() : 0);
    };
    const auto tooLong = [&] {
        // Line has not counted this line yet, hence the + 1.
        error =
            source_ + ":" + std::to_string(lineNumber_ + 1) + ": " + TooLongText(limits_.lineBytes);
        return false;
    };
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        const std::string_view piece = bytes.substr(0, end);
        if (partial_.size() + piece.size() > room()) return tooLong();
        if (end == std::string_view::npos) {
            partial_.append(piece);
            return true;
        }
        bytes.remove_prefix(end + 1);
        // A line lying wholly within the piece is handled without a copy. Only a line split
        // between calls is put together in partial_, which is cleared after Line is done with its
        // view of it.
        if (partial_.empty()) {
            if (!Line(piece, error)) return false;
        } else {
            partial_.append(piece);
            if (!Line(partial_, error)) return false;
            partial_.clear();
        }
    }
    return true;
}

// Handles a last line that has no LF. Text ending in LF leaves partial_ empty, so no extra line is
// counted.
bool AnniversaryReader::Finish(std::string& error) {
    if (partial_.empty()) return true;
    const bool ok = Line(partial_, error);
    partial_.clear();
    return ok;
}

bool AnniversaryReader::AddFileText(std::string_view text, std::string_view source,
                                    std::string& error) {
    Begin(source);
    return Feed(text, error) && Finish(error);
}

// Reads from the file's current position to its end and leaves the file open for the caller to
// close.
bool AnniversaryReader::AddFile(std::FILE* file, std::string_view source, std::string& error) {
    Begin(source);
    char chunk[65536];
    for (;;) {
        const std::size_t got = std::fread(chunk, 1, sizeof chunk, file);
        if (got > 0 && !Feed(std::string_view(chunk, got), error)) return false;
        // A short read means either the end of the file or an error; ferror tells them apart
        // below, before Finish can accept a line that was cut off.
        if (got < sizeof chunk) break;
    }
    if (std::ferror(file)) {
        // errno may be 0 after a failed read, in which case a general input/output error is
        // reported instead of "success".
        const int cause = errno ? errno : EIO;
        error =
            "cannot read anniversaries from " + ShowArgument(source) + ": " + std::strerror(cause);
        return false;
    }
    return Finish(error);
}

// Ends a round of reading: both counts start again from zero, and moving the list out leaves the
// reader empty. The limits have thus been applied to the entries before duplicates were removed.
std::vector<Anniversary> AnniversaryReader::Take() {
    RemoveDuplicateAnniversaries(list_);
    given_ = 0;
    lines_ = 0;
    return std::move(list_);
}

// Keeps the first of equal anniversaries and the order of the rest.
void RemoveDuplicateAnniversaries(std::vector<Anniversary>& list) {
    // The set holds indexes into the list, which stays unmoved until the set is done with.
    const auto hash = [&list](std::size_t i) {
        const Anniversary& a = list[i];
        // Day and leap flag fit below 64 (30 * 2 + 1 = 61), so each month-day has its own number:
        // month 8, day 15 gives 512 + 30 = 542. A collision with the name's hash costs only time,
        // as equality compares whole entries.
        return std::hash<std::string_view>{}(a.name) ^
               (static_cast<std::size_t>(a.day.LunarMonth * 64 + a.day.LunarDay * 2 +
                                         a.day.IsLeap) *
                0x9E3779B97F4A7C15ULL);
    };
    const auto equal = [&list](std::size_t i, std::size_t j) { return list[i] == list[j]; };
    std::unordered_set<std::size_t, decltype(hash), decltype(equal)> seen(list.size(), hash, equal);
    std::vector<bool> keep(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) keep[i] = seen.insert(i).second;
    // The entries are moved only after this point, because the set hashes and compares through the
    // list.
    seen.clear();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (keep[i]) {
            if (kept != i) list[kept] = std::move(list[i]);
            ++kept;
        }
    list.resize(kept);
}

// ---------------------------------------------------------------------------------------------
// Placing
// ---------------------------------------------------------------------------------------------

namespace {

std::uint64_t UidHash(const Anniversary& anniversary) {
    // The NUL keeps name and day apart; a parsed name cannot contain one, so two different
    // anniversaries never give the same text to hash. The position in the list plays no part, so
    // reordering the file keeps the UIDs.
    return Fnv1a(anniversary.name + '\0' + LunarDateText::FormatLunarMonthDay(anniversary.day));
}

std::string UidText(int lunarYear, std::uint64_t hash) {
    // At most 11 + 13 + 16 + 6 = 46 characters are written, well within the buffer.
    char buf[80];
    std::snprintf(buf, sizeof buf, "%d-anniversary-%016llx@cncal", lunarYear,
                  static_cast<unsigned long long>(hash));
    return buf;
}

CnCalendar::LunarMonthDay DayOfSlot(std::size_t slot) {
    // The inverse of Slot: 584 is at least 360, so leap; 584 % 360 / 30 + 1 = 8 and 584 % 30 + 1 =
    // 15, the 15th of leap month 8.
    return {static_cast<int>(slot % 360 / 30 + 1), static_cast<int>(slot % 30 + 1), slot >= 360};
}

}  // namespace

std::string AnniversaryUid(const Anniversary& anniversary, int lunarYear) {
    return UidText(lunarYear, UidHash(anniversary));
}

// Numbers the month-days 0..719, ordinary months first: 08-15 is 7 * 30 + 14 = 224, and in a leap
// month 584. Month must be 1..12 and day 1..30, as the result indexes arrays unchecked.
std::size_t AnniversarySchedule::Slot(const cc::LunarMonthDay& day) noexcept {
    return (day.IsLeap ? 360u : 0u) + static_cast<std::size_t>(day.LunarMonth - 1) * 30 +
           static_cast<std::size_t>(day.LunarDay - 1);
}

AnniversarySchedule::AnniversarySchedule(const std::vector<Anniversary>& list, int fromYear,
                                         int toYear, cc::Reckoning reckoning)
    : list_(list),
      fromYear_(fromYear),
      toYear_(toYear),
      reckoning_(reckoning),
      placedThrough_(fromYear - 2) {
    // Notes each used slot once, with its first member. Members are added in list order and so
    // stay ascending, which the merge in EventsOn relies on. Starting placedThrough_ at fromYear -
    // 2 makes fromYear - 1 the first lunar year placed, whose last days fall in January or
    // February of fromYear.
    uidHashes_.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::vector<std::uint32_t>& members = members_[Slot(list[i].day)];
        if (members.empty()) slots_.push_back(Slot(list[i].day));
        members.push_back(static_cast<std::uint32_t>(i));
        uidHashes_.push_back(UidHash(list[i]));
    }
    std::sort(slots_.begin(), slots_.end());
}

// Misses are counted per month-day, then reported once per anniversary in list order. With ten
// missed years the note lists the first eight and ends in "and 2 more".
void AnniversarySchedule::ForEachUnplacedNote(
    const std::function<void(const std::string&)>& say) const {
    // Per month-day: how many lunar years miss it, and the first of them.
    struct Missed {
        std::size_t count = 0;
        std::array<int, kListedYears> first{};
    };
    std::array<Missed, 720> missed;
    // The last lunar year runs past the last supported day: a later day is no miss.
    for (int lunarYear = fromYear_; lunarYear <= toYear_ && lunarYear < kLastYear; ++lunarYear)
        for (const std::size_t slot : slots_)
            if (!LunarDateText::LunarAnniversary(lunarYear, DayOfSlot(slot), reckoning_)) {
                Missed& m = missed[slot];
                if (m.count < kListedYears) m.first[m.count] = lunarYear;
                ++m.count;
            }
    for (const Anniversary& a : list_) {
        const Missed& m = missed[Slot(a.day)];
        if (m.count == 0) continue;
        std::string note = a.name + ": the calendar cannot place " +
                           LunarDateText::FormatLunarMonthDay(a.day) + " in the lunar year";
        note += m.count > 1 ? "s " : " ";
        for (std::size_t i = 0; i < m.count && i < kListedYears; ++i)
            note += (i ? ", " : "") + std::to_string(m.first[i]);
        if (m.count > kListedYears)
            note += " and " + std::to_string(m.count - kListedYears) + " more";
        say(note);
    }
}

// Adds one lunar year's days to pending_. Entries already handed out are erased first, so the list
// stays short; those left are sorted together with the new ones, since days of neighbouring lunar
// years can interleave.
void AnniversarySchedule::PlaceLunarYear(int lunarYear) {
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(next_));
    next_ = 0;
    for (const std::size_t slot : slots_) {
        const std::optional<LunarDateText::AnniversaryDate> placed =
            LunarDateText::LunarAnniversary(lunarYear, DayOfSlot(slot), reckoning_);
        if (!placed) continue;
        const CivilDate date{placed->solar.Year, placed->solar.Month, placed->solar.Day};
        // A lunar year reaches into two civil years, so days outside the requested range are
        // dropped here.
        if (date.year < fromYear_ || date.year > toYear_) continue;
        pending_.push_back(
            Placed{date,
                   slot,
                   lunarYear,
                   {placed->lunar.LunarMonth, placed->lunar.LunarDay, placed->lunar.IsLeap},
                   placed->movedToOrdinaryMonth,
                   placed->movedToDay29});
    }
    // In the early years the calendar can place a month-day of two lunar years on one civil
    // day; the earlier lunar year's event comes first.
    std::sort(pending_.begin(), pending_.end(), [](const Placed& x, const Placed& y) {
        if (x.date != y.date) return x.date < y.date;
        return x.slot != y.slot ? x.slot < y.slot : x.lunarYear < y.lunarYear;
    });
}

// Calls emit for each anniversary on the date and returns false as soon as emit does. Pending days
// before the date are skipped for good, so an earlier date asked for later finds nothing.
bool AnniversarySchedule::EventsOn(CivilDate date,
                                   const std::function<bool(const AnniversaryEvent&)>& emit) {
    // A lunar year begins in January or February of its civil year, so the days of a civil
    // year come from the lunar year before and its own; one more year ahead costs little and
    // leaves nothing to that reasoning.
    while (placedThrough_ < std::min(date.year + 1, toYear_)) PlaceLunarYear(++placedThrough_);
    while (next_ < pending_.size() && pending_[next_].date < date) ++next_;
    std::size_t end = next_;
    while (end < pending_.size() && pending_[end].date == date) ++end;
    if (end == next_) return true;

    // The descriptions of the month-days falling on this day, shared by their anniversaries.
    struct Source {
        const std::vector<std::uint32_t>* members;
        // Position of the next member of this month-day to hand out.
        std::size_t at = 0;
        std::string about;
        int lunarYear;
    };
    std::vector<Source> sources;
    for (std::size_t k = next_; k < end; ++k) {
        const Placed& p = pending_[k];
        const cc::LunarMonthDay asked = DayOfSlot(p.slot);
        std::string about = "农历 " + cc::SexagenaryName(cc::YearCycleIndex(p.lunarYear)) + "年(" +
                            std::to_string(p.lunarYear) + ") " +
                            LunarDateText::ChineseLunarMonthDay(p.used);
        if (p.movedToOrdinaryMonth)
            about +=
                "\n本年无闰" + MonthName(asked.LunarMonth) + "，按" + MonthName(asked.LunarMonth);
        if (p.movedToDay29) about += "\n本月只有二十九天，三十按廿九";
        about += "\n公历 " + FormatCivilDate(p.date) + " 星期" +
                 std::string(kWeekdays[static_cast<std::size_t>(CivilWeekday(p.date))]);
        about += "\n纪念日 " + LunarDateText::ChineseLunarMonthDay(asked) + " (" +
                 LunarDateText::FormatLunarMonthDay(asked) + ")";
        sources.push_back(Source{&members_[p.slot], 0, std::move(about), p.lunarYear});
    }
    // The day counts as done before anything is emitted, so a second call for the same date gives
    // no events, even if emit stopped the first.
    next_ = end;

    // One event object is refilled for each anniversary, so emit must copy whatever it wants to
    // keep.
    AnniversaryEvent event;
    event.date = date;
    event.event.date = ToGregorian(date);
    event.event.category = "纪念日";
    // Merge the month-days' anniversaries by the order they were given in; on a tie (one
    // month-day placed twice) the earlier lunar year, which comes first, goes first.
    for (;;) {
        // Picks the source whose next list index is smallest: members {0, 3} and {1, 2} come out
        // as 0, 1, 2, 3. The strict comparison leaves a tie with the earlier source.
        Source* first = nullptr;
        for (Source& s : sources)
            if (s.at < s.members->size() &&
                (first == nullptr || (*s.members)[s.at] < (*first->members)[first->at]))
                first = &s;
        if (first == nullptr) return true;
        const std::uint32_t index = (*first->members)[first->at++];
        event.event.uid = UidText(first->lunarYear, uidHashes_[index]);
        event.event.summary = list_[index].name;
        event.event.description = first->about;
        if (!emit(event)) return false;
    }
}

}  // namespace cli
