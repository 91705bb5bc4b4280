// The platform's standard open and save dialogs.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zx {

struct FileFilter {
    std::string name;     // e.g. "Zephyrix settings files (*.json)"
    std::string pattern;  // e.g. "*.json"
};

struct FileDialogOptions {
    std::string filterName;     // e.g. "Zephyrix configuration files(*.map)"
    std::string filterPattern;  // e.g. "*.map"
    std::vector<FileFilter> moreFilters;  // offered after the first, in this order
    bool overwritePrompt = true;
    std::string initialPath;    // the dialog opens in its folder with its name preselected; empty: none
    std::string title;          // empty: the platform's own ("Open", "Save As")
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen path, or nothing when the user cancels.
    virtual std::optional<std::string> AskOpenPath(const FileDialogOptions& options) = 0;
    virtual std::optional<std::string> AskSavePath(const FileDialogOptions& options) = 0;
};

}  // namespace zx
