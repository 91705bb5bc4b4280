// Writing a settings file: what the window or the receiver shows, in the format's order.
#include "settings_file/settings_file.h"

#include <array>

#include <nlohmann/json.hpp>

#include "pc/key_names.h"
#include "pc/pc_block.h"
#include "pc/pc_layout.h"
#include "platform/text/hex.h"
#include "ps3/ps3_layout.h"

namespace zx {

namespace {

using OrderedJson = nlohmann::ordered_json;

// True when the codes are all buttons and none comes twice. The button test must come first,
// because `seen` is indexed by the code. If two positions hold code 3, the second finds seen[3]
// already set and the block is refused.
bool IsPermutation(const Ps3BlockBytes& block) {
    std::array<bool, kPs3ButtonCount> seen{};
    for (const uint8_t code : block) {
        if (!IsPs3ButtonCode(code) || seen[code]) return false;
        seen[code] = true;
    }
    return true;
}

}  // namespace

// Gives the first reason found, or nothing when the settings can be written. Only the PS3 section
// can be refused: without one the answer is nothing at once.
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
    return WriteSettingsFile(SettingsParts::Whole(settings));
}

std::string WriteSettingsFile(const SettingsParts& parts) {
    // ordered_json keeps the keys in the order they are added, so the order of the statements
    // below is the order in the file.
    OrderedJson root;
    root["format"] = kSettingsFormatName;
    root["version"] = kSettingsFormatVersion;
    if (parts.pc) {
        const PcBlockBytes& block = parts.pc->block;
        OrderedJson controls = OrderedJson::object();
        for (const pc::PageControl& named : pc::PageControls) {
            const int s = pc::SlotOfControl(named.control);
            // Controls that were not given are left out rather than written with whatever the
            // block holds at their slot.
            if (!parts.pc->given.test(static_cast<std::size_t>(s))) continue;
            const KeyCodes keys{MainKeyOf(block, s), HoldKeyOf(block, s)};
            const std::string text = KeyLabelText(keys.main, keys.hold);
            OrderedJson control;
            control["key"] = text;
            // A key whose text another key shares, or that has none, is given by its codes too.
            if (KeyCodesOfText(text) != keys) {
                control["main"] = keys.main;
                control["hold"] = keys.hold;
            }
            controls[std::string(named.control)] = std::move(control);
        }
        // Indexing root["pc"] creates the section, so it is touched only when there is something
        // to put in it.
        if (!controls.empty()) root["pc"]["controls"] = std::move(controls);
        // The block covers slots that no page control names too, so it is written only when the
        // whole of it is given.
        if (parts.pc->given.all()) root["pc"]["block"] = HexBytes(block.data(), block.size(), HexCase::Lower);
    }
    if (parts.ps3) {
        const Ps3Values& ps3 = parts.ps3->values;
        const Ps3Marks& given = parts.ps3->given;
        if (given.mapping) {
            OrderedJson mapping = OrderedJson::object();
            for (std::size_t p = 0; p < kPs3PositionCount; ++p) {
                const uint8_t code = ps3.block[p];
                // A code that is no button becomes null, so the position still appears in the
                // mapping. WriteSettingsFile itself refuses nothing; SettingsFileCannotHold is the
                // check to call first.
                mapping[PositionNames[p]] =
                    IsPs3ButtonCode(code) ? OrderedJson(Ps3ButtonNames[code]) : OrderedJson();
            }
            root["ps3"]["mapping"] = std::move(mapping);
        }
        if (given.sensitivity) {
            const auto sensitivity = SensitivityName(ps3.sensitivity);
            root["ps3"]["sensitivity"] = sensitivity ? OrderedJson(*sensitivity) : OrderedJson();
        }
        if (given.firing) {
            const auto speed = FiringSpeedOf(ps3.firingPeriod);
            root["ps3"]["firing_speed"] = speed ? OrderedJson(*speed) : OrderedJson();
        }
    }
    return root.dump(2) + "\n";
}

}  // namespace zx
