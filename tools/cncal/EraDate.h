// cncal's side of dates written with a reign era (光绪十年三月初五): what the date report adds
// for them, and the reader's refusals worded in English.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calendar/dayinfo/DateReader.h"

namespace cli {

// A reading that holds a date written with an era -> the era and the date as typed, in the era
// text's form: "[清]德宗 爱新觉罗载湉 光绪10年三月初五" (a lunar date), "[近、现代]中华民国
// 民国元年 1月1日" (a civil 民国 date); empty for any other reading.
std::string EraDateText(const DateReader::DateReading& reading);

// An era of a reading's list, one line: "东汉 光武帝 建武 (25-56)", "西汉 高祖 (206 BC-195 BC)",
// "民国 (from 1912)"; with `withDate`, the date it gives the typed text there (": 0026-04-10",
// or the reason it gives none).
std::string EnglishEraChoice(const DateReader::EraChoice& era, bool withDate);

// A refused reading of `typed` (ReadEraDate's) -> the message, in English: the first line says
// why; for an ambiguous era or one past its end, one further line per era of the list.
std::vector<std::string> EnglishEraRefusal(const DateReader::DateReading& reading,
                                           std::string_view typed);

}  // namespace cli
