// The program's version (project() in the top CMakeLists.txt) and the git revision it was built
// from ("unknown" outside a git checkout). Read at every build into one unit of their own
// (build_info.cpp), so that a new commit recompiles that unit alone.
#pragma once

namespace zx {

extern const char* const ProgramVersion;
extern const char* const BuildRevision;

}  // namespace zx
