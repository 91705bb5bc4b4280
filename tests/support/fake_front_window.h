// A front-window source that tests drive: Bring puts a program in front, and the source reports
// it as the desktop's would (once per change, the first at Start, nothing after Stop).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/ui/front_window.h"

namespace zx::testing {

class FakeFrontWindowSource final : public FrontWindowSource {
public:
    // Not available: Start then reports nothing, as the desktop's sources do.
    void SetAvailable(bool available, std::string whyNot = "the test's desktop says nothing") {
        available_ = available;
        whyNot_ = available ? std::string() : std::move(whyNot);
    }

    bool Available(std::string* whyNot) const override {
        if (whyNot) *whyNot = whyNot_;
        return available_;
    }
    void Start(std::function<void(const FrontProgram&)> changed) override {
        if (!available_) return;
        changed_ = std::move(changed);
        if (current_) changed_(*current_);
    }
    void Stop() override { changed_ = nullptr; }
    std::optional<FrontProgram> Current() const override { return current_; }

    void Bring(const FrontProgram& program) {
        if (current_ && *current_ == program) return;
        current_ = program;
        if (changed_) changed_(program);
    }
    bool Started() const { return static_cast<bool>(changed_); }

private:
    bool available_ = true;
    std::string whyNot_;
    std::function<void(const FrontProgram&)> changed_;
    std::optional<FrontProgram> current_;
};

}  // namespace zx::testing
