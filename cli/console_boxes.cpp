/*
 * Flattens each message to one line and queues it until a Take empties the queue; questions queue
 * their text the same way before answering.
 */
#include "cli/console_boxes.h"

#include <algorithm>

namespace zx::cli {

std::string OneLine(const std::string& text) {
    std::string line;
    for (const char c : text) {
        const bool space = c == ' ' || c == '\r' || c == '\n' || c == '\t';
        if (space) {
            // An empty line takes no space, so " a\r\n b " leaves the loop as "a b ".
            if (!line.empty() && line.back() != ' ') line += ' ';
        } else {
            line += c;
        }
    }
    // The loop leaves at most one trailing space, so one pop is enough.
    if (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

void ConsoleBoxes::ShowOk(const std::string& text) {
    const std::string line = OneLine(text);
    // The transport and the save that called it may both tell of one failure.
    if (std::find(shown_.begin(), shown_.end(), line) == shown_.end()) shown_.push_back(line);
}

BoxAnswer ConsoleBoxes::AskYesNoCancel(const std::string& text) {
    ShowOk(text);
    return BoxAnswer::Cancel;
}

BoxAnswer ConsoleBoxes::AskYesNo(const std::string& text) {
    ShowOk(text);
    return BoxAnswer::No;
}

std::vector<std::string> ConsoleBoxes::Take() {
    std::vector<std::string> taken;
    // The swap empties shown_, so a text already taken can be queued again.
    taken.swap(shown_);
    return taken;
}

std::string ConsoleBoxes::TakeLine() {
    std::string line;
    for (const std::string& text : Take()) line += (line.empty() ? "" : " ") + text;
    return line;
}

}  // namespace zx::cli
