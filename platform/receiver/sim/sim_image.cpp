// The simulated receiver's persistence and trace: the memory image file and the call log.
#include "platform/receiver/sim/sim_image.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/fs/std_file_system.h"
#include "platform/text/hex.h"

namespace zx {

namespace sim_detail {

namespace {

// Returns a phrase that LoadImage sets between "is " and ", not a 256-byte memory image", so a
// directory gives "is a folder, not a 256-byte memory image". A regular file never gets here; the
// default covers the remaining kinds, such as an unknown one.
const char* KindOf(std::filesystem::file_type type) {
    switch (type) {
        case std::filesystem::file_type::directory: return "a folder";
        case std::filesystem::file_type::fifo: return "a named pipe";
        case std::filesystem::file_type::character:
        case std::filesystem::file_type::block: return "a device";
        case std::filesystem::file_type::socket: return "a socket";
        default: return "no regular file";
    }
}

}  // namespace

// Only Loaded makes `memory` usable: a read that stops early may already have overwritten part of
// it. The constructor therefore restores the factory image after a refusal, and Open loads into a
// separate copy. `why` is filled only for Refused.
ImageLoad LoadImage(const std::string& path, SimMemory& memory, std::string& why) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(fs::u8path(path), ec);
    // Tested before `ec`, because a missing path may also set the error code, and it must count as
    // Missing, which lets the constructor create the image.
    if (status.type() == fs::file_type::not_found) return ImageLoad::Missing;
    if (ec) {
        why = "cannot be examined: " + ec.message();
        return ImageLoad::Refused;
    }
    if (status.type() != fs::file_type::regular) {
        why = std::string("is ") + KindOf(status.type()) + ", not a 256-byte memory image";
        return ImageLoad::Refused;
    }
    const std::unique_ptr<ReadableFile> file = OpenForReading(path, ec);
    if (!file) {
        why = "cannot be read: " + ec.message();
        return ImageLoad::Refused;
    }
    if (file->Size() != mem::kSize) {
        why = "is " + std::to_string(file->Size()) + " bytes, not a 256-byte memory image";
        return ImageLoad::Refused;
    }
    if (file->Read(memory.data(), memory.size()) != memory.size()) {
        why = "could not be read in full";
        return ImageLoad::Refused;
    }
    return ImageLoad::Loaded;
}

}  // namespace sim_detail

// Reports true when there is nothing to keep or the whole image was written. HandleSet relies on
// this and commits its change only after true.
bool SimReceiver::Persist(const SimMemory& memory) {
    if (options_.statePath.empty()) return true;
    std::string problem;
    if (!persist_) {
        problem = options_.statePath + " " + refusal_ + "; the write is refused";
    } else if (const std::error_code ec = WriteWholeFile(options_.statePath, memory.data(), memory.size())) {
        // Replaced as a whole, so a crash never leaves half an image.
        problem = "cannot write " + options_.statePath + ": " + ec.message();
    }
    // The transport repeats a failed write many times; the reason is told once.
    if (!problem.empty() && problem != lastPersistProblem_)
        std::cerr << "Simulated receiver: " << problem << "\n";
    // Success stores an empty text here, so the same problem is told again if it returns after a
    // good write.
    lastPersistProblem_ = problem;
    return problem.empty();
}

void SimReceiver::Trace(const char* kind, uint16_t value, uint16_t index, uint16_t length, const uint8_t* data,
                        std::size_t dataLength, uint32_t result, uint32_t count) {
    if (options_.tracePath.empty()) return;
    // Opened for appending and closed again within the call, so a finished line does not wait in a
    // buffer for the next one.
    std::ofstream out(options_.tracePath, std::ios::app);
    out << kind << " value=" << HexDigits(value, 4) << " index=" << HexDigits(index, 4) << " length=" << length
        << " data=" << HexBytes(data, dataLength, HexCase::Upper) << " result=" << result << " count=" << count << "\n";
}

}  // namespace zx
