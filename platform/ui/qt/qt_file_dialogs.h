// The platform's open and save dialogs on Qt.
#pragma once

#include "platform/ui/file_dialogs.h"

namespace zx {

class QtFileDialogs : public FileDialogs {
public:
    std::optional<std::string> AskOpenPath(const FileDialogOptions& options) override;
    std::optional<std::string> AskSavePath(const FileDialogOptions& options) override;
};

}  // namespace zx
