#include "pc/pc_block.h"

#include <algorithm>

#include "pc/key_names.h"

namespace zx {

const char* const PcSavedText = "The new PC settings have been saved in your Zephyrix sucessfully!";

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

std::string PcSlotLabelText(const DeviceState& state, int slot) {
    if (!IsPcSlot(slot)) return KeyLabelText(0, 0);
    return KeyLabelText(MainKeyOf(state.PcBlock, slot), HoldKeyOf(state.PcBlock, slot));
}

bool PcSettingsChanged(const DeviceState& state) { return state.PcBlock != state.PcBlockSaved; }

bool PcSlotChanged(const DeviceState& state, int slot) {
    if (!IsPcSlot(slot)) return false;
    return MainKeyOf(state.PcBlock, slot) != MainKeyOf(state.PcBlockSaved, slot) ||
           HoldKeyOf(state.PcBlock, slot) != HoldKeyOf(state.PcBlockSaved, slot);
}

void SetInitialPcState(DeviceState& state) {
    state.PcBlock.fill(0);
    state.PcBlockSaved = state.PcBlock;
    state.PcBlock = DefaultPcBlock();
}

void LoadPcBlockFromDevice(DeviceState& state, const PcBlockBytes& read) {
    state.PcBlock = read;
    state.PcBlockSaved = state.PcBlock;
}

void TakeConnectedPcBlock(DeviceState& state, const PcBlockBytes& read) {
    const bool edited = state.PcBlockLoaded && PcSettingsChanged(state);
    if (!edited) state.PcBlock = read;
}

// Reset and profile load keep the block as it was just before in PcBlockSaved, so the label
// refresh sees exactly the slots they changed.
void ResetPcBlock(DeviceState& state) {
    state.PcBlockSaved = state.PcBlock;
    state.PcBlock = DefaultPcBlock();
}

void LoadPcProfileBlock(DeviceState& state, const PcBlockBytes& fileBytes) {
    state.PcBlockSaved = state.PcBlock;
    state.PcBlock = fileBytes;
}

bool AssignPcSlot(DeviceState& state, int slot, uint8_t mainKey, uint8_t holdKey) {
    if (!PcSlotHasLabel(slot)) return false;
    state.PcBlock[slot] = mainKey;
    state.PcBlock[kHoldKeyOffset + slot] = holdKey;
    return true;
}

bool ClearPcSlot(DeviceState& state, int slot) { return AssignPcSlot(state, slot, 0, 0); }

Result SavePcSettings(DeviceState& state, ReportTransport& transport, MessageBoxes& boxes) {
    transport.PauseReportReading();
    // A receiver that does not confirm the quiesce still takes the write; the write decides.
    (void)transport.QuiesceDevice();

    Result r = transport.WritePcBlock();
    if (r != kResultOk) {
        boxes.ShowOk(CommErrorText);
        return r;
    }
    PcBlockBytes readBack{};
    r = transport.ReadPcBlock(readBack);
    if (r != kResultOk) {
        boxes.ShowOk(CommErrorText);
        return r;
    }
    // A receiver holding other bytes than we sent is not saved, and the user must know.
    if (readBack != state.PcBlock) {
        boxes.ShowOk(CommErrorText);
        return kResultMismatch;
    }
    state.PcBlockSaved = state.PcBlock;
    boxes.ShowOk(PcSavedText);
    return kResultOk;
}

}  // namespace zx
