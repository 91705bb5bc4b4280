#include "platform/ui/win32/win32_front_window.h"

#include <QTimer>

#include <windows.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <utility>

namespace zx {
namespace {

// Wine's own ntdll says so by a function Windows' has not.
bool UnderWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

std::string Utf8(const wchar_t* text, int length) {
    if (length <= 0) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return {};
    std::string utf8(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

FrontProgram ProgramOf(HWND window) {
    FrontProgram program;
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    program.ours = pid != 0 && pid == GetCurrentProcessId();
    // Limited information is granted even for most elevated processes; where it is not, the
    // window's class stands for the program.
    if (HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid)) {
        std::wstring path(32768, L'\0');
        DWORD length = static_cast<DWORD>(path.size());
        if (QueryFullProcessImageNameW(process, 0, path.data(), &length)) {
            program.executablePath = Utf8(path.data(), static_cast<int>(length));
            std::replace(program.executablePath.begin(), program.executablePath.end(), '\\', '/');
            program.executableName = program.executablePath.substr(program.executablePath.rfind('/') + 1);
        }
        CloseHandle(process);
    }
    if (program.executableName.empty()) {
        wchar_t name[256] = {};
        program.executableName = Utf8(name, GetClassNameW(window, name, static_cast<int>(std::size(name))));
    }
    // Another process's caption is read from the system's copy, without waiting on that process.
    const int titleLength = GetWindowTextLengthW(window);
    if (titleLength > 0) {
        std::wstring title(static_cast<size_t>(titleLength) + 1, L'\0');
        program.windowTitle = Utf8(title.data(), GetWindowTextW(window, title.data(), titleLength + 1));
    }
    return program;
}

class Win32FrontWindowSource;

// The hook's callback is given no context of its own: each hook's source is looked up.
std::map<HWINEVENTHOOK, Win32FrontWindowSource*>& Hooks() {
    static std::map<HWINEVENTHOOK, Win32FrontWindowSource*> hooks;
    return hooks;
}

class Win32FrontWindowSource final : public FrontWindowSource {
public:
    ~Win32FrontWindowSource() override { Stop(); }

    bool Available(std::string* whyNot) const override {
        if (whyNot) whyNot->clear();
        return true;
    }

    void Start(std::function<void(const FrontProgram&)> changed) override {
        Stop();
        changed_ = std::move(changed);
        // Out of context: the callback runs on this (the interface) thread from its message loop.
        // Our own process is not skipped: its windows are reported, as ours. Wine takes the hook
        // but sends it no foreground change of another program, so there the timer serves.
        if (!UnderWine())
            hook_ = SetWinEventHook(EVENT_SYSTEM_FOREGROUND, EVENT_SYSTEM_FOREGROUND, nullptr, &OnForeground, 0, 0,
                                    WINEVENT_OUTOFCONTEXT);
        if (hook_) {
            Hooks()[hook_] = this;
        } else {
            timer_ = std::make_unique<QTimer>();
            timer_->setInterval(500);
            QObject::connect(timer_.get(), &QTimer::timeout, [this] { Report(GetForegroundWindow()); });
            timer_->start();
        }
        Report(GetForegroundWindow());
    }

    void Stop() override {
        if (hook_) {
            UnhookWinEvent(hook_);
            Hooks().erase(hook_);
            hook_ = nullptr;
        }
        timer_.reset();
        changed_ = nullptr;
    }

    std::optional<FrontProgram> Current() const override { return current_; }

private:
    static void CALLBACK OnForeground(HWINEVENTHOOK hook, DWORD, HWND window, LONG object, LONG, DWORD, DWORD) {
        if (object != OBJID_WINDOW) return;
        const auto found = Hooks().find(hook);
        if (found != Hooks().end()) found->second->Report(window);
    }

    void Report(HWND window) {
        // No window in front: between two windows, or the secure desktop has the keyboard.
        if (!window || !changed_) return;
        const FrontProgram program = ProgramOf(window);
        if (current_ && *current_ == program) return;
        current_ = program;
        changed_(program);
    }

    HWINEVENTHOOK hook_ = nullptr;
    std::unique_ptr<QTimer> timer_;
    std::function<void(const FrontProgram&)> changed_;
    std::optional<FrontProgram> current_;
};

}  // namespace

std::unique_ptr<FrontWindowSource> MakeWin32FrontWindowSource() {
    return std::make_unique<Win32FrontWindowSource>();
}

}  // namespace zx
