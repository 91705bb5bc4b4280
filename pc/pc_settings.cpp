#include "pc/pc_settings.h"

namespace zx {

PcSettings::PcSettings(DeviceState& state) : state_(state) { SetInitialPcState(state_); }

void PcSettings::Reset() {
    refreshBase_ = state_.PcBlock;
    ResetPcBlock(state_);
}

void PcSettings::Restore(const PcBlockBytes& block, const PcSlotMarks& edited) {
    state_.PcBlock = block;
    state_.PcEdited = edited;
    state_.PcLabelsStale = true;
}

bool PcSettings::Save(ReportTransport& transport, MessageBoxes& boxes) {
    return SavePcSettings(state_, transport, boxes) == kResultOk;
}

bool PcSettings::LabelStale(int slot) const {
    const PcBlockBytes& block = state_.PcBlock;
    return state_.PcLabelsStale || MainKeyOf(block, slot) != MainKeyOf(refreshBase_, slot) ||
           HoldKeyOf(block, slot) != HoldKeyOf(refreshBase_, slot);
}

void PcSettings::LabelsRefreshed() {
    refreshBase_ = state_.PcBlock;
    state_.PcLabelsStale = false;
}

}  // namespace zx
