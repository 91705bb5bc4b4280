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

// What stands under a name where a regular file was wanted; a folder has the system's own error.
enum class NotRegular { Device = 1, Pipe, Socket, Other };

class NotRegularCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "zx-file-kind"; }
    std::string message(int kind) const override {
        switch (static_cast<NotRegular>(kind)) {
            case NotRegular::Device: return "Is a device, not a regular file";
            case NotRegular::Pipe: return "Is a named pipe, not a regular file";
            case NotRegular::Socket: return "Is a socket, not a regular file";
            case NotRegular::Other: break;
        }
        return "Is not a regular file";
    }
};

std::error_code ErrorOf(NotRegular kind) {
    static const NotRegularCategory category;
    return {static_cast<int>(kind), category};
}

// Why something of this kind is no regular file; nothing for a regular file.
std::error_code NotRegularError(fs::file_type type) {
    switch (type) {
        case fs::file_type::regular: return {};
        case fs::file_type::directory: return std::make_error_code(std::errc::is_a_directory);
        case fs::file_type::character:
        case fs::file_type::block: return ErrorOf(NotRegular::Device);
        case fs::file_type::fifo: return ErrorOf(NotRegular::Pipe);
        case fs::file_type::socket: return ErrorOf(NotRegular::Socket);
        default: return ErrorOf(NotRegular::Other);
    }
}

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
// Permissions here are access lists: the temporary takes the folder's inherited one, not the target's.
int CreateTemporaryFd(const fs::path& target, std::string& path) {
    const fs::path folder = target.parent_path();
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
std::error_code RegularFileSize(int fd, uint64_t& size) {
    struct _stat64 st {};
    if (_fstat64(fd, &st) != 0) return LastIoError();
    switch (st.st_mode & _S_IFMT) {
        case _S_IFREG: break;
        case _S_IFDIR: return NotRegularError(fs::file_type::directory);
        case _S_IFCHR: return NotRegularError(fs::file_type::character);
        case _S_IFIFO: return NotRegularError(fs::file_type::fifo);
        default: return NotRegularError(fs::file_type::unknown);
    }
    size = static_cast<uint64_t>(st.st_size);
    return {};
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
// The permissions a file in place of `target` gets: the target's own where it is a file (its
// special bits aside), else a new file's.
mode_t ModeInPlaceOf(const fs::path& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 0777;
    return kNewFileMode;
}
int CreateTemporaryFd(const fs::path& target, std::string& path) {
    const mode_t mode = ModeInPlaceOf(target);
    std::string pattern = (target.parent_path() / (std::string(kTemporaryPrefix) + "XXXXXX")).string();
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    (void)::fchmod(fd, mode);
    path = pattern;
    return fd;
}
std::error_code RegularFileSize(int fd, uint64_t& size) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return LastIoError();
    if (S_ISREG(st.st_mode)) {
        size = static_cast<uint64_t>(st.st_size);
        return {};
    }
    if (S_ISDIR(st.st_mode)) return NotRegularError(fs::file_type::directory);
    if (S_ISCHR(st.st_mode)) return NotRegularError(fs::file_type::character);
    if (S_ISBLK(st.st_mode)) return NotRegularError(fs::file_type::block);
    if (S_ISFIFO(st.st_mode)) return NotRegularError(fs::file_type::fifo);
    if (S_ISSOCK(st.st_mode)) return NotRegularError(fs::file_type::socket);
    return NotRegularError(fs::file_type::unknown);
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
    if (RegularFileSize(fd, size) || !TruncateFd(fd)) {
        Discard(fd);
        return nullptr;
    }
    return std::make_unique<StdWritableFile>(fd);
}

// Beside `target`, to take its place.
std::unique_ptr<StdWritableFile> CreateTemporaryFile(const fs::path& target, std::string& path) {
    const int fd = CreateTemporaryFd(target, path);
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

// Why nothing may be written in place of `target` (no link): anything there but a regular file.
// Replacing a device or a pipe by a file would take it away from everyone else who uses it.
std::error_code InTheWayOf(const fs::path& target) {
    std::error_code ec;
    const fs::file_type type = fs::symlink_status(target, ec).type();
    if (type == fs::file_type::not_found) return {};
    if (ec) return ec;
    return NotRegularError(type);
}

bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::equivalent(a, b, ec)) return true;
    // Neither there yet: the same name once links and dots are resolved.
    const fs::path first = fs::weakly_canonical(a, ec);
    if (ec) return false;
    const fs::path second = fs::weakly_canonical(b, ec);
    return !ec && first == second;
}

}  // namespace

std::unique_ptr<ReadableFile> OpenForReading(const std::string& path, std::error_code& ec) {
    const int fd = OpenForReadingFd(ToPath(path));
    if (fd < 0) {
        ec = LastIoError();
        return nullptr;
    }
    uint64_t size = 0;
    ec = RegularFileSize(fd, size);
    if (ec) {
        CloseFd(fd);
        return nullptr;
    }
    ec.clear();
    return std::make_unique<StdReadableFile>(fd, size);
}

std::error_code WriteWholeFile(const std::string& path, const uint8_t* data, std::size_t size) {
    std::error_code ec;
    const std::optional<fs::path> target = FinalTargetOf(ToPath(path), ec);
    if (!target) return ec;
    if (const std::error_code inTheWay = InTheWayOf(*target)) return inTheWay;
    std::string temporary;
    std::error_code ignored;
    if (auto file = CreateTemporaryFile(*target, temporary)) {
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

void StdFileSystem::Reserve(const std::string& path, std::string what) {
    reserved_.emplace_back(path, std::move(what));
}

std::unique_ptr<ReadableFile> StdFileSystem::OpenForReading(const std::string& path, std::error_code& why) {
    return zx::OpenForReading(path, why);
}

std::optional<std::string> StdFileSystem::WhyNotWritable(const std::string& path) {
    std::error_code ec;
    const std::optional<fs::path> target = FinalTargetOf(ToPath(path), ec);
    if (!target) return ec.message();
    for (const auto& [reserved, what] : reserved_)
        if (SameFile(*target, ToPath(reserved))) return what;
    if (const std::error_code inTheWay = InTheWayOf(*target)) return inTheWay.message();
    return std::nullopt;
}

std::unique_ptr<WritableFile> StdFileSystem::CreateTemporaryBeside(const std::string& file, std::string& path) {
    return CreateTemporaryFile(ToPath(file), path);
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
