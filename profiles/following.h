// Following the game: when the program in front asks for another profile than the receiver holds,
// that profile is written once the program has stayed in front for the dwell, at most one write
// per interval, never while a page holds unsaved edits, a box is open or no receiver is there.
// Pure logic on a clock the caller gives: the window calls it on every front-window change and at
// the time it asks to be called again, and writes when it is told to.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "profiles/rules.h"

namespace zx {

using FollowClock = std::chrono::steady_clock;

struct FollowTimes {
    std::chrono::milliseconds dwell{1000};
    std::chrono::milliseconds minInterval{5000};
};

// What keeps a due switch waiting, as the window says it.
enum class FollowHold { None, NoReceiver, UnsavedEdits, BoxOpen, RateLimit, Dwell };

struct FollowStep {
    std::optional<std::string> write;                 // write this profile now
    std::optional<FollowClock::time_point> callBack;  // call Tick again at this time
    FollowHold waiting = FollowHold::None;            // why a wanted switch waits
    std::optional<std::string> wanted;                // the profile the front program asks for, if any
};

struct FollowConditions {
    bool receiverReady = false;
    bool unsavedEdits = false;
    bool boxOpen = false;
    std::optional<std::string> held;  // the profile the receiver is known to hold, if any
};

class Follower {
public:
    explicit Follower(FollowTimes times = {}) : times_(times) {}

    void SetRules(const RuleSet& rules) { rules_ = rules; }
    const RuleSet& Rules() const { return rules_; }
    // Following runs while the switch is on and at least one rule exists.
    bool Active() const { return rules_.following && !rules_.rules.empty(); }

    // A new program came to the front (a window of our own changes nothing).
    void FrontChanged(const FrontProgram& program, FollowClock::time_point now);
    // What to do now under these conditions.
    FollowStep Tick(FollowClock::time_point now, const FollowConditions& conditions);
    // The write told by the last Tick ended: it counts, successful or not, for the interval.
    void Written(const std::string& profile, bool ok, FollowClock::time_point now);

    int WriteCount() const { return writes_; }

private:
    FollowTimes times_;
    RuleSet rules_;
    std::optional<FrontProgram> front_;
    FollowClock::time_point frontSince_{};
    std::optional<FollowClock::time_point> lastWrite_;
    int writes_ = 0;
};

}  // namespace zx
