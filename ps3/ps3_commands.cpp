#include "ps3/ps3_commands.h"

namespace zx::ps3 {

const char* const NoDeviceSaveText =
    "Zephyrix device not found. \r\nPlug-in your Zephyrix Receiver dongle while press and hold the button on it!";
const char* const NoDeviceReloadText = "Zephyrix doesn't exist, please plug it in your USB port!";
const char* const SaveQuestionText = "Save the new settings into Zephyrix?";
const char* const FirmwareText =
    "Your current firmware is not supported with this operation. \r\nUpgrade your firmware with the newer "
    "version. \r\nThe new firmware can be found on our website at https://www.example.com/zephyrix/firmware.";

int SensitivityStepToTake(int x, int y, uint8_t sensitivity) {
    for (int step = 0; step < static_cast<int>(SensitivityRects.size()); ++step)
        if (SensitivityRects[step].Contains(x, y) && sensitivity != step + kSensitivityLow) return step;
    return -1;
}

int FiringStepToTake(int x, int y, int32_t firingIndex) {
    for (int step = 0; step < kFiringStepCount; ++step)
        if (FiringRects[step].Contains(x, y) && step != firingIndex) return step;
    return -1;
}

std::optional<PageRect> LitSensitivityRect(uint8_t sensitivity) {
    if (sensitivity < kSensitivityLow || sensitivity > kSensitivityHigh) return std::nullopt;
    return SensitivityRects[sensitivity - kSensitivityLow];
}

std::optional<PageRect> LitFiringRect(int32_t firingIndex) {
    if (firingIndex < 0 || firingIndex >= kFiringStepCount) return std::nullopt;
    return FiringRects[firingIndex];
}

void ClearPs3Settings(Ps3Settings& model) {
    model.Ps3Block.fill(kPs3NoButton);
    model.IconRects = HomeRects;
    model.Sensitivity = kFactorySensitivity;
    model.SetFiringIndex(kFactoryFiringIndex);
}

void RestoreFactoryPs3Settings(Ps3Settings& model) {
    model.Ps3Block = FactoryPs3Block;
    model.SetFiringIndex(kFactoryFiringIndex);
    model.Sensitivity = kFactorySensitivity;
    model.PlaceIcons();
}

bool ExitAsksToSave(bool deviceConnected, bool oldFirmware, bool ps3Changed, bool pcChanged) {
    return deviceConnected && ((!oldFirmware && ps3Changed) || pcChanged);
}

}  // namespace zx::ps3
