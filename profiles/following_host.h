// What following the game asks of the window it runs in: whether a switch may be written now,
// what the receiver holds, and the write itself through the pages' own saves.
#pragma once

#include <optional>

#include "profiles/following.h"
#include "settings_file/settings_file.h"

namespace zx {

class FollowingHost {
public:
    virtual ~FollowingHost() = default;
    // The receiver connected, unsaved edits on a page, a box or the exit question open (the
    // profile held is following's own to fill in).
    virtual FollowConditions FollowingConditions() = 0;
    // What the receiver is known to hold; nothing without a receiver.
    virtual std::optional<ReceiverSettings> ReceiverHolds() = 0;
    // What the pages show, as an export of all settings holds it.
    virtual ReceiverSettings PagesShow() = 0;
    // The parts written with the pages' verified saves, without a word; the pages then show what
    // the receiver holds. True when every write went through.
    virtual bool WriteToReceiver(const SettingsParts& parts) = 0;
    // The library's profile the receiver holds changed (nothing: none of them): the receiver
    // strip names it.
    virtual void FollowingShown(const std::optional<std::string>& heldProfile) = 0;
};

}  // namespace zx
