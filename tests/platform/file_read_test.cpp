// Reading a file from its usual place: a regular file is read up to its limit, anything else is
// refused at once, saying what it is, without waiting on it.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/FileRead.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class FileReadTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("cncal-file-read-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Write(const std::string& name, const std::string& text) const {
        const fs::path path = dir_ / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    fs::path dir_;
};

TEST_F(FileReadTest, ARegularFileIsReadWholeUpToItsLimit) {
    const std::string text = "year 2027 本地通知\n" + std::string(70000, 'x');  // several reads
    const FileRead read = ReadRegularFile(Write("holidays.txt", text), 1024 * 1024);
    EXPECT_EQ(read.status, FileRead::Status::Read);
    EXPECT_EQ(read.text, text);

    // Exactly at the limit is read; a byte more is refused.
    const std::string limit = Write("limit.txt", std::string(4096, 'a'));
    EXPECT_EQ(ReadRegularFile(limit, 4096).text.size(), 4096u);
    const FileRead over = ReadRegularFile(limit, 4095);
    EXPECT_EQ(over.status, FileRead::Status::Refused);
    EXPECT_EQ(over.problem, "larger than 4095 bytes");
    EXPECT_EQ(ReadRegularFile(limit, 2048).problem, "larger than 2 KiB");
    EXPECT_TRUE(ReadRegularFile(limit, 2048).text.empty());

    EXPECT_EQ(ReadRegularFile(Write("empty.txt", ""), 10).status, FileRead::Status::Read);

    // Through a symbolic link, to the file it names.
    fs::create_symlink(dir_ / "holidays.txt", dir_ / "link.txt");
    EXPECT_EQ(ReadRegularFile((dir_ / "link.txt").string(), 1024 * 1024).text, text);
}

TEST_F(FileReadTest, WhatIsNotThereIsMissing) {
    EXPECT_EQ(ReadRegularFile((dir_ / "absent.txt").string(), 10).status,
              FileRead::Status::Missing);
    // A folder on the way that is missing, or that is a file.
    EXPECT_EQ(ReadRegularFile((dir_ / "no" / "absent.txt").string(), 10).status,
              FileRead::Status::Missing);
    const std::string file = Write("file", "x");
    EXPECT_EQ(ReadRegularFile(file + "/absent.txt", 10).status, FileRead::Status::Missing);
    fs::create_symlink(dir_ / "nowhere", dir_ / "dangling");
    EXPECT_EQ(ReadRegularFile((dir_ / "dangling").string(), 10).status, FileRead::Status::Missing);
}

// Each kind of file that is not a regular one is named, and refused at once: a FIFO without a
// writer would hold an open for reading forever, and /dev/zero would never end.
TEST_F(FileReadTest, EveryOtherKindIsRefusedAtOnce) {
    const fs::path fifo = dir_ / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0) << std::strerror(errno);
    fs::create_symlink(fifo, dir_ / "link-to-fifo");

    const fs::path socketPath = dir_ / "socket";
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socketPath.string().size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, socketPath.c_str());
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    struct Case {
        std::string path;
        const char* problem;
    };
    const Case cases[] = {
        {fifo.string(), "is a FIFO (named pipe), not a regular file"},
        {(dir_ / "link-to-fifo").string(), "is a FIFO (named pipe), not a regular file"},
        {dir_.string(), "is a directory, not a regular file"},
        {"/dev/zero", "is a character device, not a regular file"},
        {"/dev/null", "is a character device, not a regular file"},
        {socketPath.string(), "is a socket, not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const FileRead read = ReadRegularFile(c.path, 1024);
        EXPECT_EQ(read.status, FileRead::Status::Refused);
        EXPECT_EQ(read.problem, c.problem);
        EXPECT_TRUE(read.text.empty());
    }
    ::close(sock);
}

TEST_F(FileReadTest, AFileThatCannotBeOpenedSaysWhy) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    const std::string path = Write("private.txt", "x");
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    const FileRead read = ReadRegularFile(path, 10);
    EXPECT_EQ(read.status, FileRead::Status::Refused);
    EXPECT_EQ(read.problem, "cannot be opened: Permission denied");
}

}  // namespace
}  // namespace platform
