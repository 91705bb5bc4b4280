// A private X server for the tests that must run on the xcb platform, so that they neither need
// nor disturb the display of whoever runs them.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include <initializer_list>

namespace zx::testing {

class PrivateXvfb {
public:
    // The test skips rather than fails on a machine without Xvfb or the tools it drives.
    static bool Installed(std::initializer_list<const char*> alsoNeeded = {}) {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) return false;
        for (const char* program : alsoNeeded)
            if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty()) return false;
        return true;
    }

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

}  // namespace zx::testing
