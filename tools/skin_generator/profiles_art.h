// The Profiles page's picture: its background, with the panels its views and buttons stand in.
#pragma once

#include <QImage>

#include "tools/skin_generator/sheet.h"

namespace zx::art {

QImage ProfilesBackground(Pass& pass);

}  // namespace zx::art
