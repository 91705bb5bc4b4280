#include "platform/fs/std_file_system.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#ifdef _WIN32
#include <io.h>
#include <share.h>

#include <random>
#else
#include <unistd.h>
#endif

namespace zx {

namespace {

namespace fs = std::filesystem;

// Paths travel as UTF-8 throughout the program.
fs::path ToPath(const std::string& path) { return fs::u8path(path); }

std::error_code LastIoError() { return {errno, std::generic_category()}; }

// Temporaries are named short and apart from the file they stand in for, so that a name near
// the length limit still has room for one.
constexpr const char* kTemporaryPrefix = ".zx-";

#ifdef _WIN32
using IoSize = unsigned int;

int OpenForReadingFd(const fs::path& path) {
    int fd = -1;
    if (_wsopen_s(&fd, path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT, _SH_DENYNO, 0) != 0) return -1;
    return fd;
}
int OpenForRewritingFd(const fs::path& path) {
    int fd = -1;
    if (_wsopen_s(&fd, path.c_str(), _O_WRONLY | _O_BINARY | _O_NOINHERIT, _SH_DENYWR, 0) != 0) return -1;
    return fd;
}
int CreateTemporaryFd(const fs::path& folder, std::string& path) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    // Leftovers are never taken over: each try is exclusive, and a taken name only costs a try.
    for (int tries = 0; tries < 100; ++tries) {
        std::string name = kTemporaryPrefix;
        for (int i = 0; i < 6; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
        const fs::path candidate = folder / name;
        int fd = -1;
        const errno_t e = _wsopen_s(&fd, candidate.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                                    _SH_DENYWR, _S_IREAD | _S_IWRITE);
        if (e == 0) {
            path = candidate.u8string();
            return fd;
        }
        errno = e;
        if (e != EEXIST) return -1;
    }
    return -1;
}
bool RegularFileSize(int fd, uint64_t& size) {
    struct _stat64 st {};
    if (_fstat64(fd, &st) != 0) return false;
    if ((st.st_mode & _S_IFMT) != _S_IFREG) {
        errno = (st.st_mode & _S_IFMT) == _S_IFDIR ? EISDIR : EINVAL;
        return false;
    }
    size = static_cast<uint64_t>(st.st_size);
    return true;
}
bool TruncateFd(int fd) {
    const errno_t e = _chsize_s(fd, 0);
    if (e != 0) errno = e;
    return e == 0;
}
long long ReadFd(int fd, uint8_t* buffer, std::size_t size) { return _read(fd, buffer, static_cast<IoSize>(size)); }
long long WriteFd(int fd, const uint8_t* buffer, std::size_t size) {
    return _write(fd, buffer, static_cast<IoSize>(size));
}
bool SyncFd(int fd) { return _commit(fd) == 0; }
bool CloseFd(int fd) { return _close(fd) == 0; }
constexpr std::size_t kMaxChunk = 1u << 30;
#else
// What a plain create gives a new file; mkstemp keeps its files to their owner instead. Read
// once at start, before any thread could create a file under the briefly cleared mask.
const mode_t kNewFileMode = [] {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}();

// Non-blocking, so that a pipe under the chosen name cannot hold us before we look at it.
int OpenForReadingFd(const fs::path& path) {
    return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}
int OpenForRewritingFd(const fs::path& path) {
    return ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}
int CreateTemporaryFd(const fs::path& folder, std::string& path) {
    std::string pattern = (folder / (std::string(kTemporaryPrefix) + "XXXXXX")).string();
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    (void)::fchmod(fd, kNewFileMode);
    path = pattern;
    return fd;
}
bool RegularFileSize(int fd, uint64_t& size) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return false;
    if (!S_ISREG(st.st_mode)) {
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return false;
    }
    size = static_cast<uint64_t>(st.st_size);
    return true;
}
bool TruncateFd(int fd) { return ::ftruncate(fd, 0) == 0; }
long long ReadFd(int fd, uint8_t* buffer, std::size_t size) { return ::read(fd, buffer, size); }
long long WriteFd(int fd, const uint8_t* buffer, std::size_t size) { return ::write(fd, buffer, size); }
bool SyncFd(int fd) { return ::fsync(fd) == 0; }
bool CloseFd(int fd) { return ::close(fd) == 0; }
constexpr std::size_t kMaxChunk = 1u << 30;
#endif

// Closes the descriptor without letting that disturb the reason already in errno.
void Discard(int fd) {
    const int saved = errno;
    CloseFd(fd);
    errno = saved;
}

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
            if (n <= 0) {
                error_ = n < 0 ? LastIoError() : std::make_error_code(std::errc::io_error);
                return false;
            }
            done += static_cast<std::size_t>(n);
        }
        return true;
    }

    bool Commit() override {
        if (fd_ < 0) return false;
        if (!SyncFd(fd_)) error_ = LastIoError();
        if (!CloseFd(fd_) && !error_) error_ = LastIoError();
        fd_ = -1;
        return !error_;
    }

    // Why the last Write or Commit failed.
    std::error_code Error() const { return error_; }

private:
    int fd_;
    std::error_code error_;
};

std::unique_ptr<StdWritableFile> OpenForRewritingFile(const fs::path& path) {
    const int fd = OpenForRewritingFd(path);
    if (fd < 0) return nullptr;
    uint64_t size = 0;
    if (!RegularFileSize(fd, size) || !TruncateFd(fd)) {
        Discard(fd);
        return nullptr;
    }
    return std::make_unique<StdWritableFile>(fd);
}

std::unique_ptr<StdWritableFile> CreateTemporaryFile(const fs::path& folder, std::string& path) {
    const int fd = CreateTemporaryFd(folder, path);
    if (fd < 0) return nullptr;
    return std::make_unique<StdWritableFile>(fd);
}

// The system gives up on longer chains of links as well.
constexpr int kMaxLinkHops = 40;

std::optional<fs::path> FinalTargetOf(fs::path path, std::error_code& ec) {
    for (int hops = 0; hops <= kMaxLinkHops; ++hops) {
        if (fs::symlink_status(path, ec).type() != fs::file_type::symlink) {
            ec.clear();
            return path;
        }
        const fs::path next = fs::read_symlink(path, ec);
        if (ec) return std::nullopt;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    ec = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return std::nullopt;
}

}  // namespace

std::unique_ptr<ReadableFile> OpenForReading(const std::string& path, std::error_code& ec) {
    const int fd = OpenForReadingFd(ToPath(path));
    uint64_t size = 0;
    if (fd < 0 || !RegularFileSize(fd, size)) {
        ec = LastIoError();
        if (fd >= 0) CloseFd(fd);
        return nullptr;
    }
    ec.clear();
    return std::make_unique<StdReadableFile>(fd, size);
}

std::error_code WriteWholeFile(const std::string& path, const uint8_t* data, std::size_t size) {
    std::error_code ec;
    const std::optional<fs::path> target = FinalTargetOf(ToPath(path), ec);
    if (!target) return ec;
    std::string temporary;
    std::error_code ignored;
    if (auto file = CreateTemporaryFile(target->parent_path(), temporary)) {
        if (!file->Write(data, size) || !file->Commit()) {
            ec = file->Error();
            file.reset();
            fs::remove(ToPath(temporary), ignored);
            return ec;
        }
        fs::rename(ToPath(temporary), *target, ec);
        if (ec) fs::remove(ToPath(temporary), ignored);
        return ec;
    }
    const std::error_code notCreated = LastIoError();
    auto file = OpenForRewritingFile(*target);
    if (!file) return notCreated;
    if (!file->Write(data, size) || !file->Commit()) return file->Error();
    return {};
}

std::unique_ptr<ReadableFile> StdFileSystem::OpenForReading(const std::string& path) {
    std::error_code ec;
    return zx::OpenForReading(path, ec);
}

std::unique_ptr<WritableFile> StdFileSystem::CreateTemporaryBeside(const std::string& file, std::string& path) {
    return CreateTemporaryFile(ToPath(file).parent_path(), path);
}

std::unique_ptr<WritableFile> StdFileSystem::OpenForRewriting(const std::string& path) {
    return OpenForRewritingFile(ToPath(path));
}

std::optional<std::string> StdFileSystem::FinalTarget(const std::string& path) {
    std::error_code ec;
    const std::optional<fs::path> target = FinalTargetOf(ToPath(path), ec);
    if (!target) return std::nullopt;
    return target->u8string();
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
