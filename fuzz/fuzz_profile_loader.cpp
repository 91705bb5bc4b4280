// Feeds arbitrary file contents to Load Profile through the real file system and checks that an
// exactly-64-byte file is taken as a profile, byte for byte, a good settings file as one, and that
// anything else changes nothing but one message: the settings file's refusal for JSON naming a
// format or text naming ours, "Corrupted File!" for everything else.
// Each input is also loaded cut or padded to 64 bytes, so the accepting path sees fuzzed bytes
// from the first run on.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "pc/pc_settings.h"
#include "pc/profile_file.h"
#include "platform/fs/std_file_system.h"
#include "settings_file/settings_transfer.h"

namespace {

class FixedDialogs : public zx::FileDialogs {
public:
    explicit FixedDialogs(std::string path) : path_(std::move(path)) {}
    std::optional<std::string> AskOpenPath(const zx::FileDialogOptions&) override { return path_; }
    std::optional<zx::SaveChoice> AskSavePath(const zx::FileDialogOptions&) override { return std::nullopt; }

private:
    std::string path_;
};

class RecordingBoxes : public zx::MessageBoxes {
public:
    std::vector<std::string> shown;
    void ShowOk(const std::string& text) override { shown.push_back(text); }
    // Loading a profile never asks anything.
    zx::BoxAnswer AskYesNoCancel(const std::string&) override { std::abort(); }
    zx::BoxAnswer AskYesNo(const std::string&) override { std::abort(); }
};

const std::string& ProfilePath() {
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("fuzz_profile_loader_" + std::to_string(::getpid()) + ".map"))
            .string();
    static const bool cleanup = std::atexit([] { std::remove(ProfilePath().c_str()); }) == 0;
    (void)cleanup;
    return path;
}

void Check(bool condition) {
    if (!condition) std::abort();
}

// Told apart from the reader's own test: the whole text parsed into a document naming a format, or
// any text naming ours (a settings file someone mistyped).
bool NamesAFormat(std::string_view text) {
    if (text.find("\"zephyrix-settings\"") != std::string_view::npos) return true;
    const nlohmann::json document = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (!document.is_object()) return false;
    const auto format = document.find("format");
    return format != document.end() && format->is_string();
}

void LoadAndCheck(const uint8_t* data, std::size_t size) {
    const std::string& path = ProfilePath();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        Check(static_cast<bool>(out));
    }

    zx::PcSettings pc;
    pc.AssignSlot(15, 0x41, 0xA2);
    const zx::PcBlockBytes before = pc.PcBlock();
    const zx::PcBlockBytes savedBefore = pc.PcBlockSaved();

    zx::StdFileSystem files;
    FixedDialogs dialogs(path);
    RecordingBoxes boxes;
    int refreshes = 0;
    // What the PC page does with a loaded file's PC section.
    const zx::ProfileOutcome outcome = zx::LoadProfile(files, dialogs, boxes, [&](const zx::ReceiverSettings& settings) {
        if (!settings.pc) return;
        pc.LoadProfile(*settings.pc);
        ++refreshes;
    });

    if (size == zx::kPcBlockSize) {
        Check(outcome == zx::ProfileOutcome::Done && boxes.shown.empty() && refreshes == 1);
        Check(std::equal(pc.PcBlock().begin(), pc.PcBlock().end(), data));
        Check(pc.PcBlockSaved() == savedBefore);  // a profile never says what the receiver holds
        for (int s = 0; s < zx::kPcSlotCount; ++s) {
            const std::string text = pc.LabelText(s);
            Check(!text.empty() || pc.MainKey(s) == 0x88);
        }
    } else if (zx::ParseSettingsFile(std::string_view(reinterpret_cast<const char*>(data), size)).settings) {
        // A settings file the reader takes whole (no settings file fits in 64 bytes).
        Check(outcome == zx::ProfileOutcome::Done && boxes.shown.empty());
        Check(pc.PcBlockSaved() == savedBefore);
    } else {
        // Anything else: one message, nothing taken.
        Check(outcome == zx::ProfileOutcome::Failed && refreshes == 0);
        Check(boxes.shown.size() == 1);
        const std::string_view text(reinterpret_cast<const char*>(data), size);
        const bool refusedAsSettings = boxes.shown.front().rfind("This settings file cannot be used:", 0) == 0;
        Check(refusedAsSettings == (size <= zx::kMaxSettingsFileSize && NamesAFormat(text)));
        Check(refusedAsSettings || boxes.shown.front() == zx::ProfileCorruptText);
        Check(pc.PcBlock() == before && pc.PcBlockSaved() == savedBefore);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LoadAndCheck(data, size);
    if (size != zx::kPcBlockSize) {
        zx::PcBlockBytes fitted{};
        std::copy_n(data, std::min(size, fitted.size()), fitted.begin());
        LoadAndCheck(fitted.data(), fitted.size());
    }
    return 0;
}
