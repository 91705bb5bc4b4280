// Modal message boxes, titled with the executable's name. The Qt backend shows them on the
// interface thread even when asked from another thread, and waits for the answer.
#pragma once

#include <string>

namespace zx {

enum class BoxAnswer { Ok, Cancel, Yes, No };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Exclamation icon, OK button. "\r\n" in the text is a line break.
    virtual void ShowOk(const std::string& text) = 0;
    // Question icon; Yes, No and Cancel.
    virtual BoxAnswer AskYesNoCancel(const std::string& text) = 0;
    // Question icon; Yes and No (replacing an existing file).
    virtual BoxAnswer AskYesNo(const std::string& text) = 0;
};

}  // namespace zx
