// The user's own folders where the window's Qt keeps its files, found without Qt, so that the
// console program finds the same ones.
#pragma once

#include <string>

namespace zx {

// The window's application name, which names its folders in both.
extern const char* const kWindowApplicationName;  // "Zephyrix_Config"

enum class UserFolder {
    Data,    // $XDG_DATA_HOME, else ~/.local/share; the roaming application data on Windows
    Config,  // an absolute $XDG_CONFIG_HOME, else ~/.config; the local application data on Windows
};

// The folder, with forward slashes.
std::string UserFolderPath(UserFolder which);

}  // namespace zx
