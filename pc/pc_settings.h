// The PC page's settings model: the key block the page edits, what the receiver holds of it, and
// which labels need their text anew. The bytes stay in DeviceState, where the key capture and the
// transport's write reach them.
#pragma once

#include <string>

#include "device/device_state.h"
#include "device/report_transport.h"
#include "pc/pc_block.h"
#include "platform/ui/message_boxes.h"

namespace zx {

class PcSettings {
public:
    // The factory block, nothing known of a receiver.
    explicit PcSettings(DeviceState& state);
    PcSettings(const PcSettings&) = delete;
    PcSettings& operator=(const PcSettings&) = delete;

    const PcBlockBytes& Block() const { return state_.PcBlock; }
    // The slots the user chose since the last load or verified save.
    const PcSlotMarks& Edited() const { return state_.PcEdited; }
    // What the receiver is known to hold: the block last read from it or written and verified.
    const PcBlockBytes& Saved() const { return state_.PcBlockSaved; }
    PcBlockBytes EditBase() const { return PcEditBase(state_); }
    // Something SAVE would write and an exit without saving would lose.
    bool Changed() const { return PcSettingsChanged(state_); }
    std::string LabelText(int slot) const { return PcSlotLabelText(state_, slot); }

    // A connection's read: the receiver holds it, and every slot the user has not marked takes it.
    void TakeConnected(const PcBlockBytes& read) { TakeConnectedPcBlock(state_, read); }
    // RESET: the factory block; the labels whose bytes change are refreshed.
    void Reset();
    // Undo and redo put a whole block back with its marks; every label is refreshed.
    void Restore(const PcBlockBytes& block, const PcSlotMarks& edited);
    // The verified write, with its messages; true when the receiver now holds the block.
    bool Save(ReportTransport& transport, MessageBoxes& boxes);

    // The label refresh: every slot after a load, else the slots whose keys differ from the block
    // the last RESET, Load Profile or refresh left.
    bool LabelStale(int slot) const;
    void LabelsRefreshed();
    // Marks the block as about to be replaced by a file, whatever the file turns out to hold.
    void ProfileLoadBegins() { refreshBase_ = state_.PcBlock; }

private:
    DeviceState& state_;
    PcBlockBytes refreshBase_{};
};

}  // namespace zx
