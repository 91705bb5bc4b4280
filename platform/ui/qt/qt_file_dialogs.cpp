#include "platform/ui/qt/qt_file_dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace zx {

namespace {
const QString kFolderKey = QStringLiteral("FileDialogs/LastFolder");

// A filter name that already ends with its pattern in parentheses is where Qt reads it.
// The filter's name in the user's language; the pattern, which the dialog reads, as it is.
QString OneFilter(const std::string& name, const std::string& pattern) {
    const QString shown = QCoreApplication::translate("FileDialogs", name.c_str());
    if (name.find("(" + pattern + ")") != std::string::npos) return shown;
    return shown + QStringLiteral(" (") + QString::fromStdString(pattern) + QLatin1Char(')');
}

QStringList Filters(const FileDialogOptions& options) {
    QStringList filters{OneFilter(options.filterName, options.filterPattern)};
    for (const FileFilter& more : options.moreFilters) filters.push_back(OneFilter(more.name, more.pattern));
    return filters;
}
}  // namespace

DialogFolder::DialogFolder(QSettings& store, QString documents) : store_(store), documents_(std::move(documents)) {}

QString DialogFolder::DocumentsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString DialogFolder::StartFolder() const {
    const QString last = store_.value(kFolderKey).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
    if (!documents_.isEmpty() && QFileInfo(documents_).isDir()) return documents_;
    return QDir::homePath();
}

void DialogFolder::Remember(const QString& chosenFile) {
    store_.setValue(kFolderKey, QFileInfo(chosenFile).absolutePath());
    // Written out now: a run that ends without tidying up still leaves it for the next.
    store_.sync();
}

QString QtFileDialogs::StartPath(const FileDialogOptions& options) const {
    // A name without a folder is taken in the start folder; one with a folder keeps it.
    if (options.initialPath.empty()) return folder_.StartFolder();
    return QDir(folder_.StartFolder()).filePath(QString::fromStdString(options.initialPath));
}

std::optional<std::string> QtFileDialogs::AskOpenPath(const FileDialogOptions& options) {
    const QStringList filters = Filters(options);
    QString selected = filters.value(static_cast<int>(options.selectedFilter), filters.front());
    const QString path = QFileDialog::getOpenFileName(QApplication::activeWindow(),
                                                      QCoreApplication::translate("FileDialogs", options.title.c_str()), StartPath(options),
                                                      filters.join(QStringLiteral(";;")), &selected);
    if (path.isEmpty()) return std::nullopt;
    folder_.Remember(path);
    return path.toStdString();
}

std::optional<SaveChoice> QtFileDialogs::AskSavePath(const FileDialogOptions& options) {
    QFileDialog::Options flags;
    if (!options.overwritePrompt) flags |= QFileDialog::DontConfirmOverwrite;
    const QStringList filters = Filters(options);
    QString selected = filters.value(static_cast<int>(options.selectedFilter), filters.front());
    // No default suffix: the caller decides which extension a bare name gets, from the filter.
    // A directory argument that names a file opens its folder with the name preselected.
    const QString path = QFileDialog::getSaveFileName(QApplication::activeWindow(),
                                                      QCoreApplication::translate("FileDialogs", options.title.c_str()), StartPath(options),
                                                      filters.join(QStringLiteral(";;")), &selected, flags);
    if (path.isEmpty()) return std::nullopt;
    folder_.Remember(path);
    return SaveChoice{path.toStdString(), static_cast<std::size_t>(std::max<qsizetype>(0, filters.indexOf(selected)))};
}

}  // namespace zx
