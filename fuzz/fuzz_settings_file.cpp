// Feeds arbitrary text to the settings file reader and checks that it either refuses it in one
// line or takes settings it can write back and read again unchanged, which also means a PS3
// mapping that is a permutation and values inside their ranges, and a text that reads as a
// settings file at all. Each input is also written over a
// good file at a place the input's first bytes choose, so the checks past the JSON syntax see
// fuzzed members from the first run on.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "pc/pc_block.h"
#include "settings_file/settings_file.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

void ParseAndCheck(std::string_view text) {
    const zx::SettingsParse parse = zx::ParseSettingsFile(text);
    Check(parse.settings.has_value() == parse.error.empty());
    if (!parse.settings) {
        Check(parse.error.find('\n') == std::string::npos);
        return;
    }
    Check(zx::ReadsAsSettingsFile(text));
    const zx::SettingsParse again = zx::ParseSettingsFile(zx::WriteSettingsFile(*parse.settings));
    Check(again.settings && *again.settings == *parse.settings);
}

const std::string& GoodFile() {
    static const std::string text = zx::WriteSettingsFile(
        {zx::DefaultPcBlock(), zx::Ps3Values{zx::FactoryPs3Block, zx::kFactorySensitivity, zx::kFactoryFiringPeriod}});
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    ParseAndCheck(input);
    if (size >= 2) {
        std::string spliced = GoodFile();
        const std::size_t at = (static_cast<std::size_t>(data[0]) << 8 | data[1]) % spliced.size();
        spliced.replace(at, std::min(size - 2, spliced.size() - at), input.substr(2));
        ParseAndCheck(spliced);
    }
    return 0;
}
