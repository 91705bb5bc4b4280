// Files through the standard library and the platform's descriptor calls, on every platform.
#pragma once

#include "platform/fs/file_system.h"

namespace zx {

class StdFileSystem : public FileSystem {
public:
    std::unique_ptr<ReadableFile> OpenForReading(const std::string& path) override;
    std::unique_ptr<WritableFile> CreateNew(const std::string& path) override;
    bool Exists(const std::string& path) override;
    bool ReplaceWith(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& path) override;
};

}  // namespace zx
