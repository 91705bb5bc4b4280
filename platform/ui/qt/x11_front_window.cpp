/*
 * Follows the active window of an X11 desktop and reports the program behind it. The constructor
 * connects, looks up the atoms and checks the window manager; a failure is kept in whyNot_, which
 * Available reports and which makes Start do nothing. Start asks for property changes on the root
 * window, and from then on a socket notifier leads to ReadEvents, then ReadActiveWindow, which
 * calls the listener when the program differs from the last one. The listener runs on the thread
 * that called Start, and that thread needs a running Qt event loop.
 */
#include "platform/ui/qt/x11_front_window.h"

#include <QSocketNotifier>
#include <QString>

#include <xcb/xcb.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <system_error>
#include <vector>

namespace zx {
namespace {

// One property as the server holds it; empty where the window has none (or is gone).
struct Property {
    xcb_atom_t type = XCB_ATOM_NONE;
    // Bits per item: 8, 16 or 32, or 0 where there is no property.
    uint8_t format = 0;
    std::vector<uint8_t> bytes;
};

class X11FrontWindowSource final : public FrontWindowSource {
public:
    explicit X11FrontWindowSource(const std::string& display) : display_(display) {
        int screen = 0;
        connection_ = xcb_connect(display.c_str(), &screen);
        // xcb_connect returns an object even when it fails, so the error has to be asked for; the
        // destructor disconnects in either case.
        if (xcb_connection_has_error(connection_)) {
            whyNot_ = "the X display " + display + " cannot be opened";
            return;
        }
        // The screen DISPLAY names (":0.1"), whose root the window manager of that screen keeps.
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
        // For ":0.1" screen is 1 and one step is taken. The rem test stops at the last screen if
        // the number is too high.
        for (int i = 0; i < screen && screens.rem > 1; ++i) xcb_screen_next(&screens);
        root_ = screens.data->root;
        // All names are asked for before the first answer is awaited: one round trip.
        const char* names[] = {"_NET_SUPPORTED", "_NET_ACTIVE_WINDOW", "_NET_WM_PID", "_NET_WM_NAME", "UTF8_STRING"};
        xcb_intern_atom_cookie_t cookies[std::size(names)];
        // The 0 lets the server create a name it does not know yet, so an atom stays XCB_ATOM_NONE
        // only when its request fails.
        for (size_t i = 0; i < std::size(names); ++i)
            cookies[i] = xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(names[i])), names[i]);
        xcb_atom_t atoms[std::size(names)] = {};
        for (size_t i = 0; i < std::size(names); ++i) {
            if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection_, cookies[i], nullptr)) {
                atoms[i] = reply->atom;
                std::free(reply);
            }
        }
        // The indexes follow the order of names above, so the two must be changed together.
        netSupported_ = atoms[0];
        netActiveWindow_ = atoms[1];
        netWmPid_ = atoms[2];
        netWmName_ = atoms[3];
        utf8String_ = atoms[4];
        if (!WindowManagerKeepsActiveWindow()) whyNot_ = QT_TRANSLATE_NOOP("FrontWindow", "the window manager does not say which window is active");
    }
    ~X11FrontWindowSource() override {
        // The notifier watches the connection's socket, so it has to go before the socket is
        // closed.
        Stop();
        xcb_disconnect(connection_);
    }
    X11FrontWindowSource(const X11FrontWindowSource&) = delete;
    X11FrontWindowSource& operator=(const X11FrontWindowSource&) = delete;

    bool Available(std::string* whyNot) const override {
        if (whyNot) *whyNot = whyNot_;
        return whyNot_.empty();
    }

    void Start(std::function<void(const FrontProgram&)> changed) override {
        Stop();
        if (!whyNot_.empty()) return;
        changed_ = std::move(changed);
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        // Asked for before the first read, so that a change between the two still arrives as an
        // event.
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
        notifier_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection_), QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { ReadEvents(); });
        ReadActiveWindow();
        // The reads above may have taken events off the socket into xcb's queue, where the
        // notifier does not see them.
        ReadEvents();
    }

    void Stop() override {
        // The notifier also marks the source as started: without one there is nothing to undo.
        if (!notifier_) return;
        notifier_.reset();
        changed_ = nullptr;
        const uint32_t none = XCB_EVENT_MASK_NO_EVENT;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &none);
        xcb_flush(connection_);
    }

    std::optional<FrontProgram> Current() const override { return current_; }

private:
    // Reads one property in a full round trip. longs counts units of four bytes, so the default of
    // 1024 reads at most 4096 bytes and cuts off the rest. If the property has another type than
    // the one asked for, the server returns the real type and no bytes, which callers treat like
    // an empty property.
    Property Read(xcb_window_t window, xcb_atom_t name, xcb_atom_t type, uint32_t longs = 1024) const {
        Property property;
        if (name == XCB_ATOM_NONE) return property;
        xcb_get_property_reply_t* reply =
            xcb_get_property_reply(connection_, xcb_get_property(connection_, 0, window, name, type, 0, longs), nullptr);
        if (!reply) return property;
        property.type = reply->type;
        property.format = reply->format;
        const auto* data = static_cast<const uint8_t*>(xcb_get_property_value(reply));
        const int length = xcb_get_property_value_length(reply);
        if (length > 0) property.bytes.assign(data, data + length);
        std::free(reply);
        return property;
    }

    static std::vector<uint32_t> Numbers(const Property& property) {
        std::vector<uint32_t> numbers;
        // Items of format 32 take four bytes each, so 8 bytes give two numbers. Any other format
        // gives an empty list.
        if (property.format != 32 || property.bytes.size() < 4) return numbers;
        numbers.resize(property.bytes.size() / 4);
        std::memcpy(numbers.data(), property.bytes.data(), numbers.size() * 4);
        return numbers;
    }

    // Looks for _NET_ACTIVE_WINDOW in the list of features that the window manager publishes on
    // the root window. A missing or empty list counts as no.
    bool WindowManagerKeepsActiveWindow() const {
        for (uint32_t atom : Numbers(Read(root_, netSupported_, XCB_ATOM_ATOM, 4096)))
            if (atom == netActiveWindow_) return true;
        return false;
    }

    void ReadEvents() {
        // Polling does not block, and it must empty the queue: the notifier wakes only for data on
        // the socket. The mask drops the top bit, which marks events sent by another client.
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            // Errors (a window gone before it was read) arrive here too, as type 0: nothing to do.
            if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
                const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
                // The event names the property but does not carry its value, so the value is read
                // afresh. Events queued during that read are taken by this same loop.
                if (notify->window == root_ && notify->atom == netActiveWindow_) ReadActiveWindow();
            }
            std::free(event);
        }
        // A connection that failed stays readable for good: it is heard no more.
        if (xcb_connection_has_error(connection_) && notifier_) {
            // From here on Available returns false and a new Start does nothing.
            notifier_->setEnabled(false);
            whyNot_ = "the connection to the X display " + display_ + " was lost";
        }
    }

    void ReadActiveWindow() {
        if (!changed_) return;
        const std::vector<uint32_t> active = Numbers(Read(root_, netActiveWindow_, XCB_ATOM_WINDOW, 1));
        // None: the desktop itself has the keyboard, which is no program to follow.
        if (active.empty() || active[0] == XCB_WINDOW_NONE) return;
        const FrontProgram program = ProgramOf(active[0]);
        if (current_ && *current_ == program) return;
        // Stored before the call, so a listener that asks Current gets the new program.
        current_ = program;
        changed_(program);
    }

    // Names the program by its executable if the window gives a process id and /proc can resolve
    // it, and otherwise by its window class. Each part that cannot be read stays empty.
    FrontProgram ProgramOf(xcb_window_t window) const {
        FrontProgram program;
        const std::vector<uint32_t> pid = Numbers(Read(window, netWmPid_, XCB_ATOM_CARDINAL, 1));
        if (!pid.empty() && pid[0] != 0) {
            program.ours = static_cast<pid_t>(pid[0]) == getpid();
            std::error_code error;
            // The link may be unreadable, as with another user's process or one that has ended.
            // The error argument keeps that from throwing, and the name then comes from WM_CLASS.
            const std::filesystem::path exe =
                std::filesystem::read_symlink("/proc/" + std::to_string(pid[0]) + "/exe", error);
            if (!error) {
                program.executablePath = exe.string();
                program.executableName = exe.filename().string();
            }
        }
        if (program.executableName.empty()) {
            // WM_CLASS: the instance name, then the class name, each ending in a zero byte.
            const Property wmClass = Read(window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING);
            if (!wmClass.bytes.empty()) {
                const auto* text = reinterpret_cast<const char*>(wmClass.bytes.data());
                // The bytes "editor", zero, "Editor", zero give "editor". The size limit holds the
                // search inside the data if no zero byte is there.
                program.executableName.assign(text, strnlen(text, wmClass.bytes.size()));
            }
        }
        const Property utf8Name = Read(window, netWmName_, utf8String_);
        // A window without this property gives type XCB_ATOM_NONE and takes the other branch.
        if (utf8Name.type == utf8String_) {
            program.windowTitle.assign(utf8Name.bytes.begin(), utf8Name.bytes.end());
        } else {
            // WM_NAME is Latin-1 (STRING), or compound text, whose plain characters are the same.
            const Property name = Read(window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY);
            // Converted because windowTitle holds UTF-8: the Latin-1 byte E9 becomes C3 A9.
            program.windowTitle =
                QString::fromLatin1(reinterpret_cast<const char*>(name.bytes.data()), static_cast<qsizetype>(name.bytes.size()))
                    .toStdString();
        }
        return program;
    }

    std::string display_;
    // Owned by this object and released in the destructor.
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_atom_t netSupported_ = XCB_ATOM_NONE;
    xcb_atom_t netActiveWindow_ = XCB_ATOM_NONE;
    xcb_atom_t netWmPid_ = XCB_ATOM_NONE;
    xcb_atom_t netWmName_ = XCB_ATOM_NONE;
    xcb_atom_t utf8String_ = XCB_ATOM_NONE;
    // Empty as long as the source can be used. It is set in the constructor or when the connection
    // is lost, and is not cleared again.
    std::string whyNot_;
    std::function<void(const FrontProgram&)> changed_;
    std::unique_ptr<QSocketNotifier> notifier_;
    // Kept across Stop, so Current still answers afterwards, and a restart reports only a program
    // that differs from this one.
    std::optional<FrontProgram> current_;
};

}  // namespace

// A display that cannot be opened still gives an object; Available then tells why it is of no use.
std::unique_ptr<FrontWindowSource> MakeX11FrontWindowSource(const std::string& display) {
    return std::make_unique<X11FrontWindowSource>(display);
}

}  // namespace zx
