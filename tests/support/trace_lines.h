// The simulated receiver's trace as the tests read it: one request a line.
#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace zx::testing {

// The lines of a trace file; none when it does not exist (nothing was traced yet).
inline std::vector<std::string> TraceLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The same, each line cut to the request itself (what was asked, not the data it carried).
inline std::vector<std::string> TraceRequests(const std::string& path) {
    std::vector<std::string> lines = TraceLines(path);
    for (std::string& line : lines) line = line.substr(0, line.find(" data="));
    return lines;
}

}  // namespace zx::testing
