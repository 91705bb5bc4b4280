// Between the system's wide (UTF-16) texts and the UTF-8 texts the rest of the program keeps.
#pragma once

#include <cstddef>
#include <string>

namespace zx {

// Unpaired surrogates become U+FFFD, as the system converts them.
std::string WideToUtf8(const wchar_t* text, std::size_t length);
std::string WideToUtf8(const std::wstring& text);
std::wstring Utf8ToWide(const std::string& text);

// A wide multi-text (texts each ending with NUL, the list ending with an empty text) of at most
// `count` characters as the same list in UTF-8. Reading stops at the empty text or at `count`,
// whichever comes first, and the result always ends with its empty text, so a list the system
// handed over without its final NULs is still well formed.
std::string WideMultiTextToUtf8(const wchar_t* list, std::size_t count);

}  // namespace zx
