/*
 * Keeps the edited block beside the last one known to be in the receiver, with marks for the slots
 * the user chose. Reads, file loads and key captures change the edited block; a save makes it the
 * saved one only after reading it back. Label refreshes compare against a third copy,
 * refreshBase_.
 */
#include "pc/pc_settings.h"

#include "pc/key_names.h"

namespace zx {

PcSettings::PcSettings() : block_(DefaultPcBlock()) {}

std::string PcSettings::LabelText(int slot) const {
    if (!IsPcSlot(slot)) return KeyLabelText(0, 0);
    return KeyLabelText(MainKey(slot), HoldKey(slot));
}

// Until the first load saved_ is all zero, and measuring against it would make the untouched
// factory block count as changed.
PcBlockBytes PcSettings::EditBase() const { return loaded_ ? saved_ : DefaultPcBlock(); }

void PcSettings::LoadFromDevice(const PcBlockBytes& read) {
    block_ = read;
    saved_ = read;
    loaded_ = true;
    edited_.reset();
    labelsStale_ = true;
}

void PcSettings::MergeConnectionRead(const PcBlockBytes& read) {
    block_ = MergeConnectedPcBlock(block_, edited_, read);
    saved_ = read;
    loaded_ = true;
    labelsStale_ = true;
}

void PcSettings::Reset() {
    // Taken before the block is replaced; afterwards both would be equal and LabelStale would miss
    // the changed keys.
    refreshBase_ = block_;
    block_ = DefaultPcBlock();
    // With every slot marked, a later connection read cannot overwrite the factory keys.
    edited_.set();
}

void PcSettings::LoadProfile(const PcBlockBytes& fileBytes, const PcSlotMarks& given) {
    for (int s = 0; s < kPcSlotCount; ++s) {
        if (!given.test(static_cast<std::size_t>(s))) continue;
        block_[s] = fileBytes[s];
        block_[kHoldKeyOffset + s] = fileBytes[kHoldKeyOffset + s];
        edited_.set(static_cast<std::size_t>(s));
    }
}

bool PcSettings::AssignSlot(int slot, uint8_t mainKey, uint8_t holdKey) {
    if (!PcSlotHasLabel(slot)) return false;
    block_[slot] = mainKey;
    block_[kHoldKeyOffset + slot] = holdKey;
    edited_.set(static_cast<std::size_t>(slot));
    return true;
}

void PcSettings::SetSlotMark(int slot, bool edited) {
    if (IsPcSlot(slot)) edited_.set(static_cast<std::size_t>(slot), edited);
}

void PcSettings::Restore(const PcBlockBytes& block, const PcSlotMarks& edited) {
    block_ = block;
    edited_ = edited;
    labelsStale_ = true;
}

Result PcSettings::WriteVerified(ReportTransport& transport) {
    transport.PauseReportReading();
    // A receiver that does not confirm the quiesce still takes the write; the write decides.
    (void)transport.QuiesceDevice();

    Result r = transport.WritePcBlock(block_);
    if (r != kResultOk) return r;
    PcBlockBytes readBack{};
    r = transport.ReadPcBlock(readBack);
    if (r != kResultOk) return r;
    // A receiver holding other bytes than we sent is not saved, and the user must know.
    if (readBack != block_) return kResultMismatch;
    // Reached only when the read-back matches; the earlier returns keep saved_ and the marks, so
    // the edits still count as unsaved.
    saved_ = block_;
    edited_.reset();
    return kResultOk;
}

Result PcSettings::SavePcSettings(ReportTransport& transport, MessageBoxes& boxes) {
    const Result r = WriteVerified(transport);
    boxes.ShowOk(PcSaveMessage(r));
    return r;
}

bool PcSettings::LabelStale(int slot) const {
    // refreshBase_ starts all zero and no factory mainKey is 0, so on a new object every slot is
    // stale even with labelsStale_ clear.
    return labelsStale_ || MainKey(slot) != MainKeyOf(refreshBase_, slot) ||
           HoldKey(slot) != HoldKeyOf(refreshBase_, slot);
}

void PcSettings::LabelsRefreshed() {
    refreshBase_ = block_;
    labelsStale_ = false;
}

}  // namespace zx
