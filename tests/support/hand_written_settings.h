// Settings files as a person writes them by hand, each with what it gives over the factory
// settings: read by the console's apply and by the window's Load Profile alike.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pc/key_names.h"
#include "pc/pc_block.h"
#include "platform/text/hex.h"
#include "ps3/ps3_settings.h"

namespace zx::testing {

struct HandWrittenFile {
    const char* what;
    std::string text;
    std::string refusedWith;                       // part of the reason; empty when the file is taken
    std::vector<std::pair<int, KeyCodes>> keys;    // the slots it changes, with their keys
    bool everySlot = false;                        // it gives the whole block
    std::optional<uint8_t> sensitivity;            // the sensitivity it gives
    std::vector<std::string> dryRunLines;          // lines `apply --dry-run` prints, in order
};

inline std::string SettingsText(const std::string& sections) {
    return "{\"format\": \"zephyrix-settings\", \"version\": 1" + sections + "}";
}

inline std::vector<HandWrittenFile> HandWrittenFiles() {
    constexpr int kDpadUp = 15;
    constexpr int kL1 = 3;
    const PcBlockBytes factory = DefaultPcBlock();
    const std::string factoryHex = HexBytes(factory.data(), factory.size(), HexCase::Lower);
    PcBlockBytes oldExport = factory;
    oldExport[kDpadUp] = 0x42;
    oldExport[kHoldKeyOffset + kDpadUp] = 0xA2;
    return {
        {"one key by its text",
         SettingsText(R"(, "pc": {"controls": {"Dpad UP": {"key": "Ctrl(left) + B"}}})"),
         "",
         {{kDpadUp, {0x42, 0xA2}}},
         false,
         std::nullopt,
         {"PC Dpad UP: 1 (main 0x31, hold 0x00) -> Ctrl(left) + B (main 0x42, hold 0xA2)"}},
        {"one key by its codes, the held key left out",
         SettingsText(R"(, "pc": {"controls": {"L1": {"main": 116}}})"),
         "",
         {{kL1, {0x74, 0}}},
         false,
         std::nullopt,
         {"PC L1: Space (main 0x20, hold 0x00) -> F5 (main 0x74, hold 0x00)"}},
        {"a key name no key has",
         SettingsText(R"(, "pc": {"controls": {"Dpad UP": {"key": "Ctrl(left) + Bee"}}})"),
         "pc.controls.\"Dpad UP\".key \"Ctrl(left) + Bee\" names no key; a held key goes first",
         {},
         false,
         std::nullopt,
         {}},
        {"a control and the block that disagree",
         SettingsText(R"(, "pc": {"controls": {"Dpad UP": {"key": "G"}}, "block": ")" + factoryHex + "\"}"),
         "",
         {{kDpadUp, {0x47, 0}}},
         true,
         std::nullopt,
         {"note: pc.controls.\"Dpad UP\" (G, main 0x47, hold 0x00) is taken over pc.block, which holds main "
          "0x31, hold 0x00",
          "PC Dpad UP: 1 (main 0x31, hold 0x00) -> G (main 0x47, hold 0x00)"}},
        {"only the PS3 sensitivity",
         SettingsText(R"(, "ps3": {"sensitivity": "High"})"),
         "",
         {},
         false,
         kSensitivityHigh,
         {"PS3 sensitivity: Mid -> High"}},
        {"an empty object", "{}", "Corrupted File!", {}, false, std::nullopt, {}},
        {"the names and codes of an older export, in another case",
         SettingsText(R"(, "pc": {"controls": {"dpad up": {"key": "Ctrl(left) + B", "main": 66, "hold": 162}}, )"
                      R"("block": ")" +
                      HexBytes(oldExport.data(), oldExport.size(), HexCase::Lower) + "\"}"),
         "",
         {{kDpadUp, {0x42, 0xA2}}},
         true,
         std::nullopt,
         {"PC Dpad UP: 1 (main 0x31, hold 0x00) -> Ctrl(left) + B (main 0x42, hold 0xA2)"}},
    };
}

}  // namespace zx::testing
