// Message boxes on Qt, titled with the executable's name. Asked from another thread, they are
// shown on the interface thread while the asking thread waits for the answer.
#pragma once

#include <QString>

#include "platform/ui/message_boxes.h"
#include "platform/ui/qt/qt_ui_dispatcher.h"

class QWidget;

namespace zx {

class QtMessageBoxes : public MessageBoxes {
public:
    explicit QtMessageBoxes(QtUiDispatcher& ui);
    void ShowOk(const std::string& text) override;
    BoxAnswer AskYesNoCancel(const std::string& text) override;
    BoxAnswer AskYesNo(const std::string& text) override;

    static QString Title();  // "Zephyrix_Config"
    // "\r\n" and "\n" in the system's texts are line breaks.
    static QString DisplayText(const std::string& text);

private:
    BoxAnswer Show(const std::string& text, int kind);
    QtUiDispatcher& ui_;
};

}  // namespace zx
