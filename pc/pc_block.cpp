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

PcBlockBytes PcEditBase(const DeviceState& state) { return state.PcBlockLoaded ? state.PcBlockSaved : DefaultPcBlock(); }

bool PcSettingsChanged(const DeviceState& state) { return state.PcBlock != PcEditBase(state); }

void SetInitialPcState(DeviceState& state) {
    state.PcBlockSaved.fill(0);
    state.PcBlockLoaded = false;
    state.PcBlock = DefaultPcBlock();
    state.PcEdited.reset();
}

void LoadPcBlockFromDevice(DeviceState& state, const PcBlockBytes& read) {
    state.PcBlock = read;
    state.PcBlockSaved = read;
    state.PcBlockLoaded = true;
    state.PcEdited.reset();
}

PcBlockBytes MergeConnectedPcBlock(const PcBlockBytes& current, const PcSlotMarks& edited, const PcBlockBytes& read) {
    PcBlockBytes merged = read;
    for (int s = 0; s < kPcSlotCount; ++s) {
        if (!edited.test(static_cast<std::size_t>(s))) continue;
        merged[s] = MainKeyOf(current, s);
        merged[kHoldKeyOffset + s] = HoldKeyOf(current, s);
    }
    return merged;
}

void TakeConnectedPcBlock(DeviceState& state, const PcBlockBytes& read) {
    state.PcBlock = MergeConnectedPcBlock(state.PcBlock, state.PcEdited, read);
    state.PcBlockSaved = read;
    state.PcBlockLoaded = true;
}

void ResetPcBlock(DeviceState& state) {
    state.PcBlock = DefaultPcBlock();
    state.PcEdited.set();
}

void LoadPcProfileBlock(DeviceState& state, const PcBlockBytes& fileBytes) {
    state.PcBlock = fileBytes;
    state.PcEdited.set();
}

bool AssignPcSlot(DeviceState& state, int slot, uint8_t mainKey, uint8_t holdKey) {
    if (!PcSlotHasLabel(slot)) return false;
    state.PcBlock[slot] = mainKey;
    state.PcBlock[kHoldKeyOffset + slot] = holdKey;
    state.PcEdited.set(static_cast<std::size_t>(slot));
    return true;
}

bool ClearPcSlot(DeviceState& state, int slot) { return AssignPcSlot(state, slot, 0, 0); }

Result WriteVerifiedPcBlock(DeviceState& state, ReportTransport& transport) {
    transport.PauseReportReading();
    // A receiver that does not confirm the quiesce still takes the write; the write decides.
    (void)transport.QuiesceDevice();

    Result r = transport.WritePcBlock();
    if (r != kResultOk) return r;
    PcBlockBytes readBack{};
    r = transport.ReadPcBlock(readBack);
    if (r != kResultOk) return r;
    // A receiver holding other bytes than we sent is not saved, and the user must know.
    if (readBack != state.PcBlock) return kResultMismatch;
    state.PcBlockSaved = state.PcBlock;
    state.PcEdited.reset();
    return kResultOk;
}

const char* PcSaveMessage(Result result) { return result == kResultOk ? PcSavedText : CommErrorText; }

Result SavePcSettings(DeviceState& state, ReportTransport& transport, MessageBoxes& boxes) {
    const Result r = WriteVerifiedPcBlock(state, transport);
    boxes.ShowOk(PcSaveMessage(r));
    return r;
}

}  // namespace zx
