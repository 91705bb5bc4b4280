// Things other than a regular file, made under a test's own path, for the writers to refuse.
#pragma once

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace zx::testing {

// Makes something other than a regular file under `path`; false when this user cannot.
using Maker = bool (*)(const std::string& path);
inline bool MakeFolder(const std::string& path) { return std::filesystem::create_directory(path); }
inline bool MakePipe(const std::string& path) { return ::mkfifo(path.c_str(), 0600) == 0; }
inline bool MakeSocket(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (fd < 0 || path.size() >= sizeof address.sun_path) return false;
    path.copy(address.sun_path, path.size());
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}
// A device of our own (the null device's numbers), so that nothing the system uses is at stake.
inline bool MakeDevice(const std::string& path) {
    return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

}  // namespace zx::testing
