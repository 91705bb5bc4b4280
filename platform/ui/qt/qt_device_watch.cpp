/*
 * Turns WM_DEVICECHANGE messages for one window into listener calls. The constructor installs an
 * application-wide filter and then registers the window; messages that match are decoded by
 * ReadDeviceChange and reported, and the destructor undoes both steps. Other systems get a null
 * watch.
 */
#include "platform/ui/qt/qt_device_watch.h"

#ifdef _WIN32
#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>

#include <windows.h>

#include "platform/ui/win32/win32_device_notification.h"
#endif

namespace zx {

#ifdef _WIN32
namespace {

// Qt hands every message of its windows to the native event filters first; the one for the
// main window with WM_DEVICECHANGE is read here and then goes on to Qt's own processing.
class Win32DeviceWatch final : public QtDeviceWatch, private QAbstractNativeEventFilter {
public:
    // winId() creates the native window if there is none yet, so registration has a handle.
    // `boxes` is used only during construction and is not kept.
    Win32DeviceWatch(QWidget& window, MessageBoxes& boxes, DeviceChangeListener listener)
        : window_(reinterpret_cast<HWND>(window.winId())), listener_(std::move(listener)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
        notification_ = RegisterUsbInterfaceNotifications(api_, window_, boxes);
    }
    ~Win32DeviceWatch() override {
        // Null after a refused registration, when there is nothing to undo.
        if (notification_) api_.UnregisterDeviceNotification(notification_);
        // The application object may already be gone at shutdown.
        if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
    }

private:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        // The cast below relies on this event type, whose message is an MSG.
        if (eventType != "windows_generic_MSG" || !message) return false;
        const MSG& msg = *static_cast<const MSG*>(message);
        if (msg.hwnd != window_ || msg.message != WM_DEVICECHANGE) return false;
        DeviceChange change{};
        std::string name;
        // A message that ReadDeviceChange turns down is not reported, and an empty listener is
        // skipped.
        if (ReadDeviceChange(msg.wParam, msg.lParam, change, name) && listener_) listener_(change, name);
        return false;
    }

    SystemDeviceNotifyApi api_;
    HWND window_;
    DeviceChangeListener listener_;
    HDEVNOTIFY notification_ = nullptr;
};

}  // namespace

std::unique_ptr<QtDeviceWatch> WatchDeviceInterfaces(QWidget& window, MessageBoxes& boxes,
                                                     DeviceChangeListener listener) {
    return std::make_unique<Win32DeviceWatch>(window, boxes, std::move(listener));
}
#else
std::unique_ptr<QtDeviceWatch> WatchDeviceInterfaces(QWidget&, MessageBoxes&, DeviceChangeListener) {
    return nullptr;
}
#endif

}  // namespace zx
