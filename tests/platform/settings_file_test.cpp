// The settings file read and written by our own code: QSettings' form read, only the program's
// keys kept, the text written back as QSettings would, and a save that fails (a full disk, a
// short write) leaves the old file byte for byte.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>

#include "platform/AtomicFile.h"
#include "platform/SettingsFile.h"
#include "platform/ShownText.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr SettingKey kKeys[] = {
    {"window/size", SettingKind::Size},
    {"view/weekNumbers", SettingKind::Bool},
    {"view/script", SettingKind::Word},
    {"top", SettingKind::Word},
};

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteAll(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// What Qt 6.4's QSettings wrote for the calendar, with a key of [General].
constexpr std::string_view kQtFile =
    "[General]\n"
    "top=hans\n"
    "\n"
    "[view]\n"
    "script=hant-tw\n"
    "weekNumbers=true\n"
    "\n"
    "[window]\n"
    "size=@Size(1210 788)\n";

TEST(SettingsFile, ReadsWhatQSettingsWroteAndWritesItBackTheSameWay) {
    SettingsFile settings(kKeys);
    settings.Read(kQtFile);
    EXPECT_EQ(settings.Get("window/size"), SettingValue(SettingSize{1210, 788}));
    EXPECT_EQ(settings.Get("view/weekNumbers"), SettingValue(true));
    EXPECT_EQ(settings.Get("view/script"), SettingValue(std::string("hant-tw")));
    EXPECT_EQ(settings.Get("top"), SettingValue(std::string("hans")));
    EXPECT_EQ(settings.Text(),
              "[General]\ntop=hans\n\n[window]\nsize=@Size(1210 788)\n\n"
              "[view]\nweekNumbers=true\nscript=hant-tw\n");
    SettingsFile again(kKeys);
    again.Read(settings.Text());
    EXPECT_EQ(again.Values(), settings.Values());

    // Keys under [General] written with their group, CRLF endings, blanks and a BOM.
    SettingsFile other(kKeys);
    other.Read(
        "\xEF\xBB\xBF; a comment\r\n[General]\r\n  view/weekNumbers = false \r\n"
        "window/size=@Size(800 600)\r\n");
    EXPECT_EQ(other.Get("view/weekNumbers"), SettingValue(false));
    EXPECT_EQ(other.Get("window/size"), SettingValue(SettingSize{800, 600}));
    EXPECT_EQ(SettingsFile(kKeys).Text(), "");
}

// A corrupt file keeps only what the program's keys hold; nothing else is written back.
TEST(SettingsFile, JunkIsDroppedAndNeverWrittenBack) {
    std::string corrupt = "[window]\nsize=@Size(900 700)\ncolour=red\n";
    for (int i = 0; i < 2000; ++i)
        corrupt += "junk" + std::to_string(i) + "=" + std::string(20, 'x') + "\n";
    corrupt +=
        "[view]\n"
        "weekNumbers=perhaps\n"  // not a bool
        "script=hant tw\n"       // not a word
        "script\n"               // no value at all
        "[window\n"              // a broken group line: the keys under it are no one's
        "size=@Size(1 2)\n"
        "[]\n"
        "size=@Size(3 4)\n"
        "[window]\n"
        "size=@Size(-5 600)\n"       // no negative sizes
        "size=@Size(5000000 600)\n"  // nor absurd ones
        "\x01\xff\xfe=\n"
        "size=@Size(800 600) trailing\n";
    SettingsFile settings(kKeys);
    settings.Read(corrupt);
    EXPECT_EQ(settings.Values().size(), 1u);
    EXPECT_EQ(settings.Get("window/size"), SettingValue(SettingSize{900, 700}));
    EXPECT_EQ(settings.Text(), "[window]\nsize=@Size(900 700)\n");
}

TEST(SettingsFile, OnlyValuesOfTheKeysKindAreHeld) {
    SettingsFile settings(kKeys);
    EXPECT_TRUE(settings.Set("view/weekNumbers", true));
    EXPECT_FALSE(settings.Set("view/weekNumbers", std::string("true")));
    EXPECT_FALSE(settings.Set("view/other", true));
    EXPECT_FALSE(settings.Set("window/size", SettingSize{-1, 5}));
    EXPECT_FALSE(settings.Set("view/script", std::string("a\nb=c")));
    EXPECT_FALSE(settings.Set("view/script", std::string(65, 'a')));
    EXPECT_TRUE(settings.Set("view/script", std::string(64, 'a')));
    EXPECT_TRUE(settings.Contains("view/script"));
    settings.Remove("view/script");
    EXPECT_FALSE(settings.Contains("view/script"));
    EXPECT_EQ(settings.Text(), "[view]\nweekNumbers=true\n");
    settings.Clear();
    EXPECT_TRUE(settings.Values().empty());
}

TEST(SettingsFile, TheDefaultPlaceIsQSettings) {
    EXPECT_EQ(DefaultSettingsPath("cncal", "wannianli", "/x/config", "/home/u"),
              "/x/config/cncal/wannianli.conf");
    EXPECT_EQ(DefaultSettingsPath("cncal", "wannianli", "/x/config/", nullptr),
              "/x/config/cncal/wannianli.conf");
    EXPECT_EQ(DefaultSettingsPath("cncal", "wannianli", "relative", "/home/u"),
              "/home/u/.config/cncal/wannianli.conf");
    EXPECT_EQ(DefaultSettingsPath("cncal", "wannianli", nullptr, "/home/u/"),
              "/home/u/.config/cncal/wannianli.conf");
    EXPECT_EQ(DefaultSettingsPath("cncal", "wannianli", "", ""), "");
    EXPECT_EQ(DefaultSettingsPath("cncal", "wannianli", nullptr, nullptr), "");
}

class SettingsOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("cncal-settings-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        detail::SetWriteFunctionForTesting(nullptr);
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

// A FIFO where the file should be is one line, at once: opening it would wait for a writer.
TEST_F(SettingsOnDisk, AFifoOrAFolderIsOneLineAndNoWait) {
    const fs::path fifo = dir_ / "wannianli.conf";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    SettingsFile settings(kKeys);
    ASSERT_TRUE(settings.Set("view/weekNumbers", true));
    auto reading =
        std::async(std::launch::async, [&] { return ReadSettingsFile(fifo.string(), settings); });
    if (reading.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
        ADD_FAILURE() << "reading the FIFO waits for a writer";
        const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
    }
    EXPECT_EQ(reading.get(),
              fifo.string() + ": is a FIFO (named pipe), not a regular file; not read");
    EXPECT_EQ(settings.Get("view/weekNumbers"), SettingValue(true));  // kept as it was

    EXPECT_EQ(ReadSettingsFile(dir_.string(), settings),
              dir_.string() + ": is a directory, not a regular file; not read");
    EXPECT_EQ(ReadSettingsFile((dir_ / "absent.conf").string(), settings), "");
    const std::string huge(kMaxSettingsFileBytes + 1, '#');
    WriteAll(dir_ / "huge.conf", huge);
    EXPECT_EQ(ReadSettingsFile((dir_ / "huge.conf").string(), settings),
              (dir_ / "huge.conf").string() + ": larger than 1024 KiB; not read");
}

TEST_F(SettingsOnDisk, ASaveMakesTheFolderAndAFailedOneLeavesTheOldFile) {
    const fs::path path = dir_ / "cncal" / "wannianli.conf";
    SettingsFile settings(kKeys);
    ASSERT_TRUE(settings.Set("window/size", SettingSize{900, 700}));
    ASSERT_EQ(SaveSettingsFile(path.string(), settings), std::nullopt);
    EXPECT_EQ(ReadAll(path), "[window]\nsize=@Size(900 700)\n");

    const std::string old = ReadAll(path);
    ASSERT_TRUE(settings.Set("view/weekNumbers", true));
    detail::SetWriteFunctionForTesting([](int, const void*, std::size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    });
    const std::optional<std::string> failure = SaveSettingsFile(path.string(), settings);
    detail::SetWriteFunctionForTesting(nullptr);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(*failure, "cannot save " + ShowArgument(path.string(), 160) +
                            ": cannot write: No space left on device");
    EXPECT_EQ(ReadAll(path), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator()),
              1);
}

// On a small file system that is full, a corrupt settings file of 40 KB survives a save byte
// for byte; once there is room, the save writes the program's keys alone. The file system is a
// tmpfs of 64 KiB mounted in a mount namespace of a child process of its own, which needs the
// rights to make one: where they are missing the test skips itself.
TEST_F(SettingsOnDisk, OnAFullFileSystemTheOldFileSurvivesByteForByte) {
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(report[0]);
        std::string out;
        const auto finish = [&](const std::string& text) {
            out += text;
            (void)!::write(report[1], out.data(), out.size());
            ::_exit(0);
        };
        const fs::path mount = dir_ / "small";
        fs::create_directories(mount);
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("cncal-test", mount.c_str(), "tmpfs", 0, "size=64k") != 0)
            finish(std::string("skip: cannot mount a tmpfs: ") + std::strerror(errno));
        const fs::path path = mount / "cncal" / "wannianli.conf";
        fs::create_directories(path.parent_path());
        std::string old = "[window]\nsize=@Size(900 700)\n";
        while (old.size() < 40000)
            old += "junk" + std::to_string(old.size()) + "=xxxxxxxxxxxxxxxx\n";
        WriteAll(path, old);
        {
            // Everything else the file system holds goes to one more file.
            std::ofstream filler(mount / "filler", std::ios::binary);
            const std::string block(4096, 'f');
            while (filler.write(block.data(), static_cast<std::streamsize>(block.size())))
                filler.flush();
        }
        SettingsFile settings(kKeys);
        out += "read: '" + ReadSettingsFile(path.string(), settings) + "'\n";
        settings.Set("view/weekNumbers", true);
        const std::optional<std::string> full = SaveSettingsFile(path.string(), settings);
        out += std::string("full disk: ") + (full ? "failed" : "saved") + "\n";
        out += std::string("old file: ") + (ReadAll(path) == old ? "kept" : "changed") + "\n";
        out += "files: " +
               std::to_string(std::distance(fs::directory_iterator(path.parent_path()),
                                            fs::directory_iterator())) +
               "\n";
        fs::remove(mount / "filler");
        const std::optional<std::string> room = SaveSettingsFile(path.string(), settings);
        out += std::string("with room: ") + (room ? *room : "saved") + "\n";
        finish("now: " + EscapeControls(ReadAll(path)) + "\n");
    }
    ::close(report[1]);
    std::string said;
    char buffer[4096];
    for (ssize_t got; (got = ::read(report[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(got));
    ::close(report[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << said;
    if (said.starts_with("skip: ")) GTEST_SKIP() << said;
    EXPECT_EQ(said,
              "read: ''\n"
              "full disk: failed\n"
              "old file: kept\n"
              "files: 1\n"
              "with room: saved\n"
              "now: [window]\\x0asize=@Size(900 700)\\x0a\\x0a[view]\\x0aweekNumbers=true\\x0a\n");
}

}  // namespace
}  // namespace platform
