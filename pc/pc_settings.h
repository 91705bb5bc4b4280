// The PC page's settings model: the key block the page edits (PcBlock), what the receiver holds of
// it (PcBlockSaved), which slots the user chose, and which labels need their text anew. Lives on
// the interface thread; the worker's reads reach it there.
#pragma once

#include <cstdint>
#include <string>

#include "device/blocks.h"
#include "device/device_state.h"
#include "device/report_transport.h"
#include "pc/pc_block.h"
#include "platform/ui/message_boxes.h"

namespace zx {

class PcSettings {
public:
    // The factory block, nothing known of a receiver (PcBlockSaved all zero), no slot marked.
    PcSettings();
    PcSettings(const PcSettings&) = delete;
    PcSettings& operator=(const PcSettings&) = delete;

    const PcBlockBytes& PcBlock() const { return block_; }
    // What the receiver is known to hold: the block last read from it or written and verified.
    const PcBlockBytes& PcBlockSaved() const { return saved_; }
    // PcBlockSaved has been read from a receiver at least once.
    bool Loaded() const { return loaded_; }
    // The slots the user chose since the last load or verified save.
    const PcSlotMarks& Edited() const { return edited_; }
    uint8_t MainKey(int slot) const { return MainKeyOf(block_, slot); }
    uint8_t HoldKey(int slot) const { return HoldKeyOf(block_, slot); }
    // The slot's label text as the page shows it.
    std::string LabelText(int slot) const;

    // What the user's edits are measured against: what the receiver holds once a connection has
    // loaded the block, the factory block the page started with before that.
    PcBlockBytes EditBase() const;
    // PcBlock differs from EditBase: something SAVE would write and an exit without saving would
    // lose (with a receiver connected, what it holds is the base).
    bool Changed() const { return block_ != EditBase(); }

    // A block read from the receiver replaces everything: both copies become it, no slot is marked.
    void LoadFromDevice(const PcBlockBytes& read);
    // A connection's read: every slot the user has not marked takes it (MergeConnectedPcBlock), and
    // it is what the receiver holds, so the kept edits stay unsaved. The marks stay; every label is
    // stale, whatever the rest of the connection does.
    void MergeConnectionRead(const PcBlockBytes& read);
    // RESET: the factory block, every slot marked; the labels whose bytes change are refreshed.
    void Reset();
    // Load Profile or a settings file's PC section: the file's keys for the slots it gives, each of
    // them marked (the hidden ones too, where the file holds them); the other slots stay as they are.
    void LoadProfile(const PcBlockBytes& fileBytes, const PcSlotMarks& given = PcSlotMarks().set());
    // Key capture: the slot takes the keys and is marked. Only labelled slots can be edited; other
    // slots are refused (false, no change).
    bool AssignSlot(int slot, uint8_t mainKey, uint8_t holdKey);
    bool ClearSlot(int slot) { return AssignSlot(slot, 0, 0); }
    // Esc: the slot's mark as it was before its capture.
    void SetSlotMark(int slot, bool edited);
    // Undo and redo put a whole block back with its marks; every label is refreshed.
    void Restore(const PcBlockBytes& block, const PcSlotMarks& edited);

    // Writes PcBlock to the receiver, reads it back and compares, without a word. Run on the
    // interface thread while DeviceConnected is set. Leaves ReportReadingAllowed clear and sends no
    // EnableDevice; the caller does both. Returns the failed request's result, kResultMismatch for a
    // read-back that differs, or kResultOk; only on success, when the receiver is known to hold it,
    // PcBlockSaved becomes PcBlock and the marks are cleared.
    Result WriteVerified(ReportTransport& transport);
    // WriteVerified, then its message in a box (PcSaveMessage).
    Result SavePcSettings(ReportTransport& transport, MessageBoxes& boxes);

    // The label refresh: every slot while PcLabelsStale, else the slots whose keys differ from the
    // block the last RESET, Load Profile or refresh left.
    bool PcLabelsStale() const { return labelsStale_; }
    void MarkLabelsStale() { labelsStale_ = true; }
    bool LabelStale(int slot) const;
    void LabelsRefreshed();
    // Marks the block as about to be replaced by a file, whatever the file turns out to hold.
    void ProfileLoadBegins() { refreshBase_ = block_; }

private:
    PcBlockBytes block_;
    PcBlockBytes saved_{};
    bool loaded_ = false;
    PcSlotMarks edited_;
    bool labelsStale_ = false;
    PcBlockBytes refreshBase_{};
};

}  // namespace zx
