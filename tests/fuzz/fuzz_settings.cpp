// The standalone calendar's settings file of arbitrary bytes, read as the program reads it (a
// file on disk through TCalendarSettings) and as text (platform::SettingsFile): only the
// calendar's keys are held, each with a value of its kind; the text written reads back to the
// same values and is written again byte for byte; and a value changed, saved through the
// atomic writer and read again is what was set.
#include <unistd.h>

#include <QCoreApplication>
#include <QSize>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "app/CalendarSettings.h"
#include "platform/SettingsFile.h"

namespace {

namespace fs = std::filesystem;

void Fail(int line) {
    std::fprintf(stderr, "fuzz_settings: the check on line %d fails\n", line);
    std::abort();
}
#define CHECK(...) ((__VA_ARGS__) ? void() : Fail(__LINE__))

constexpr platform::SettingKey kKeys[] = {
    {TCalendarSettings::kSizeKey, platform::SettingKind::Size},
    {TCalendarSettings::kWeekNumbersKey, platform::SettingKind::Bool},
    {TCalendarSettings::kScriptKey, platform::SettingKind::Word},
    {TCalendarSettings::kHolidayRegionKey, platform::SettingKind::Word},
};

// Every line of a written file: a group, a key of that group with a value of its kind, or the
// blank line between groups.
void CheckWritten(const std::string& text) {
    std::string_view rest = text;
    std::string group;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        CHECK(end != std::string_view::npos);  // every line ends
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        if (line.empty()) continue;
        if (line.front() == '[') {
            CHECK(line.back() == ']');
            group = std::string(line.substr(1, line.size() - 2));
            continue;
        }
        const std::size_t equals = line.find('=');
        CHECK(equals != std::string_view::npos);
        const std::string name =
            (group == "General" ? "" : group + "/") + std::string(line.substr(0, equals));
        bool known = false;
        for (const platform::SettingKey& key : kKeys)
            if (key.name == name) {
                known = true;
                CHECK(platform::ParseSettingValue(key.kind, line.substr(equals + 1)).has_value());
            }
        CHECK(known);
    }
}

const fs::path& File() {
    static const fs::path path = fs::temp_directory_path() /
                                 ("fuzz-settings-" + std::to_string(::getpid())) / "wannianli.conf";
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static int argc = 1;
    static char name[] = "fuzz_settings";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // As text: held values are of their kind and survive being written and read again.
    platform::SettingsFile settings(kKeys);
    settings.Read(text);
    for (const auto& [key, value] : settings.Values()) {
        const platform::SettingKey* known = nullptr;
        for (const platform::SettingKey& each : kKeys)
            if (each.name == key) known = &each;
        CHECK(known != nullptr);
        CHECK(platform::ParseSettingValue(known->kind, platform::SettingValueText(value)) == value);
    }
    const std::string written = settings.Text();
    CheckWritten(written);
    platform::SettingsFile again(kKeys);
    again.Read(written);
    CHECK(again.Values() == settings.Values());
    CHECK(again.Text() == written);

    // As the program reads it: the same values from the file on disk; a change saved and read
    // back.
    fs::create_directories(File().parent_path());
    std::ofstream(File(), std::ios::binary | std::ios::trunc) << text;
    const QString path = QString::fromStdString(File().string());
    QSize saved;
    {
        TCalendarSettings program(path);
        for (const platform::SettingKey& key : kKeys) {
            const QVariant value = program.value(key.name);
            CHECK(value.isValid() == settings.Contains(key.name));
        }
        const QVariant held = program.value(TCalendarSettings::kSizeKey);
        // Another size within the bounds a size may have.
        saved = held.isValid() ? QSize(held.toSize().width() % 1000000 + 1,
                                       held.toSize().height() % 1000000 + 1)
                               : QSize(640, 480);
        program.setValue(TCalendarSettings::kSizeKey, saved);
        program.setValue(TCalendarSettings::kWeekNumbersKey, saved.width() % 2 == 0);
        CHECK(program.sync());
    }
    const TCalendarSettings reread(path);
    CHECK(reread.LoadProblem().empty());
    CHECK(reread.value(TCalendarSettings::kSizeKey) == QVariant(saved));
    CHECK(reread.value(TCalendarSettings::kWeekNumbersKey) == QVariant(saved.width() % 2 == 0));
    for (const char* key : {TCalendarSettings::kScriptKey, TCalendarSettings::kHolidayRegionKey}) {
        const std::optional<platform::SettingValue> word = settings.Get(key);
        CHECK(reread.value(key) ==
              (word ? QVariant(QString::fromStdString(std::get<std::string>(*word))) : QVariant()));
    }
    return 0;
}
