// cncal's anniversaries from arbitrary bytes: the input as an events file (from memory and as a
// stream, within the real limits and within tiny ones) and its lines as --event texts; what is
// read is placed over one year and written as iCalendar text, and arbitrary bytes are escaped
// and folded. Every content line must be at most 75 octets ending in CRLF, with no other CR or
// LF and no UTF-8 character cut, and unfolding and unescaping must give back the text exactly.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "tools/cncal/Anniversary.h"
#include "tools/cncal/CivilDate.h"
#include "tools/cncal/Ics.h"
#include "tools/cncal/TextWidth.h"

namespace {

using namespace cli;

void Check(bool ok) {
    if (!ok) std::abort();
}

// A message is one line with every control byte escaped.
void CheckMessage(const std::string& message) {
    Check(!message.empty());
    for (const char c : message) {
        const auto byte = static_cast<unsigned char>(c);
        Check(byte >= 0x20 && byte != 0x7f);
    }
}

// Folded content lines -> the logical lines, each physical line checked on the way.
std::vector<std::string> Unfold(std::string_view text) {
    std::vector<std::string> logical;
    while (!text.empty()) {
        const std::size_t end = text.find("\r\n");
        Check(end != std::string_view::npos);
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 2);
        Check(line.size() <= 75);
        Check(line.find('\r') == std::string_view::npos &&
              line.find('\n') == std::string_view::npos);
        if (!line.empty() && line.front() == ' ') {
            Check(!logical.empty());
            logical.back().append(line.substr(1));
        } else {
            Check(!line.empty());
            logical.emplace_back(line);
        }
    }
    return logical;
}

// Physical lines of text that was valid UTF-8 are valid UTF-8: folding cut no character.
void CheckWholeCharacters(std::string_view text) {
    while (!text.empty()) {
        const std::size_t end = text.find("\r\n");
        for (std::string_view rest = text.substr(0, end); !rest.empty();) {
            const DecodedChar c = DecodeUtf8(rest);
            Check(!(c.cp == 0xFFFD && c.length == 1));
            rest.remove_prefix(c.length);
        }
        text.remove_prefix(end + 2);
    }
}

// An escaped text value -> the text.
std::string Unescape(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\') {
            Check(value[i] != ';' && value[i] != ',');
            out += value[i];
            continue;
        }
        Check(i + 1 < value.size());
        switch (value[++i]) {
            case '\\':
                out += '\\';
                break;
            case ';':
                out += ';';
                break;
            case ',':
                out += ',';
                break;
            case 'n':
                out += '\n';
                break;
            default:
                Check(false);
        }
    }
    return out;
}

// The text a value stands for: every line break (CRLF, CR or LF) one LF.
std::string LineBreaksAsLf(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += '\n';
        } else {
            out += text[i];
        }
    }
    return out;
}

bool IsUtf8(std::string_view text) {
    while (!text.empty()) {
        const DecodedChar c = DecodeUtf8(text);
        if (c.cp == 0xFFFD && c.length == 1) return false;
        text.remove_prefix(c.length);
    }
    return true;
}

// Any bytes as a text value of a content line.
void CheckEscapeAndFold(std::string_view raw) {
    const std::string line = "X-TEXT:" + IcsEscapeText(raw);
    const std::string folded = IcsFoldLine(line);
    const std::vector<std::string> logical = Unfold(folded);
    Check(logical.size() == 1 && logical[0] == line);
    Check(Unescape(std::string_view(line).substr(7)) == LineBreaksAsLf(raw));
    if (IsUtf8(raw)) CheckWholeCharacters(folded);
}

// One anniversary event as written: its summary and description come back exactly.
void CheckEvent(const AnniversaryEvent& event, CivilDate date) {
    Check(event.date == date);
    std::string text;
    AppendIcsEvent(text, event.event);
    CheckWholeCharacters(text);
    bool summary = false, description = false;
    for (const std::string& line : Unfold(text)) {
        if (line.starts_with("SUMMARY:")) {
            Check(Unescape(std::string_view(line).substr(8)) == event.event.summary);
            summary = true;
        } else if (line.starts_with("DESCRIPTION:")) {
            Check(Unescape(std::string_view(line).substr(12)) == event.event.description);
            description = true;
        }
    }
    Check(summary && description);
}

struct Outcome {
    bool ok;
    std::string error;
    std::vector<Anniversary> list;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

Outcome FromMemory(std::string_view text, AnniversaryLimits limits) {
    AnniversaryReader reader(limits);
    Outcome out;
    out.ok = reader.AddFileText(text, "fuzz.txt", out.error);
    if (out.ok) out.list = reader.Take();
    return out;
}

Outcome FromStream(std::string_view text, AnniversaryLimits limits) {
    Outcome out;
    std::string copy(text);
    std::FILE* file = fmemopen(copy.data(), copy.size(), "rb");
    Check(file != nullptr);
    AnniversaryReader reader(limits);
    out.ok = reader.AddFile(file, "fuzz.txt", out.error);
    std::fclose(file);
    if (out.ok) out.list = reader.Take();
    return out;
}

std::uint64_t Hash(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    return hash;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckEscapeAndFold(text);

    // As an events file: the same from memory as from a stream, within both sets of limits.
    const Outcome read = FromMemory(text, {});
    if (!read.ok) CheckMessage(read.error);
    if (size > 0) Check(FromStream(text, {}) == read);
    const AnniversaryLimits tiny{16, 3};
    const Outcome small = FromMemory(text, tiny);
    if (!small.ok) CheckMessage(small.error);
    if (size > 0) Check(FromStream(text, tiny) == small);

    // Its lines as --event texts.
    AnniversaryReader arguments;
    std::string error;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (!arguments.AddText(text.substr(start, end - start), error)) {
            CheckMessage(error);
            break;
        }
        start = end + 1;
    }

    // What was read, placed over one year: near the edges of the calendar or anywhere.
    if (!read.ok || read.list.empty()) return 0;
    std::vector<Anniversary> list = read.list;
    if (list.size() > 64) list.resize(64);
    for (const Anniversary& a : list) CheckEscapeAndFold(a.name);
    constexpr int kEdges[] = {1, 12, 13, 16, 1582, 1583, 2099, 2100};
    const std::uint64_t hash = Hash(text);
    const int year = hash % 2 ? kEdges[hash / 2 % 8] : static_cast<int>(hash / 2 % 2100) + 1;
    AnniversarySchedule schedule(list, year, year);
    schedule.ForEachUnplacedNote([](const std::string& note) { CheckMessage(note); });
    for (CivilDate date{year, 1, 1}; date.year == year; date = NextDay(date))
        Check(schedule.EventsOn(date, [&](const AnniversaryEvent& event) {
            CheckEvent(event, date);
            return true;
        }));
    return 0;
}
