// The receiver's settings kept in a readable file, and what the console program applies: a settings
// file (JSON, format "zephyrix-settings") or a .map profile of the PC block alone. The reader checks
// everything before it hands anything over, so a file it refuses never reaches the receiver.
//
//   {"format": "zephyrix-settings", "version": 1,
//    "pc": {"controls": {"Dpad Down": {"key": "3", "main": 51, "hold": 0}, ...},
//           "block": "<the 64-byte block in 128 hex digits>"},
//    "ps3": {"mapping": {"Joystick press": "L3", ...}, "sensitivity": "Mid", "firing_speed": 5}}
//
// The block is what is written; the controls show it by the window's names and labels and must
// agree with it. Either section may be left out; a file holds at least one.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "device/blocks.h"
#include "platform/fs/file_system.h"
#include "ps3/ps3_settings.h"

namespace zx {

extern const char* const kSettingsFormatName;  // "zephyrix-settings"
constexpr int kSettingsFormatVersion = 1;
// A settings file is a few kilobytes; anything much larger is not one.
constexpr std::size_t kMaxSettingsFileSize = 1024 * 1024;

struct ReceiverSettings {
    std::optional<PcBlockBytes> pc;
    std::optional<Ps3Values> ps3;
    bool operator==(const ReceiverSettings& o) const { return pc == o.pc && ps3 == o.ps3; }
};

// Sensitivity bytes and firing speeds by the names a settings file and the console use.
std::optional<std::string_view> SensitivityName(uint8_t sensitivity);
// Shots per second (2 to 10) the firing byte stands for exactly; nothing for any other byte.
constexpr int kMinFiringSpeed = 2;
std::optional<int> FiringSpeedOf(uint8_t firingPeriod);

// The console's texts of single settings; a byte without a name is shown as the byte.
std::string KeyCodesText(uint8_t mainKey, uint8_t holdKey);  // "main 0x33, hold 0x00"
std::string Ps3ButtonText(uint8_t code);                     // "L3", "no button (0xFF)"
std::string SensitivityText(uint8_t sensitivity);            // "Mid", "byte 0x07"
std::string FiringSpeedText(uint8_t firingPeriod);           // "5 per second", "byte 0x0F"

// Why the settings cannot be written to a file: a PS3 mapping that is no permutation, a
// sensitivity or firing byte without a name. Nothing when they can.
std::optional<std::string> SettingsFileCannotHold(const ReceiverSettings& settings);

// The file's text, ending with a line break. A PS3 value without a name is written as null, which
// the reader refuses: a file to be read back is written only when SettingsFileCannotHold says
// nothing.
std::string WriteSettingsFile(const ReceiverSettings& settings);

// A settings file's text taken apart and checked: the settings, or one line saying what is wrong.
struct SettingsParse {
    std::optional<ReceiverSettings> settings;
    std::string error;
};
SettingsParse ParseSettingsFile(std::string_view text);

// Whether a text is a settings file at all, good or not: JSON whose outermost object names a
// format (a "format" member holding a text). Only such a file is told what is wrong with it as a
// settings file; anything else, a damaged profile among it, is no settings file, and `whyNot`
// says why.
bool ReadsAsSettingsFile(std::string_view text, std::string* whyNot = nullptr);

// What a file holds for `apply`: a settings file, told apart by its content (ReadsAsSettingsFile),
// or else a profile read as the window reads one (ReadProfileFile, with its messages). At most
// kMaxSettingsFileSize bytes are read.
struct SettingsInput {
    std::optional<ReceiverSettings> settings;
    std::string error;          // a profile's problem is the window's own message for it
    std::string detail;         // for the console: why it could not be opened, why it is no profile
    bool settingsFile = false;  // read as a settings file, whether or not it was taken
};
SettingsInput ReadSettingsInput(FileSystem& files, const std::string& path);

// One line for each setting that differs between what the receiver holds and what is to be
// written, in block and key-position order; sections absent from `to` are not compared.
std::vector<std::string> DescribeChanges(const ReceiverSettings& from, const ReceiverSettings& to);

// A text from outside made safe to print in one line: printable ASCII kept, anything else
// escaped, long texts cut.
std::string Printable(std::string_view text, std::size_t limit = 40);

}  // namespace zx
