#include "platform/SettingsFile.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/FileRead.h"
#include "platform/ShownText.h"

namespace platform {

namespace {

// The group QSettings writes the keys without a group under.
constexpr std::string_view kGeneral = "General";
constexpr int kMaxSizeValue = 1000000;
constexpr std::size_t kMaxWordLength = 64;
// A name in messages, as other file names are cut.
constexpr std::size_t kMaxShownPathChars = 160;

bool IsBlank(char c) noexcept {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text) noexcept {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool IsWordChar(char c) noexcept {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.';
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) noexcept {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) {
                   return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
               };
               return lower(x) == lower(y);
           });
}

// 0..kMaxSizeValue written in 1 to 7 digits, taken off the front of `text`.
std::optional<int> TakeSizeNumber(std::string_view& text) noexcept {
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
    if (digits == 0 || digits > 7) return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < digits; ++i) value = value * 10 + (text[i] - '0');
    text.remove_prefix(digits);
    if (value > kMaxSizeValue) return std::nullopt;
    return value;
}

std::string_view GroupOf(std::string_view name) noexcept {
    const std::size_t slash = name.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : name.substr(0, slash);
}

}  // namespace

std::optional<SettingValue> ParseSettingValue(SettingKind kind, std::string_view text) {
    switch (kind) {
        case SettingKind::Bool:
            if (EqualsIgnoringCase(text, "true")) return SettingValue{true};
            if (EqualsIgnoringCase(text, "false")) return SettingValue{false};
            return std::nullopt;
        case SettingKind::Size: {
            constexpr std::string_view kOpen = "@Size(";
            if (!text.starts_with(kOpen) || !text.ends_with(")")) return std::nullopt;
            text = text.substr(kOpen.size(), text.size() - kOpen.size() - 1);
            const std::optional<int> width = TakeSizeNumber(text);
            if (!width || text.empty() || text.front() != ' ') return std::nullopt;
            text.remove_prefix(1);
            const std::optional<int> height = TakeSizeNumber(text);
            if (!height || !text.empty()) return std::nullopt;
            return SettingValue{SettingSize{*width, *height}};
        }
        case SettingKind::Word:
            // QSettings quotes a text only when it must; a quoted word is the word.
            if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
                text = text.substr(1, text.size() - 2);
            if (text.empty() || text.size() > kMaxWordLength ||
                !std::all_of(text.begin(), text.end(), IsWordChar))
                return std::nullopt;
            return SettingValue{std::string(text)};
    }
    return std::nullopt;
}

std::string SettingValueText(const SettingValue& value) {
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    if (const SettingSize* size = std::get_if<SettingSize>(&value))
        return "@Size(" + std::to_string(size->width) + " " + std::to_string(size->height) + ")";
    return std::get<std::string>(value);
}

const SettingKey* SettingsFile::Find(std::string_view name) const noexcept {
    for (const SettingKey& key : keys_)
        if (key.name == name) return &key;
    return nullptr;
}

void SettingsFile::Read(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte-order mark
    std::optional<std::string> group = std::string();  // nullopt after a broken group line
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        line = Trim(line);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            // A line that is no whole group name leaves the keys after it out, since they
            // belong to no group the program knows.
            const std::string_view name = line.size() >= 2 && line.back() == ']'
                                              ? Trim(line.substr(1, line.size() - 2))
                                              : std::string_view();
            if (name.empty())
                group.reset();
            else
                group = name == kGeneral ? std::string() : std::string(name);
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!group || equals == std::string_view::npos) continue;
        const std::string_view key = Trim(line.substr(0, equals));
        const std::string name =
            group->empty() ? std::string(key) : *group + "/" + std::string(key);
        const SettingKey* known = Find(name);
        if (known == nullptr) continue;
        if (std::optional<SettingValue> value =
                ParseSettingValue(known->kind, Trim(line.substr(equals + 1))))
            values_[name] = std::move(*value);
    }
}

std::string SettingsFile::Text() const {
    // The groups in the order their first key is named, the keys without one first.
    std::vector<std::string_view> groups{std::string_view()};
    for (const SettingKey& key : keys_)
        if (std::find(groups.begin(), groups.end(), GroupOf(key.name)) == groups.end())
            groups.push_back(GroupOf(key.name));
    std::string out;
    for (const std::string_view group : groups) {
        std::string lines;
        for (const SettingKey& key : keys_) {
            if (GroupOf(key.name) != group) continue;
            const auto value = values_.find(std::string(key.name));
            if (value == values_.end()) continue;
            const std::string_view name =
                group.empty() ? key.name : key.name.substr(group.size() + 1);
            lines += std::string(name) + "=" + SettingValueText(value->second) + "\n";
        }
        if (lines.empty()) continue;
        if (!out.empty()) out += "\n";
        out += "[" + std::string(group.empty() ? kGeneral : group) + "]\n" + lines;
    }
    return out;
}

std::optional<SettingValue> SettingsFile::Get(std::string_view name) const {
    const auto found = values_.find(std::string(name));
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

bool SettingsFile::Set(std::string_view name, const SettingValue& value) {
    const SettingKey* known = Find(name);
    if (known == nullptr) return false;
    // The value must read back as itself: of the key's kind and within its bounds.
    const std::optional<SettingValue> checked =
        ParseSettingValue(known->kind, SettingValueText(value));
    if (!checked || *checked != value) return false;
    values_[std::string(name)] = value;
    return true;
}

std::string DefaultSettingsPath(std::string_view organization, std::string_view application,
                                const char* xdgConfigHome, const char* home) {
    std::string base;
    // A relative XDG_CONFIG_HOME is invalid under the XDG base directory rules and is ignored.
    if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/')
        base = xdgConfigHome;
    else if (home != nullptr && home[0] != '\0')
        base = std::string(home) + (std::string_view(home).ends_with('/') ? "" : "/") + ".config";
    else
        return {};
    if (!base.ends_with('/')) base += '/';
    return base + std::string(organization) + "/" + std::string(application) + ".conf";
}

std::string ReadSettingsFile(const std::string& path, SettingsFile& settings) {
    const FileRead read = ReadRegularFile(path, kMaxSettingsFileBytes);
    switch (read.status) {
        case FileRead::Status::Missing:
            return {};
        case FileRead::Status::Refused:
            return EscapeControls(path, kMaxShownPathChars) + ": " + read.problem + "; not read";
        case FileRead::Status::Read:
            break;
    }
    settings.Read(read.text);
    return {};
}

std::optional<std::string> SaveSettingsFile(const std::string& path, const SettingsFile& settings) {
    // A first save makes the folder, as QSettings did; when that fails, the save says why.
    std::error_code ignored;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
    return SaveFileAtomically(path, settings.Text());
}

}  // namespace platform
