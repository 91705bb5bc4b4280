/*
 * Keeps the page's mapping, sensitivity and firing period beside the copies the receiver is known
 * to hold, and moves values between the two. A load passes its read to ApplyPs3Read, which merges
 * it by the edited marks, renews the saved copies and places the icons; a save writes what differs
 * from those copies. In a drag, PickUpIcon takes the code out of the mapping, MoveIconTo changes
 * only the icon's rectangle, and DropIcon brings mapping and rectangle together again.
 */
#include "ps3/ps3_settings.h"

#include "platform/text/translatable.h"

#include <algorithm>

namespace zx {

const char* const Ps3IncompleteText = ZX_TRANSLATABLE("Messages", "Button mapping hasn't Completed!");
const char* const Ps3SavedText = ZX_TRANSLATABLE("Messages", "The new PS3 settings have been saved in your Zephyrix sucessfully!");

namespace {
// Both divisions truncate, so the way back has to be checked: step 4 gives 100 / 6 = 16, and 100 /
// 16 - 2 is 4 again.
constexpr bool FiringTableMatchesItsSteps() {
    for (int i = 0; i < kFiringStepCount; ++i)
        if (FiringPeriods[i] != 100 / (i + 2) || FiringIndexOfPeriod(FiringPeriods[i]) != i) return false;
    return true;
}
static_assert(FiringTableMatchesItsSteps(), "each firing byte is 100 / (step + 2) and reads back as its step");

bool ValidPosition(int position) { return position >= 0 && position < static_cast<int>(kPs3PositionCount); }
}  // namespace

int PositionAt(int x, int y) {
    for (std::size_t p = 0; p < kPs3PositionCount; ++p)
        if (PositionRects[p].Contains(x, y)) return static_cast<int>(p);
    return -1;
}

// The member's own initializer is all zeros, which would read as button 0 on every position; the
// empty block stands for nothing known yet.
Ps3Settings::Ps3Settings() : blockSaved_(EmptyPs3Block) {}

Ps3Values MergeConnectedPs3(const Ps3Values& current, const Ps3Marks& edited, const Ps3DeviceRead& read) {
    Ps3Values merged = current;
    if (read.block && !edited.mapping) merged.block = *read.block;
    if (read.sensitivity && !edited.sensitivity) merged.sensitivity = *read.sensitivity;
    if (read.firingPeriod && !edited.firing) merged.firingPeriod = *read.firingPeriod;
    return merged;
}

std::vector<std::string> Ps3LoadMessages(const Ps3DeviceRead& read) {
    if (read.result == kResultOk) return {};
    if (!read.block) return {CommErrorText, Ps3FailureText};
    return {Ps3FailureText};
}

std::vector<std::string> Ps3SaveMessages(const Ps3SaveResult& result) {
    switch (result.failed) {
        case Ps3SaveResult::Step::None:
            return {Ps3SavedText};
        case Ps3SaveResult::Step::IncompleteMapping:
            return {Ps3IncompleteText};
        case Ps3SaveResult::Step::Mapping:
            return {CommErrorText, Ps3FailureText};
        case Ps3SaveResult::Step::Sensitivity:
        case Ps3SaveResult::Step::FiringPeriod:
            // The one-byte steps share the message below. With no default label, a compiler that
            // checks enum switches can point out a Step added later.
            break;
    }
    return {Ps3FailureText};
}

Ps3RectTable PlacedIcons(const Ps3BlockBytes& block) {
    // Starting from the palette leaves the icons the block does not name at home. Bytes such as
    // 0xFF are no index into this table, hence the check in the loop.
    Ps3RectTable icons = HomeRects;
    for (std::size_t p = 0; p < kPs3PositionCount; ++p)
        if (IsPs3ButtonCode(block[p])) icons[block[p]] = PositionRects[p];
    return icons;
}

Ps3Values Ps3Settings::EditBase() const {
    if (!loaded_) return {EmptyPs3Block, kFactorySensitivity, kFactoryFiringPeriod};
    return {blockSaved_, sensitivitySaved_, firingPeriodSaved_};
}

// Compares values, not marks: sensitivity moved from a saved 3 to 4 and back to 3 is still marked
// but is no change.
bool Ps3Settings::Ps3HasChanges() const { return Current() != EditBase(); }

bool Ps3Settings::Ps3MappingComplete() const {
    std::array<bool, kPs3ButtonCount> seen{};
    for (const uint8_t code : block_) {
        // The range check must come first, since 0xFF would index past `seen`. With fourteen
        // positions and fourteen codes, no repeat also means no code is missing.
        if (!IsPs3ButtonCode(code) || seen[code]) return false;
        seen[code] = true;
    }
    return true;
}

void Ps3Settings::SetFiringIndex(int32_t index) {
    // FiringIndexOfPeriod can yield steps outside the table, such as 98 for a period of 1; they
    // must not index it.
    if (index < 0 || index >= kFiringStepCount) return;
    firingPeriod_ = FiringPeriods[index];
    edited_.firing = true;
}

void Ps3Settings::SetSensitivity(uint8_t sensitivity) {
    if (sensitivity < kSensitivityLow || sensitivity > kSensitivityHigh) return;
    sensitivity_ = sensitivity;
    // Marked even if the value is the one already shown, so a KeepEdits load will not replace it.
    edited_.sensitivity = true;
}

void Ps3Settings::PlaceIcons() { icons_ = PlacedIcons(block_); }

void Ps3Settings::Restore(const Ps3Shown& shown) {
    block_ = shown.block;
    // Taken from the snapshot because a carried icon's rectangle cannot be worked out from the
    // block.
    icons_ = shown.icons;
    sensitivity_ = shown.sensitivity;
    firingPeriod_ = shown.firingPeriod;
    edited_ = shown.edited;
}

void Ps3Settings::RestoreMapping(const Ps3Shown& shown) {
    block_ = shown.block;
    icons_ = shown.icons;
    edited_ = shown.edited;
}

void Ps3Settings::SetValues(const Ps3Values& values, const Ps3Marks& given) {
    if (given.mapping) block_ = values.block;
    if (given.sensitivity) sensitivity_ = values.sensitivity;
    if (given.firing) firingPeriod_ = values.firingPeriod;
    // Marks are only added here: taking just a mapping leaves an earlier sensitivity mark
    // standing.
    edited_.mapping = edited_.mapping || given.mapping;
    edited_.sensitivity = edited_.sensitivity || given.sensitivity;
    edited_.firing = edited_.firing || given.firing;
    if (given.mapping) PlaceIcons();
}

Result Ps3Settings::ApplyPs3Read(const Ps3DeviceRead& read, Ps3LoadMode mode) {
    // Without the mapping block nothing is taken over: values, marks, saved copies and loaded_
    // stay as they were, in either mode.
    if (!read.block) return read.result;
    // A receiver that comes back must not take the user's unsaved work with it; a Reload replaces
    // whatever it reached.
    if (mode == Ps3LoadMode::Replace) {
        // The marks must go before the merge, which keeps whatever is still marked. A one-byte
        // setting that was not read keeps both its value and its mark.
        edited_.mapping = false;
        if (read.sensitivity) edited_.sensitivity = false;
        if (read.firingPeriod) edited_.firing = false;
    }
    // With KeepEdits, a marked sensitivity of 4 against a read of 2 stays 4 on the page while the
    // saved copy becomes 2, so the next save writes the 4.
    const Ps3Values taken = MergeConnectedPs3(Current(), edited_, read);
    blockSaved_ = *read.block;
    if (read.sensitivity) sensitivitySaved_ = *read.sensitivity;
    if (read.firingPeriod) firingPeriodSaved_ = *read.firingPeriod;
    loaded_ = true;
    sensitivity_ = taken.sensitivity;
    firingPeriod_ = taken.firingPeriod;
    // A marked mapping keeps its rectangles too; PlaceIcons would put an icon lifted off its
    // position back in the palette in mid-carry.
    if (!edited_.mapping) {
        block_ = taken.block;
        PlaceIcons();
    }
    return read.result;
}

Result Ps3Settings::LoadPs3Settings(ReportTransport& transport, MessageBoxes& boxes) {
    const Ps3DeviceRead read = ReadPs3Settings(transport);
    for (const std::string& message : Ps3LoadMessages(read)) boxes.ShowOk(message);
    return ApplyPs3Read(read);
}

Ps3SaveResult Ps3Settings::WritePs3Settings(ReportTransport& transport) {
    using Step = Ps3SaveResult::Step;
    // No request has failed here, so the code is kResultOk and only the step tells of the refusal.
    if (!Ps3MappingComplete()) return {Step::IncompleteMapping, kResultOk};
    transport.PauseReportReading();
    // Only hushes the input-report stream; the writes below decide.
    (void)transport.QuiesceDevice();

    // Each saved copy is renewed right after its own write. If the sensitivity write then fails,
    // the mapping already counts as saved and a repeated save goes on from the sensitivity.
    if (block_ != blockSaved_) {
        if (const Result r = transport.WritePs3BlockVerified(block_); r != kResultOk) return {Step::Mapping, r};
        blockSaved_ = block_;
    }
    // Outside the condition, so that a marked mapping equal to the saved copy loses its mark
    // without a write.
    edited_.mapping = false;
    if (sensitivity_ != sensitivitySaved_) {
        if (const Result r = transport.WriteMemory(mem::kSensitivity, 1, &sensitivity_); r != kResultOk)
            return {Step::Sensitivity, r};
        sensitivitySaved_ = sensitivity_;
    }
    edited_.sensitivity = false;
    if (firingPeriod_ != firingPeriodSaved_) {
        if (const Result r = transport.WriteMemory(mem::kFiringPeriod, 1, &firingPeriod_); r != kResultOk)
            return {Step::FiringPeriod, r};
        firingPeriodSaved_ = firingPeriod_;
    }
    edited_.firing = false;
    return {};
}

bool Ps3Settings::SavePs3Settings(ReportTransport& transport, MessageBoxes& boxes) {
    const Ps3SaveResult result = WritePs3Settings(transport);
    for (const std::string& message : Ps3SaveMessages(result)) boxes.ShowOk(message);
    return result.Saved();
}

int Ps3Settings::IconAt(int x, int y) const {
    for (std::size_t code = 0; code < kPs3ButtonCount; ++code)
        if (icons_[code].Contains(x, y)) return static_cast<int>(code);
    return -1;
}

int Ps3Settings::PositionOf(int code) const {
    // Checked before the cast to a byte: 256 would turn into code 0, and 255 would match the empty
    // positions.
    if (!IsPs3ButtonCode(code)) return -1;
    const auto it = std::find(block_.begin(), block_.end(), static_cast<uint8_t>(code));
    return it == block_.end() ? -1 : static_cast<int>(it - block_.begin());
}

void Ps3Settings::PickUpIcon(int code) {
    // An icon picked up from the palette changes no mapping, so it sets no mark.
    if (PositionOf(code) < 0) return;
    std::replace(block_.begin(), block_.end(), static_cast<uint8_t>(code), kPs3NoButton);
    edited_.mapping = true;
}

void Ps3Settings::MoveIconTo(int code, int x, int y) {
    if (!IsPs3ButtonCode(code)) return;
    PageRect& r = icons_[code];
    // Width and height are read first because `r` refers to the rectangle about to be overwritten.
    // With the pointer at (100, 80), a 40 by 30 icon spans (88, 68) to (128, 98).
    const int width = r.Width();
    const int height = r.Height();
    r = {x - kCarryOffset, y - kCarryOffset, x - kCarryOffset + width, y - kCarryOffset + height};
}

// Moves only the rectangle. A code still in block_ would leave the mapping and the picture at
// odds, so it has to be taken out as well.
void Ps3Settings::SendIconHome(int code) {
    if (IsPs3ButtonCode(code)) icons_[code] = HomeRects[code];
}

int Ps3Settings::DropIcon(int code, int position) {
    if (!IsPs3ButtonCode(code) || !ValidPosition(position)) return -1;
    int displaced = -1;
    // May be `code` itself when the icon is dropped where it already stands; the test below then
    // keeps it from being reported as displaced.
    const uint8_t standing = block_[position];
    // An icon carried while its block was replaced may find its code standing elsewhere now.
    std::replace(block_.begin(), block_.end(), static_cast<uint8_t>(code), kPs3NoButton);
    // A byte the device held that names no button has no icon to send back.
    if (IsPs3ButtonCode(standing) && standing != code) {
        // Dropping 5 on a position that sends 9 sends icon 9 home and returns 9. If 9 stood
        // nowhere else, the mapping is incomplete and a save is refused until 9 is placed again.
        displaced = standing;
        SendIconHome(displaced);
    }
    block_[position] = static_cast<uint8_t>(code);
    icons_[code] = PositionRects[position];
    edited_.mapping = true;
    return displaced;
}

}  // namespace zx
