// Runs the current test again in a child of the test program, with Qt arguments and environment of
// its own (another platform, a scale factor, screens from a file): what a process can set only
// once, before its QApplication exists.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>

#include "support/temp_dir.h"

namespace zx::testing {

inline constexpr char kChildMark[] = "ZX_TEST_CHILD";

// True in the child: the test then does its work instead of starting another child.
inline bool InChild() { return qEnvironmentVariableIsSet(kChildMark); }

inline QProcessEnvironment Env(std::initializer_list<std::pair<const char*, QString>> values) {
    QProcessEnvironment env;
    for (const auto& [key, value] : values) env.insert(QString::fromLatin1(key), value);
    return env;
}

// This process's value of a sanitizer's options variable with `option` added.
inline QString WithOption(const char* variable, const char* option) {
    const QString value = qEnvironmentVariable(variable);
    return value + (value.isEmpty() ? "" : ":") + QString::fromLatin1(option);
}

// Passes when the child ran the current test with `env` added and Qt's arguments `args` before the
// test filter, and it passed. `wrapper`, when given, is a command the child runs under.
inline ::testing::AssertionResult PassesInChild(const QStringList& args, const QProcessEnvironment& env,
                                                const QStringList& wrapper = {}) {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString test = QString::fromLatin1(info->test_suite_name()) + QLatin1Char('.') + QString::fromLatin1(info->name());
    QProcessEnvironment all = QProcessEnvironment::systemEnvironment();
    for (const QString& key : env.keys()) all.insert(key, env.value(key));
    all.insert(QString::fromLatin1(kChildMark), QStringLiteral("1"));
    // Under AddressSanitizer: what the X and D-Bus libraries keep until exit is theirs, not ours.
    all.insert(QStringLiteral("ASAN_OPTIONS"), WithOption("ASAN_OPTIONS", "detect_leaks=0"));
    // Through the shell rather than QProcess: QProcess starts its child with a vfork-like clone
    // in which ThreadSanitizer's own hooks run on this process's memory, and the threads this
    // process starts afterwards are then beyond its view.
    auto quoted = [](const QString& text) {
        return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("'\\''")) + QLatin1Char('\'');
    };
    QString command = QStringLiteral("exec env");
    for (const QString& key : env.keys() + QStringList{QString::fromLatin1(kChildMark), QStringLiteral("ASAN_OPTIONS")})
        command += QLatin1Char(' ') + quoted(key + QLatin1Char('=') + all.value(key));
    const QStringList words = wrapper + QStringList{QCoreApplication::applicationFilePath()} + args +
                              QStringList{QStringLiteral("--gtest_filter=") + test};
    for (const QString& word : words) command += QLatin1Char(' ') + quoted(word);
    TempDir dir;
    const std::string log = dir.File("child.log");
    command += QStringLiteral(" >") + quoted(QString::fromStdString(log)) + QStringLiteral(" 2>&1");
    const int status = std::system(command.toLocal8Bit().constData());
    QFile file(QString::fromStdString(log));
    const QByteArray said = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (status != 0 || !said.contains("[  PASSED  ] 1 test"))
        return ::testing::AssertionFailure() << "the child failed (status " << status << "):\n" << said.constData();
    return ::testing::AssertionSuccess();
}

// Qt's arguments for the offscreen platform with the screens `json` describes, written into `dir`.
inline QStringList OffscreenScreens(const TempDir& dir, const char* json) {
    QFile config(QString::fromStdString(dir.File("screens.json")));
    if (config.open(QIODevice::WriteOnly)) config.write(json);
    return {QStringLiteral("-platform"), QStringLiteral("offscreen:configfile=") + config.fileName()};
}

}  // namespace zx::testing
