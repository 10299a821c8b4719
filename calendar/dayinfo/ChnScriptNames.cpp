// The scripts' names and the locales that ask for them: what ChnScript knows without OpenCC,
// apart from the converters (ChnScript.cpp), so that a program that needs only these (the
// official holidays' regions) does not take in the loading of OpenCC.
#include <cstdlib>
#include <string>

#include "calendar/dayinfo/ChnScript.h"

namespace ChnScript {

std::string_view ChineseRegionOfLocale(std::string_view locale) noexcept {
    const std::size_t end = locale.find_first_of(".@");
    locale = locale.substr(0, end);
    if (locale.size() < 2 || locale.substr(0, 2) != "zh") return {};
    if (locale.size() > 2 && locale[2] != '_' && locale[2] != '-') return {};
    const std::size_t last = locale.find_last_of("_-");
    return last == std::string_view::npos ? std::string_view{} : locale.substr(last + 1);
}

std::string_view EnvironmentLocale() noexcept {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && value[0] != '\0') return value;
    }
    return {};
}

std::optional<Script> ScriptNamed(std::string_view name) noexcept {
    if (name == "hans") return Script::Hans;
    if (name == "hant-tw") return Script::HantTw;
    if (name == "hant-hk") return Script::HantHk;
    return std::nullopt;
}

std::string_view NameOf(Script script) noexcept {
    switch (script) {
        case Script::HantTw:
            return "hant-tw";
        case Script::HantHk:
            return "hant-hk";
        case Script::Hans:
            break;
    }
    return "hans";
}

std::string_view ProfileOf(Script script) noexcept {
    // s2twp rather than s2tw: Taiwan's words too (設定, 字型), which its readers expect of a
    // program; the calendar's own vocabulary comes out the same in both.
    switch (script) {
        case Script::HantTw:
            return "s2twp.json";
        case Script::HantHk:
            return "s2hk.json";
        case Script::Hans:
            break;
    }
    return {};
}

Script ScriptOfLocale(std::string_view locale) noexcept {
    const std::string_view region = ChineseRegionOfLocale(locale);
    if (region == "TW") return Script::HantTw;
    if (region == "HK" || region == "MO") return Script::HantHk;
    return Script::Hans;
}

Script ScriptOfEnvironment() noexcept {
    return ScriptOfLocale(EnvironmentLocale());
}

bool ShowsMinguoYears(Script script) noexcept {
    return script == Script::HantTw;
}

std::string MinguoYearText(int year) {
    constexpr int kFirstMinguoYear = 1912;
    if (year < kFirstMinguoYear) return {};
    const int minguo = year - kFirstMinguoYear + 1;  // [1, ...]
    return minguo == 1 ? "民國元年" : "民國" + std::to_string(minguo) + "年";
}

}  // namespace ChnScript
