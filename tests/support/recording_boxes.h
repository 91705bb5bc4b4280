// Message boxes and file dialogs that record what they were asked and answer as the test says.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/file_dialogs.h"
#include "platform/ui/message_boxes.h"

namespace zx::testing {

class RecordingBoxes : public MessageBoxes {
public:
    void ShowOk(const std::string& text) override {
        std::lock_guard<std::mutex> lock(mutex_);
        shown_.push_back(text);
    }
    BoxAnswer AskYesNoCancel(const std::string& text) override { return Ask(text); }
    BoxAnswer AskYesNo(const std::string& text) override { return Ask(text); }

    // Runs while a question stands open, as events that come meanwhile would (called unlocked).
    std::function<void(const std::string&)> whileAsking;

    // Answers for the next questions, in order; an unscripted question is answered Cancel.
    void QueueAnswer(BoxAnswer answer) {
        std::lock_guard<std::mutex> lock(mutex_);
        answers_.push_back(answer);
    }
    std::vector<std::string> Shown() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return shown_;
    }
    std::vector<std::string> Asked() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return asked_;
    }
    void Clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        shown_.clear();
        asked_.clear();
    }

private:
    BoxAnswer Ask(const std::string& text) {
        if (whileAsking) whileAsking(text);
        std::lock_guard<std::mutex> lock(mutex_);
        asked_.push_back(text);
        if (answers_.empty()) return BoxAnswer::Cancel;
        const BoxAnswer a = answers_.front();
        answers_.pop_front();
        return a;
    }

    mutable std::mutex mutex_;
    std::vector<std::string> shown_;
    std::vector<std::string> asked_;
    std::deque<BoxAnswer> answers_;
};

class ScriptedFileDialogs : public FileDialogs {
public:
    std::optional<std::string> nextOpen;  // nothing = the user cancels
    std::optional<std::string> nextSave;
    // Answers for the next save dialogs, in order, before nextSave answers the rest.
    std::deque<std::optional<std::string>> saveAnswers;
    std::size_t saveFilter = 0;  // the filter every save answer is chosen under
    std::vector<FileDialogOptions> seen;

    std::optional<std::string> AskOpenPath(const FileDialogOptions& options) override {
        seen.push_back(options);
        return nextOpen;
    }
    std::optional<SaveChoice> AskSavePath(const FileDialogOptions& options) override {
        seen.push_back(options);
        std::optional<std::string> answer = nextSave;
        if (!saveAnswers.empty()) {
            answer = std::move(saveAnswers.front());
            saveAnswers.pop_front();
        }
        if (!answer) return std::nullopt;
        return SaveChoice{*answer, saveFilter};
    }
};

}  // namespace zx::testing
