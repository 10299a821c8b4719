#include "calendar/dayinfo/ChnScript.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "calendar/dayinfo/ChnCalendarUse.h"
#include "calendar/dayinfo/OpenccLibrary.h"
#include "calendar/engine/CnCalendar.h"
#include "platform/ShownText.h"
#include "platform/Utf8.h"

namespace ChnScript {

namespace {

const opencc_t kNoConverter = reinterpret_cast<opencc_t>(-1);

// OpenCC tells why a profile could not be loaded through one global string, which a failure in
// another thread overwrites meanwhile: every load, with the reading of its reason, holds this.
std::mutex& LoadLock() {
    static std::mutex lock;
    return lock;
}

struct Opened {
    opencc_t converter = kNoConverter;
    std::string problem;  // why it could not be loaded, when it could not
};

// An OpenCC instance for one profile, or why there is none.
Opened Open(const std::string& profile) {
    const std::lock_guard<std::mutex> guard(LoadLock());
    Opened out;
    const OpenccLibrary* opencc = OpenccLibrary::Get();  // loaded on the first converter's making
    if (opencc == nullptr) {
        out.problem = OpenccLibrary::LoadError();
        return out;
    }
    out.converter = opencc->open(profile.c_str());
    if (out.converter == kNoConverter) {
        const char* why = opencc->error();
        out.problem = why != nullptr && why[0] != '\0' ? why : "no reason given";
    }
    return out;
}

// One line on standard error, after the name the program was started by, as its own lines are.
void Say(const std::string& line) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name,
                 platform::EscapeControls(line).c_str());
}

// Well-formed UTF-8 without NUL: what OpenCC converts without failing. Its conversion stops at
// a NUL, and a byte that is not UTF-8 fails the whole text through the same global string as a
// failed load, so neither ever reaches it.
std::size_t ConvertibleLength(std::string_view text) noexcept {
    std::size_t length = 0;
    while (length < text.size()) {
        const platform::DecodedChar c = platform::DecodeUtf8(text.substr(length));
        if (platform::IsMalformed(c) || c.cp == 0) break;
        length += c.length;
    }
    return length;
}

// Two words of the almanac that OpenCC's Taiwan and Hong Kong profiles read as others: a lone
// 凶 (吉 or 凶 of an hour) comes out as 兇, a lone 丑 (the branch) as 醜. The 协纪辨方书 writes
// 凶 throughout and 醜 only in the spirit 九醜 (卷九), so both are put back, 九醜 kept.
void KeepAlmanacWords(std::string& text) {
    static constexpr std::string_view kXiong = "兇", kXiongKept = "凶";
    static constexpr std::string_view kChou = "醜", kChouKept = "丑", kNine = "九";
    for (std::size_t at = text.find(kXiong); at != std::string::npos; at = text.find(kXiong, at))
        text.replace(at, kXiong.size(), kXiongKept);
    for (std::size_t at = text.find(kChou); at != std::string::npos;
         at = text.find(kChou, at + 1)) {
        const bool spirit = at >= kNine.size() &&
                            std::string_view(text).substr(at - kNine.size(), kNine.size()) == kNine;
        if (!spirit) text.replace(at, kChou.size(), kChouKept);
    }
}

// `text` through `converter`: its runs of convertible text converted, every other byte kept as
// it is, since showing it unconverted beats showing nothing.
std::string Convert(opencc_t converter, std::string_view text) {
    std::string result;
    const OpenccLibrary* opencc = OpenccLibrary::Get();  // loaded when the converter was made
    while (!text.empty()) {
        const std::size_t run = ConvertibleLength(text);
        if (run == 0) {
            result += text.front();
            text.remove_prefix(1);
            continue;
        }
        char* out = opencc->convertUtf8(converter, text.data(), run);
        if (out != nullptr) {
            std::string converted(out);
            opencc->convertUtf8Free(out);
            KeepAlmanacWords(converted);
            result += converted;
        } else {
            result.append(text.substr(0, run));
        }
        text.remove_prefix(run);
    }
    return result;
}

}  // namespace

struct Converter::Handle {
    opencc_t converter = kNoConverter;
    ~Handle() {
        if (converter != kNoConverter) OpenccLibrary::Get()->close(converter);
    }
};

Converter::Converter(Script wanted, std::string_view profileDirectory) {
    if (wanted == Script::Hans) return;
    std::string profile(ProfileOf(wanted));
    if (!profileDirectory.empty()) profile = std::string(profileDirectory) + "/" + profile;
    Opened opened = Open(profile);
    if (opened.converter == kNoConverter) {
        problem_ = "cannot load OpenCC's " + profile + " (" + opened.problem +
                   "): showing simplified characters instead";
        Say(problem_);
        return;
    }
    auto handle = std::make_unique<Handle>();
    handle->converter = opened.converter;
    handle_ = std::move(handle);
    script_ = wanted;
    for (const std::string& text : FixedVocabulary()) Show(text);
}

Converter::~Converter() = default;

const std::string& Converter::Show(const std::string& text) {
    if (!handle_) return text;
    const auto found = kept_.find(text);
    if (found != kept_.end()) return found->second;
    return kept_.emplace(text, Convert(handle_->converter, text)).first->second;
}

std::string Converter::ShowOnce(std::string_view text) const {
    if (!handle_) return std::string(text);
    return Convert(handle_->converter, text);
}

const std::string* Converter::Kept(const std::string& text) const {
    const auto found = kept_.find(text);
    return found == kept_.end() ? nullptr : &found->second;
}

const std::vector<std::string>& FixedVocabulary() {
    static const std::vector<std::string> vocabulary = [] {
        std::vector<std::string> out{"农历"};
        for (std::size_t m = 1; m < ChnCalendarUse::LunarMonthNames.size(); ++m) {
            const std::string name(ChnCalendarUse::LunarMonthNames[m]);
            out.push_back(name + "月");
            out.push_back("闰" + name);
            out.push_back("闰" + name + "月");
        }
        for (int d = 1; d <= 30; ++d) out.push_back(CnCalendar::LunarDayName(d));
        for (std::string_view term : CnCalendar::SolarTermNames) out.emplace_back(term);
        for (std::string_view animal : CnCalendar::AnimalNames) {
            out.emplace_back(animal);
            out.push_back(std::string(animal) + "年");
        }
        for (std::string_view sign : CnCalendar::ConstellationNames) out.emplace_back(sign);
        // The festivals as the day information names them: one year holds every Western one;
        // a lunar year's months and days every lunar one (除夕 on the last day of 腊月).
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= 31; ++day) {
                const std::optional<platform::TDateTime> date =
                    platform::TryEncodeCivilDate(2024, month, day);
                if (!date) continue;
                if (std::string name = ChnCalendarUse::HolidayOf(day, *date); !name.empty())
                    out.push_back(std::move(name));
                ChnCalendarUse::TChnCal cal;
                cal.Calculate(*date);
                if (!cal.CnHoliday.empty()) out.push_back(cal.CnHoliday);
            }
        return out;
    }();
    return vocabulary;
}

std::string ToSimplified(std::string_view text) {
    // OpenCC leaves ASCII as it is: such text needs no converter, and OpenCC is not loaded.
    if (std::all_of(text.begin(), text.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(text);
    // One instance for the whole program, loaded on first use and used by one thread at a time.
    static std::mutex lock;
    static const opencc_t converter = [] {
        const Opened opened = Open("t2s.json");
        if (opened.converter == kNoConverter)
            Say("cannot load OpenCC's t2s.json (" + opened.problem +
                "): reading typed text as it is");
        return opened.converter;
    }();
    if (converter == kNoConverter) return std::string(text);
    const std::lock_guard<std::mutex> guard(lock);
    return Convert(converter, text);
}

}  // namespace ChnScript
