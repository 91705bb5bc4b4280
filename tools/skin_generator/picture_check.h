// The pictures drawn against the picture list (resources/skin/pictures.txt).
#pragma once

#include <map>
#include <string>

#include "resources/skin/picture_list.h"

namespace zx::art {

// Every picture drawn, by name with its icon size (0 for a page picture), against the picture
// list: the build expects the files the list names, so each difference either way is an error.
bool MatchesPictureList(const std::map<std::string, int>& drawn, const zx::PictureList& list);

}  // namespace zx::art
