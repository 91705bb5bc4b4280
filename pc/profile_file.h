// Profile files: exactly the 64 bytes of the PC block, kept on disk as *.map and brought back.
// Neither command talks to the receiver; a loaded profile reaches it with the next SAVE.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "device/blocks.h"
#include "platform/fs/file_system.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/message_boxes.h"

namespace zx {

extern const char* const ProfileOpenErrorText;    // "Error occurred in OpenFile()."
extern const char* const ProfileCorruptText;      // "Corrupted File!"
extern const char* const ProfileReadErrorText;    // "Error occurred in ReadFile"
extern const char* const ProfileCreateErrorText;  // "Error occurred in CreateFile."
extern const char* const ProfileWriteErrorText;   // "Error occurred in WriteFile."

// Both dialogs: one "*.map" filter, overwrite prompt on.
FileDialogOptions ProfileDialogOptions();

// The name a chosen save path is written under: the extension (lower case, with its dot)
// appended unless the path already ends in it, in lower or upper case (exactly those spellings).
std::string SavePathWithExtension(const std::string& chosen, std::string_view extension);
// The same for ".map".
std::string ProfileSavePath(const std::string& chosen);

// The question asked before replacing a file whose name the dialog never saw.
std::string ProfileReplaceQuestion(const std::string& path);

enum class ProfileOutcome {
    Done,       // loaded or written
    Cancelled,  // the user cancelled the dialog; nothing shown
    Failed,     // a message was shown; the block and any earlier file are as they were
};

// A profile's 64 bytes read from the path into `bytes`, the length checked before anything is
// read and the file closed on return. When it cannot be read: the message that says why (open,
// size or read), `bytes` untouched, and in `openFailure` the system's reason when it could not
// be opened; nothing once the bytes are in.
std::optional<const char*> ReadProfileFile(FileSystem& files, const std::string& path, PcBlockBytes& bytes,
                                           std::error_code* openFailure = nullptr);

// A kind of file a save dialog offers: its filter, the extension (lower case, with its dot) that
// marks it, and the bytes written.
struct SaveFormat {
    FileFilter filter;
    std::string extension;
    std::string bytes;
};

// Asks for a name and writes the chosen format's bytes whole under it, as Save As Profile does
// below. The dialog offers the formats' filters in order (`options` gives the rest); the chosen
// filter's format is written, unless the name ends in a later format's extension, in any case:
// then that one, under the name as typed. Otherwise the name gets its format's extension as
// SavePathWithExtension adds it. Only a regular file or a new name is written: a folder, a
// device, a pipe or a file the program keeps for itself is a create error.
ProfileOutcome SaveFileAs(FileSystem& files, FileDialogs& dialogs, MessageBoxes& boxes, FileDialogOptions options,
                          const std::vector<SaveFormat>& formats);

// Save As Profile: asks for a name and writes `block` under it. Declining to replace a file
// opens the dialog again on the name chosen, until a name is taken or the dialog cancelled.
// The bytes go to a temporary file beside the target that replaces it only once all 64 are
// written and flushed, so a failure never leaves a half-written profile. A symbolic link is kept
// and the file it names replaced, its permissions kept. Where the folder takes no new file, an
// existing profile is rewritten in place. `others`: kinds of file the dialog offers after
// profiles, which SaveFileAs writes instead when they are chosen.
ProfileOutcome SaveProfile(const PcBlockBytes& block, FileSystem& files, FileDialogs& dialogs, MessageBoxes& boxes,
                           const std::vector<SaveFormat>& others = {});

}  // namespace zx
