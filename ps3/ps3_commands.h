// The PS3 page's two scales and what its commands do to the settings, apart from the window:
// which step a click takes, Reset and Default on the model, and the commands' messages.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/ui/page_rect.h"
#include "ps3/ps3_settings.h"

namespace zx::ps3 {

extern const char* const NoDeviceSaveText;    // Save without a connected receiver
extern const char* const NoDeviceReloadText;  // Reload without a connected receiver
extern const char* const FirmwareText;        // the receiver's firmware cannot hold PS3 settings

// The sensitivity step (0 Low, 1 Mid, 2 High) a release at the point takes; -1 when it takes
// none, the lit step included, and the firing scale is then asked.
int SensitivityStepToTake(int x, int y, uint8_t sensitivity);
// The firing step a release at the point takes: the first, from the bottom, that holds the point
// and is not lit. Where two steps overlap this is the lower one unless that one is lit. -1: none.
int FiringStepToTake(int x, int y, int32_t firingIndex);
// The rectangle of the step a value lights; nothing when the value lights none.
std::optional<PageRect> LitSensitivityRect(uint8_t sensitivity);
std::optional<PageRect> LitFiringRect(int32_t firingIndex);

// Reset: every key position empty, every icon home, factory sensitivity and firing speed.
void ClearPs3Settings(Ps3Settings& model);
// Default: the factory mapping with every icon on its own position, factory sensitivity and
// firing speed.
void RestoreFactoryPs3Settings(Ps3Settings& model);

// The commands that talk to the receiver (EXIT is the window's). Each returns whether the page is
// to be repainted whole afterwards.
// Save: refused without a receiver or with old firmware; otherwise SavePs3Settings, and then the
// receiver is enabled again and report reading resumes, whatever the save reported.
bool SaveToDevice(DeviceState& state, ReportTransport& transport, MessageBoxes& boxes, Ps3Settings& model);
// Reload: refused likewise; otherwise the settings are read with report reading paused and the
// read handed to `apply` (the page takes it over and repaints itself).
bool ReloadFromDevice(DeviceState& state, ReportTransport& transport, MessageBoxes& boxes,
                      const std::function<void(const Ps3DeviceRead&)>& apply);

}  // namespace zx::ps3
