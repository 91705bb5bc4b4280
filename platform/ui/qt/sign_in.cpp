/*
 * Keeps the setting only in the system's own sign-in entry: StartsAtSignIn looks for that entry,
 * and SetStartAtSignIn writes or removes it. Both must use the same place, which is the Run key
 * and value name on Windows and SignInEntryPath elsewhere. Presence alone counts, as the command
 * stored there is not compared with the program's current path.
 */
#include "platform/ui/qt/sign_in.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

namespace zx {

namespace {

QString ProgramPath() { return QDir::toNativeSeparators(QCoreApplication::applicationFilePath()); }

#ifdef _WIN32
constexpr const char* kRunKey = "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const char* kRunValue = "Zephyrix Config";
#endif

}  // namespace

std::string SignInEntryPath() {
    return (QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            QStringLiteral("/autostart/org.zephyrix.Config.desktop"))
        .toStdString();
}

bool StartsAtSignIn() {
#ifdef _WIN32
    QSettings run(QString::fromLatin1(kRunKey), QSettings::NativeFormat);
    return run.contains(QString::fromLatin1(kRunValue));
#else
    return QFile::exists(QString::fromStdString(SignInEntryPath()));
#endif
}

bool SetStartAtSignIn(bool on, std::string* why) {
#ifdef _WIN32
    QSettings run(QString::fromLatin1(kRunKey), QSettings::NativeFormat);
    // The quotes keep a path with spaces, such as one under "Program Files", a single argument.
    if (on) run.setValue(QString::fromLatin1(kRunValue), QStringLiteral("\"%1\" --tray").arg(ProgramPath()));
    else run.remove(QString::fromLatin1(kRunValue));
    // Writes the change out now, so that status can report a failure before returning.
    run.sync();
    if (run.status() != QSettings::NoError) {
        if (why) *why = "the user's registry could not be written";
        return false;
    }
    return true;
#else
    const QString path = QString::fromStdString(SignInEntryPath());
    if (!on) {
        // An entry that is already absent counts as removed.
        if (!QFile::exists(path) || QFile::remove(path)) return true;
        if (why) *why = "cannot remove " + path.toStdString();
        return false;
    }
    QDir().mkpath(QFileInfo(path).path());
    // The text goes to a temporary file that replaces the entry at commit, so a failed write
    // leaves the earlier entry in place.
    QSaveFile file(path);
    // The path is quoted as the desktop entry format asks: a space in it stays one argument.
    QString program = ProgramPath();
    // Backslashes are doubled first; in the other order, the backslash added before a quote would
    // be doubled too.
    program.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    const QString entry = QStringLiteral(
                              "[Desktop Entry]\nType=Application\nName=Zephyrix Config\n"
                              "Comment=Follows the game in front with the Zephyrix receiver's profiles\n"
                              "Exec=\"%1\" --tray\nTerminal=false\nX-GNOME-Autostart-enabled=true\n")
                              .arg(program);
    if (!file.open(QIODevice::WriteOnly) || file.write(entry.toUtf8()) < 0 || !file.commit()) {
        if (why) *why = "cannot write " + path.toStdString() + ": " + file.errorString().toStdString();
        return false;
    }
    return true;
#endif
}

}  // namespace zx
