// Settings files the tests write, kept for the schema's test (tests/schema/): a copy of each goes
// into the folder ZX_SETTINGS_SAMPLES names, which CTest empties before the writers run and checks
// against docs/settings-file.schema.json after them. Without the variable nothing is kept. Only
// files that the program writes, or that the reader takes, are handed here.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace zx::testing {

inline void KeepSettingsSample(const std::string& path) {
    const char* folder = std::getenv("ZX_SETTINGS_SAMPLES");
    if (folder == nullptr || *folder == '\0') return;
    namespace fs = std::filesystem;
    // Named after the test and numbered, so that a sample says where it came from and no two meet.
    static std::atomic<int> kept{0};
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test != nullptr ? std::string(test->test_suite_name()) + "." + test->name() : "sample";
    name += "-" + std::to_string(++kept) + "-" + fs::path(path).stem().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') c = '_';
    std::error_code error;
    fs::create_directories(folder, error);
    fs::copy_file(path, fs::path(folder) / (name + ".json"), fs::copy_options::overwrite_existing, error);
    EXPECT_FALSE(error) << "keeping " << path << " in " << folder << ": " << error.message();
}

}  // namespace zx::testing
