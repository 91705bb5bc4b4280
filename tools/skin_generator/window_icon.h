// The window icon, drawn at each of its pixel sizes from one design.
#pragma once

#include <QImage>
#include <QString>

#include <array>

#include "tools/skin_generator/sheet.h"

namespace zx::art {

// The window icon's sizes, each drawn at its own size from the one design below, laid out on
// 256 units: its frame stays at least a whole pixel wide and on whole pixels at the small sizes.
constexpr std::array<int, 4> kWindowIconSizes{16, 32, 48, 256};

inline QString WindowIconName(int size) { return QStringLiteral("window_icon_%1").arg(size); }

QImage WindowIcon(int size, Pass& pass);

}  // namespace zx::art
