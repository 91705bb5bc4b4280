#include "platform/ui/qt/qt_file_dialogs.h"

#include <QApplication>
#include <QFileDialog>

namespace zx {

namespace {
// A filter name that already ends with its pattern in parentheses is where Qt reads it.
QString OneFilter(const std::string& name, const std::string& pattern) {
    if (name.find("(" + pattern + ")") != std::string::npos) return QString::fromStdString(name);
    return QString::fromStdString(name + " (" + pattern + ")");
}

QString Filter(const FileDialogOptions& options) {
    QString filter = OneFilter(options.filterName, options.filterPattern);
    for (const FileFilter& more : options.moreFilters) filter += QStringLiteral(";;") + OneFilter(more.name, more.pattern);
    return filter;
}
}  // namespace

std::optional<std::string> QtFileDialogs::AskOpenPath(const FileDialogOptions& options) {
    const QString path =
        QFileDialog::getOpenFileName(QApplication::activeWindow(), QString::fromStdString(options.title),
                                     QString::fromStdString(options.initialPath), Filter(options));
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

std::optional<std::string> QtFileDialogs::AskSavePath(const FileDialogOptions& options) {
    QFileDialog::Options flags;
    if (!options.overwritePrompt) flags |= QFileDialog::DontConfirmOverwrite;
    // No default suffix: the profile logic decides whether ".map" is appended.
    // A directory argument that names a file opens its folder with the name preselected.
    const QString path =
        QFileDialog::getSaveFileName(QApplication::activeWindow(), QString::fromStdString(options.title),
                                     QString::fromStdString(options.initialPath), Filter(options), nullptr, flags);
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

}  // namespace zx
