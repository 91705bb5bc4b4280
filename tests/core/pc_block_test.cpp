/*
 * Checks the 32-slot key block behind the PC page: the fixed slot table, the PcSettings model that
 * edits the block, and its save to a receiver. A block is 64 bytes, with the main key of slot s at
 * byte s and its hold key at byte 32 + s. Bytes read from the receiver are loaded or merged into
 * the model, edits change the current block, and Changed weighs that block against what the
 * receiver is known to hold. The PcSave tests run the save through a ReportTransport over a port
 * that wraps the simulator; DeviceState carries the handle and must be filled before the transport
 * is used.
 */
#include "pc/pc_block.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "device/report_transport.h"
#include "pc/key_names.h"
#include "pc/pc_settings.h"
#include "platform/receiver/sim/sim_receiver.h"
#include "support/recording_boxes.h"

namespace zx {
namespace {

using testing::RecordingBoxes;

// Ten of the 32 slots have no label on the page. They can't be edited there, but their bytes still
// travel with the block, so tests below check them apart from the other 22.
const std::set<int> kUnlabelled = {4, 16, 17, 18, 19, 20, 21, 22, 25, 31};

// A block whose every byte is distinct from the defaults and from zero.
PcBlockBytes Distinct(uint8_t base) {
    PcBlockBytes b{};
    // The main key of slot s becomes base + s and its hold key base + 32 + s, so a swapped or
    // shifted byte shows up. With base 0x10, slot 15 holds 0x1F and 0x3F.
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(base + i);
    return b;
}

TEST(PcSlotTable, DefaultsAndLabels) {
    const std::array<uint8_t, 32> expected = {0x33, 0x32, 0xA0, 0x20, 0x41, 0x46, 0x54, 0x45, 0x41, 0x44, 0x57,
                                              0x53, 0x52, 0x52, 0x34, 0x31, 0x48, 0x4B, 0x4F, 0x43, 0x42, 0x41,
                                              0x4E, 0x52, 0x52, 0x47, 0x5A, 0x43, 0x4C, 0x58, 0x51, 0x46};
    EXPECT_EQ(DefaultPcKeys, expected);
    const PcBlockBytes defaults = DefaultPcBlock();
    for (int s = 0; s < kPcSlotCount; ++s) {
        EXPECT_EQ(MainKeyOf(defaults, s), expected[s]);
        EXPECT_EQ(HoldKeyOf(defaults, s), 0);
    }

    std::set<int> templates;
    for (int s = 0; s < kPcSlotCount; ++s) {
        const PcSlotInfo& slot = PcSlots[s];
        const bool labelled = !kUnlabelled.count(s);
        EXPECT_EQ(slot.HasLabel(), labelled) << s;
        EXPECT_EQ(PcSlotHasLabel(s), labelled) << s;
        EXPECT_EQ(!slot.control.empty(), labelled) << s;
        EXPECT_EQ(slot.templateControl != 0, labelled) << s;
        if (!labelled) continue;
        EXPECT_TRUE(templates.insert(slot.templateControl).second) << "template used twice: " << s;
        EXPECT_TRUE(slot.labelRect.left >= 0 && slot.labelRect.right <= 800 && slot.labelRect.top >= 0 &&
                    slot.labelRect.bottom <= 600)
            << s;
        // Overlapping labels would make one of them unreachable in places.
        for (int t = s + 1; t < kPcSlotCount; ++t) {
            const PageRect& a = slot.labelRect;
            const PageRect& b = PcSlots[t].labelRect;
            if (b.IsEmpty()) continue;
            // The comparisons are strict because right and bottom lie outside a rectangle. Labels
            // that merely touch, such as one ending at y 368 and the next starting there, don't
            // count as overlapping.
            const bool overlap = a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
            EXPECT_FALSE(overlap) << s << " and " << t;
        }
    }
    EXPECT_EQ(templates.size(), 22u);
    EXPECT_EQ(PcSlots[15].control, "Dpad UP");
    EXPECT_EQ(PcSlots[15].templateControl, 1006);
    EXPECT_EQ(PcSlots[15].labelRect, (PageRect{18, 132, 120, 160}));
}

// Left and top edges belong to a label, right and bottom edges don't: slot 0 is hit at (18, 224)
// and (119, 251) but not at x 120 or y 252. Slots 8 and 9 meet at y 368, which goes to 9. A point
// on no label gives -1.
TEST(PcSlotTable, HitTestTakesTheFirstLabelHoldingThePoint) {
    struct Case {
        int x, y, slot;
    };
    const Case cases[] = {
        {18, 224, 0},  {119, 251, 0},  {120, 224, -1}, {18, 252, -1}, {17, 230, -1},
        {348, 367, 8}, {348, 368, 9},  {775, 92, 28},  {0, 0, -1},    {460, 139, 30},
    };
    for (const auto& c : cases) EXPECT_EQ(PcSlotAt(c.x, c.y), c.slot) << c.x << "," << c.y;
}

// Before a load the saved block is all zeros and Loaded is false, so comparing the shown defaults
// with the saved block would report a change. Changed must still be false here, and EditBase
// answers with the defaults.
TEST(PcBlockOps, InitialStateShowsTheDefaultKeysAndKnowsNoReceiver) {
    const PcSettings pc;
    EXPECT_EQ(pc.PcBlock(), DefaultPcBlock());
    EXPECT_EQ(pc.PcBlockSaved(), PcBlockBytes{});
    EXPECT_FALSE(pc.Loaded());
    // Nothing edited yet: an exit has nothing to lose.
    EXPECT_EQ(pc.EditBase(), DefaultPcBlock());
    EXPECT_FALSE(pc.Changed());
    EXPECT_EQ(pc.LabelText(2), "Shift(left)");
    EXPECT_EQ(pc.LabelText(3), "Space");
}

struct ChangeCase {
    const char* situation;
    std::function<void(PcSettings&)> steps;
    bool changed;
};

// Each case runs its steps on a fresh model. The bytes decide, not the history: an edit that is
// undone counts as no change, while a step that alters nothing still leaves a change if the block
// differs from the receiver's.
TEST(PcBlockOps, ChangeDetection) {
    const PcBlockBytes device = Distinct(0x10);
    const ChangeCase cases[] = {
        {"at start", [](PcSettings&) {}, false},
        {"an edit before any receiver was seen",
         [](PcSettings& s) {
             s.AssignSlot(15, 0x41, 0xA2);
         },
         true},
        {"right after a connection", [&](PcSettings& s) { s.LoadFromDevice(device); }, false},
        {"reset on a block holding the defaults",
         [](PcSettings& s) {
             s.LoadFromDevice(DefaultPcBlock());
             s.Reset();
         },
         false},
        {"reset on another block",
         [&](PcSettings& s) {
             s.LoadFromDevice(device);
             s.Reset();
         },
         true},
        {"reset after an edit that equals the defaults",
         [](PcSettings& s) {
             s.LoadFromDevice(DefaultPcBlock());
             s.AssignSlot(0, 0x41, 0xA2);
             s.AssignSlot(0, DefaultPcKeys[0], 0);
             s.Reset();
         },
         false},
        {"one edit",
         [&](PcSettings& s) {
             s.LoadFromDevice(device);
             s.AssignSlot(15, 0x41, 0xA2);
         },
         true},
        {"an edit changed back",
         [&](PcSettings& s) {
             s.LoadFromDevice(device);
             s.AssignSlot(15, 0x41, 0xA2);
             s.AssignSlot(15, MainKeyOf(device, 15), HoldKeyOf(device, 15));
         },
         false},
        {"only a holdKey differs",
         [&](PcSettings& s) {
             s.LoadFromDevice(device);
             // The main key stays 0x10 while the hold key goes from 0x30 to 0xA2, so a comparison
             // of the first 32 bytes alone would miss it.
             s.AssignSlot(0, MainKeyOf(device, 0), 0xA2);
         },
         true},
        {"a clear",
         [&](PcSettings& s) {
             s.LoadFromDevice(device);
             s.ClearSlot(7);
         },
         true},
        {"a profile equal to the current block, the device holding other bytes",
         [&](PcSettings& s) {
             s.LoadFromDevice(device);
             s.AssignSlot(15, 0x41, 0xA2);
             // The profile equals the current block, so the load alters no byte, yet slot 15 still
             // differs from the receiver's 0x1F and 0x3F. Comparing with the previous block would
             // lose sight of the unsaved edit.
             s.LoadProfile(s.PcBlock());
         },
         true},
        {"the same profile loaded twice, the device holding other bytes",
         [&](PcSettings& s) {
             s.LoadFromDevice(device);
             s.LoadProfile(Distinct(0x50));
             s.LoadProfile(Distinct(0x50));
         },
         true},
        {"a profile equal to what the device holds",
         [&](PcSettings& s) {
             s.LoadFromDevice(device);
             s.AssignSlot(15, 0x41, 0xA2);
             s.LoadProfile(device);
         },
         false},
        {"a profile differing only in an unlabelled slot",
         [&](PcSettings& s) {
             s.LoadFromDevice(device);
             PcBlockBytes file = device;
             // Slot 4 goes from 0x14 to 0xEB. No label shows it, but the receiver holds another
             // byte, so it has to count as a change.
             file[4] ^= 0xFF;
             s.LoadProfile(file);
         },
         true},
    };
    for (const auto& c : cases) {
        PcSettings pc;
        c.steps(pc);
        EXPECT_EQ(pc.Changed(), c.changed) << c.situation;
    }
}

// What the receiver holds changes only with a load from it or a verified save.
TEST(PcBlockOps, OnlyALoadOrAVerifiedSaveChangesWhatTheReceiverIsKnownToHold) {
    PcSettings pc;
    const PcBlockBytes device = Distinct(0x10);
    pc.LoadFromDevice(device);
    pc.AssignSlot(0, 0x70, 0);
    pc.Reset();
    EXPECT_EQ(pc.PcBlock(), DefaultPcBlock());
    pc.LoadProfile(Distinct(0x80));
    EXPECT_EQ(pc.PcBlock(), Distinct(0x80));
    pc.ClearSlot(15);
    EXPECT_EQ(pc.PcBlockSaved(), device);

    const PcBlockBytes other = Distinct(0x30);
    pc.MergeConnectionRead(other);
    EXPECT_EQ(pc.PcBlockSaved(), other);
}

// A connection keeps each slot the user chose (its two keys together), whatever its value, and
// takes every other one from the receiver, hidden slots included.
TEST(PcBlockOps, AConnectionKeepsMarkedSlotsAndTakesTheRest) {
    const PcBlockBytes read = Distinct(0x60);
    PcBlockBytes fileEqualToFactoryInPlaces = DefaultPcBlock();
    // Only slot 15 differs from the defaults. A check by value would keep that slot alone; loading
    // a profile has to keep all 32, even those whose keys equal the factory ones.
    fileEqualToFactoryInPlaces[15] = 0x58;
    struct Case {
        const char* what;
        std::function<void(PcSettings&)> edit;
        std::vector<int> kept;  // slots that keep the user's keys; -1: all 32
    };
    const Case cases[] = {
        {"no edit", [](PcSettings&) {}, {}},
        {"one capture", [](PcSettings& s) { s.AssignSlot(15, 0x58, 0); }, {15}},
        {"a capture of the key the slot already had", [](PcSettings& s) { s.AssignSlot(7, DefaultPcKeys[7], 0); }, {7}},
        {"a clear", [](PcSettings& s) { s.ClearSlot(29); }, {29}},
        {"RESET before any receiver", [](PcSettings& s) { s.Reset(); }, {-1}},
        {"a profile equal to the factory block but in one slot",
         [&](PcSettings& s) { s.LoadProfile(fileEqualToFactoryInPlaces); }, {-1}},
    };
    for (const Case& c : cases) {
        PcSettings pc;
        c.edit(pc);
        // Copied before the merge, since that changes the block. For the single capture, slot 15
        // must stay 0x58 with no hold key while slot 14, for one, becomes 0x6E and 0x8E.
        const PcBlockBytes shown = pc.PcBlock();
        pc.MergeConnectionRead(read);
        for (int s = 0; s < kPcSlotCount; ++s) {
            const bool all = !c.kept.empty() && c.kept.front() == -1;
            const bool kept = all || std::find(c.kept.begin(), c.kept.end(), s) != c.kept.end();
            const PcBlockBytes& from = kept ? shown : read;
            EXPECT_EQ(pc.MainKey(s), MainKeyOf(from, s)) << c.what << ", slot " << s;
            EXPECT_EQ(pc.HoldKey(s), HoldKeyOf(from, s)) << c.what << ", slot " << s;
        }
        EXPECT_EQ(pc.PcBlockSaved(), read) << c.what;
    }

    // The marks outlive a connection, so that a second receiver keeps them too; a verified save or
    // a load that replaces everything clears them.
    PcSettings pc;
    pc.AssignSlot(15, 0x58, 0);
    pc.MergeConnectionRead(read);
    EXPECT_TRUE(pc.Changed());
    const PcBlockBytes second = Distinct(0x70);
    pc.MergeConnectionRead(second);
    EXPECT_EQ(pc.MainKey(15), 0x58) << "still an unsaved edit";
    EXPECT_EQ(pc.MainKey(14), MainKeyOf(second, 14)) << "a different receiver's keys";
    pc.LoadFromDevice(read);
    EXPECT_TRUE(pc.Edited().none());
}

TEST(PcBlockOps, AssignAndClearTouchOnlyLabelledSlots) {
    PcSettings pc;
    const PcBlockBytes device = Distinct(0x40);
    pc.LoadFromDevice(device);
    // -1 and 32 lie just outside the table; the others are unlabelled slots. Both kinds are
    // refused with false and leave the block as it was.
    for (int s : {-1, 4, 16, 22, 25, 31, 32}) {
        EXPECT_FALSE(pc.AssignSlot(s, 0x41, 0xA2)) << s;
        EXPECT_FALSE(pc.ClearSlot(s)) << s;
    }
    EXPECT_EQ(pc.PcBlock(), device);

    EXPECT_TRUE(pc.AssignSlot(30, 0x41, 0xA2));  // Start
    EXPECT_EQ(pc.PcBlock()[30], 0x41);
    EXPECT_EQ(pc.PcBlock()[62], 0xA2);
    EXPECT_EQ(pc.LabelText(30), "Ctrl(left) + A");
    EXPECT_TRUE(pc.ClearSlot(30));
    EXPECT_EQ(pc.PcBlock()[30], 0);
    EXPECT_EQ(pc.PcBlock()[62], 0);
    EXPECT_EQ(pc.LabelText(30), "???");
}

// The receiver's driver as the simulator plays it, with block reads that can be made to fail.
class ReadFailingPort : public ReceiverPort {
public:
    explicit ReadFailingPort(SimReceiver& sim) : sim_(sim) {}
    // As long as this holds a code, each get-report call fails with it. A failure doesn't use it
    // up, so a retry would fail as well.
    std::optional<uint32_t> failReadsWith;
    // Counted before the failure check, so a read made to fail counts too. Control calls with a
    // code other than kGetReportIoctl count as writes.
    int reads = 0;
    int writes = 0;

    bool Control(DeviceHandleValue handle, uint32_t code, const uint8_t* in, uint32_t inSize, uint8_t* out,
                 uint32_t outSize, uint32_t* returnedCount) override {
        (code == kGetReportIoctl ? reads : writes)++;
        if (code == kGetReportIoctl && failReadsWith) {
            // The error is planted in the simulator because LastError forwards to it; returning
            // false alone would leave the caller with whatever code was there before.
            sim_.SetLastError(*failReadsWith);
            return false;
        }
        return sim_.Control(handle, code, in, inSize, out, outSize, returnedCount);
    }
    bool OpenDeviceSet() override { return sim_.OpenDeviceSet(); }
    bool EnumDevice(uint32_t i) override { return sim_.EnumDevice(i); }
    bool GetHardwareIds(uint32_t i, uint8_t* b, uint32_t n, uint32_t* r, uint32_t* w) override {
        return sim_.GetHardwareIds(i, b, n, r, w);
    }
    bool EnumInterface(uint32_t d, uint32_t m) override { return sim_.EnumInterface(d, m); }
    bool GetInterfaceDetail(uint32_t d, uint8_t* b, uint32_t n, uint32_t* r) override {
        return sim_.GetInterfaceDetail(d, b, n, r);
    }
    void CloseDeviceSet() override { sim_.CloseDeviceSet(); }
    DeviceHandleValue Open(const std::string& path) override { return sim_.Open(path); }
    bool ReadReport(DeviceHandleValue h, uint8_t* b, uint32_t n, uint32_t* c) override {
        return sim_.ReadReport(h, b, n, c);
    }
    void InterruptReads(DeviceHandleValue h) override { sim_.InterruptReads(h); }
    bool Close(DeviceHandleValue h) override { return sim_.Close(h); }
    uint32_t LastError() const override { return sim_.LastError(); }
    void SetLastError(uint32_t e) override { sim_.SetLastError(e); }
    std::string ErrorText(uint32_t e) const override { return sim_.ErrorText(e); }
    void SetDeviceChangeListener(DeviceChangeListener l) override { sim_.SetDeviceChangeListener(l); }

private:
    SimReceiver& sim_;
};

class PcSave : public ::testing::Test {
protected:
    void SetUp() override {
        state.DeviceHandle = port.Open(SimReceiver::kInterfacePath);
        ASSERT_NE(state.DeviceHandle.load(), kInvalidHandle);
        // Connected as the worker leaves it: block loaded, receiver streaming reports.
        PcBlockBytes read{};
        ASSERT_EQ(transport.ReadPcBlock(read), kResultOk);
        pc.LoadFromDevice(read);
        ASSERT_EQ(transport.EnableDevice(), kResultOk);
        state.DeviceConnected = true;
        state.ReportReadingAllowed = true;
        // The connection above already read and wrote through the port; starting from zero, the
        // counters show the save's calls only.
        port.reads = port.writes = 0;
    }

    PcBlockBytes DeviceBlock() const {
        // Reads the simulator's memory directly, past the port and the transport, so it neither
        // raises the counters nor meets a planted read failure.
        const SimMemory m = sim.Memory();
        PcBlockBytes b{};
        std::copy(m.begin() + mem::kPcBlock, m.begin() + mem::kPcBlock + kPcBlockSize, b.begin());
        return b;
    }

    // Order matters: members are built top to bottom and destroyed in reverse. The port keeps a
    // reference to sim, and the transport is given port and state, so those must come first.
    SimReceiver sim;
    ReadFailingPort port{sim};
    DeviceState state;
    PcSettings pc;
    RecordingBoxes boxes;
    ReportTransport transport{port, state};
};

TEST_F(PcSave, VerifiedSaveReachesTheReceiver) {
    ASSERT_EQ(DeviceBlock(), DefaultPcBlock());
    pc.AssignSlot(15, 0x41, 0xA2);
    pc.AssignSlot(2, 0x10, 0xA2);
    const PcBlockBytes before = pc.PcBlock();

    // Quiesces the receiver, writes the whole block, reads it back and takes it as saved only when
    // both match. Enabling the receiver again is left to the caller.
    EXPECT_EQ(pc.SavePcSettings(transport, boxes), kResultOk);

    EXPECT_EQ(DeviceBlock(), before);
    EXPECT_EQ(pc.PcBlock(), before);
    EXPECT_EQ(pc.PcBlockSaved(), before);
    EXPECT_FALSE(pc.Changed());
    EXPECT_TRUE(pc.Edited().none()) << "the receiver holds it: no longer an edit to keep";
    EXPECT_EQ(boxes.Shown(), std::vector<std::string>{PcSavedText});
    // Quiesced and left so: SAVE re-enables and lets the worker read again.
    EXPECT_FALSE(sim.StreamEnabled());
    EXPECT_FALSE(state.ReportReadingAllowed);
}

TEST_F(PcSave, UnlabelledBytesGoToTheReceiverAsTheyAre) {
    PcBlockBytes device = DeviceBlock();
    for (int s : kUnlabelled) {
        device[s] = static_cast<uint8_t>(0xE0 + s);
        device[32 + s] = static_cast<uint8_t>(0x90 + s);
    }
    // Only the model is given these bytes; the simulator still holds its defaults. Finding them
    // there afterwards proves that the save wrote the unlabelled slots too.
    pc.LoadFromDevice(device);
    for (int s = 0; s < kPcSlotCount; ++s) pc.AssignSlot(s, 0x5A, 0xA4);
    ASSERT_EQ(pc.SavePcSettings(transport, boxes), kResultOk);
    for (int s : kUnlabelled) {
        EXPECT_EQ(DeviceBlock()[s], device[s]) << s;
        EXPECT_EQ(DeviceBlock()[32 + s], device[32 + s]) << s;
    }
}

TEST_F(PcSave, FailedWriteShowsOneMessageAndReadsNothingBack) {
    const PcBlockBytes saved = pc.PcBlockSaved();
    const PcBlockBytes deviceBefore = DeviceBlock();
    pc.AssignSlot(15, 0x41, 0);
    sim.FailNextCalls(2, err::kDevNotExist);  // the quiesce (not looked at), then the write

    // The result is the write's error. With the write failed there is nothing to compare, so the
    // read is skipped, and the edit stays pending for another try.
    EXPECT_EQ(pc.SavePcSettings(transport, boxes), err::kDevNotExist);

    EXPECT_EQ(boxes.Shown(), std::vector<std::string>{CommErrorText});
    EXPECT_EQ(port.reads, 0);
    EXPECT_EQ(pc.PcBlockSaved(), saved);
    EXPECT_TRUE(pc.Changed());
    EXPECT_EQ(DeviceBlock(), deviceBefore);
    EXPECT_FALSE(state.ReportReadingAllowed);
}

TEST_F(PcSave, FailedReadBackShowsOneMessage) {
    const PcBlockBytes saved = pc.PcBlockSaved();
    pc.AssignSlot(15, 0x41, 0);
    port.failReadsWith = err::kFileNotFound;  // ends a block read at once

    // Only reads are made to fail, so the write goes through and just the check is missing. An
    // unchecked write doesn't count as saved: the known block stays the old one and the change
    // stays pending.
    EXPECT_EQ(pc.SavePcSettings(transport, boxes), err::kFileNotFound);

    EXPECT_EQ(boxes.Shown(), std::vector<std::string>{CommErrorText});
    EXPECT_EQ(port.reads, 1);
    EXPECT_EQ(pc.PcBlockSaved(), saved);
    EXPECT_TRUE(pc.Changed());
}

TEST_F(PcSave, ReadBackThatDiffersIsReportedAndNotTakenAsSaved) {
    const PcBlockBytes saved = pc.PcBlockSaved();
    pc.AssignSlot(15, 0x41, 0);
    // Spoils one write only, which is why the repeated save further down succeeds without
    // resetting anything.
    sim.CorruptNextWrite();

    EXPECT_EQ(pc.SavePcSettings(transport, boxes), kResultMismatch);

    EXPECT_EQ(boxes.Shown(), std::vector<std::string>{CommErrorText});
    EXPECT_EQ(pc.PcBlockSaved(), saved);
    EXPECT_TRUE(pc.Changed());
    EXPECT_TRUE(pc.Edited().test(15)) << "still the user's, for the next receiver too";
    EXPECT_NE(DeviceBlock(), pc.PcBlock());

    // The save can be repeated and then succeeds.
    boxes.Clear();
    EXPECT_EQ(pc.SavePcSettings(transport, boxes), kResultOk);
    EXPECT_EQ(boxes.Shown(), std::vector<std::string>{PcSavedText});
    EXPECT_EQ(DeviceBlock(), pc.PcBlock());
    EXPECT_FALSE(pc.Changed());
}

TEST(PcBlockOps, UnlabelledSlotsSurviveEverythingButResetAndProfileLoad) {
    PcSettings pc;
    PcBlockBytes device = Distinct(0x21);
    pc.LoadFromDevice(device);
    // Compares both bytes of the ten unlabelled slots, main key at s and hold key at 32 + s, with
    // the block as it is at the time of the call: pc is captured by reference.
    auto unlabelledMatch = [&](const PcBlockBytes& expected) {
        for (int s : kUnlabelled)
            if (pc.PcBlock()[s] != expected[s] || pc.PcBlock()[32 + s] != expected[32 + s]) return false;
        return true;
    };
    for (int s = 0; s < kPcSlotCount; ++s) pc.AssignSlot(s, 0x41, 0xA2);
    for (int s = 0; s < kPcSlotCount; ++s) pc.ClearSlot(s);
    EXPECT_TRUE(unlabelledMatch(device));

    // Reset and a profile load replace the block as a whole, so from here on the unlabelled slots
    // are expected to change with it.
    pc.Reset();
    EXPECT_TRUE(unlabelledMatch(DefaultPcBlock()));

    const PcBlockBytes file = Distinct(0x70);
    pc.LoadProfile(file);
    EXPECT_TRUE(unlabelledMatch(file));
}

}  // namespace
}  // namespace zx
