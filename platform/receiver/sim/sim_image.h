// The simulated receiver's memory image on disk: how it is read.
#pragma once

#include <string>

#include "platform/receiver/sim/sim_receiver.h"

namespace zx::sim_detail {

enum class ImageLoad { Loaded, Missing, Refused };

// Reads the image only from a regular file of exactly its size; `why` says what stands in the
// way otherwise. Nothing is opened before its kind is known, so a pipe never holds us.
ImageLoad LoadImage(const std::string& path, SimMemory& memory, std::string& why);

}  // namespace zx::sim_detail
