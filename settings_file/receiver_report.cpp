/*
 * Turns what is known of the receiver into the text or JSON of the status and show commands, and
 * frames requests and results for the channel between two processes. WindowQueryLine writes a
 * request that ParseWindowQuery reads; WindowAnswerBytes writes a result that ReadWindowAnswer
 * takes apart, called again on the growing buffer until the answer is whole. Each pair shares the
 * constants below, so its writer and reader must change together. No function here keeps state
 * between calls.
 */
#include "settings_file/receiver_report.h"

#include <algorithm>
#include <cstddef>
#include <iomanip>
#include <sstream>

#include <nlohmann/json.hpp>

#include "pc/pc_layout.h"
#include "pc/pc_settings.h"
#include "ps3/ps3_layout.h"

namespace zx {

namespace {
using OrderedJson = nlohmann::ordered_json;

// Compared for equality as text; a request with another version is refused whole.
constexpr char kQueryVersion[] = "1";
// The answer's header: "zephyrix-answer 1 <exit status> <bytes of out> <bytes of err>\n".
constexpr char kAnswerHeader[] = "zephyrix-answer 1 ";
// A header longer than this is no answer of ours.
constexpr std::size_t kLongestHeader = 80;
}  // namespace

std::string OneLine(const std::string& text) {
    std::string line;
    for (const char c : text) {
        const bool space = c == ' ' || c == '\r' || c == '\n' || c == '\t';
        if (space) {
            // Adding a space only after a non-space drops leading ones and joins runs, so at most
            // one is left at the end: " a\r\n b " becomes "a b".
            if (!line.empty() && line.back() != ' ') line += ' ';
        } else {
            line += c;
        }
    }
    if (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

std::string OneLine(const std::vector<std::string>& texts) {
    std::string line;
    for (const std::string& text : texts) {
        const std::string one = OneLine(text);
        if (one.empty()) continue;
        line += (line.empty() ? "" : " ") + one;
    }
    return line;
}

std::string StatusText(const ReceiverStatus& status, bool json) {
    std::ostringstream out;
    if (json) {
        OrderedJson object;
        object["connected"] = status.connected;
        // Without a connection these two keys stay in the object as null, while memory_image is
        // left out unless the receiver is simulated.
        object["firmware"] = status.connected ? OrderedJson(status.firmwareTag) : OrderedJson();
        object["ps3_settings"] = status.connected ? OrderedJson(status.keepsPs3Settings) : OrderedJson();
        object["receiver"] = status.simulated ? "simulated" : "driver";
        if (status.simulated) object["memory_image"] = status.memoryImage;
        out << object.dump(2) << "\n";
        return out.str();
    }
    out << "receiver: " << (status.connected ? "connected" : "not connected") << "\n";
    if (status.connected) {
        out << "firmware: " << status.firmwareTag << "\n";
        out << "PS3 settings: " << (status.keepsPs3Settings ? "kept" : "not kept by this firmware") << "\n";
    }
    if (status.simulated) out << "simulated receiver, memory image " << status.memoryImage << "\n";
    return out.str();
}

std::string ShowText(const ReceiverSettings& settings, const std::string& firmwareTag, bool json) {
    if (json) return WriteSettingsFile(settings);
    std::ostringstream out;
    // The labels as the PC page shows them.
    PcSettings labels;
    // With no PC settings a value-initialised block is loaded, so every control still gets its
    // line.
    labels.LoadFromDevice(settings.pc ? *settings.pc : PcBlockBytes{});
    out << "PC controls (key, codes):\n";
    for (const pc::PageControl& control : pc::PageControls) {
        const int s = pc::SlotOfControl(control.control);
        out << "  " << std::left << std::setw(16) << control.control << std::setw(24) << labels.LabelText(s)
            << KeyCodesText(labels.MainKey(s), labels.HoldKey(s)) << "\n";
    }
    if (!settings.ps3) {
        out << "PS3 settings: not kept by firmware " << firmwareTag << "\n";
        return out.str();
    }
    out << "PS3 mapping (key position -> button):\n";
    for (std::size_t p = 0; p < kPs3PositionCount; ++p)
        out << "  " << std::left << std::setw(26) << PositionNames[p] << "-> " << Ps3ButtonText(settings.ps3->block[p])
            << "\n";
    out << "PS3 sensitivity: " << SensitivityText(settings.ps3->sensitivity) << "\n";
    out << "PS3 firing speed: " << FiringSpeedText(settings.ps3->firingPeriod) << "\n";
    return out.str();
}

std::string WindowQueryLine(const WindowQuery& query) {
    std::string line = std::string(kWindowQueryRequest) + '\t' + kQueryVersion + '\t' +
                       (query.command == WindowQueryCommand::Status ? "status" : "show");
    if (query.json) line += "\tjson";
    return line + '\n';
}

std::optional<WindowQuery> ParseWindowQuery(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '\t')) fields.push_back(field);
    // "query\t1\tshow\tjson" gives four fields. A '\n' left on the line would stay in the last
    // field and make it match nothing.
    if (fields.size() < 3 || fields.size() > 4 || fields[0] != kWindowQueryRequest || fields[1] != kQueryVersion)
        return std::nullopt;
    WindowQuery query;
    if (fields[2] == "status") query.command = WindowQueryCommand::Status;
    else if (fields[2] == "show") query.command = WindowQueryCommand::Show;
    else return std::nullopt;
    if (fields.size() == 4) {
        if (fields[3] != "json") return std::nullopt;
        query.json = true;
    }
    return query;
}

std::string WindowAnswerBytes(const CommandOutput& output) {
    // Exit status 0 with out "ok\n" and empty err gives "zephyrix-answer 1 0 3 0\nok\n". The sizes
    // mark where out ends and err starts.
    return kAnswerHeader + std::to_string(output.exitCode) + ' ' + std::to_string(output.out.size()) + ' ' +
           std::to_string(output.err.size()) + '\n' + output.out + output.err;
}

WindowAnswerRead ReadWindowAnswer(const std::string& bytes, CommandOutput& output) {
    const std::string header(kAnswerHeader);
    // Only the part that has arrived is compared: "zeph" may still become an answer, "zebra" is
    // Foreign at once, and an empty buffer is Incomplete.
    const std::size_t compared = std::min(bytes.size(), header.size());
    if (bytes.compare(0, compared, header, 0, compared) != 0) return WindowAnswerRead::Foreign;
    const std::size_t end = bytes.find('\n');
    // The length limit keeps a caller from waiting forever on a stream that never sends a newline.
    if (end == std::string::npos)
        return bytes.size() > kLongestHeader ? WindowAnswerRead::Foreign : WindowAnswerRead::Incomplete;
    // The matched header holds no newline, so end lies at or past its size and the subtraction
    // cannot wrap.
    std::istringstream fields(bytes.substr(header.size(), end - header.size()));
    int exitCode = 0;
    std::size_t outSize = 0;
    std::size_t errSize = 0;
    std::string rest;
    if (!(fields >> exitCode >> outSize >> errSize) || (fields >> rest) || exitCode < 0 || exitCode > 255)
        return WindowAnswerRead::Foreign;
    const std::size_t body = end + 1;
    // Subtracting step by step avoids the overflow that adding two huge claimed sizes could cause.
    // For sizes 3 and 2, four body bytes are Incomplete, five Complete and six Foreign.
    if (bytes.size() - body < outSize || bytes.size() - body - outSize < errSize) return WindowAnswerRead::Incomplete;
    if (bytes.size() - body != outSize + errSize) return WindowAnswerRead::Foreign;
    // output is written only from here on; the other results leave it as it was.
    output.exitCode = exitCode;
    output.out = bytes.substr(body, outSize);
    output.err = bytes.substr(body + outSize, errSize);
    return WindowAnswerRead::Complete;
}

}  // namespace zx
