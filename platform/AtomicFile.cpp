#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "platform/ShownText.h"

namespace platform {

namespace {

std::atomic<detail::WriteFunction> gWrite{nullptr};

ssize_t WriteSome(int fd, const void* data, std::size_t size) {
    const detail::WriteFunction write = gWrite.load();
    return write ? write(fd, data, size) : ::write(fd, data, size);
}

// Closes a descriptor and removes the temporary file unless released.
class TemporaryFile {
public:
    TemporaryFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!released_) ::unlink(path_.c_str());
    }
    int fd() const noexcept { return fd_; }
    const std::string& path() const noexcept { return path_; }
    // close(2) reports a delayed write error, so its answer counts.
    bool Close() noexcept {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }
    void Release() noexcept { released_ = true; }

private:
    int fd_;
    std::string path_;
    bool released_ = false;
};

std::string Failure(const std::string& path, std::string_view what, int error) {
    std::string reason(what);
    if (error != 0) reason += std::string(": ") + std::strerror(error);
    return "cannot save " + ShowArgument(path, 160) + ": " + reason;
}

// The longest file name most Linux file systems take, in bytes.
constexpr std::size_t kNameMax = 255;

// ".NAME.XXXXXX" beside the file, NAME cut (at a UTF-8 character's start) so that the whole
// name stays within kNameMax even when the file's own name is as long as allowed.
std::string TemporaryName(const std::string& name, std::uint64_t random) {
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    constexpr std::size_t kAdded = 1 + 1 + 6;  // the two dots and the six letters
    std::size_t keep = std::min(name.size(), kNameMax - kAdded);
    while (keep > 0 && keep < name.size() &&
           (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
        --keep;
    std::string out = "." + name.substr(0, keep) + ".";
    for (int i = 0; i < 6; ++i) {
        out += kLetters[random % (sizeof kLetters - 1)];
        random /= sizeof kLetters - 1;
    }
    return out;
}

// Creates a new temporary file in `directory` with `mode` (the kernel takes the umask off, so
// the process's umask is never changed, which other threads would see), closed on exec so
// that no program started meanwhile inherits it. -1 with errno set when none can be made.
int CreateTemporary(const std::filesystem::path& directory, const std::string& name, mode_t mode,
                    std::string& path) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::uint64_t random = 0;
        if (::getrandom(&random, sizeof random, GRND_NONBLOCK) !=
            static_cast<ssize_t>(sizeof random)) {
            // No entropy yet at early boot: the process and the attempt still tell names apart.
            constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15u;
            random = (static_cast<std::uint64_t>(::getpid()) << 8 |
                      static_cast<std::uint64_t>(attempt)) *
                     kMix;
        }
        path = (directory / TemporaryName(name, random)).string();
        const int fd =
            ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

bool WriteAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = WriteSome(fd, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = ENOSPC;  // a write that makes no progress is a full disk
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::optional<std::string> SaveFileAtomically(const std::string& path, std::string_view contents) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path target(path);
    if (fs::is_symlink(fs::symlink_status(target, error))) {
        target = fs::weakly_canonical(target, error);
        if (error) return Failure(path, "cannot follow the link", error.value());
    }
    if (target.filename().empty()) return Failure(path, "not a file name", 0);

    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) return Failure(path, "not a regular file", 0);

    // A new file is made 0666 less the umask by the kernel itself; a replaced one starts
    // private and then takes the old file's mode.
    std::string temporaryPath;
    const int fd = CreateTemporary(target.parent_path(), target.filename().string(),
                                   exists ? 0600 : 0666, temporaryPath);
    if (fd < 0) return Failure(path, "cannot create a temporary file beside it", errno);
    TemporaryFile temporary(fd, temporaryPath);
    if (exists && ::fchmod(temporary.fd(), old.st_mode & 07777) != 0)
        return Failure(path, "cannot set the mode of the temporary file", errno);
    if (!WriteAll(temporary.fd(), contents)) return Failure(path, "cannot write", errno);
    if (::fsync(temporary.fd()) != 0) return Failure(path, "cannot flush to disk", errno);
    struct stat written {};
    if (::fstat(temporary.fd(), &written) != 0 ||
        static_cast<std::size_t>(written.st_size) != contents.size())
        return Failure(path, "the written size is wrong", 0);
    if (!temporary.Close()) return Failure(path, "cannot write", errno);
    if (::rename(temporary.path().c_str(), target.c_str()) != 0)
        return Failure(path, "cannot replace the file", errno);
    temporary.Release();

    // The rename itself is durable once the directory is on disk too.
    const fs::path directory = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const int dirFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return std::nullopt;
}

namespace detail {
void SetWriteFunctionForTesting(WriteFunction write) noexcept {
    gWrite.store(write);
}
}  // namespace detail

}  // namespace platform
