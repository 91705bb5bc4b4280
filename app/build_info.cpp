#include "app/build_info.h"

#include "app/build_revision.h"  // written by cmake/build_revision.cmake at every build

namespace zx {

const char* const ProgramVersion = ZX_PROGRAM_VERSION;
const char* const BuildRevision = ZX_BUILD_REVISION;

}  // namespace zx
