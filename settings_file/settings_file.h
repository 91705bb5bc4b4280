// The receiver's settings kept in a readable file, and what the console program applies: a settings
// file (JSON, format "zephyrix-settings") or a .map profile of the PC block alone. The reader checks
// everything before it hands anything over, so a file it refuses never reaches the receiver.
//
//   {"format": "zephyrix-settings", "version": 1,
//    "pc": {"controls": {"Dpad UP": {"key": "Ctrl(left) + B"}, "L1": {"main": 32, "hold": 0}, ...},
//           "block": "<the 64-byte block in 128 hex digits>"},
//    "ps3": {"mapping": {"Joystick press": "L3", ...}, "sensitivity": "Mid", "firing_speed": 5}}
//
// Every part is optional: a file gives some controls (by the key text the page shows, or by
// their codes), the block (every slot, the ones no control names included), the PS3 mapping
// (whole), the sensitivity, the firing speed; at least one of them. Where a control and the block
// disagree, the control is taken. docs/settings-file.schema.json describes the format.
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

// Both memory areas whole: what the receiver holds, what the pages show.
struct ReceiverSettings {
    std::optional<PcBlockBytes> pc;
    std::optional<Ps3Values> ps3;
    bool operator==(const ReceiverSettings& o) const { return pc == o.pc && ps3 == o.ps3; }
};

// Any part of the settings, as a file gives them: the slots and PS3 settings it names, each with
// its value (what it does not name is left zero). A page takes them as edits of those parts
// alone; `apply` writes them over what the receiver holds.
struct PcPart {
    PcBlockBytes block{};
    PcSlotMarks given;
    bool operator==(const PcPart& o) const { return block == o.block && given == o.given; }
};
struct Ps3Part {
    Ps3Values values;
    Ps3Marks given;
    bool operator==(const Ps3Part& o) const { return values == o.values && given == o.given; }
};
struct SettingsParts {
    std::optional<PcPart> pc;
    std::optional<Ps3Part> ps3;
    bool operator==(const SettingsParts& o) const { return pc == o.pc && ps3 == o.ps3; }

    // Every part of whatever areas `settings` holds.
    static SettingsParts Whole(const ReceiverSettings& settings);
};

// `held` with the given parts written over it. An area `held` lacks comes out only where the
// parts give it whole.
ReceiverSettings WrittenOver(const ReceiverSettings& held, const SettingsParts& parts);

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

// The file's text, ending with a line break: the controls in the page's order, each by its key
// text (and by its codes where the text would not read back to them), the whole block, the whole
// PS3 section. A PS3 value without a name is written as null, which the reader refuses: a file to
// be read back is written only when SettingsFileCannotHold says nothing.
std::string WriteSettingsFile(const ReceiverSettings& settings);
// Only the given parts: the given controls (the block too when every slot is given), the given
// PS3 settings.
std::string WriteSettingsFile(const SettingsParts& parts);

// A settings file's text taken apart and checked: the parts it gives, or one line saying what is
// wrong. `notes` says what the reader settled on the way (a control taken over the block).
struct SettingsParse {
    std::optional<SettingsParts> settings;
    std::vector<std::string> notes;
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
    std::optional<SettingsParts> settings;
    std::vector<std::string> notes;  // the reader's, for a settings file
    std::string error;          // a profile's problem is the window's own message for it
    std::string detail;         // for the console: why it could not be opened, why it is no profile
    bool settingsFile = false;  // read as a settings file, whether or not it was taken
};
SettingsInput ReadSettingsInput(FileSystem& files, const std::string& path);

// One line for each setting that differs between what the receiver holds and what is to be
// written: the controls in the page's order, then the slots the page does not show, then the PS3
// key positions and scales; sections absent from `to` are not compared.
std::vector<std::string> DescribeChanges(const ReceiverSettings& from, const ReceiverSettings& to);

// A text from outside made safe to print in one line: printable ASCII kept, anything else
// escaped, long texts cut.
std::string Printable(std::string_view text, std::size_t limit = 40);

}  // namespace zx
