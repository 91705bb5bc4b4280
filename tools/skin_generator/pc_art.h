// The PC page's pictures: its background with the devices, label boxes and captions, its command
// buttons in their resting look, and the label highlight.
#pragma once

#include <QImage>

#include <string_view>

#include "tools/skin_generator/sheet.h"

namespace zx::art {

// The name of a labelled PC control without a caption in the artwork; empty when each has one.
std::string_view UncaptionedLabel();

QImage PcBackground(Pass& pass);
QImage PcButton(int command, Pass& pass);
// One flat colour, the same at every scale (it has no text).
QImage SelectionHighlight(Pass& pass);

}  // namespace zx::art
