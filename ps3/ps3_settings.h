// The PS3 settings of the receiver: which PS3 button each key position sends, the mouse
// sensitivity and the firing speed, as the PS3 page edits them, with their load and save.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "device/blocks.h"
#include "device/connect.h"
#include "device/device_state.h"
#include "device/report_transport.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/page_rect.h"
#include "ps3/ps3_layout.h"

namespace zx {

// How far up and left of the pointer a carried icon's top-left corner goes.
constexpr int kCarryOffset = 12;

// PS3 button codes 0 to 13: L3, L1, L2, Left, Down, Up, Right, R1, R2, Square, Cross, Triangle,
// Circle, R3. A code is also its icon's number.
constexpr uint8_t kPs3NoButton = 0xFF;
constexpr bool IsPs3ButtonCode(int value) { return value >= 0 && value < static_cast<int>(kPs3ButtonCount); }

// Each key position sends its own-numbered button.
constexpr Ps3BlockBytes FactoryPs3Block{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
// No button on any key position: every icon in the palette.
constexpr Ps3BlockBytes EmptyPs3Block{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                      0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

constexpr uint8_t kSensitivityLow = 2;
constexpr uint8_t kSensitivityMid = 3;
constexpr uint8_t kSensitivityHigh = 4;
constexpr uint8_t kFactorySensitivity = kSensitivityMid;

// Firing-period byte by FiringIndex (the scale's step from the bottom): 100 / (index + 2),
// the period in hundredths of a second at index + 2 shots per second.
constexpr int kFiringStepCount = 9;
constexpr std::array<uint8_t, kFiringStepCount> FiringPeriods{50, 33, 25, 20, 16, 14, 12, 11, 10};
constexpr int32_t kFactoryFiringIndex = 3;  // 5 per second
constexpr uint8_t kFactoryFiringPeriod = FiringPeriods[kFactoryFiringIndex];

// The step a firing byte from the device lights: 100 / period - 2, the byte read as signed and
// the division truncating. A period of 0 lights none (-1). Values outside 0 to 8 light none.
constexpr int32_t FiringIndexOfPeriod(uint8_t period) {
    const int32_t signedPeriod = static_cast<int8_t>(period);
    if (signedPeriod == 0) return -1;
    return 100 / signedPeriod - 2;
}

// Messages of the load and save.
extern const char* const Ps3IncompleteText;  // "Button mapping hasn't Completed!"
extern const char* const Ps3SavedText;       // the save went through

// First key position, in position order, whose rectangle holds the point; -1 for none.
int PositionAt(int x, int y);

// How a load treats what the user changed since the page's last load.
enum class Ps3LoadMode {
    Replace,    // Reload: the device's settings replace the page's
    KeepEdits,  // a connection: the device's settings become the saved copies; edits stay unsaved
};

// The three settings a save writes.
struct Ps3Values {
    Ps3BlockBytes block{};
    uint8_t sensitivity = 0;
    uint8_t firingPeriod = 0;
    bool operator==(const Ps3Values& o) const {
        return block == o.block && sensitivity == o.sensitivity && firingPeriod == o.firingPeriod;
    }
    bool operator!=(const Ps3Values& o) const { return !(*this == o); }
};

// Which of the three settings the user chose (a drag, a scale step, Reset, Default, a file) since
// the last load from the receiver or save of that setting.
struct Ps3Marks {
    bool mapping = false;
    bool sensitivity = false;
    bool firing = false;
    static constexpr Ps3Marks All() { return {true, true, true}; }
    constexpr bool Any() const { return mapping || sensitivity || firing; }
    bool operator==(const Ps3Marks& o) const {
        return mapping == o.mapping && sensitivity == o.sensitivity && firing == o.firing;
    }
    bool operator!=(const Ps3Marks& o) const { return !(*this == o); }
};

// What a connection's read leaves of `current`: the mapping (whole, so that it stays what the icons
// show), the sensitivity and the firing byte each keep the user's value where it is marked, and
// take the read's otherwise. A setting the read did not reach stays as it is.
Ps3Values MergeConnectedPs3(const Ps3Values& current, const Ps3Marks& edited, const Ps3DeviceRead& read);

// The PS3 page as it shows its settings: the mapping, where each icon stands, the scales and the
// marks.
struct Ps3Shown {
    Ps3BlockBytes block{};
    Ps3RectTable icons{};
    uint8_t sensitivity = 0;
    uint8_t firingPeriod = 0;
    Ps3Marks edited;
    bool operator==(const Ps3Shown& o) const {
        return block == o.block && icons == o.icons && sensitivity == o.sensitivity &&
               firingPeriod == o.firingPeriod && edited == o.edited;
    }
    bool operator!=(const Ps3Shown& o) const { return !(*this == o); }
};
// How a load's read is told, in order: nothing when it went through; CommErrorText and then
// Ps3FailureText when the mapping block's read failed; Ps3FailureText alone when a one-byte read did.
std::vector<std::string> Ps3LoadMessages(const Ps3DeviceRead& read);

// How a save of the PS3 settings went: the step that failed (none when the receiver holds it all),
// with the failed request's result.
struct Ps3SaveResult {
    enum class Step { None, IncompleteMapping, Mapping, Sensitivity, FiringPeriod };
    Step failed = Step::None;
    Result code = kResultOk;
    bool Saved() const { return failed == Step::None; }
};
// How a save is told, in order: the saved message; Ps3IncompleteText for a mapping that is not
// whole; CommErrorText and then Ps3FailureText when the mapping's write or read-back failed;
// Ps3FailureText alone when a one-byte write did.
std::vector<std::string> Ps3SaveMessages(const Ps3SaveResult& result);

// Where the icons stand for a block: each icon the block names on its key position, in position
// order (a button named twice ends on the higher position), every other one in the palette.
Ps3RectTable PlacedIcons(const Ps3BlockBytes& block);

// The PS3 page's settings model. Lives on the interface thread; the worker's loads reach it
// through ApplyPs3Read, called there.
class Ps3Settings {
public:
    // Nothing known of a receiver: no button on any key position, the factory sensitivity and
    // firing speed, nothing marked.
    Ps3Settings();
    Ps3Settings(const Ps3Settings&) = delete;
    Ps3Settings& operator=(const Ps3Settings&) = delete;

    const Ps3BlockBytes& Ps3Block() const { return block_; }
    uint8_t Sensitivity() const { return sensitivity_; }
    uint8_t SensitivitySaved() const { return sensitivitySaved_; }
    uint8_t FiringPeriod() const { return firingPeriod_; }
    uint8_t FiringPeriodSaved() const { return firingPeriodSaved_; }
    // The step the firing byte lights, always in step with it; -1 and below: none.
    int32_t FiringIndex() const { return FiringIndexOfPeriod(firingPeriod_); }
    // Where each icon, by code, is drawn and hit.
    const Ps3RectTable& IconRects() const { return icons_; }
    // What the user chose since the last load or save; undo and redo put it back with the values.
    const Ps3Marks& Edited() const { return edited_; }

    // What the page shows, for undo, redo and a carry put back.
    Ps3Shown Shown() const { return {block_, icons_, sensitivity_, firingPeriod_, edited_}; }
    void Restore(const Ps3Shown& shown);
    // The mapping, its icons and the marks as they were (a carried icon put back).
    void RestoreMapping(const Ps3Shown& shown);

    // What the receiver is known to hold of the mapping: fourteen 0xFF until a load reached it.
    const Ps3BlockBytes& Ps3BlockSaved() const { return blockSaved_; }

    Ps3Values Current() const { return {block_, sensitivity_, firingPeriod_}; }
    // Takes the given settings as the user's choice (Reset, Default, a file's parts) and marks them;
    // a mapping taken puts every icon it names on its position and the others in the palette.
    void SetValues(const Ps3Values& values, const Ps3Marks& given = Ps3Marks::All());
    // A scale step of the sensitivity: taken and marked. Values outside Low to High change nothing.
    void SetSensitivity(uint8_t sensitivity);
    // What the receiver is known to hold once a load has reached it, what the page starts with
    // before that (an empty mapping, the factory scales): what the user's edits are measured against.
    Ps3Values EditBase() const;
    bool Loaded() const { return loaded_; }

    // The settings differ from EditBase: something to save, and something an exit would lose.
    bool Ps3HasChanges() const;
    // Every key position has a button and no button stands on two; a save refuses anything
    // else, so a mapping that repeats or misses a code never reaches the receiver.
    bool Ps3MappingComplete() const;
    // Takes a step (0 to 8) by storing its FiringPeriod, marked; other steps change nothing.
    void SetFiringIndex(int32_t index);
    // The icons to where the mapping puts them (PlacedIcons).
    void PlaceIcons();

    // The interface-thread half of a load: takes over what was read, exactly as far as the reads
    // went. Once the mapping block is taken over the icons follow it, even if a one-byte read
    // failed afterwards, so the page never shows other than what a save would write. Returns
    // the read's result. The page repaints itself whole after every load, failed or not.
    // With KeepEdits each marked setting (the mapping, the sensitivity, the firing speed) keeps its
    // value (MergeConnectedPs3) and its mark; with Replace what was read replaces the page's and its
    // mark goes. The saved copies always become what was read.
    Result ApplyPs3Read(const Ps3DeviceRead& read, Ps3LoadMode mode = Ps3LoadMode::Replace);
    // Reload on the interface thread: ReadPs3Settings, its messages (Ps3LoadMessages), then
    // ApplyPs3Read.
    Result LoadPs3Settings(ReportTransport& transport, MessageBoxes& boxes);

    // Writes what differs from the saved copies, without a word. The mapping is read back and
    // compared; the sensitivity and the firing byte are one-byte writes whose count the receiver
    // confirms, as its save sequence has them. A mapping that is not whole is refused before any
    // request. Leaves ReportReadingAllowed clear and sends no EnableDevice; the Save command does
    // both. Each setting written becomes the saved copy and loses its mark.
    Ps3SaveResult WritePs3Settings(ReportTransport& transport);
    // WritePs3Settings, then its messages (Ps3SaveMessages) in boxes. True only when every write
    // went through.
    bool SavePs3Settings(ReportTransport& transport, MessageBoxes& boxes);

    // Drag-and-drop on the model; the page does the repainting around them.
    // First icon, in code order, whose rectangle holds the point; -1 for none.
    int IconAt(int x, int y) const;
    // First key position, in position order, that sends `code`; -1 for none.
    int PositionOf(int code) const;
    // Takes the button off every key position that holds it (a change of the mapping, marked).
    void PickUpIcon(int code);
    // Puts the icon's top-left corner kCarryOffset pixels up and left of the pointer, keeping
    // its size, so that the pointer stays on the icon it carries.
    void MoveIconTo(int code, int x, int y);
    void SendIconHome(int code);
    // Drops the icon on the key position: a button standing there goes back to the palette
    // (returned, else -1), the position sends `code`, and the icon sits on the position. A
    // byte there that is no button code is simply replaced. No other position keeps `code`. The
    // mapping is marked.
    int DropIcon(int code, int position);

private:
    Ps3BlockBytes block_ = EmptyPs3Block;
    uint8_t sensitivity_ = kFactorySensitivity;
    uint8_t sensitivitySaved_ = kFactorySensitivity;
    uint8_t firingPeriod_ = kFactoryFiringPeriod;
    uint8_t firingPeriodSaved_ = kFactoryFiringPeriod;
    Ps3RectTable icons_ = HomeRects;
    Ps3Marks edited_;
    Ps3BlockBytes blockSaved_{};
    bool loaded_ = false;  // a mapping block has been taken from the device
};

}  // namespace zx
