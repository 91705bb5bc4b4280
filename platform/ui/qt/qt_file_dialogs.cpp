#include "platform/ui/qt/qt_file_dialogs.h"

#include <QApplication>
#include <QFileDialog>

namespace zx {

namespace {
// The filter name already ends with its pattern in parentheses, which is where Qt reads it.
QString Filter(const FileDialogOptions& options) {
    const std::string& name = options.filterName;
    if (name.find("(" + options.filterPattern + ")") != std::string::npos) return QString::fromStdString(name);
    return QString::fromStdString(name + " (" + options.filterPattern + ")");
}
}  // namespace

std::optional<std::string> QtFileDialogs::AskOpenPath(const FileDialogOptions& options) {
    const QString path = QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(),
                                                      QString::fromStdString(options.initialPath), Filter(options));
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

std::optional<std::string> QtFileDialogs::AskSavePath(const FileDialogOptions& options) {
    QFileDialog::Options flags;
    if (!options.overwritePrompt) flags |= QFileDialog::DontConfirmOverwrite;
    // No default suffix: the profile logic decides whether ".map" is appended.
    // A directory argument that names a file opens its folder with the name preselected.
    const QString path = QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(),
                                                      QString::fromStdString(options.initialPath), Filter(options),
                                                      nullptr, flags);
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

}  // namespace zx
