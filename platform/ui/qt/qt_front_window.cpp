// MakeFrontWindowSource: the desktop's own source, or one that says why there is none.
#include "platform/ui/front_window.h"

#include <QtGlobal>

#include <cstdlib>

#ifdef _WIN32
#include "platform/ui/win32/win32_front_window.h"
#else
#include "platform/ui/qt/x11_front_window.h"
#endif

namespace zx {
namespace {

// Keeps callers free of null checks where no front window can be read: Start drops its callback
// and Current is always empty.
class UnavailableFrontWindowSource final : public FrontWindowSource {
public:
    explicit UnavailableFrontWindowSource(std::string why) : why_(std::move(why)) {}
    bool Available(std::string* whyNot) const override {
        if (whyNot) *whyNot = why_;
        return false;
    }
    void Start(std::function<void(const FrontProgram&)>) override {}
    void Stop() override {}
    std::optional<FrontProgram> Current() const override { return std::nullopt; }

private:
    std::string why_;
};

// An empty value counts as unset, so DISPLAY="" falls through to the Wayland check.
[[maybe_unused]] bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

}  // namespace

std::unique_ptr<FrontWindowSource> MakeFrontWindowSource() {
#ifdef _WIN32
    return MakeWin32FrontWindowSource();
#else
    // DISPLAY goes first: a Wayland session that also sets it, as with XWayland, gets the X11
    // source.
    if (Set("DISPLAY")) return MakeX11FrontWindowSource(std::getenv("DISPLAY"));
    // QT_TRANSLATE_NOOP only marks the text for translation; Available hands out the English
    // source.
    if (Set("WAYLAND_DISPLAY"))
        return std::make_unique<UnavailableFrontWindowSource>(
            QT_TRANSLATE_NOOP("FrontWindow", "a Wayland session tells no program which window is in front"));
    return std::make_unique<UnavailableFrontWindowSource>(
        QT_TRANSLATE_NOOP("FrontWindow", "there is no X display (DISPLAY is not set)"));
#endif
}

}  // namespace zx
