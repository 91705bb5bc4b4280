#include "platform/fs/user_folders.h"

#include <cstdlib>

#ifdef _WIN32
#include <shlobj.h>
#include <windows.h>

#include "platform/receiver/win32/win32_text.h"
#endif

namespace zx {

const char* const kWindowApplicationName = "Zephyrix_Config";

std::string UserFolderPath(UserFolder which) {
#ifdef _WIN32
    PWSTR folder = nullptr;
    std::string path;
    const KNOWNFOLDERID& id = which == UserFolder::Data ? FOLDERID_RoamingAppData : FOLDERID_LocalAppData;
    if (SUCCEEDED(::SHGetKnownFolderPath(id, KF_FLAG_DONT_VERIFY, nullptr, &folder))) path = WideToUtf8(folder);
    ::CoTaskMemFree(folder);
    // Written with forward slashes, as the window writes it.
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
#else
    const char* home = std::getenv("HOME");
    const std::string base = home && *home ? home : "";
    if (which == UserFolder::Data) {
        const char* dataHome = std::getenv("XDG_DATA_HOME");
        if (dataHome && *dataHome) return dataHome;
        return base + "/.local/share";
    }
    // A relative $XDG_CONFIG_HOME is not to be used, and the window's Qt ignores it too.
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    if (configHome && *configHome == '/') return configHome;
    return base + "/.config";
#endif
}

}  // namespace zx
