#include "ps3/ps3_settings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/put_shown.h"
#include "support/recording_boxes.h"
#include "support/scripted_port.h"

namespace zx {
namespace {

using testing::ControlReply;
using testing::RecordingBoxes;
using testing::ScriptedPort;
using Messages = std::vector<std::string>;

const Ps3BlockBytes kExampleBlock{0x07, 0x08, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x09, 0x0A, 0x0B, 0x0C, 0x0D};

ControlReply Reply(std::vector<uint8_t> bytes) { return ControlReply{true, 0, std::move(bytes), {}}; }
ControlReply Failure() { return ControlReply{false, err::kGenFailure, {}, {}}; }

// A receiver whose answers are scripted call by call, for failures at an exact request.
struct World {
    DeviceState state;
    ScriptedPort port;
    RecordingBoxes boxes;
    ReportTransport transport{port, state};
    Ps3Settings model;

    World() { state.DeviceHandle = 42; }
    // The model as a good load of factory settings leaves it.
    void LoadedFactory() {
        ASSERT_EQ(model.ApplyPs3Read({kResultOk, FactoryPs3Block, kFactorySensitivity, kFactoryFiringPeriod}),
                  kResultOk);
    }
    uint16_t CallIndex(std::size_t i) const {
        return static_cast<uint16_t>(port.calls[i].in[2] | (port.calls[i].in[3] << 8));
    }
};

TEST(Ps3Settings, APageThatNeverLoadedHasNothingOnItsKeyPositions) {
    Ps3Settings model;
    EXPECT_EQ(model.IconRects(), HomeRects);
    EXPECT_EQ(model.Ps3Block(), EmptyPs3Block) << "the mapping is what the icons show";
    EXPECT_EQ(model.Ps3BlockSaved(), EmptyPs3Block);
    EXPECT_FALSE(model.Loaded());
    EXPECT_FALSE(model.Ps3HasChanges()) << "nothing the user did would be lost";
    EXPECT_EQ(model.Edited(), Ps3Marks{});
    model.SetSensitivity(kSensitivityLow);
    EXPECT_TRUE(model.Ps3HasChanges());
    EXPECT_TRUE(model.Edited().sensitivity);
}

TEST(Ps3Settings, FiringByteGivesItsStep) {
    const struct {
        uint8_t byte;
        int32_t index;
    } cases[] = {
        // The nine steps from the bottom of the scale.
        {50, 0}, {33, 1}, {25, 2}, {20, 3}, {16, 4}, {14, 5}, {12, 6}, {11, 7}, {10, 8},
        // Bytes the scale never writes.
        {15, 4}, {60, -1}, {5, 18}, {0, -1}, {0xF0, -8}, {101, -2},
    };
    for (int i = 0; i < kFiringStepCount; ++i) EXPECT_EQ(cases[i].byte, FiringPeriods[i]) << "step " << i;
    for (const auto& c : cases) EXPECT_EQ(FiringIndexOfPeriod(c.byte), c.index) << "byte " << int(c.byte);
}

TEST(Ps3Settings, ChangesAreTheThreeBytesAndNotTheStep) {
    Ps3Settings model;
    ASSERT_EQ(model.ApplyPs3Read({kResultOk, FactoryPs3Block, 3, 15}), kResultOk);
    EXPECT_FALSE(model.Ps3HasChanges());
    EXPECT_EQ(model.FiringIndex(), 4);
    model.SetFiringIndex(4);  // the same step as 15 shows, but it stores 16
    EXPECT_TRUE(model.Ps3HasChanges());
}

// Which reads a load took over, for a failure at each of its three requests.
TEST(Ps3Load, FailureTakesOverExactlyWhatWasReadBeforeIt) {
    const struct {
        std::vector<ControlReply> replies;
        Messages shown;
        bool blockTaken;
        bool sensitivityTaken;
    } cases[] = {
        {{Failure()}, {CommErrorText, Ps3FailureText}, false, false},
        {{Reply({kExampleBlock.begin(), kExampleBlock.end()}), Failure()}, {Ps3FailureText}, true, false},
        {{Reply({kExampleBlock.begin(), kExampleBlock.end()}), Reply({4}), Failure()}, {Ps3FailureText}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.replies.size());
        World w;
        w.port.replies.assign(c.replies.begin(), c.replies.end());

        const Ps3DeviceRead read = ReadPs3Settings(w.transport);
        EXPECT_EQ(read.result, err::kGenFailure);
        EXPECT_EQ(Ps3LoadMessages(read), c.shown);
        EXPECT_EQ(w.port.calls.size(), c.replies.size());  // nothing asked after the failure
        // The device step alone leaves the page's model alone.
        EXPECT_EQ(w.model.Ps3Block(), EmptyPs3Block);

        EXPECT_EQ(w.model.ApplyPs3Read(read), err::kGenFailure);
        EXPECT_EQ(w.model.Ps3Block(), c.blockTaken ? kExampleBlock : EmptyPs3Block);
        EXPECT_EQ(w.model.Ps3BlockSaved()[0], c.blockTaken ? 0x07 : 0xFF);
        if (c.blockTaken) {
            // The icons show what a save would write, even though the load stopped.
            for (std::size_t p = 0; p < kPs3PositionCount; ++p)
                EXPECT_EQ(w.model.IconRects()[kExampleBlock[p]], PositionRects[p]) << "position " << p;
        } else {
            EXPECT_EQ(w.model.IconRects(), HomeRects);
        }
        EXPECT_EQ(w.model.Sensitivity(), c.sensitivityTaken ? kSensitivityHigh : kFactorySensitivity);
        EXPECT_EQ(w.model.SensitivitySaved(), w.model.Sensitivity());
        // The firing byte is the last read, so a failed load never takes it over.
        EXPECT_EQ(w.model.FiringPeriod(), kFactoryFiringPeriod);
        EXPECT_EQ(w.model.FiringPeriodSaved(), kFactoryFiringPeriod);
        EXPECT_EQ(w.model.FiringIndex(), kFactoryFiringIndex);
    }
}

TEST(Ps3Save, FailedOneByteWriteKeepsWhatWentBeforeAndWritesNothingAfter) {
    // A save with everything changed asks: quiesce, block write, block read-back, sensitivity, firing.
    const std::vector<uint8_t> readBack(kExampleBlock.begin(), kExampleBlock.end());
    const struct {
        std::vector<ControlReply> replies;
        bool sensitivitySaved;
    } cases[] = {
        {{Reply({}), Reply({}), Reply(readBack), Failure()}, false},
        {{Reply({}), Reply({}), Reply(readBack), Reply({}), Failure()}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.replies.size());
        World w;
        w.LoadedFactory();
        testing::PutShown(w.model, [&](Ps3Shown& s) { s.block = kExampleBlock; });
        testing::PutShown(w.model, [&](Ps3Shown& s) { s.edited.mapping = true; });
        w.model.SetSensitivity(kSensitivityLow);
        w.model.SetFiringIndex(8);
        w.port.replies.assign(c.replies.begin(), c.replies.end());

        w.model.SavePs3Settings(w.transport, w.boxes);
        EXPECT_EQ(w.boxes.Shown(), Messages{Ps3FailureText});
        ASSERT_EQ(w.port.calls.size(), c.replies.size());
        EXPECT_EQ(w.CallIndex(c.replies.size() - 1), c.sensitivitySaved ? mem::kFiringPeriod : mem::kSensitivity);
        EXPECT_EQ(w.model.Ps3BlockSaved(), kExampleBlock);
        EXPECT_EQ(w.model.SensitivitySaved(), c.sensitivitySaved ? kSensitivityLow : kFactorySensitivity);
        EXPECT_EQ(w.model.FiringPeriodSaved(), kFactoryFiringPeriod);
        EXPECT_TRUE(w.model.Ps3HasChanges());
        // What the receiver took is no longer the user's edit; what it did not take still is.
        EXPECT_FALSE(w.model.Edited().mapping);
        EXPECT_EQ(w.model.Edited().sensitivity, !c.sensitivitySaved);
        EXPECT_TRUE(w.model.Edited().firing);
    }
}

TEST(Ps3Drag, DropOnOccupiedPositionSendsItsButtonHomeAndLeavesTheOriginEmpty) {
    Ps3Settings model;
    testing::PutShown(model, [&](Ps3Shown& s) { s.block = FactoryPs3Block; });
    model.PlaceIcons();
    model.PickUpIcon(7);
    EXPECT_EQ(model.DropIcon(7, 9), 9);
    const Ps3BlockBytes expected{0, 1, 2, 3, 4, 5, 6, 0xFF, 8, 7, 10, 11, 12, 13};
    EXPECT_EQ(model.Ps3Block(), expected);
    EXPECT_EQ(model.IconRects()[7], PositionRects[9]);
    EXPECT_EQ(model.IconRects()[9], HomeRects[9]);
    EXPECT_FALSE(model.Ps3MappingComplete());
}

TEST(Ps3Settings, OnlyAMappingWithEveryButtonOnceIsComplete) {
    struct Case {
        const char* what;
        Ps3BlockBytes block;
        bool complete;
    };
    const Case cases[] = {
        {"factory", FactoryPs3Block, true},
        {"another order", {7, 8, 0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13}, true},
        {"an empty position", {0, 1, 2, 3, 4, 5, 6, 0xFF, 8, 9, 10, 11, 12, 13}, false},
        {"a code twice, one missing", {0, 1, 2, 3, 4, 5, 6, 7, 13, 9, 10, 11, 12, 13}, false},
        {"a byte that names no button", {0, 1, 2, 3, 4, 5, 6, 7, 0x20, 9, 10, 11, 12, 13}, false},
    };
    for (const Case& c : cases) {
        Ps3Settings model;
        testing::PutShown(model, [&](Ps3Shown& s) { s.block = c.block; });
        EXPECT_EQ(model.Ps3MappingComplete(), c.complete) << c.what;
    }
}

TEST(Ps3Drag, ADropLeavesItsCodeOnNoOtherPosition) {
    // A carry begun before the block was replaced under it: the code stands elsewhere again.
    Ps3Settings model;
    testing::PutShown(model, [&](Ps3Shown& s) { s.block = FactoryPs3Block; });
    EXPECT_EQ(model.DropIcon(13, 8), 8);
    const Ps3BlockBytes expected{0, 1, 2, 3, 4, 5, 6, 7, 13, 9, 10, 11, 12, 0xFF};
    EXPECT_EQ(model.Ps3Block(), expected);
}

// A connection keeps each setting the user chose, whatever its value (the factory ones included),
// and takes the others from the receiver; the icons always show the mapping that results.
TEST(Ps3Settings, AConnectionsLoadKeepsEachMarkedSettingAndTakesTheRest) {
    const Ps3BlockBytes device{7, 8, 0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13};
    const Ps3DeviceRead read{kResultOk, device, kSensitivityLow, 10};
    struct Case {
        const char* what;
        std::function<void(Ps3Settings&)> edit;
        Ps3Values expected;
    };
    Ps3BlockBytes oneDropped = EmptyPs3Block;
    oneDropped[3] = 9;
    const Case cases[] = {
        {"untouched", [](Ps3Settings&) {}, {device, kSensitivityLow, 10}},
        {"a file holding the factory settings",
         [](Ps3Settings& m) { m.SetValues({FactoryPs3Block, kFactorySensitivity, kFactoryFiringPeriod}); },
         {FactoryPs3Block, kFactorySensitivity, kFactoryFiringPeriod}},
        {"one icon dropped before the receiver came", [](Ps3Settings& m) { m.DropIcon(9, 3); },
         {oneDropped, kSensitivityLow, 10}},
        {"the sensitivity set to what it showed", [](Ps3Settings& m) { m.SetSensitivity(kFactorySensitivity); },
         {device, kFactorySensitivity, 10}},
        {"the factory firing speed chosen", [](Ps3Settings& m) { m.SetFiringIndex(kFactoryFiringIndex); },
         {device, kSensitivityLow, kFactoryFiringPeriod}},
    };
    for (const Case& c : cases) {
        Ps3Settings model;
        c.edit(model);
        ASSERT_EQ(model.ApplyPs3Read(read, Ps3LoadMode::KeepEdits), kResultOk) << c.what;
        EXPECT_EQ(model.Current(), c.expected) << c.what;
        EXPECT_EQ(model.IconRects(), PlacedIcons(model.Ps3Block())) << c.what;
        EXPECT_EQ(model.Ps3BlockSaved(), device) << c.what;
        EXPECT_EQ(model.SensitivitySaved(), kSensitivityLow) << c.what;
    }

    // An icon dropped before the load stays the page's unfinished mapping: no save writes it.
    Ps3Settings model;
    model.DropIcon(9, 3);
    ASSERT_EQ(model.ApplyPs3Read(read, Ps3LoadMode::KeepEdits), kResultOk);
    EXPECT_FALSE(model.Ps3MappingComplete());
    EXPECT_TRUE(model.Ps3HasChanges());

    // Reload replaces the edits and their marks; a later connection then takes the receiver's.
    model.SetFiringIndex(0);
    ASSERT_EQ(model.ApplyPs3Read(read, Ps3LoadMode::Replace), kResultOk);
    EXPECT_EQ(model.Current(), (Ps3Values{device, kSensitivityLow, 10}));
    EXPECT_EQ(model.Edited(), Ps3Marks{});
    EXPECT_FALSE(model.Ps3HasChanges());
    const Ps3DeviceRead other{kResultOk, FactoryPs3Block, kSensitivityHigh, 20};
    ASSERT_EQ(model.ApplyPs3Read(other, Ps3LoadMode::KeepEdits), kResultOk);
    EXPECT_EQ(model.Current(), (Ps3Values{FactoryPs3Block, kSensitivityHigh, 20}));
}

TEST(Ps3Drag, CarriedIconHangsOffThePointerAndTheLowerCodeWinsAnOverlap) {
    Ps3Settings model;
    const PageRect& r1 = HomeRects[7];
    EXPECT_EQ(model.IconAt(r1.left, r1.top), 7);
    EXPECT_EQ(model.IconAt(r1.right, r1.top), -1);  // the right edge is outside

    model.MoveIconTo(12, 300, 200);
    EXPECT_EQ(model.IconRects()[12], (PageRect{288, 188, 318, 218}));
    model.MoveIconTo(4, 305, 205);
    EXPECT_EQ(model.IconAt(300, 200), 4);

    EXPECT_EQ(PositionAt(PositionRects[13].left, PositionRects[13].bottom - 1), 13);
    EXPECT_EQ(PositionAt(0, 0), -1);
}

}  // namespace
}  // namespace zx
