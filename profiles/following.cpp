#include "profiles/following.h"

#include "platform/text/ascii_case.h"

namespace zx {

void Follower::FrontChanged(const FrontProgram& program, FollowClock::time_point now) {
    if (program.ours) return;
    // The dwell starts again for another program, or for a new title of the same one that asks
    // for another profile; a title that changes on its own (a game showing its frame rate) does not
    // hold the switch back forever.
    const bool otherProgram = !front_ || front_->executablePath != program.executablePath ||
                              front_->executableName != program.executableName;
    if (otherProgram || ProfileFor(rules_, *front_) != ProfileFor(rules_, program)) frontSince_ = now;
    front_ = program;
}

FollowStep Follower::Tick(FollowClock::time_point now, const FollowConditions& conditions) {
    FollowStep step;
    if (!Active() || !front_) return step;
    step.wanted = ProfileFor(rules_, *front_);
    if (!step.wanted) return step;
    if (conditions.held && SameIgnoringCase(*conditions.held, *step.wanted)) return step;
    const FollowClock::time_point settled = frontSince_ + times_.dwell;
    if (now < settled) {
        step.waiting = FollowHold::Dwell;
        step.callBack = settled;
        return step;
    }
    if (!conditions.receiverReady) {
        step.waiting = FollowHold::NoReceiver;
        return step;
    }
    if (conditions.unsavedEdits) {
        step.waiting = FollowHold::UnsavedEdits;
        return step;
    }
    if (conditions.boxOpen) {
        step.waiting = FollowHold::BoxOpen;
        return step;
    }
    if (lastWrite_ && now < *lastWrite_ + times_.minInterval) {
        step.waiting = FollowHold::RateLimit;
        step.callBack = *lastWrite_ + times_.minInterval;
        return step;
    }
    step.write = step.wanted;
    return step;
}

// A failed write counts too: a receiver that refuses is not asked again at once.
void Follower::Written(const std::string& /*profile*/, bool /*ok*/, FollowClock::time_point now) {
    ++writes_;
    lastWrite_ = now;
}

}  // namespace zx
