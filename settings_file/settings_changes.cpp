// What differs between two sets of settings, a line for each setting, as `apply --dry-run` tells it.
#include "settings_file/settings_file.h"

#include "pc/key_names.h"
#include "pc/pc_block.h"
#include "pc/pc_layout.h"
#include "ps3/ps3_layout.h"

namespace zx {

// Compares settings and lays one set over another, taking the PC and PS3 areas each on its own.
// DescribeChanges turns the differences of two sets into lines of text. Whole marks everything a
// set holds as given, and WrittenOver copies just the marked parts onto a copy of the held
// settings, so its inputs stay as they were. In a PC block the main key of slot s is byte s and
// its hold key is byte kHoldKeyOffset + s.
std::vector<std::string> DescribeChanges(const ReceiverSettings& from, const ReceiverSettings& to) {
    std::vector<std::string> lines;
    if (from.pc && to.pc) {
        const PcBlockBytes& a = *from.pc;
        const PcBlockBytes& b = *to.pc;
        // Either byte is enough, so a slot whose hold key alone changed still gets its line.
        const auto differs = [&](int s) { return MainKeyOf(a, s) != MainKeyOf(b, s) || HoldKeyOf(a, s) != HoldKeyOf(b, s); };
        for (const pc::PageControl& control : pc::PageControls) {
            const int s = pc::SlotOfControl(control.control);
            if (!differs(s)) continue;
            lines.push_back("PC " + std::string(control.control) + ": " + KeyLabelText(MainKeyOf(a, s), HoldKeyOf(a, s)) +
                            " (" + KeyCodesText(MainKeyOf(a, s), HoldKeyOf(a, s)) + ") -> " +
                            KeyLabelText(MainKeyOf(b, s), HoldKeyOf(b, s)) + " (" +
                            KeyCodesText(MainKeyOf(b, s), HoldKeyOf(b, s)) + ")");
        }
        // Slots with a label are passed over here, or a control told above would be told twice.
        for (int s = 0; s < kPcSlotCount; ++s) {
            if (PcSlots[s].HasLabel() || !differs(s)) continue;
            lines.push_back("PC slot " + std::to_string(s) + " (not on the page): " +
                            KeyCodesText(MainKeyOf(a, s), HoldKeyOf(a, s)) + " -> " +
                            KeyCodesText(MainKeyOf(b, s), HoldKeyOf(b, s)));
        }
    }
    // An area missing on either side gives no lines, even if `to` brings it in new.
    if (from.ps3 && to.ps3) {
        const Ps3Values& a = *from.ps3;
        const Ps3Values& b = *to.ps3;
        for (std::size_t p = 0; p < kPs3PositionCount; ++p) {
            if (a.block[p] == b.block[p]) continue;
            lines.push_back(std::string("PS3 ") + PositionNames[p] + ": " + Ps3ButtonText(a.block[p]) + " -> " +
                            Ps3ButtonText(b.block[p]));
        }
        // The raw bytes are compared, so two different bytes without a name still count as a
        // change.
        if (a.sensitivity != b.sensitivity)
            lines.push_back("PS3 sensitivity: " + SensitivityText(a.sensitivity) + " -> " +
                            SensitivityText(b.sensitivity));
        if (a.firingPeriod != b.firingPeriod)
            lines.push_back("PS3 firing speed: " + FiringSpeedText(a.firingPeriod) + " -> " +
                            FiringSpeedText(b.firingPeriod));
    }
    return lines;
}

SettingsParts SettingsParts::Whole(const ReceiverSettings& settings) {
    SettingsParts parts;
    if (settings.pc) {
        // The marks start empty and are all set in the next step, which lets WrittenOver accept
        // the block even where none is held.
        parts.pc = PcPart{*settings.pc, {}};
        parts.pc->given.set();
    }
    if (settings.ps3) parts.ps3 = Ps3Part{*settings.ps3, Ps3Marks::All()};
    return parts;
}

ReceiverSettings WrittenOver(const ReceiverSettings& held, const SettingsParts& parts) {
    ReceiverSettings result = held;
    if (parts.pc) {
        if (held.pc) {
            for (int s = 0; s < kPcSlotCount; ++s) {
                // An unmarked slot is zero in the part, so copying it would wipe the key the
                // receiver holds.
                if (!parts.pc->given.test(static_cast<std::size_t>(s))) continue;
                (*result.pc)[s] = MainKeyOf(parts.pc->block, s);
                (*result.pc)[kHoldKeyOffset + s] = HoldKeyOf(parts.pc->block, s);
            }
        } else if (parts.pc->given.all()) {
            // With no held block to fill the gaps, a partial PC part is left out and the result
            // has no PC area.
            result.pc = parts.pc->block;
        }
    }
    if (parts.ps3) {
        const Ps3Part& part = *parts.ps3;
        if (held.ps3) {
            // One mark covers the whole mapping, so all positions are replaced together.
            if (part.given.mapping) result.ps3->block = part.values.block;
            if (part.given.sensitivity) result.ps3->sensitivity = part.values.sensitivity;
            if (part.given.firing) result.ps3->firingPeriod = part.values.firingPeriod;
        } else if (part.given == Ps3Marks::All()) {
            result.ps3 = part.values;
        }
    }
    return result;
}

}  // namespace zx
