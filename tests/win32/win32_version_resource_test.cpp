// The version information of the program, read back from this test executable, which carries
// the same resource script, and of the console program beside it.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "platform/receiver/win32/win32_text.h"

namespace zx {
namespace {

// Gives an empty string on failure. GetModuleFileNameW returns the buffer size when the path did
// not fit, so a length of MAX_PATH is refused like 0 instead of passing on a cut-off path.
std::wstring OwnPath() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (length == 0 || length == MAX_PATH) return {};
    return std::wstring(path, length);
}

// Asks for the size first, then fills a buffer of that size. Every failure, an empty path
// included, comes back as an empty vector, so callers must check for that before querying the
// block.
std::vector<uint8_t> VersionInfoOf(const std::wstring& path) {
    if (path.empty()) return {};
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    std::vector<uint8_t> info(size);
    // The size is tested first, so the second call is never made with an empty buffer.
    if (size == 0 || !GetFileVersionInfoW(path.c_str(), 0, size, info.data())) return {};
    return info;
}

std::vector<uint8_t> OwnVersionInfo() { return VersionInfoOf(OwnPath()); }

// The build's zephyrix.exe, found from this test program's folder (ZX_CONSOLE_FROM_TESTS).
std::wstring ConsolePath() {
    std::wstring path = OwnPath();
    // Keeps the folder with its trailing separator: "C:\b\t.exe" becomes "C:\b\". Without any
    // separator, npos + 1 wraps to 0 and the whole string is erased.
    path.erase(path.find_last_of(L"\\/") + 1);
    // Turns "../a/b.exe" into "..\a\b.exe". Each char is widened on its own, with no code page
    // conversion, so the macro has to be plain ASCII.
    for (const char c : std::string(ZX_CONSOLE_FROM_TESTS)) path += c == '/' ? L'\\' : static_cast<wchar_t>(c);
    return path;
}

std::string Value(std::vector<uint8_t>& info, const wchar_t* name) {
    void* text = nullptr;
    UINT chars = 0;
    const std::wstring key = std::wstring(L"\\StringFileInfo\\040904b0\\") + name;
    if (!VerQueryValueW(info.data(), key.c_str(), &text, &chars) || chars == 0) return "<none>";
    const auto* wide = static_cast<const wchar_t*>(text);
    // The text points into info and is copied out here. wcsnlen drops the terminating null from
    // the count and never reads past the length the query gave.
    return WideToUtf8(wide, wcsnlen(wide, chars));
}

TEST(Win32VersionResource, TextsAsExplorerShowsThem) {
    std::vector<uint8_t> info = OwnVersionInfo();
    ASSERT_FALSE(info.empty()) << GetLastError();
    EXPECT_EQ(Value(info, L"FileDescription"), "Zephyrix Configuration Tool");
    EXPECT_EQ(Value(info, L"FileVersion"), "1.0.0.1");
    EXPECT_EQ(Value(info, L"ProductVersion"), "1.0.0.1");
    EXPECT_EQ(Value(info, L"InternalName"), "Zephyrix_Config.exe");
    EXPECT_EQ(Value(info, L"OriginalFilename"), "Zephyrix_Config.exe");
    EXPECT_EQ(Value(info, L"CompanyName"), "Zephyrix");
    EXPECT_EQ(Value(info, L"ProductName"), "Zephyrix Configuration Tool");
    EXPECT_EQ(Value(info, L"LegalCopyright"),
              "Copyright (C) the Zephyrix configuration tool's authors; GPL-3.0-or-later");
}

// Both come from project(... VERSION ...); a resource that fills one by hand drifts from the other.
TEST(Win32VersionResource, NumbersAndTextsTellTheSameVersion) {
    std::vector<uint8_t> info = OwnVersionInfo();
    ASSERT_FALSE(info.empty());
    // Will point into info's buffer, so info must stay alive and unchanged while the fields are
    // read.
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT size = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &size));
    ASSERT_GE(size, sizeof(VS_FIXEDFILEINFO));
    const auto dotted = [](DWORD ms, DWORD ls) {
        return std::to_string(HIWORD(ms)) + "." + std::to_string(LOWORD(ms)) + "." +
               std::to_string(HIWORD(ls)) + "." + std::to_string(LOWORD(ls));
    };
    EXPECT_EQ(Value(info, L"FileVersion"), dotted(fixed->dwFileVersionMS, fixed->dwFileVersionLS));
    EXPECT_EQ(Value(info, L"ProductVersion"),
              dotted(fixed->dwProductVersionMS, fixed->dwProductVersionLS));
}

// The console program: its own file name and description, all else as the window program's.
TEST(Win32VersionResource, ConsoleProgramHasItsOwnNamesAndTheSameVersion) {
    std::vector<uint8_t> own = OwnVersionInfo();
    std::vector<uint8_t> console = VersionInfoOf(ConsolePath());
    ASSERT_FALSE(own.empty());
    ASSERT_FALSE(console.empty()) << WideToUtf8(ConsolePath().c_str(), ConsolePath().size()) << ": " << GetLastError();
    EXPECT_EQ(Value(console, L"FileDescription"), "Zephyrix Configuration Tool (console)");
    EXPECT_EQ(Value(console, L"InternalName"), "zephyrix.exe");
    EXPECT_EQ(Value(console, L"OriginalFilename"), "zephyrix.exe");
    // Compared with this executable's own texts rather than literals, so a new version number
    // needs no edit here.
    for (const wchar_t* name : {L"FileVersion", L"ProductVersion", L"CompanyName", L"ProductName", L"LegalCopyright"})
        EXPECT_EQ(Value(console, name), Value(own, name)) << WideToUtf8(name, wcslen(name));
    VS_FIXEDFILEINFO* ownFixed = nullptr;
    VS_FIXEDFILEINFO* consoleFixed = nullptr;
    UINT size = 0;
    ASSERT_TRUE(VerQueryValueW(own.data(), L"\\", reinterpret_cast<void**>(&ownFixed), &size));
    ASSERT_TRUE(VerQueryValueW(console.data(), L"\\", reinterpret_cast<void**>(&consoleFixed), &size));
    ASSERT_GE(size, sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(consoleFixed->dwFileVersionMS, ownFixed->dwFileVersionMS);
    EXPECT_EQ(consoleFixed->dwFileVersionLS, ownFixed->dwFileVersionLS);
    EXPECT_EQ(consoleFixed->dwProductVersionMS, ownFixed->dwProductVersionMS);
    EXPECT_EQ(consoleFixed->dwProductVersionLS, ownFixed->dwProductVersionLS);
    EXPECT_EQ(consoleFixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

// Pins the numbers themselves, where the comparison with the texts would accept any version that
// agrees. A version change has to be made here and in TextsAsExplorerShowsThem.
TEST(Win32VersionResource, NumericVersionIsOneZeroZeroOne) {
    std::vector<uint8_t> info = OwnVersionInfo();
    ASSERT_FALSE(info.empty());
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT size = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &size));
    ASSERT_GE(size, sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    // High word 1 and low word 0 are the leading "1.0"; the low DWORD below holds the closing
    // "0.1".
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00000001u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0x00000001u);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

}  // namespace
}  // namespace zx
