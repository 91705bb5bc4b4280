// What `zephyrix status` and `zephyrix show` print, from what is known of the receiver: the
// console program's own connection, or what the open window holds. The window answers a console
// run over its single-instance channel with the same text, framed as below.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "settings_file/settings_file.h"

namespace zx {

// The console program's exit statuses.
enum ExitCode : int {
    kExitDone = 0,
    kExitReceiverError = 1,  // a request failed, a read-back differed, the receiver cannot take it
    kExitBadInput = 2,       // the command line, a file or a path
    kExitNoReceiver = 3,
    kExitWindowOpen = 4,
};

// A message of the window's in one line: line breaks become spaces, runs of spaces one, no space
// at either end.
std::string OneLine(const std::string& text);
// Messages in one line, in order, each as OneLine makes it and one space between them.
std::string OneLine(const std::vector<std::string>& texts);

struct ReceiverStatus {
    bool connected = false;
    std::string firmwareTag;
    bool keepsPs3Settings = false;
    bool simulated = false;
    std::string memoryImage;  // the simulator's memory image
};

// status's lines, or its JSON object.
std::string StatusText(const ReceiverStatus& status, bool json);
// show's lines for what the receiver holds (no PS3 values: firmware `firmwareTag` keeps none), or
// the settings file of it.
std::string ShowText(const ReceiverSettings& settings, const std::string& firmwareTag, bool json);

// A command's whole result, as the console program would end it.
struct CommandOutput {
    int exitCode = 0;
    std::string out;
    std::string err;
};

// The open window's answers to a console run. A request is one line, "query", tab, the version,
// tab, the command, and a tab and "json" for --json; an instance that knows no such request drops
// it. The answer starts with its own header line, which nothing else the instance sends begins with.
enum class WindowQueryCommand { Status, Show };
struct WindowQuery {
    WindowQueryCommand command = WindowQueryCommand::Status;
    bool json = false;
};
inline constexpr char kWindowChannelBase[] = "Zephyrix Pro";  // the instance's channel, made per user
inline constexpr char kWindowQueryRequest[] = "query";       // the request's first word
std::string WindowQueryLine(const WindowQuery& query);  // with its '\n'
// A request line without its '\n'; none for another request or another version's.
std::optional<WindowQuery> ParseWindowQuery(const std::string& line);
std::string WindowAnswerBytes(const CommandOutput& output);
enum class WindowAnswerRead { Incomplete, Complete, Foreign };
// What has arrived so far of an answer; Complete fills `output`.
WindowAnswerRead ReadWindowAnswer(const std::string& bytes, CommandOutput& output);

}  // namespace zx
