/*
 * Turns a point on the PS3 page's scales into a step to take, a stored value into the rectangle to
 * light, and carries out the commands on the settings model. Reset and Default only replace the
 * model's values. Save and Reload first pass a shared check of the device state, then do their
 * transfer while a scoped pause holds back report reading.
 */
#include "ps3/ps3_commands.h"

#include "platform/text/translatable.h"

namespace zx::ps3 {

const char* const NoDeviceSaveText =
    ZX_TRANSLATABLE("Messages", "Zephyrix device not found. \r\nPlug-in your Zephyrix Receiver dongle while press and hold the button on it!");
const char* const NoDeviceReloadText = ZX_TRANSLATABLE("Messages", "Zephyrix doesn't exist, please plug it in your USB port!");
const char* const FirmwareText =
    ZX_TRANSLATABLE("Messages", "Your current firmware is not supported with this operation. \r\nUpgrade your firmware with the newer "
    "version. \r\nThe new firmware can be found on our website at https://www.example.com/zephyrix/firmware.");

int SensitivityStepToTake(int x, int y, uint8_t sensitivity) {
    // The lit step never matches: with sensitivity 3, a release on Mid (step 1, value 1 + 2) gives
    // -1.
    for (int step = 0; step < static_cast<int>(SensitivityRects.size()); ++step)
        if (SensitivityRects[step].Contains(x, y) && sensitivity != step + kSensitivityLow) return step;
    return -1;
}

int FiringStepToTake(int x, int y, int32_t firingIndex) {
    // Searching from the bottom settles the overlaps: at y 237 both step 0 and step 1 match, so
    // step 0 wins unless it is lit, and then step 1 is taken.
    for (int step = 0; step < kFiringStepCount; ++step)
        if (FiringRects[step].Contains(x, y) && step != firingIndex) return step;
    return -1;
}

std::optional<PageRect> LitSensitivityRect(uint8_t sensitivity) {
    // The range check must precede the subtraction, or a value below the lowest would index
    // outside the table.
    if (sensitivity < kSensitivityLow || sensitivity > kSensitivityHigh) return std::nullopt;
    return SensitivityRects[sensitivity - kSensitivityLow];
}

std::optional<PageRect> LitFiringRect(int32_t firingIndex) {
    if (firingIndex < 0 || firingIndex >= kFiringStepCount) return std::nullopt;
    return FiringRects[firingIndex];
}

void ClearPs3Settings(Ps3Settings& model) {
    model.SetValues({EmptyPs3Block, kFactorySensitivity, FiringPeriods[kFactoryFiringIndex]});
}

void RestoreFactoryPs3Settings(Ps3Settings& model) {
    model.SetValues({FactoryPs3Block, kFactorySensitivity, kFactoryFiringPeriod});
}

namespace {
// Save and Reload need a receiver that keeps PS3 settings; false when it said why not.
enum class Refusal { None, NoDevice, Firmware };
// Connection is tested first, so a missing receiver gets the caller's own text and the firmware
// flag is not consulted.
Refusal RefusedFor(const DeviceState& state, MessageBoxes& boxes, const char* noDeviceText) {
    if (!state.DeviceConnected) {
        boxes.ShowOk(noDeviceText);
        return Refusal::NoDevice;
    }
    if (state.OldFirmware) {
        boxes.ShowOk(FirmwareText);
        return Refusal::Firmware;
    }
    return Refusal::None;
}
}  // namespace

bool SaveToDevice(DeviceState& state, ReportTransport& transport, MessageBoxes& boxes, Ps3Settings& model) {
    // A firmware refusal asks for a full repaint; a missing receiver does not.
    if (const Refusal refused = RefusedFor(state, boxes, NoDeviceSaveText); refused != Refusal::None)
        return refused == Refusal::Firmware;
    // Wakes the input reports again whatever the save said; a failure there shows on the gauge.
    ReportReadingPause pause(transport, state, ReportReadingPause::Start::ByRequests,
                             ReportReadingPause::End::WakeAndResume);
    // The save has told the user how it went.
    (void)model.SavePs3Settings(transport, boxes);
    return true;
}

bool ReloadFromDevice(DeviceState& state, ReportTransport& transport, MessageBoxes& boxes,
                      const std::function<void(const Ps3DeviceRead&)>& apply) {
    if (const Refusal refused = RefusedFor(state, boxes, NoDeviceReloadText); refused != Refusal::None)
        return refused == Refusal::Firmware;
    {
        // The pause lasts to the end of this block, so the messages and `apply` also run before
        // reading resumes.
        ReportReadingPause pause(transport, state, ReportReadingPause::Start::PauseNow, ReportReadingPause::End::Resume);
        // The load's messages first; its result is in the page it repaints.
        const Ps3DeviceRead read = ReadPs3Settings(transport);
        for (const std::string& message : Ps3LoadMessages(read)) boxes.ShowOk(message);
        // Runs even when the read produced messages, so `apply` must cope with an incomplete read.
        apply(read);
    }
    return false;
}

}  // namespace zx::ps3
