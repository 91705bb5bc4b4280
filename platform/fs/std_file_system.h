// Files through the standard library and the platform's descriptor calls, on every platform.
#pragma once

#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/fs/file_system.h"

namespace zx {

class StdFileSystem : public FileSystem {
public:
    // A file the program keeps for itself (the simulated receiver's memory image), never to be
    // written over; `what` says what it is ("Is ...").
    void Reserve(const std::string& path, std::string what);

    std::unique_ptr<ReadableFile> OpenForReading(const std::string& path, std::error_code& why) override;
    std::optional<std::string> WhyNotWritable(const std::string& path) override;
    std::unique_ptr<WritableFile> CreateTemporaryBeside(const std::string& file, std::string& path) override;
    std::unique_ptr<WritableFile> OpenForRewriting(const std::string& path) override;
    std::optional<std::string> FinalTarget(const std::string& path) override;
    bool Exists(const std::string& path) override;
    bool ReplaceWith(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& path) override;

private:
    std::vector<std::pair<std::string, std::string>> reserved_;
};

// StdFileSystem::OpenForReading with the system's reason when it fails.
std::unique_ptr<ReadableFile> OpenForReading(const std::string& path, std::error_code& ec);

// Puts exactly these bytes in the file `path` finally names, keeping any symbolic link on the
// way and the permissions of a file it replaces. They go to a temporary beside that file which
// replaces it once all are flushed; only where the folder takes no new file is an existing file
// rewritten in place. Anything there but a regular file is left alone. The system's reason when
// it fails.
std::error_code WriteWholeFile(const std::string& path, const uint8_t* data, std::size_t size);

}  // namespace zx
