// Writing a settings file: what the window or the receiver shows, in the format's order.
#include "settings_file/settings_file.h"

#include <array>

#include <nlohmann/json.hpp>

#include "pc/key_names.h"
#include "pc/pc_block.h"
#include "platform/text/hex.h"
#include "ps3/ps3_layout.h"

namespace zx {

namespace {

using OrderedJson = nlohmann::ordered_json;

bool IsPermutation(const Ps3BlockBytes& block) {
    std::array<bool, kPs3ButtonCount> seen{};
    for (const uint8_t code : block) {
        if (!IsPs3ButtonCode(code) || seen[code]) return false;
        seen[code] = true;
    }
    return true;
}

}  // namespace

std::optional<std::string> SettingsFileCannotHold(const ReceiverSettings& settings) {
    if (!settings.ps3) return std::nullopt;
    if (!IsPermutation(settings.ps3->block))
        return std::string("the PS3 mapping does not give every key position its own button");
    if (!SensitivityName(settings.ps3->sensitivity))
        return "the sensitivity " + SensitivityText(settings.ps3->sensitivity) + " has no name";
    if (!FiringSpeedOf(settings.ps3->firingPeriod))
        return "the firing " + FiringSpeedText(settings.ps3->firingPeriod) + " stands for no speed";
    return std::nullopt;
}

std::string WriteSettingsFile(const ReceiverSettings& settings) {
    OrderedJson root;
    root["format"] = kSettingsFormatName;
    root["version"] = kSettingsFormatVersion;
    if (settings.pc) {
        const PcBlockBytes& block = *settings.pc;
        OrderedJson controls = OrderedJson::object();
        for (int s = 0; s < kPcSlotCount; ++s) {
            if (!PcSlots[s].HasLabel()) continue;
            OrderedJson control;
            control["key"] = KeyLabelText(MainKeyOf(block, s), HoldKeyOf(block, s));
            control["main"] = MainKeyOf(block, s);
            control["hold"] = HoldKeyOf(block, s);
            controls[std::string(PcSlots[s].control)] = std::move(control);
        }
        root["pc"]["controls"] = std::move(controls);
        root["pc"]["block"] = HexBytes(block.data(), block.size(), HexCase::Lower);
    }
    if (settings.ps3) {
        const Ps3Values& ps3 = *settings.ps3;
        OrderedJson mapping = OrderedJson::object();
        for (std::size_t p = 0; p < kPs3PositionCount; ++p) {
            const uint8_t code = ps3.block[p];
            mapping[PositionNames[p]] = IsPs3ButtonCode(code) ? OrderedJson(Ps3ButtonNames[code]) : OrderedJson();
        }
        root["ps3"]["mapping"] = std::move(mapping);
        const auto sensitivity = SensitivityName(ps3.sensitivity);
        root["ps3"]["sensitivity"] = sensitivity ? OrderedJson(*sensitivity) : OrderedJson();
        const auto speed = FiringSpeedOf(ps3.firingPeriod);
        root["ps3"]["firing_speed"] = speed ? OrderedJson(*speed) : OrderedJson();
    }
    return root.dump(2) + "\n";
}

}  // namespace zx
