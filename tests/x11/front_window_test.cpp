// The X11 source of the program in front on a private X server, where the test stands in for the
// window manager: it makes the windows, says what it supports and which window is active.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <xcb/xcb.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/front_window.h"
#include "platform/ui/qt/x11_front_window.h"
#include "support/private_xvfb.h"

namespace zx {

void PrintTo(const FrontProgram& p, std::ostream* os) {
    *os << "{path '" << p.executablePath << "', name '" << p.executableName << "', title '" << p.windowTitle
        << "', ours " << p.ours << "}";
}

namespace {

constexpr int kDeadlineMs = 60000;  // only a failing test waits this long

// The window manager's part, on a connection of the test's own.
class WindowManager {
public:
    explicit WindowManager(const std::string& display) : c_(xcb_connect(display.c_str(), nullptr)) {
        if (!xcb_connection_has_error(c_)) root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    }
    ~WindowManager() { xcb_disconnect(c_); }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    bool Connected() const { return !xcb_connection_has_error(c_); }

    xcb_atom_t Atom(const char* name) {
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return atom;
    }

    // The root's _NET_SUPPORTED lists `names`; none at all: the root has no such property.
    void Support(const std::vector<const char*>& names, bool announced = true) {
        if (!announced) {
            xcb_delete_property(c_, root_, Atom("_NET_SUPPORTED"));
        } else {
            std::vector<xcb_atom_t> atoms;
            for (const char* name : names) atoms.push_back(Atom(name));
            Set(root_, Atom("_NET_SUPPORTED"), XCB_ATOM_ATOM, 32, atoms.size(), atoms.data());
        }
        Sync();
    }

    struct Client {
        std::string instance, className;
        std::optional<uint32_t> pid;
        std::optional<std::string> utf8Title;  // _NET_WM_NAME
        std::optional<std::string> latin1Title;  // WM_NAME
    };
    xcb_window_t Map(const Client& client) {
        const xcb_window_t window = xcb_generate_id(c_);
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, window, root_, 0, 0, 10, 10, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        const std::string wmClass = client.instance + '\0' + client.className + '\0';
        Set(window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, wmClass.size(), wmClass.data());
        if (client.pid) Set(window, Atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &*client.pid);
        if (client.utf8Title) Retitle(window, *client.utf8Title);
        if (client.latin1Title)
            Set(window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, client.latin1Title->size(), client.latin1Title->data());
        xcb_map_window(c_, window);
        Sync();
        return window;
    }
    void Retitle(xcb_window_t window, const std::string& utf8Title) {
        Set(window, Atom("_NET_WM_NAME"), Atom("UTF8_STRING"), 8, utf8Title.size(), utf8Title.data());
        Sync();
    }

    void Activate(xcb_window_t window) {
        Set(root_, Atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 32, 1, &window);
        Sync();
    }

private:
    void Set(xcb_window_t window, xcb_atom_t name, xcb_atom_t type, uint8_t format, size_t count, const void* data) {
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window, name, type, format, static_cast<uint32_t>(count), data);
    }
    // Once a reply is back, the server has done everything asked before it.
    void Sync() { std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }

    xcb_connection_t* c_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
};

// Sets (or, given nullopt, unsets) an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<QByteArray> value) : name_(name) {
        if (qEnvironmentVariableIsSet(name)) old_ = qgetenv(name);
        value ? qputenv(name, *value) : qunsetenv(name);
    }
    ~ScopedEnv() { old_ ? qputenv(name_, *old_) : qunsetenv(name_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<QByteArray> old_;
};

const std::string kNoActiveWindow = "the window manager does not say which window is active";

class X11FrontWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) GTEST_SKIP() << "needs Xvfb";
        xvfb_ = std::make_unique<testing::PrivateXvfb>(QStringLiteral("320x240x24"));
        if (const ::testing::AssertionResult ready = xvfb_->Ready(); !ready)
            GTEST_SKIP() << "Xvfb cannot run here: " << ready.message();
        display_ = xvfb_->Display().toStdString();
        wm_ = std::make_unique<WindowManager>(display_);
        ASSERT_TRUE(wm_->Connected());
    }

    std::unique_ptr<testing::PrivateXvfb> xvfb_;
    std::string display_;
    std::unique_ptr<WindowManager> wm_;
};

std::string ExecutableOf(pid_t pid) {
    return std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe").string();
}

TEST_F(X11FrontWindow, ReportsEachNewProgramInFrontOnceAndMarksOurs) {
    QProcess sleeper;
    sleeper.start(QStandardPaths::findExecutable(QStringLiteral("sleep")), {QStringLiteral("infinity")});
    ASSERT_TRUE(sleeper.waitForStarted());
    // A process that has ended: its pid names no program any more.
    QProcess ended;
    ended.start(QStandardPaths::findExecutable(QStringLiteral("true")), {});
    ASSERT_TRUE(ended.waitForFinished());
    const auto endedPid = static_cast<uint32_t>(ended.processId());

    const std::string sleepPath = QFileInfo(QStandardPaths::findExecutable(QStringLiteral("sleep"))).canonicalFilePath().toStdString();
    const std::string ourPath = ExecutableOf(getpid());
    const std::string ourName = std::filesystem::path(ourPath).filename().string();
    wm_->Support({"_NET_WM_NAME", "_NET_ACTIVE_WINDOW", "_NET_WM_PID"});

    // The program from its pid; from WM_CLASS's instance without one or where its process ended;
    // the title from _NET_WM_NAME, else WM_NAME (Latin-1); ours by our own pid.
    const xcb_window_t sheet = wm_->Map({"sheets", "Sheets", static_cast<uint32_t>(sleeper.processId()),
                                         "Tabellen \xe2\x80\x93 Blatt 1", "not this one"});
    const xcb_window_t game = wm_->Map({"fieldgame", "FieldGame", std::nullopt, std::nullopt, "Caf\xe9"});
    const xcb_window_t own = wm_->Map({"zephyrix", "Zephyrix", static_cast<uint32_t>(getpid()), "Setup", std::nullopt});
    const xcb_window_t gone = wm_->Map({"leftover", "Leftover", endedPid, "Still here", std::nullopt});
    const std::vector<FrontProgram> expected = {
        {sleepPath, "sleep", "Tabellen \xe2\x80\x93 Blatt 1", false},
        {"", "fieldgame", "Caf\xc3\xa9", false},
        {ourPath, ourName, "Setup", true},
        {"", "leftover", "Still here", false},
        {"", "leftover", "Still here, retitled", false},
    };

    std::vector<FrontProgram> reports;
    const std::unique_ptr<FrontWindowSource> source = MakeX11FrontWindowSource(display_);
    std::string whyNot = "unset";
    ASSERT_TRUE(source->Available(&whyNot));
    EXPECT_EQ(whyNot, "");

    wm_->Activate(sheet);
    source->Start([&](const FrontProgram& program) { reports.push_back(program); });
    // The program in front at the start, at once.
    ASSERT_EQ(reports, std::vector<FrontProgram>{expected[0]});

    // The source reads the active window when it hears of a change, so each step waits for its
    // report before the next. A repeat changes nothing: a report of it would stand where the next
    // program's should.
    const auto reported = [&](size_t count) {
        return QTest::qWaitFor([&] { return reports.size() >= count; }, kDeadlineMs);
    };
    wm_->Activate(sheet);
    wm_->Activate(game);
    ASSERT_TRUE(reported(2));
    wm_->Activate(game);
    wm_->Activate(own);
    ASSERT_TRUE(reported(3));
    wm_->Activate(gone);
    ASSERT_TRUE(reported(4));
    // The same window under a new title is a change.
    wm_->Retitle(gone, "Still here, retitled");
    wm_->Activate(gone);
    ASSERT_TRUE(reported(5));
    EXPECT_EQ(reports, expected);
    EXPECT_EQ(source->Current(), expected.back());
    sleeper.kill();
    sleeper.waitForFinished();
}

TEST_F(X11FrontWindow, AvailableOnlyWhereTheWindowManagerKeepsTheActiveWindow) {
    struct Case {
        const char* what;
        bool announced;
        std::vector<const char*> supported;
        bool available;
    };
    const Case cases[] = {
        {"no _NET_SUPPORTED", false, {}, false},
        {"other hints only", true, {"_NET_WM_NAME", "_NET_WM_PID"}, false},
        {"_NET_ACTIVE_WINDOW among them", true, {"_NET_WM_NAME", "_NET_ACTIVE_WINDOW"}, true},
    };
    wm_->Activate(wm_->Map({"fieldgame", "FieldGame", std::nullopt, "Field", std::nullopt}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wm_->Support(c.supported, c.announced);
        const std::unique_ptr<FrontWindowSource> source = MakeX11FrontWindowSource(display_);
        std::string whyNot = "unset";
        EXPECT_EQ(source->Available(&whyNot), c.available);
        EXPECT_EQ(whyNot, c.available ? "" : kNoActiveWindow);
        // An unavailable source reports nothing, not even the window that is active.
        int reports = 0;
        source->Start([&](const FrontProgram&) { ++reports; });
        EXPECT_EQ(reports, c.available ? 1 : 0);
        EXPECT_EQ(source->Current().has_value(), c.available);
        source->Stop();
    }
}

TEST_F(X11FrontWindow, TheDesktopsSourceIsTheX11OneWhereDisplayIsSet) {
    wm_->Support({"_NET_ACTIVE_WINDOW"});
    const ScopedEnv display("DISPLAY", QByteArray::fromStdString(display_));
    // X programs in a Wayland session see the X server, which says which of them is in front.
    const ScopedEnv wayland("WAYLAND_DISPLAY", QByteArray("wayland-0"));
    const std::unique_ptr<FrontWindowSource> source = MakeFrontWindowSource();
    std::string whyNot = "unset";
    EXPECT_TRUE(source->Available(&whyNot));
    EXPECT_EQ(whyNot, "");
}

TEST_F(X11FrontWindow, NoLongerAvailableOnceTheServerIsGone) {
    wm_->Support({"_NET_ACTIVE_WINDOW"});
    wm_->Activate(wm_->Map({"fieldgame", "FieldGame", std::nullopt, "Field", std::nullopt}));
    const std::unique_ptr<FrontWindowSource> source = MakeX11FrontWindowSource(display_);
    int reports = 0;
    source->Start([&](const FrontProgram&) { ++reports; });
    ASSERT_EQ(reports, 1);
    xvfb_.reset();
    std::string whyNot;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !source->Available(&whyNot); }, kDeadlineMs));
    EXPECT_EQ(whyNot, "the connection to the X display " + display_ + " was lost");
    EXPECT_EQ(reports, 1);
}

TEST(FrontWindowSource, SaysWhyWhereThereIsNoXServer) {
    struct Case {
        std::optional<QByteArray> display, wayland;
        std::string why;
    };
    const Case cases[] = {
        {std::nullopt, QByteArray("wayland-0"), "a Wayland session tells no program which window is in front"},
        {std::nullopt, std::nullopt, "there is no X display (DISPLAY is not set)"},
        {QByteArray(""), std::nullopt, "there is no X display (DISPLAY is not set)"},
        {QByteArray("not a display"), QByteArray("wayland-0"), "the X display not a display cannot be opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const ScopedEnv display("DISPLAY", c.display);
        const ScopedEnv wayland("WAYLAND_DISPLAY", c.wayland);
        const std::unique_ptr<FrontWindowSource> source = MakeFrontWindowSource();
        std::string whyNot;
        EXPECT_FALSE(source->Available(&whyNot));
        EXPECT_EQ(whyNot, c.why);
        int reports = 0;
        source->Start([&](const FrontProgram&) { ++reports; });
        EXPECT_EQ(reports, 0);
        EXPECT_FALSE(source->Current());
    }
}

}  // namespace
}  // namespace zx
