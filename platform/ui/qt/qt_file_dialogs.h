// The platform's open and save dialogs on Qt.
#pragma once

#include <QString>

#include "platform/ui/file_dialogs.h"

class QSettings;

namespace zx {

// The folder the file dialogs open in: the one the user last chose a file in, with any of them,
// kept in `store` between runs. Until then, or once that folder is gone, the documents folder
// (the home folder where there is none): never the program's own folder or the working folder,
// where a typed name would land among the program's files.
class DialogFolder {
public:
    explicit DialogFolder(QSettings& store, QString documents = DocumentsFolder());
    QString StartFolder() const;
    // The chosen file's folder becomes the start folder, now and in later runs.
    void Remember(const QString& chosenFile);

    static QString DocumentsFolder();

private:
    QSettings& store_;
    QString documents_;
};

class QtFileDialogs : public FileDialogs {
public:
    // `store`: where the folder last used is kept, the user's own settings in the program.
    explicit QtFileDialogs(QSettings& store) : folder_(store) {}

    std::optional<std::string> AskOpenPath(const FileDialogOptions& options) override;
    std::optional<SaveChoice> AskSavePath(const FileDialogOptions& options) override;

private:
    QString StartPath(const FileDialogOptions& options) const;

    DialogFolder folder_;
};

}  // namespace zx
