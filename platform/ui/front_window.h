// The program in front: which window has the keyboard now, and a call each time that changes.
// Windows: foreground events (a timer on the foreground window where the hook is not there);
// X11: the root window's _NET_ACTIVE_WINDOW, by property events, no polling. Elsewhere (Wayland
// without X) there is no source and Available says why.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zx {

// The program in front, as the front-window source reports it.
struct FrontProgram {
    std::string executablePath;  // full path where known, else empty
    std::string executableName;  // its file name ("game.exe"), or the window's class where no path is known
    std::string windowTitle;
    bool ours = false;  // a window of this program's own: never a reason to switch
    bool operator==(const FrontProgram& o) const {
        return executablePath == o.executablePath && executableName == o.executableName &&
               windowTitle == o.windowTitle && ours == o.ours;
    }
};

class FrontWindowSource {
public:
    virtual ~FrontWindowSource() = default;
    // Whether this desktop tells which window is in front; `whyNot` says why not.
    virtual bool Available(std::string* whyNot) const = 0;
    // Calls `changed` on the interface thread for each new program in front (the first at once),
    // until Stop. A program is ours when its process is this one.
    virtual void Start(std::function<void(const FrontProgram&)> changed) = 0;
    virtual void Stop() = 0;
    virtual std::optional<FrontProgram> Current() const = 0;
};

// The desktop's source: the Windows one on Windows, the X11 one where DISPLAY names a server that
// keeps _NET_ACTIVE_WINDOW, else one that is not available.
std::unique_ptr<FrontWindowSource> MakeFrontWindowSource();

}  // namespace zx
