/*
 * Each conversion asks the system for the output size, then fills a string of exactly that size;
 * lengths are passed explicitly, so no terminating NUL is counted, and empty input or a failed
 * sizing call gives an empty string.
 */
#include "platform/receiver/win32/win32_text.h"

#include <windows.h>

#include <climits>

namespace zx {

std::string WideToUtf8(const wchar_t* text, std::size_t length) {
    // The system call takes its length as an int, so a longer text gives an empty result instead
    // of a wrapped length.
    if (!text || length == 0 || length > INT_MAX) return {};
    const int wide = static_cast<int>(length);
    const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, text, wide, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return {};
    std::string out(static_cast<std::size_t>(bytes), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, wide, out.data(), bytes, nullptr, nullptr);
    return out;
}

std::string WideToUtf8(const std::wstring& text) { return WideToUtf8(text.data(), text.size()); }

std::wstring Utf8ToWide(const std::string& text) {
    if (text.empty() || text.size() > INT_MAX) return {};
    const int bytes = static_cast<int>(text.size());
    const int wide = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), bytes, nullptr, 0);
    if (wide <= 0) return {};
    std::wstring out(static_cast<std::size_t>(wide), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), bytes, out.data(), wide);
    return out;
}

std::string WideMultiTextToUtf8(const wchar_t* list, std::size_t count) {
    std::string out;
    std::size_t pos = 0;
    while (list && pos < count && list[pos] != L'\0') {
        std::size_t length = 0;
        while (pos + length < count && list[pos + length] != L'\0') ++length;
        out += WideToUtf8(list + pos, length);
        out.push_back('\0');
        // Steps over the NUL as well: "ab", NUL, "cd" with a count of 5 puts pos at 3, then at 6,
        // which ends the loop.
        pos += length + 1;
    }
    out.push_back('\0');
    return out;
}

}  // namespace zx
