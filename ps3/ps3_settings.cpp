#include "ps3/ps3_settings.h"

#include <algorithm>

namespace zx {

const char* const Ps3IncompleteText = "Button mapping hasn't Completed!";
const char* const Ps3SavedText = "The new PS3 settings have been saved in your Zephyrix sucessfully!";

namespace {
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
            break;
    }
    return {Ps3FailureText};
}

Ps3RectTable PlacedIcons(const Ps3BlockBytes& block) {
    Ps3RectTable icons = HomeRects;
    for (std::size_t p = 0; p < kPs3PositionCount; ++p)
        if (IsPs3ButtonCode(block[p])) icons[block[p]] = PositionRects[p];
    return icons;
}

Ps3Values Ps3Settings::EditBase() const {
    if (!loaded_) return {EmptyPs3Block, kFactorySensitivity, kFactoryFiringPeriod};
    return {blockSaved_, SensitivitySaved, FiringPeriodSaved};
}

bool Ps3Settings::Ps3HasChanges() const { return Current() != EditBase(); }

bool Ps3Settings::Ps3MappingComplete() const {
    std::array<bool, kPs3ButtonCount> seen{};
    for (const uint8_t code : Ps3Block) {
        if (!IsPs3ButtonCode(code) || seen[code]) return false;
        seen[code] = true;
    }
    return true;
}

void Ps3Settings::SetFiringIndex(int32_t index) {
    if (index < 0 || index >= kFiringStepCount) return;
    FiringPeriod = FiringPeriods[index];
    Edited.firing = true;
}

void Ps3Settings::SetSensitivity(uint8_t sensitivity) {
    if (sensitivity < kSensitivityLow || sensitivity > kSensitivityHigh) return;
    Sensitivity = sensitivity;
    Edited.sensitivity = true;
}

void Ps3Settings::PlaceIcons() { IconRects = PlacedIcons(Ps3Block); }

void Ps3Settings::SetValues(const Ps3Values& values) {
    Ps3Block = values.block;
    Sensitivity = values.sensitivity;
    FiringPeriod = values.firingPeriod;
    Edited = Ps3Marks::All();
    PlaceIcons();
}

Result Ps3Settings::ApplyPs3Read(const Ps3DeviceRead& read, Ps3LoadMode mode) {
    if (!read.block) return read.result;
    // A receiver that comes back must not take the user's unsaved work with it; a Reload replaces
    // whatever it reached.
    if (mode == Ps3LoadMode::Replace) {
        Edited.mapping = false;
        if (read.sensitivity) Edited.sensitivity = false;
        if (read.firingPeriod) Edited.firing = false;
    }
    const Ps3Values taken = MergeConnectedPs3(Current(), Edited, read);
    blockSaved_ = *read.block;
    if (read.sensitivity) SensitivitySaved = *read.sensitivity;
    if (read.firingPeriod) FiringPeriodSaved = *read.firingPeriod;
    loaded_ = true;
    Sensitivity = taken.sensitivity;
    FiringPeriod = taken.firingPeriod;
    if (!Edited.mapping) {
        Ps3Block = taken.block;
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
    if (!Ps3MappingComplete()) return {Step::IncompleteMapping, kResultOk};
    transport.PauseReportReading();
    // Only hushes the input-report stream; the writes below decide.
    (void)transport.QuiesceDevice();

    if (Ps3Block != blockSaved_) {
        if (const Result r = transport.WritePs3BlockVerified(Ps3Block); r != kResultOk) return {Step::Mapping, r};
        blockSaved_ = Ps3Block;
    }
    Edited.mapping = false;
    if (Sensitivity != SensitivitySaved) {
        if (const Result r = transport.WriteMemory(mem::kSensitivity, 1, &Sensitivity); r != kResultOk)
            return {Step::Sensitivity, r};
        SensitivitySaved = Sensitivity;
    }
    Edited.sensitivity = false;
    if (FiringPeriod != FiringPeriodSaved) {
        if (const Result r = transport.WriteMemory(mem::kFiringPeriod, 1, &FiringPeriod); r != kResultOk)
            return {Step::FiringPeriod, r};
        FiringPeriodSaved = FiringPeriod;
    }
    Edited.firing = false;
    return {};
}

bool Ps3Settings::SavePs3Settings(ReportTransport& transport, MessageBoxes& boxes) {
    const Ps3SaveResult result = WritePs3Settings(transport);
    for (const std::string& message : Ps3SaveMessages(result)) boxes.ShowOk(message);
    return result.Saved();
}

int Ps3Settings::IconAt(int x, int y) const {
    for (std::size_t code = 0; code < kPs3ButtonCount; ++code)
        if (IconRects[code].Contains(x, y)) return static_cast<int>(code);
    return -1;
}

int Ps3Settings::PositionOf(int code) const {
    if (!IsPs3ButtonCode(code)) return -1;
    const auto it = std::find(Ps3Block.begin(), Ps3Block.end(), static_cast<uint8_t>(code));
    return it == Ps3Block.end() ? -1 : static_cast<int>(it - Ps3Block.begin());
}

void Ps3Settings::PickUpIcon(int code) {
    if (PositionOf(code) < 0) return;
    std::replace(Ps3Block.begin(), Ps3Block.end(), static_cast<uint8_t>(code), kPs3NoButton);
    Edited.mapping = true;
}

void Ps3Settings::MoveIconTo(int code, int x, int y) {
    if (!IsPs3ButtonCode(code)) return;
    PageRect& r = IconRects[code];
    const int width = r.Width();
    const int height = r.Height();
    r = {x - kCarryOffset, y - kCarryOffset, x - kCarryOffset + width, y - kCarryOffset + height};
}

void Ps3Settings::SendIconHome(int code) {
    if (IsPs3ButtonCode(code)) IconRects[code] = HomeRects[code];
}

int Ps3Settings::DropIcon(int code, int position) {
    if (!IsPs3ButtonCode(code) || !ValidPosition(position)) return -1;
    int displaced = -1;
    const uint8_t standing = Ps3Block[position];
    // An icon carried while its block was replaced may find its code standing elsewhere now.
    std::replace(Ps3Block.begin(), Ps3Block.end(), static_cast<uint8_t>(code), kPs3NoButton);
    // A byte the device held that names no button has no icon to send back.
    if (IsPs3ButtonCode(standing) && standing != code) {
        displaced = standing;
        SendIconHome(displaced);
    }
    Ps3Block[position] = static_cast<uint8_t>(code);
    IconRects[code] = PositionRects[position];
    Edited.mapping = true;
    return displaced;
}

}  // namespace zx
