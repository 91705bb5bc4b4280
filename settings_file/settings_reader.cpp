// Reading a settings file: the format's checks, refusing at the first problem with where it is.
#include "settings_file/settings_file.h"

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "pc/key_names.h"
#include "pc/pc_block.h"
#include "pc/pc_layout.h"
#include "pc/profile_file.h"
#include "platform/text/ascii_case.h"
#include "platform/text/hex.h"
#include "ps3/ps3_layout.h"

namespace zx {

// Turns a file's bytes into checked settings. ReadSettingsInput tries the file as a profile first
// and passes anything that names a format to ParseSettingsFile. That builds the JSON under
// StructureCheck, then lets ReadPcPart and ReadPs3Part fill the parts and their marks. The helpers
// report a problem by throwing Refusal, which ParseSettingsFile alone catches, so they have to run
// inside its try block. FormatFinder answers the earlier question, whether a text names a format,
// without building a document.
const char* const kSettingsFormatName = "zephyrix-settings";

namespace {

using Json = nlohmann::json;

// Root, a section, the controls, one control: nothing in the format lies deeper.
constexpr int kMaxDepth = 3;

// The first problem the reader finds ends the read; this carries it out.
struct Refusal {
    // Reaches the user unchanged as SettingsParse::error, so it has to be a complete message on
    // one line.
    std::string why;
};
// Since this never returns, callers use the checked value right after the test. Refusal is no
// Json::exception, so one thrown during parsing passes the handler for syntax errors and keeps its
// own message.
[[noreturn]] void Refuse(std::string why) { throw Refusal{std::move(why)}; }

std::string Quoted(std::string_view text) { return "\"" + Printable(text) + "\""; }

// Hands back the same reference, which stays valid only as long as the parsed document does.
const Json& ObjectIn(const Json& value, const std::string& where) {
    if (!value.is_object()) Refuse(where + " is not an object");
    return value;
}

// Names are compared exactly, so "Main" is unknown where "main" is expected. This makes a
// misspelled optional member an error instead of a setting quietly left out.
void OnlyKnownMembers(const Json& object, const std::string& where, std::initializer_list<std::string_view> names) {
    for (const auto& member : object.items()) {
        if (std::find(names.begin(), names.end(), member.key()) == names.end())
            Refuse(where + " has an unknown member " + Quoted(member.key()));
    }
}

const Json& Member(const Json& object, const std::string& where, const char* name) {
    const auto it = object.find(name);
    if (it == object.end()) Refuse(where + " has no \"" + name + "\"");
    return *it;
}

// Both ends of the range are allowed. `high` must not be negative, because it is cast to unsigned
// for the comparison. A number written as 5.0 is a float to the library and is refused.
int IntegerIn(const Json& value, const std::string& where, int low, int high) {
    if (!value.is_number_integer()) Refuse(where + " is not a whole number");
    // Compared as the library keeps the number, so a huge one cannot wrap into range.
    const bool inRange = value.is_number_unsigned()
                             ? value.get<uint64_t>() >= static_cast<uint64_t>(std::max(low, 0)) &&
                                   value.get<uint64_t>() <= static_cast<uint64_t>(high)
                             : value.get<int64_t>() >= low && value.get<int64_t>() <= high;
    // For the range 2 to 10, 4294967301 is refused here; narrowed to 32 bits first, it would have
    // become 5 and passed.
    if (!inRange) Refuse(where + " is not between " + std::to_string(low) + " and " + std::to_string(high));
    return value.get<int>();
}

const std::string& StringIn(const Json& value, const std::string& where) {
    if (!value.is_string()) Refuse(where + " is not a text");
    return value.get_ref<const std::string&>();
}

template <std::size_t N>
int IndexOfName(const std::array<const char*, N>& names, const std::string& name) {
    // Callers use the index itself as a button code or key position, so the order of the names
    // table carries meaning.
    for (std::size_t i = 0; i < N; ++i)
        if (name == names[i]) return static_cast<int>(i);
    return -1;
}

// A control by the name the page gives it, in any case ("Dpad Up" of older files included).
int SlotOfControlName(const std::string& name) {
    // Ignoring case means two different member names can lead to one slot; ReadPcPart watches for
    // that.
    for (const pc::PageControl& control : pc::PageControls)
        if (SameIgnoringCase(control.control, name)) return pc::SlotOfControl(control.control);
    return -1;
}

template <typename Names>
std::string NamesList(const Names& names, const char* separator = ", ") {
    std::string list;
    for (const auto& name : names) {
        if (!list.empty()) list += separator;
        list += name;
    }
    return list;
}

std::string KeyNamesInJson() {
    std::string list;
    for (const std::string_view name : KnownKeyNames()) {
        if (!list.empty()) list += ", ";
        // Dumping the name as JSON adds the quotes and any escapes, so the list shows each name
        // just as it has to be typed in a file.
        list += Json(std::string(name)).dump();
    }
    return list;
}

// One control's keys: by the text its label shows, by its codes, or both when they agree.
KeyCodes ReadControl(const Json& control, const std::string& where) {
    ObjectIn(control, where);
    OnlyKnownMembers(control, where, {"key", "main", "hold"});
    const auto keyMember = control.find("key");
    const auto mainMember = control.find("main");
    // A hold code alone would leave the main key undecided, so it is refused even when "key" is
    // there too.
    if (mainMember == control.end() && control.contains("hold"))
        Refuse(where + " has \"hold\" without \"main\"");
    std::optional<KeyCodes> byCodes;
    if (mainMember != control.end()) {
        KeyCodes codes;
        codes.main = static_cast<uint8_t>(IntegerIn(*mainMember, where + ".main", 0, 255));
        // "hold" may be left out; the hold code then keeps the value KeyCodes starts with.
        if (const auto hold = control.find("hold"); hold != control.end())
            codes.hold = static_cast<uint8_t>(IntegerIn(*hold, where + ".hold", 0, 255));
        byCodes = codes;
    }
    // Without a text the codes decide alone, so keys that have no readable name can still be
    // given.
    if (keyMember == control.end()) {
        if (!byCodes) Refuse(where + " gives neither \"key\" nor \"main\"");
        return *byCodes;
    }
    const std::string& text = StringIn(*keyMember, where + ".key");
    const std::optional<KeyCodes> byText = KeyCodesOfText(text);
    if (!byText)
        Refuse(where + ".key " + Quoted(text) + " names no key; a held key goes first (\"Ctrl(left) + B\"), \"???\" " +
               "is none; the names, as a file writes them: " + KeyNamesInJson());
    if (byCodes && !(*byCodes == *byText))
        Refuse(where + ".key " + Quoted(text) + " (" + KeyCodesText(byText->main, byText->hold) +
               ") and its codes (" + KeyCodesText(byCodes->main, byCodes->hold) +
               ") disagree: give the key by its text or by \"main\" and \"hold\"");
    // When both were given they are equal by now, so the choice matters only when one of them is
    // missing.
    return byCodes ? *byCodes : *byText;
}

PcPart ReadPcPart(const Json& pc, std::vector<std::string>& notes) {
    ObjectIn(pc, "\"pc\"");
    OnlyKnownMembers(pc, "\"pc\"", {"controls", "block"});
    const auto blockMember = pc.find("block");
    const auto controls = pc.find("controls");
    if (blockMember == pc.end() && controls == pc.end()) Refuse("\"pc\" gives neither \"controls\" nor \"block\"");
    PcPart part;
    if (blockMember != pc.end()) {
        const std::string& hex = StringIn(*blockMember, "pc.block");
        // Two digits make one byte, so the 64-byte block needs exactly 128. The length is settled
        // before decoding, which is told only how many bytes to fill.
        if (hex.size() != 2 * kPcBlockSize)
            Refuse("pc.block is not " + std::to_string(2 * kPcBlockSize) + " hex digits (" +
                   std::to_string(kPcBlockSize) + " bytes)");
        if (!BytesFromHex(hex, part.block.data(), part.block.size()))
            Refuse("pc.block holds something other than hex digits");
        // The block gives every slot, including those no control names. The marks are set before
        // the controls are read, so that the loop below can tell a control that overrides the
        // block.
        part.given.set();
    }
    if (controls == pc.end()) return part;
    ObjectIn(*controls, "pc.controls");
    // Kept apart from part.given, which a block has already filled. StructureCheck catches the
    // same spelling used twice; this catches two spellings of one control, such as "L1" and "l1".
    PcSlotMarks named;
    for (const auto& entry : controls->items()) {
        const std::string where = "pc.controls." + Quoted(entry.key());
        const int slot = SlotOfControlName(entry.key());
        if (slot < 0) {
            std::vector<std::string_view> names;
            for (const pc::PageControl& control : pc::PageControls) names.push_back(control.control);
            Refuse("pc.controls: no control is called " + Quoted(entry.key()) + "; the controls are " +
                   NamesList(names));
        }
        if (named.test(static_cast<std::size_t>(slot)))
            Refuse("pc.controls names " + Quoted(PcSlots[slot].control) + " twice");
        named.set(static_cast<std::size_t>(slot));
        const KeyCodes keys = ReadControl(entry.value(), where);
        // No slot gets past the check for repeats twice, so a mark found here can only come from
        // the block. Equal keys need no note.
        if (part.given.test(static_cast<std::size_t>(slot)) &&
            (keys.main != MainKeyOf(part.block, slot) || keys.hold != HoldKeyOf(part.block, slot)))
            notes.push_back(where + " (" + KeyLabelText(keys.main, keys.hold) + ", " +
                            KeyCodesText(keys.main, keys.hold) + ") is taken over pc.block, which holds " +
                            KeyCodesText(MainKeyOf(part.block, slot), HoldKeyOf(part.block, slot)));
        // Written after the note, which still has to read the block's own keys from these two
        // bytes.
        part.block[slot] = keys.main;
        part.block[kHoldKeyOffset + slot] = keys.hold;
        part.given.set(static_cast<std::size_t>(slot));
    }
    return part;
}

template <std::size_t N>
std::string OneOf(const std::array<const char*, N>& names) {
    return "one of " + NamesList(names);
}

Ps3Part ReadPs3Part(const Json& ps3) {
    ObjectIn(ps3, "\"ps3\"");
    OnlyKnownMembers(ps3, "\"ps3\"", {"mapping", "sensitivity", "firing_speed"});
    Ps3Part part;
    // Marks every position as not yet filled, so that a gap in the mapping can be found after the
    // loop. If the file gives no mapping, these bytes stay but given.mapping is false, and
    // WrittenOver does not copy them.
    part.values.block.fill(kPs3NoButton);

    if (const auto mappingMember = ps3.find("mapping"); mappingMember != ps3.end()) {
        const Json& mapping = ObjectIn(*mappingMember, "ps3.mapping");
        // The mapping turned round: for each button code the position it was put on, or -1. It
        // finds a button used twice in one pass and lets the message name both positions.
        std::array<int, kPs3ButtonCount> placedOn{};
        placedOn.fill(-1);
        for (const auto& entry : mapping.items()) {
            const int position = IndexOfName(PositionNames, entry.key());
            if (position < 0)
                Refuse("ps3.mapping: no key position is called " + Quoted(entry.key()) + "; the positions are " +
                       NamesList(PositionNames));
            const std::string where = "ps3.mapping." + Quoted(entry.key());
            const std::string& button = StringIn(entry.value(), where);
            const int code = IndexOfName(Ps3ButtonNames, button);
            if (code < 0) Refuse(where + ": " + Quoted(button) + " is not " + OneOf(Ps3ButtonNames));
            if (placedOn[code] >= 0)
                Refuse("ps3.mapping: " + button + " stands on both " + Quoted(PositionNames[placedOn[code]]) +
                       " and " + Quoted(entry.key()));
            placedOn[code] = position;
            part.values.block[position] = static_cast<uint8_t>(code);
        }
        // Together with the check for repeated buttons, this makes sure a mapping that is taken
        // gives each position a button of its own.
        for (std::size_t p = 0; p < kPs3PositionCount; ++p)
            if (part.values.block[p] == kPs3NoButton)
                Refuse("ps3.mapping has no button for " + Quoted(PositionNames[p]) +
                       " (a mapping gives every key position its button)");
        part.given.mapping = true;
    }

    if (const auto sensitivityMember = ps3.find("sensitivity"); sensitivityMember != ps3.end()) {
        const std::string& sensitivity = StringIn(*sensitivityMember, "ps3.sensitivity");
        const auto named = std::find(SensitivityNames.begin(), SensitivityNames.end(), sensitivity);
        if (named == SensitivityNames.end())
            Refuse("ps3.sensitivity: " + Quoted(sensitivity) + " is not " + OneOf(SensitivityNames));
        // The byte is counted up from kSensitivityLow by the name's place in the table, so the
        // third name gives kSensitivityLow + 2. The names therefore have to stand in the order of
        // their bytes.
        part.values.sensitivity = static_cast<uint8_t>(kSensitivityLow + (named - SensitivityNames.begin()));
        part.given.sensitivity = true;
    }

    if (const auto speedMember = ps3.find("firing_speed"); speedMember != ps3.end()) {
        const int speed = IntegerIn(*speedMember, "ps3.firing_speed", kMinFiringSpeed,
                                    kMinFiringSpeed + kFiringStepCount - 1);
        // The table starts at the slowest speed, so 2 shots per second takes entry 0 and 5 takes
        // entry 3. The range check above keeps the index inside the table.
        part.values.firingPeriod = FiringPeriods[speed - kMinFiringSpeed];
        part.given.firing = true;
    }
    // An empty section is refused, as it would otherwise count as PS3 settings that change
    // nothing.
    if (!part.given.Any())
        Refuse("\"ps3\" gives none of \"mapping\", \"sensitivity\", \"firing_speed\"");
    return part;
}

// Refuses a document nested deeper than the format goes, and a member named twice in one object,
// which the library would otherwise settle silently by taking the last.
class StructureCheck {
public:
    // The parser calls this as it goes, so a bad structure ends the read before the document is
    // complete. Depth counts from 0 at the root: "pc" is at 1, "controls" at 2, one control at 3,
    // and an object or array inside a control is refused. Returning true keeps the value.
    bool operator()(int depth, Json::parse_event_t event, Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start:
            case Json::parse_event_t::array_start:
                if (depth > kMaxDepth) Refuse("the file is nested deeper than a settings file goes");
                // Arrays have no member names, so they push nothing, and their end must not pop
                // anything either.
                if (event == Json::parse_event_t::object_start) keys_.emplace_back();
                break;
            case Json::parse_event_t::object_end:
                if (!keys_.empty()) keys_.pop_back();
                break;
            case Json::parse_event_t::key:
                // Only the innermost open object is searched, so "main" may appear in every
                // control but just once in each.
                if (!keys_.empty() && !keys_.back().insert(parsed.get<std::string>()).second)
                    Refuse("the member " + Quoted(parsed.get<std::string>()) + " appears twice in one object");
                break;
            default:
                break;
        }
        return true;
    }

private:
    // One set of names for each object still open, the innermost last. It has to start empty, so
    // each parse needs a new StructureCheck.
    std::vector<std::set<std::string>> keys_;
};

// Follows a text through the JSON parser without building it, to see whether its outermost
// object names a format; nothing is kept, so no text is too deep for it.
class FormatFinder : public nlohmann::json_sax<Json> {
public:
    bool outerObject = false;
    bool namesFormat = false;  // as the last "format" of the outer object says, as a reader takes it
    std::string error;

    // Each value goes through Value, which settles whether it belongs to a "format" key just read;
    // only a text counts as naming a format.
    bool null() override { return Value(false); }
    bool boolean(bool) override { return Value(false); }
    bool number_integer(number_integer_t) override { return Value(false); }
    bool number_unsigned(number_unsigned_t) override { return Value(false); }
    bool number_float(number_float_t, const string_t&) override { return Value(false); }
    bool string(string_t&) override { return Value(true); }
    bool binary(binary_t&) override { return Value(false); }
    bool start_object(std::size_t) override {
        // An outermost array leaves this false, and objects inside it lie too deep for their
        // "format" to count.
        if (depth_ == 0) outerObject = true;
        // The object is itself the value of the key before it. Without this, the text inside
        // "format": ["x"] or a nested object could be taken for the format's name.
        Value(false);
        ++depth_;
        return true;
    }
    bool end_object() override { return End(); }
    bool start_array(std::size_t) override {
        Value(false);
        ++depth_;
        return true;
    }
    bool end_array() override { return End(); }
    bool key(string_t& name) override {
        // Depth 1 is directly inside the outermost object, so a "format" in a nested section is
        // ignored.
        formatNext_ = depth_ == 1 && name == "format";
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        error = e.what();
        // Returning false stops the parser and makes sax_parse report failure.
        return false;
    }

private:
    bool Value(bool text) {
        if (formatNext_) namesFormat = text;
        // Cleared after one value, so the mark never carries over to the next member.
        formatNext_ = false;
        return true;
    }
    bool End() {
        --depth_;
        return true;
    }

    int depth_ = 0;
    bool formatNext_ = false;
};

}  // namespace

// Gives either settings with an empty error, or an error with no settings and no notes. A refusal
// never leaves this function as an exception.
SettingsParse ParseSettingsFile(std::string_view text) {
    SettingsParse result;
    try {
        if (text.size() > kMaxSettingsFileSize) Refuse("the file is larger than a settings file can be (1 MiB)");
        Json root;
        try {
            root = Json::parse(text.begin(), text.end(), StructureCheck());
        } catch (const Json::exception& e) {  // bad syntax, and numbers beyond any double
            // The library's text after its own tag: where the text stopped making sense, and why.
            std::string why = e.what();
            // The library's messages begin with a tag such as "[json.exception.parse_error.101] ";
            // everything through the first "] " is cut off.
            if (const auto tagEnd = why.find("] "); tagEnd != std::string::npos) why.erase(0, tagEnd + 2);
            Refuse("the text is no valid JSON: " + Printable(why, 200));
        }
        if (!root.is_object()) Refuse("not a settings file: no JSON object");
        const auto format = root.find("format");
        // Checked before the unknown members, so JSON of some other kind is told it is no settings
        // file and not that one of its members is unknown.
        if (format == root.end() || !format->is_string() || format->get<std::string>() != kSettingsFormatName)
            Refuse(std::string("not a settings file: \"format\" is not \"") + kSettingsFormatName + "\"");
        OnlyKnownMembers(root, "the file", {"format", "version", "pc", "ps3"});
        const Json& version = Member(root, "the file", "version");
        // The version must be a whole number: 1.0 is a float to the library and is refused.
        if (!version.is_number_integer() || version.get<int64_t>() != kSettingsFormatVersion)
            Refuse("version " + Printable(version.dump()) + " is not one this program reads (" +
                   std::to_string(kSettingsFormatVersion) + ")");
        SettingsParts settings;
        if (const auto pc = root.find("pc"); pc != root.end()) settings.pc = ReadPcPart(*pc, result.notes);
        if (const auto ps3 = root.find("ps3"); ps3 != root.end()) settings.ps3 = ReadPs3Part(*ps3);
        if (!settings.pc && !settings.ps3) Refuse("the file holds neither \"pc\" nor \"ps3\" settings");
        // Assigned only after both sections have passed, so a fault in "ps3" also holds back a
        // good "pc".
        result.settings = settings;
    } catch (const Refusal& refusal) {
        result.error = refusal.why;
        // A note may already say that a control was taken over the block, which is no longer true
        // once the file is refused.
        result.notes.clear();
    }
    return result;
}

// An empty reason means yes. `whyNot` is written on success too, so an older text in it is
// cleared.
bool ReadsAsSettingsFile(std::string_view text, std::string* whyNot) {
    FormatFinder finder;
    std::string why;
    if (!Json::sax_parse(text.begin(), text.end(), &finder)) {
        why = finder.error;
        if (const auto tagEnd = why.find("] "); tagEnd != std::string::npos) why.erase(0, tagEnd + 2);
        why = "no JSON: " + Printable(why, 200);
    } else if (!finder.outerObject) {
        why = "JSON, but no object";
    } else if (!finder.namesFormat) {
        why = "a JSON object that names no \"format\"";
    }
    if (whyNot) *whyNot = why;
    return why.empty();
}

namespace {
// A text read as the settings file it names itself.
SettingsInput SettingsFileInput(std::string_view text) {
    SettingsParse parse = ParseSettingsFile(text);
    SettingsInput input;
    input.settingsFile = true;
    input.settings = std::move(parse.settings);
    input.notes = std::move(parse.notes);
    input.error = std::move(parse.error);
    return input;
}
}  // namespace

SettingsInput ReadSettingsInput(FileSystem& files, const std::string& path) {
    SettingsInput input;
    // A profile first, as the window has always read one: no settings file fits in its 64 bytes,
    // and the length decides before anything is read.
    PcBlockBytes block{};
    std::error_code openFailure;
    // A null result means the block was filled; otherwise the problem is the message to show.
    const std::optional<const char*> problem = ReadProfileFile(files, path, block, &openFailure);
    // A settings file that happens to be 64 bytes long reads as one, not as a profile: no
    // profile's key codes spell a JSON object naming our format.
    const std::string_view asText(reinterpret_cast<const char*>(block.data()), block.size());
    // A profile holds the PC block alone, so Whole gives every PC slot and no PS3 part.
    if (!problem && !ReadsAsSettingsFile(asText)) {
        input.settings = SettingsParts::Whole(ReceiverSettings{block, std::nullopt});
        return input;
    }
    if (!problem) return SettingsFileInput(asText);
    input.error = *problem;
    if (openFailure) input.detail = openFailure.message();
    // Only the message for a damaged profile leaves open that this is a settings file. Any other
    // problem is final and goes out as it is.
    if (*problem != ProfileCorruptText) return input;

    // Not 64 bytes: a settings file, or a profile of the wrong length.
    std::string text;
    {
        // The file is opened a second time and may have changed in between, so failing to open it
        // is handled again here.
        const std::unique_ptr<ReadableFile> file = files.OpenForReading(path, openFailure);
        if (!file) {
            input.error = ProfileOpenErrorText;
            input.detail = openFailure.message();
            return input;
        }
        const uint64_t size = file->Size();
        // The error stays the damaged profile message, with the size as its detail. The limit is
        // tested before the buffer is made, so a huge file takes no memory.
        if (size > kMaxSettingsFileSize) {
            input.detail = "the file is larger than a settings file can be (1 MiB)";
            return input;
        }
        text.resize(static_cast<std::size_t>(size));
        std::size_t got = 0;
        // One read may bring fewer bytes than asked for, so reading goes on until the buffer is
        // full or nothing more comes. An empty file skips the loop and is turned down below as no
        // settings file.
        while (got < text.size()) {
            const std::size_t n = file->Read(reinterpret_cast<uint8_t*>(&text[got]), text.size() - got);
            if (n == 0) break;
            got += n;
        }
        // The file ended before the size it reported, and half a text must not be parsed.
        if (got != text.size()) {
            input.error = ProfileReadErrorText;
            return input;
        }
    }
    // A settings file is a JSON object naming its format; a profile that lost or gained a byte
    // may well begin with '{' (F12's code) and is still a damaged profile. A text that names our
    // format but does not parse is a settings file someone mistyped: it is told where.
    std::string whyNot;
    // A plain search, so it also works on text that is broken as JSON. It may find the name in
    // some other place; ParseSettingsFile still checks the format member itself.
    const bool namesOurFormat = text.find(std::string("\"") + kSettingsFormatName + "\"") != std::string::npos;
    if (!namesOurFormat && !ReadsAsSettingsFile(text, &whyNot)) {
        const std::size_t start = text.find_first_not_of(" \t\r\n");
        // Text that starts like an object is told what kept it from being a settings file;
        // anything else gets the general explanation.
        input.detail = start != std::string::npos && text[start] == '{'
                           ? "a profile is exactly 64 bytes, and this is no settings file: " + whyNot
                           : "a profile is exactly 64 bytes; a settings file is a JSON object naming its format";
        return input;
    }
    // An object naming some other format comes here too, and is refused with a message about its
    // format.
    return SettingsFileInput(text);
}

}  // namespace zx
