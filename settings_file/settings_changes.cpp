// What differs between two sets of settings, a line for each setting, as `apply --dry-run` tells it.
#include "settings_file/settings_file.h"

#include "pc/key_names.h"
#include "pc/pc_block.h"
#include "ps3/ps3_layout.h"

namespace zx {

std::vector<std::string> DescribeChanges(const ReceiverSettings& from, const ReceiverSettings& to) {
    std::vector<std::string> lines;
    if (from.pc && to.pc) {
        const PcBlockBytes& a = *from.pc;
        const PcBlockBytes& b = *to.pc;
        for (int s = 0; s < kPcSlotCount; ++s) {
            if (MainKeyOf(a, s) == MainKeyOf(b, s) && HoldKeyOf(a, s) == HoldKeyOf(b, s)) continue;
            const std::string before = KeyCodesText(MainKeyOf(a, s), HoldKeyOf(a, s));
            const std::string after = KeyCodesText(MainKeyOf(b, s), HoldKeyOf(b, s));
            if (PcSlots[s].HasLabel()) {
                lines.push_back("PC " + std::string(PcSlots[s].control) + ": " +
                                KeyLabelText(MainKeyOf(a, s), HoldKeyOf(a, s)) + " (" + before + ") -> " +
                                KeyLabelText(MainKeyOf(b, s), HoldKeyOf(b, s)) + " (" + after + ")");
            } else {
                lines.push_back("PC slot " + std::to_string(s) + " (not on the page): " + before + " -> " + after);
            }
        }
    }
    if (from.ps3 && to.ps3) {
        const Ps3Values& a = *from.ps3;
        const Ps3Values& b = *to.ps3;
        for (std::size_t p = 0; p < kPs3PositionCount; ++p) {
            if (a.block[p] == b.block[p]) continue;
            lines.push_back(std::string("PS3 ") + PositionNames[p] + ": " + Ps3ButtonText(a.block[p]) + " -> " +
                            Ps3ButtonText(b.block[p]));
        }
        if (a.sensitivity != b.sensitivity)
            lines.push_back("PS3 sensitivity: " + SensitivityText(a.sensitivity) + " -> " +
                            SensitivityText(b.sensitivity));
        if (a.firingPeriod != b.firingPeriod)
            lines.push_back("PS3 firing speed: " + FiringSpeedText(a.firingPeriod) + " -> " +
                            FiringSpeedText(b.firingPeriod));
    }
    return lines;
}

}  // namespace zx
