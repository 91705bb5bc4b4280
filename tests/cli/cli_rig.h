// The console program run as a user runs it, against a simulated receiver whose memory image lies
// in a folder of the test's own, with a runtime folder of its own for the window's lock.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/receiver/receiver_protocol.h"
#include "support/temp_dir.h"

extern char** environ;

namespace zx::testing {

struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
    // The lines of standard error, of standard output.
    std::vector<std::string> ErrLines() const { return LinesOf(err); }
    std::vector<std::string> OutLines() const { return LinesOf(out); }
    static std::vector<std::string> LinesOf(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

inline std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteWholeFileForTest(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

class CliRig {
public:
    CliRig() : runtime_(dir_.File("run")) {
        ::mkdir(runtime_.c_str(), 0700);
        // The window's lock is looked for here, by the program and by a test that plays the window.
        ::setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
    }

    const TempDir& Dir() const { return dir_; }
    std::string File(const std::string& name) const { return dir_.File(name); }
    std::string ImagePath() const { return dir_.File("receiver.bin"); }
    std::string TracePath() const { return dir_.File("trace.txt"); }

    void SetImage(const MemoryImage& image) {
        WriteWholeFileForTest(ImagePath(), std::string(image.begin(), image.end()));
    }
    // What the receiver holds now (the simulator keeps its memory in the image).
    MemoryImage Image() const {
        const std::string bytes = ReadWholeFile(ImagePath());
        MemoryImage image{};
        EXPECT_EQ(bytes.size(), image.size()) << "the memory image";
        std::copy_n(bytes.begin(), std::min(bytes.size(), image.size()), image.begin());
        return image;
    }
    // Every request the receiver was asked, none when it was never asked anything.
    std::vector<std::string> Requests() const {
        std::vector<std::string> lines;
        std::istringstream in(ReadWholeFile(TracePath()));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // Runs the program with `args`; `env` is added to a clean set of the simulator's variables
    // (an empty value removes the variable).
    CliRun Run(const std::vector<std::string>& args, std::map<std::string, std::string> env = {}) const {
        env.emplace("ZEPHYRIX_SIM_STATE", ImagePath());
        env.emplace("ZEPHYRIX_SIM_TRACE", TracePath());
        env.emplace("ZEPHYRIX_SIM_PLUGGED", "");
        env.emplace("ZEPHYRIX_SIM_CONTROL", "");
        env.emplace("ZEPHYRIX_SIM_PAD", "");
        env.emplace("XDG_RUNTIME_DIR", runtime_);
        std::vector<std::string> environment;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            if (env.count(entry.substr(0, entry.find('='))) == 0) environment.push_back(entry);
        }
        for (const auto& [name, value] : env)
            if (!value.empty()) environment.push_back(name + "=" + value);

        std::vector<std::string> argv{ZX_CLI_PATH};
        argv.insert(argv.end(), args.begin(), args.end());
        const std::string outPath = dir_.File("stdout.txt");
        const std::string errPath = dir_.File("stderr.txt");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        const std::vector<char*> argvPointers = Pointers(argv);
        const std::vector<char*> envPointers = Pointers(environment);
        CliRun run;
        pid_t pid = -1;
        const int spawned =
            posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, argvPointers.data(), envPointers.data());
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_EQ(spawned, 0) << std::strerror(spawned);
        if (spawned != 0) return run;
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        run.out = ReadWholeFile(outPath);
        run.err = ReadWholeFile(errPath);
        return run;
    }

private:
    static std::vector<char*> Pointers(const std::vector<std::string>& texts) {
        std::vector<char*> pointers;
        for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
        pointers.push_back(nullptr);
        return pointers;
    }

    TempDir dir_;
    std::string runtime_;
};

}  // namespace zx::testing
