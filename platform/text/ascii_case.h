// Texts compared and lowered without regard to case: ASCII letters only; every other byte (UTF-8
// beyond ASCII included) stays as it is, so the result never depends on the locale.
#pragma once

#include <string>
#include <string_view>

namespace zx {

bool SameIgnoringCase(std::string_view a, std::string_view b);
std::string Lowered(std::string_view text);

}  // namespace zx
