/*
 * Builds the factory block, finds the label under a point, merges a receiver's read with the
 * user's edits and picks the message for a save's result, keeping no state between calls.
 */
#include "pc/pc_block.h"

#include <algorithm>


#include "device/report_transport.h"
#include "platform/text/translatable.h"

namespace zx {

const char* const PcSavedText = ZX_TRANSLATABLE("Messages", "The new PC settings have been saved in your Zephyrix sucessfully!");

PcBlockBytes DefaultPcBlock() {
    PcBlockBytes block{};
    std::copy(DefaultPcKeys.begin(), DefaultPcKeys.end(), block.begin());
    return block;
}

int PcSlotAt(int x, int y) {
    for (int s = 0; s < kPcSlotCount; ++s) {
        if (PcSlots[s].labelRect.Contains(x, y)) return s;
    }
    return -1;
}

PcBlockBytes MergeConnectedPcBlock(const PcBlockBytes& current, const PcSlotMarks& edited, const PcBlockBytes& read) {
    // Starting from the read leaves just the marked slots to copy back: with slot 3 alone marked,
    // bytes 3 and 35 come from current and the other 62 from the receiver.
    PcBlockBytes merged = read;
    for (int s = 0; s < kPcSlotCount; ++s) {
        if (!edited.test(static_cast<std::size_t>(s))) continue;
        merged[s] = MainKeyOf(current, s);
        merged[kHoldKeyOffset + s] = HoldKeyOf(current, s);
    }
    return merged;
}

const char* PcSaveMessage(Result result) { return result == kResultOk ? PcSavedText : CommErrorText; }

}  // namespace zx
