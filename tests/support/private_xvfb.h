// A private X server for the tests that must run on the xcb platform, and the child of the test
// program that runs such a test on it, so that they neither need nor disturb the display of
// whoever runs them.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <initializer_list>
#include <string>

#include "support/child_test.h"

namespace zx::testing {

class PrivateXvfb {
public:
    // screen: width x height x depth, e.g. "640x480x24".
    explicit PrivateXvfb(const QString& screen) {
        // -displayfd: the server picks a free display and names it once it accepts clients.
        // -noreset: a server whose last client leaves keeps running as it was, so that the next
        // client does not meet a server in the middle of its reset.
        server_.start(QStandardPaths::findExecutable(QStringLiteral("Xvfb")),
                      {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"), QStringLiteral("-nolisten"),
                       QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"), screen});
        if (!server_.waitForStarted()) {
            failure_ = "Xvfb did not start";
            return;
        }
        QByteArray named;
        while (!named.contains('\n') && server_.waitForReadyRead(30000)) named += server_.readAllStandardOutput();
        if (named.contains('\n'))
            display_ = QLatin1Char(':') + QString::fromLatin1(named.trimmed());
        else
            failure_ = "Xvfb named no display";
    }
    ~PrivateXvfb() {
        if (server_.state() == QProcess::NotRunning) return;
        server_.terminate();
        server_.waitForFinished();
    }
    PrivateXvfb(const PrivateXvfb&) = delete;
    PrivateXvfb& operator=(const PrivateXvfb&) = delete;

    // Whether the server accepts clients; assert on it before handing Display() to a child.
    ::testing::AssertionResult Ready() const {
        if (display_.isEmpty()) return ::testing::AssertionFailure() << failure_;
        return ::testing::AssertionSuccess();
    }
    // The value for DISPLAY, e.g. ":1".
    const QString& Display() const { return display_; }

private:
    QProcess server_;
    QString display_;
    const char* failure_ = "";
};

// What a test asks of its private display and of the child that runs on it.
struct PrivateDisplay {
    PrivateDisplay(const char* screenSize, std::initializer_list<const char*> needed)
        : screen(QString::fromLatin1(screenSize)) {
        for (const char* need : needed) needs << QString::fromLatin1(need);
    }

    QString screen;           // Xvfb's screen: width x height x depth, e.g. "640x480x24"
    QStringList needs;        // programs the child runs, or files (absolute paths) it reads
    QProcessEnvironment env;  // added to the child's environment
    bool sessionBus = false;  // a D-Bus session of the child's own; without it, the child has none
};

// True in the child, where the current test's body then runs, on the xcb platform. In the test
// program itself: skips the test where a needed program or file is missing, else runs the test
// again in a child against a private Xvfb, fails it with the child's output unless the child
// passed, and returns false.
inline bool RunsOnPrivateDisplay(const PrivateDisplay& display) {
    if (InChild()) {
        EXPECT_EQ(QGuiApplication::platformName(), QLatin1String("xcb"));
        return true;
    }
    QStringList needs = QStringList{QStringLiteral("Xvfb")} + display.needs;
    if (display.sessionBus) needs << QStringLiteral("dbus-run-session");
    QStringList missing;
    for (const QString& need : needs)
        if (need.startsWith(QLatin1Char('/')) ? !QFile::exists(need) : QStandardPaths::findExecutable(need).isEmpty())
            missing << need;
    if (!missing.isEmpty()) {
        const std::string why = "needs " + needs.join(", ").toStdString() + "; missing: " + missing.join(", ").toStdString();
        [&] { GTEST_SKIP() << why; }();  // it returns from where it stands, and this function returns a value
        return false;
    }

    PrivateXvfb xvfb(display.screen);
    const ::testing::AssertionResult ready = xvfb.Ready();
    EXPECT_TRUE(ready);
    if (!ready) return false;
    // The runtime directory takes what the child's session would leave in the user's own.
    QTemporaryDir runtime;
    EXPECT_TRUE(runtime.isValid());
    QProcessEnvironment env = display.env;
    // Under ThreadSanitizer: Qt may start a helper process in the child (the accessibility bus's
    // address, the keymap), whose fork the child must survive.
    if (!env.contains(QStringLiteral("TSAN_OPTIONS")))
        env.insert(QStringLiteral("TSAN_OPTIONS"), WithOption("TSAN_OPTIONS", "die_after_fork=0"));
    env.insert(QStringLiteral("DISPLAY"), xvfb.Display());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QStringList wrapper;
    if (display.sessionBus)
        wrapper = QStringList{QStandardPaths::findExecutable(QStringLiteral("dbus-run-session")), QStringLiteral("--")};
    else  // D-Bus would fork a launcher from the child, which a sanitizer may not survive.
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
    EXPECT_TRUE(PassesInChild({QStringLiteral("-platform"), QStringLiteral("xcb")}, env, wrapper));
    return false;
}

}  // namespace zx::testing
