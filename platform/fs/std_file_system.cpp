#include "platform/fs/std_file_system.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#include <share.h>
#else
#include <unistd.h>
#endif

namespace zx {

namespace {

namespace fs = std::filesystem;

// Paths travel as UTF-8 throughout the program.
fs::path ToPath(const std::string& path) { return fs::u8path(path); }

#ifdef _WIN32
using IoSize = unsigned int;

int OpenForReadingFd(const std::string& path) {
    int fd = -1;
    if (_wsopen_s(&fd, ToPath(path).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT, _SH_DENYNO, 0) != 0) return -1;
    return fd;
}
int CreateNewFd(const std::string& path) {
    int fd = -1;
    if (_wsopen_s(&fd, ToPath(path).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                  _SH_DENYWR, _S_IREAD | _S_IWRITE) != 0)
        return -1;
    return fd;
}
bool RegularFileSize(int fd, uint64_t& size) {
    struct _stat64 st {};
    if (_fstat64(fd, &st) != 0 || (st.st_mode & _S_IFMT) != _S_IFREG) return false;
    size = static_cast<uint64_t>(st.st_size);
    return true;
}
long long ReadFd(int fd, uint8_t* buffer, std::size_t size) { return _read(fd, buffer, static_cast<IoSize>(size)); }
long long WriteFd(int fd, const uint8_t* buffer, std::size_t size) {
    return _write(fd, buffer, static_cast<IoSize>(size));
}
bool SyncFd(int fd) { return _commit(fd) == 0; }
bool CloseFd(int fd) { return _close(fd) == 0; }
constexpr std::size_t kMaxChunk = 1u << 30;
#else
int OpenForReadingFd(const std::string& path) {
    // Non-blocking so that a pipe under the chosen name cannot hold us before we look at it.
    return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}
int CreateNewFd(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
}
bool RegularFileSize(int fd, uint64_t& size) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    size = static_cast<uint64_t>(st.st_size);
    return true;
}
long long ReadFd(int fd, uint8_t* buffer, std::size_t size) { return ::read(fd, buffer, size); }
long long WriteFd(int fd, const uint8_t* buffer, std::size_t size) { return ::write(fd, buffer, size); }
bool SyncFd(int fd) { return ::fsync(fd) == 0; }
bool CloseFd(int fd) { return ::close(fd) == 0; }
constexpr std::size_t kMaxChunk = 1u << 30;
#endif

class StdReadableFile : public ReadableFile {
public:
    StdReadableFile(int fd, uint64_t size) : fd_(fd), size_(size) {}
    ~StdReadableFile() override { CloseFd(fd_); }
    StdReadableFile(const StdReadableFile&) = delete;
    StdReadableFile& operator=(const StdReadableFile&) = delete;

    uint64_t Size() const override { return size_; }

    std::size_t Read(uint8_t* buffer, std::size_t size) override {
        std::size_t done = 0;
        while (done < size) {
            const std::size_t chunk = std::min(size - done, kMaxChunk);
            const long long n = ReadFd(fd_, buffer + done, chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        return done;
    }

private:
    int fd_;
    uint64_t size_;
};

class StdWritableFile : public WritableFile {
public:
    explicit StdWritableFile(int fd) : fd_(fd) {}
    ~StdWritableFile() override {
        if (fd_ >= 0) CloseFd(fd_);
    }
    StdWritableFile(const StdWritableFile&) = delete;
    StdWritableFile& operator=(const StdWritableFile&) = delete;

    bool Write(const uint8_t* buffer, std::size_t size) override {
        if (fd_ < 0) return false;
        std::size_t done = 0;
        while (done < size) {
            const std::size_t chunk = std::min(size - done, kMaxChunk);
            const long long n = WriteFd(fd_, buffer + done, chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            done += static_cast<std::size_t>(n);
        }
        return true;
    }

    bool Commit() override {
        if (fd_ < 0) return false;
        const bool synced = SyncFd(fd_);
        const bool closed = CloseFd(fd_);
        fd_ = -1;
        return synced && closed;
    }

private:
    int fd_;
};

}  // namespace

std::unique_ptr<ReadableFile> StdFileSystem::OpenForReading(const std::string& path) {
    const int fd = OpenForReadingFd(path);
    if (fd < 0) return nullptr;
    uint64_t size = 0;
    if (!RegularFileSize(fd, size)) {
        CloseFd(fd);
        return nullptr;
    }
    return std::make_unique<StdReadableFile>(fd, size);
}

std::unique_ptr<WritableFile> StdFileSystem::CreateNew(const std::string& path) {
    const int fd = CreateNewFd(path);
    if (fd < 0) return nullptr;
    return std::make_unique<StdWritableFile>(fd);
}

bool StdFileSystem::Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(ToPath(path), ec));
}

bool StdFileSystem::ReplaceWith(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(ToPath(from), ToPath(to), ec);
    return !ec;
}

bool StdFileSystem::Remove(const std::string& path) {
    std::error_code ec;
    return fs::remove(ToPath(path), ec);
}

}  // namespace zx
