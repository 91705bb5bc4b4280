// The platform's standard open and save dialogs.
#pragma once

#include <cstddef>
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
    std::size_t selectedFilter = 0;  // the filter shown at first: 0 the first, 1 moreFilters[0], ...
};

// A name chosen in a save dialog and the filter it was chosen under, counted as selectedFilter is.
struct SaveChoice {
    std::string path;
    std::size_t filter = 0;
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen path, or nothing when the user cancels. Without an initialPath that names a
    // folder, a dialog opens in the folder of the file last chosen in any of them.
    virtual std::optional<std::string> AskOpenPath(const FileDialogOptions& options) = 0;
    virtual std::optional<SaveChoice> AskSavePath(const FileDialogOptions& options) = 0;
};

}  // namespace zx
