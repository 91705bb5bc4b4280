// Files as the program's commands see them. The product uses StdFileSystem (std_file_system.h);
// tests wrap it to make single steps fail.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

namespace zx {

// A regular file open for reading; closed when destroyed.
class ReadableFile {
public:
    virtual ~ReadableFile() = default;
    // The length as the file system records it, known without reading.
    virtual uint64_t Size() const = 0;
    // Reads up to `size` bytes; returns how many arrived (fewer at the end or on an error).
    virtual std::size_t Read(uint8_t* buffer, std::size_t size) = 0;
};

// A file open for writing. Destroying it without Commit closes it as it stands.
class WritableFile {
public:
    virtual ~WritableFile() = default;
    // False unless all `size` bytes were taken.
    virtual bool Write(const uint8_t* buffer, std::size_t size) = 0;
    // Flushes to the storage and closes; false when any of it failed.
    virtual bool Commit() = 0;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // Opens a regular file for reading, letting others read and write it meanwhile. Null, with
    // the reason in `why`, when it cannot be opened or is not a regular file (directory, pipe,
    // device).
    virtual std::unique_ptr<ReadableFile> OpenForReading(const std::string& path, std::error_code& why) = 0;
    // Why no file may be written under `path`, its links followed: it names something other than
    // a regular file (a folder, a device, a pipe) or a file the program keeps for itself. Nothing
    // when it names a regular file or nothing yet.
    virtual std::optional<std::string> WhyNotWritable(const std::string& path) = 0;
    // Creates a new file under a short name of the system's choosing in the folder of `file`
    // and puts that name in `path`; it takes the permissions of `file` where that exists, so
    // that replacing `file` with it keeps them. Null when the folder takes no new file.
    virtual std::unique_ptr<WritableFile> CreateTemporaryBeside(const std::string& file, std::string& path) = 0;
    // Opens an existing regular file for writing and empties it. Null when there is none or it
    // cannot be written; never waits on a pipe.
    virtual std::unique_ptr<WritableFile> OpenForRewriting(const std::string& path) = 0;
    // The file `path` finally names once symbolic links are followed (it need not exist); the
    // path itself when it is no link. Nothing when the links never end.
    virtual std::optional<std::string> FinalTarget(const std::string& path) = 0;
    // Whether anything exists under that name.
    virtual bool Exists(const std::string& path) = 0;
    // Moves `from` to `to`, replacing a file there in one step.
    virtual bool ReplaceWith(const std::string& from, const std::string& to) = 0;
    virtual bool Remove(const std::string& path) = 0;
};

}  // namespace zx
