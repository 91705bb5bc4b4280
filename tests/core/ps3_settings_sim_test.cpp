// The PS3 settings' load and save through the real transport against the simulated receiver.
#include "ps3/ps3_settings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/receiver/sim/sim_receiver.h"
#include "support/put_shown.h"
#include "support/recording_boxes.h"
#include "support/temp_dir.h"
#include "support/trace_lines.h"

namespace zx {
namespace {

using testing::RecordingBoxes;
using testing::TempDir;
using Lines = std::vector<std::string>;

// Entry p is the button code on position p. Codes 0 to 13 each appear once, so the mapping is
// complete and a save accepts it, but it differs from the factory order.
const Ps3BlockBytes kExampleBlock{0x07, 0x08, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x09, 0x0A, 0x0B, 0x0C, 0x0D};
// A save that passes the completeness check sends this before it writes a setting, so a save with
// nothing to write traces this line alone.
const char* const kQuiesceLine = "SET value=03F4 index=0000 length=4 data=420B0000 result=0 count=4";

SimOptions Traced(const TempDir& dir) {
    SimOptions options;
    options.tracePath = dir.File("trace.txt");
    return options;
}

// Member order matters: dir must exist before sim takes its trace path from it, and sim and state
// before transport is built on them. Destruction runs in reverse, so the simulator goes before its
// directory.
struct Rig {
    TempDir dir;
    SimReceiver sim{Traced(dir)};
    DeviceState state;
    RecordingBoxes boxes;
    ReportTransport transport{sim, state};
    Ps3Settings model;

    Rig() { state.DeviceHandle = sim.Open(SimReceiver::kInterfacePath); }

    // These writes go straight into the simulated memory and leave no trace line, so Trace() shows
    // the model's own requests.
    void PutDevice(uint8_t sensitivity, const Ps3BlockBytes& block, uint8_t firing) {
        sim.WriteMemoryDirect(mem::kSensitivity, &sensitivity, 1);
        sim.WriteMemoryDirect(mem::kPs3Block, block.data(), block.size());
        sim.WriteMemoryDirect(mem::kFiringPeriod, &firing, 1);
    }
    Ps3BlockBytes DeviceBlock() const {
        const SimMemory m = sim.Memory();
        Ps3BlockBytes b{};
        std::copy_n(m.begin() + mem::kPs3Block, b.size(), b.begin());
        return b;
    }
    // A good load of these bytes, then a clean slate for what follows.
    void Loaded(uint8_t sensitivity, const Ps3BlockBytes& block, uint8_t firing) {
        PutDevice(sensitivity, block, firing);
        // A fatal assertion in here returns from this helper alone; the calling test still runs
        // on.
        ASSERT_EQ(model.LoadPs3Settings(transport, boxes), kResultOk);
        ASSERT_TRUE(boxes.Shown().empty());
        // Without this the load's three GET lines would come first in every trace the tests
        // compare after a save.
        std::remove(dir.File("trace.txt").c_str());
    }
    Lines Trace() const { return testing::TraceLines(dir.File("trace.txt")); }
};

// Bytes that name no button are skipped because the byte is used as an index into the icon table.
// The check needs each code to stand on one position: an icon has a single rectangle and cannot
// match two.
void ExpectIconsFollowBlock(const Ps3Settings& model) {
    for (std::size_t p = 0; p < kPs3PositionCount; ++p) {
        if (IsPs3ButtonCode(model.Ps3Block()[p])) {
            EXPECT_EQ(model.IconRects()[model.Ps3Block()[p]], PositionRects[p]) << "position " << p;
        }
    }
}

TEST(Ps3SimLoad, ExampleDeviceBytesAreTakenOverWhole) {
    Rig rig;
    rig.PutDevice(4, kExampleBlock, 0x0A);
    EXPECT_EQ(rig.model.LoadPs3Settings(rig.transport, rig.boxes), kResultOk);

    // The block is asked for first although the sensitivity byte lies just below it, at 007F. The
    // firing byte follows the 14 block bytes: 0080 + 0E = 008E. The first two literals join into
    // one trace line.
    EXPECT_EQ(rig.Trace(), (Lines{
                               "GET value=03EE index=0080 length=14 data=0708000102030405060"
                               "90A0B0C0D result=0 count=14",
                               "GET value=03EE index=007F length=1 data=04 result=0 count=1",
                               "GET value=03EE index=008E length=1 data=0A result=0 count=1",
                           }));
    EXPECT_EQ(rig.model.Sensitivity(), kSensitivityHigh);
    // Byte 0x0A is a period of 10, the last entry of the firing scale, hence step 8.
    EXPECT_EQ(rig.model.FiringIndex(), 8);
    EXPECT_EQ(rig.model.Ps3Block(), kExampleBlock);
    // The block is indexed by position and the icon table by code: block[0] is 7, so icon 7 lies
    // on position 0.
    EXPECT_EQ(rig.model.IconRects()[7], PositionRects[0]);  // R1
    EXPECT_EQ(rig.model.IconRects()[8], PositionRects[1]);  // R2
    EXPECT_EQ(rig.model.IconRects()[0], PositionRects[2]);  // L3
    EXPECT_EQ(rig.model.IconRects()[1], PositionRects[3]);  // L1
    ExpectIconsFollowBlock(rig.model);
    EXPECT_FALSE(rig.model.Ps3HasChanges());
    EXPECT_TRUE(rig.boxes.Shown().empty());
}

TEST(Ps3SimLoad, FailedBlockReadShowsBothMessagesAndChangesNothing) {
    Rig rig;
    rig.PutDevice(4, kExampleBlock, 0x0A);
    // One failure is enough, since the block is the load's first request and nothing is asked
    // after it fails.
    rig.sim.FailNextCalls(1, err::kGenFailure);
    EXPECT_EQ(rig.model.LoadPs3Settings(rig.transport, rig.boxes), err::kGenFailure);
    EXPECT_EQ(rig.boxes.Shown(), (Lines{CommErrorText, Ps3FailureText}));
    EXPECT_EQ(rig.Trace().size(), 1u);
    EXPECT_EQ(rig.model.Ps3Block(), EmptyPs3Block);
    EXPECT_EQ(rig.model.IconRects(), HomeRects);
    EXPECT_EQ(rig.model.Sensitivity(), kFactorySensitivity);
    EXPECT_EQ(rig.model.FiringIndex(), kFactoryFiringIndex);
    EXPECT_FALSE(rig.model.Loaded());
}

// The worker's way: the device step on its own thread, the model taken over afterwards.
TEST(Ps3SimLoad, DeviceStepOnAnotherThreadLeavesTheModelToTheApply) {
    Rig rig;
    rig.PutDevice(2, kExampleBlock, 50);
    Ps3DeviceRead read;
    // The worker fills read without touching the model or the boxes. The join must come before
    // read is used, or the two threads would race on it.
    std::thread worker([&] { read = ReadPs3Settings(rig.transport); });
    worker.join();
    EXPECT_EQ(read.result, kResultOk);
    EXPECT_EQ(rig.model.Ps3Block(), EmptyPs3Block);
    EXPECT_EQ(rig.model.IconRects(), HomeRects);

    EXPECT_EQ(rig.model.ApplyPs3Read(read), kResultOk);
    EXPECT_EQ(rig.model.Ps3Block(), kExampleBlock);
    EXPECT_EQ(rig.model.Sensitivity(), kSensitivityLow);
    EXPECT_EQ(rig.model.FiringIndex(), 0);
    ExpectIconsFollowBlock(rig.model);
}

TEST(Ps3SimLoad, OddFiringBytesLightTheirStepAndAreNotWrittenBack) {
    const struct {
        uint8_t byte;
        int32_t index;
    } cases[] = {{15, 4}, {60, -1}, {0, -1}};
    // 15 shows step 4, whose own period is 16, while 60 and 0 light no step. A save that wrote the
    // step's period instead of comparing bytes would alter the device here.
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.byte));
        Rig rig;
        rig.Loaded(3, FactoryPs3Block, c.byte);
        EXPECT_EQ(rig.model.FiringIndex(), c.index);
        EXPECT_EQ(rig.model.FiringPeriod(), c.byte);
        EXPECT_FALSE(rig.model.Ps3HasChanges());

        rig.model.SavePs3Settings(rig.transport, rig.boxes);
        EXPECT_EQ(rig.Trace(), Lines{kQuiesceLine});
        EXPECT_EQ(rig.sim.Memory()[mem::kFiringPeriod], c.byte);
        EXPECT_EQ(rig.boxes.Shown(), Lines{Ps3SavedText});
    }
}

TEST(Ps3SimLoad, EmptyPositionLeavesItsIconHomeAndTheSaveIsRefused) {
    Rig rig;
    Ps3BlockBytes block = FactoryPs3Block;
    // In the factory block position and code are equal, so emptying position 5 leaves code 5 on no
    // position.
    block[5] = kPs3NoButton;
    rig.Loaded(3, block, 20);
    EXPECT_EQ(rig.model.IconRects()[5], HomeRects[5]);
    ExpectIconsFollowBlock(rig.model);

    // A save that gets as far as quiescing clears this flag. Finding it still set at the end shows
    // that the refusal came first.
    rig.state.ReportReadingAllowed = true;
    // A pending change that still must not go out.
    testing::PutShown(rig.model, [&](Ps3Shown& s) { s.sensitivity = kSensitivityHigh; });
    rig.model.SavePs3Settings(rig.transport, rig.boxes);
    // The text is spelled out here rather than taken from the constant, so a change of wording
    // fails this test.
    EXPECT_EQ(rig.boxes.Shown(), Lines{"Button mapping hasn't Completed!"});
    EXPECT_TRUE(rig.Trace().empty());
    EXPECT_EQ(rig.sim.Memory()[mem::kSensitivity], 3);
    EXPECT_TRUE(rig.state.ReportReadingAllowed);
}

TEST(Ps3SimLoad, ButtonOnTwoPositionsEndsOnTheHigherAndPickingUpClearsBoth) {
    Rig rig;
    Ps3BlockBytes block = FactoryPs3Block;
    block[4] = 3;  // Left on positions 3 and 4; Down on none
    rig.Loaded(3, block, 20);
    // Positions are placed in rising order, so position 4 overrides position 3 for icon 3. Code 4
    // is then on no position and its icon stays home.
    EXPECT_EQ(rig.model.IconRects()[3], PositionRects[4]);
    EXPECT_EQ(rig.model.IconRects()[4], HomeRects[4]);

    // Picking up clears the code wherever it stands, not just where the icon is drawn; otherwise
    // position 3 would keep a hidden copy.
    rig.model.PickUpIcon(3);
    EXPECT_EQ(rig.model.Ps3Block()[3], kPs3NoButton);
    EXPECT_EQ(rig.model.Ps3Block()[4], kPs3NoButton);
}

TEST(Ps3SimLoad, ByteNamingNoButtonMovesNothingAndIsReplacedByADrop) {
    Rig rig;
    Ps3BlockBytes block = FactoryPs3Block;
    block[6] = 0x20;
    rig.Loaded(3, block, 20);
    EXPECT_EQ(rig.model.IconRects()[6], HomeRects[6]);
    ExpectIconsFollowBlock(rig.model);
    EXPECT_FALSE(rig.model.Ps3HasChanges());

    // An edit elsewhere, Right onto the wheel: R3 then stands nowhere, and a mapping that
    // misses a code is refused with nothing written.
    rig.model.PickUpIcon(13);
    // DropIcon returns the code it sent home, or -1 for none. Position 13 was emptied by the
    // pick-up, so nothing is displaced.
    EXPECT_EQ(rig.model.DropIcon(6, 13), -1);
    rig.model.SavePs3Settings(rig.transport, rig.boxes);
    EXPECT_EQ(rig.boxes.Shown(), Lines{Ps3IncompleteText});
    EXPECT_EQ(rig.DeviceBlock(), block);

    // Dropping onto the odd byte replaces it and sends no icon home; now the mapping is whole.
    const Ps3RectTable before = rig.model.IconRects();
    // 0x20 has no icon to send home, so the result is -1 again. Code 13 has been off the block
    // since its pick-up and needs no second one.
    EXPECT_EQ(rig.model.DropIcon(13, 6), -1);
    EXPECT_EQ(rig.model.Ps3Block()[6], 13);
    for (std::size_t code = 0; code < 13; ++code) EXPECT_EQ(rig.model.IconRects()[code], before[code]);
    EXPECT_EQ(rig.model.IconRects()[13], PositionRects[6]);
    rig.boxes.Clear();
    rig.model.SavePs3Settings(rig.transport, rig.boxes);
    EXPECT_EQ(rig.boxes.Shown(), Lines{Ps3SavedText});
    // Factory order with codes 6 and 13 exchanged: 13 replaced the odd byte on position 6, and 6
    // went to position 13.
    const Ps3BlockBytes expected{0, 1, 2, 3, 4, 5, 13, 7, 8, 9, 10, 11, 12, 6};
    EXPECT_EQ(rig.DeviceBlock(), expected);
}

TEST(Ps3SimSave, OnlyTheFiringSpeedChangedWritesOneByte) {
    Rig rig;
    rig.Loaded(3, FactoryPs3Block, 20);
    rig.state.ReportReadingAllowed = true;
    rig.model.SetFiringIndex(6);  // 5 -> 8 per second

    rig.model.SavePs3Settings(rig.transport, rig.boxes);
    // Quiesced first; enabling again is left to the Save command.
    EXPECT_EQ(rig.Trace(), (Lines{kQuiesceLine, "SET value=03EE index=008E length=1 data=0C result=0 count=1"}));
    // Step 6 stores a period of 12, the 0C in the trace.
    EXPECT_EQ(rig.sim.Memory()[mem::kFiringPeriod], 12);
    EXPECT_EQ(rig.model.FiringPeriodSaved(), 12);
    EXPECT_EQ(rig.boxes.Shown(), Lines{Ps3SavedText});
    EXPECT_FALSE(rig.state.ReportReadingAllowed);
    EXPECT_FALSE(rig.model.Ps3HasChanges());
}

TEST(Ps3SimSave, EverythingChangedIsWrittenAndVerified) {
    Rig rig;
    // All three loaded values differ from the factory ones set below, so each of them has to be
    // written.
    rig.Loaded(4, kExampleBlock, 10);
    testing::PutShown(rig.model, [&](Ps3Shown& s) { s.block = FactoryPs3Block; });
    testing::PutShown(rig.model, [&](Ps3Shown& s) { s.sensitivity = kSensitivityMid; });
    rig.model.SetFiringIndex(kFactoryFiringIndex);

    rig.model.SavePs3Settings(rig.transport, rig.boxes);
    EXPECT_EQ(rig.boxes.Shown(), Lines{Ps3SavedText});
    EXPECT_EQ(rig.DeviceBlock(), FactoryPs3Block);
    EXPECT_EQ(rig.sim.Memory()[mem::kSensitivity], kSensitivityMid);
    EXPECT_EQ(rig.sim.Memory()[mem::kFiringPeriod], kFactoryFiringPeriod);
    EXPECT_EQ(rig.Trace().size(), 5u);  // quiesce, block, read-back, two bytes
    EXPECT_FALSE(rig.model.Ps3HasChanges());
}

TEST(Ps3SimSave, BlockThatReadsBackDifferentlyStaysPendingAndStopsTheSave) {
    Rig rig;
    rig.Loaded(3, FactoryPs3Block, 20);
    testing::PutShown(rig.model, [&](Ps3Shown& s) { s.block = kExampleBlock; });
    testing::PutShown(rig.model, [&](Ps3Shown& s) { s.sensitivity = kSensitivityHigh; });
    rig.model.SetFiringIndex(0);
    // The quiesce request goes out before the block, yet it is the block write that gets altered,
    // as the memory check below shows.
    rig.sim.CorruptNextWrite();  // the block's last byte lands altered

    rig.model.SavePs3Settings(rig.transport, rig.boxes);
    EXPECT_EQ(rig.boxes.Shown(), (Lines{CommErrorText, Ps3FailureText}));
    // The saved copy moves on after a matching read-back, not after the write. The device now
    // holds altered bytes, but the block still counts as changed and a later save sends it again.
    EXPECT_EQ(rig.model.Ps3BlockSaved(), FactoryPs3Block);
    EXPECT_EQ(rig.model.SensitivitySaved(), kFactorySensitivity);
    EXPECT_EQ(rig.model.FiringPeriodSaved(), kFactoryFiringPeriod);
    EXPECT_TRUE(rig.model.Ps3HasChanges());
    const SimMemory m = rig.sim.Memory();
    EXPECT_NE(m[mem::kPs3Block + 13], kExampleBlock[13]);
    // Sensitivity and firing are written after the block is verified, so the mismatch leaves both
    // at their loaded values.
    EXPECT_EQ(m[mem::kSensitivity], kFactorySensitivity);
    EXPECT_EQ(m[mem::kFiringPeriod], kFactoryFiringPeriod);
    EXPECT_EQ(rig.Trace().size(), 3u);  // quiesce, block, read-back
}

}  // namespace
}  // namespace zx
