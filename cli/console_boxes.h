// The message boxes of the shared commands, for a program without a window: nothing is shown
// while a command runs; what would have been shown is kept, one line each, for the command to
// report, and every question gets the answer that changes nothing.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/message_boxes.h"

namespace zx::cli {

// The text in one line: line breaks become spaces, runs of spaces one, no space at either end.
std::string OneLine(const std::string& text);

class ConsoleBoxes : public MessageBoxes {
public:
    void ShowOk(const std::string& text) override;
    BoxAnswer AskYesNoCancel(const std::string& text) override;
    BoxAnswer AskYesNo(const std::string& text) override;

    // What was shown since the last Take, in order and without repeats, and forgets it.
    std::vector<std::string> Take();
    // The same joined into one line; empty when nothing was shown.
    std::string TakeLine();

private:
    std::vector<std::string> shown_;
};

}  // namespace zx::cli
