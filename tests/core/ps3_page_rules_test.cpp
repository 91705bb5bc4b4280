// The PS3 page's decisions without a window: command and scale hits, hints, the highlight that
// follows a carried icon, Reset and Default on the model, the exit question.
#include <gtest/gtest.h>

#include <string>

#include "ps3/ps3_commands.h"
#include "ps3/ps3_pointer.h"

namespace zx::ps3 {
namespace {

TEST(Ps3PageRules, CommandButtonsAreHitEdgeInclusiveTopLeftOnly) {
    const struct {
        int x, y, command;
    } cases[] = {
        {498, 488, 0}, {577, 511, 0}, {578, 500, -1}, {538, 512, -1},  // Reset's corners and far edges
        {590, 486, 1}, {669, 509, 1}, {585, 498, -1},                  // Reload; the gap before it
        {680, 486, 2}, {760, 486, -1},                                 // Default
        {602, 548, 3}, {642, 560, 3}, {682, 560, -1},                  // SAVE
        {694, 548, 4}, {773, 571, 4}, {774, 571, -1}, {700, 572, -1},  // EXIT
        {491, 479, -1}, {300, 300, -1},                                // CommandArea's corner; the device
    };
    for (const auto& c : cases) EXPECT_EQ(CommandAt(c.x, c.y), c.command) << c.x << "," << c.y;
}

TEST(Ps3PageRules, IdleHintFollowsButtonsInsideTheCommandAreaAndKeepsItOverIcons) {
    const std::string keep = "(unchanged)";
    const struct {
        int x, y;
        bool overIcon;
        std::string hint;
    } cases[] = {
        {642, 560, false, Commands[3].hint},
        {538, 500, false, Commands[0].hint},
        {630, 498, false, Commands[1].hint},
        {720, 498, false, Commands[2].hint},
        {734, 560, false, Commands[4].hint},
        {585, 500, false, DefaultHint},  // between two buttons, still inside the area
        {585, 500, true, DefaultHint},   // icons are not looked at inside the area
        {300, 300, true, keep},
        {300, 300, false, DefaultHint},
        {490, 500, false, DefaultHint},  // just left of the area
    };
    for (const auto& c : cases) {
        const char* hint = IdleHint(c.x, c.y, c.overIcon);
        EXPECT_EQ(hint ? std::string(hint) : keep, c.hint) << c.x << "," << c.y << " icon " << c.overIcon;
    }
}

TEST(Ps3PageRules, HighlightChangesOnlyWhenTheKeyPositionUnderThePointerDoes) {
    Ps3DragState drag;
    drag.DragIcon = 7;
    const struct {
        int x, y;
        bool changed;
        int hover;
    } steps[] = {
        {200, 400, false, -1},  // bare skin, no highlight shown
        {331, 285, true, 9},    // onto position 9
        {340, 299, false, 9},   // still on it
        {393, 285, true, 10},   // straight onto position 10
        {408, 285, true, -1},   // right edge is outside: off every position
        {450, 300, false, -1},
        {62, 254, true, 7},     // position 7's top-left corner
    };
    for (const auto& s : steps) {
        EXPECT_EQ(FollowHover(drag, s.x, s.y), s.changed) << s.x << "," << s.y;
        EXPECT_EQ(drag.HoverPosition, s.hover) << s.x << "," << s.y;
        EXPECT_EQ(drag.HoverOverlay, s.hover) << s.x << "," << s.y;
    }
    EXPECT_EQ(drag.DragIcon, 7);
}

TEST(Ps3PageRules, DropGoesToThePositionUnderThePointerElseTheLastTarget) {
    Ps3DragState drag;
    drag.DragIcon = 3;
    EXPECT_EQ(DropTarget(drag, 200, 400), -1);
    EXPECT_EQ(DropTarget(drag, 355, 511), 0);
    drag.HoverPosition = 5;
    EXPECT_EQ(DropTarget(drag, 200, 400), 5);
    EXPECT_EQ(DropTarget(drag, 427, 471), 4);
}

TEST(Ps3PageRules, SensitivityStepIsTakenUnlessLit) {
    const struct {
        int x, y;
        uint8_t sensitivity;
        int step;
    } cases[] = {
        {519, 184, kSensitivityMid, -1},  // the lit step: nothing, the firing scale is next
        {519, 128, kSensitivityMid, 2},
        {508, 116, kSensitivityMid, 2},
        {530, 128, kSensitivityMid, -1},  // right edge outside
        {519, 140, kSensitivityMid, -1},  // bottom edge outside
        {519, 238, kSensitivityHigh, 0},
        {519, 184, 5, 1},                 // a device value that lights nothing
        {519, 238, kSensitivityLow, -1},
        {612, 200, kSensitivityMid, -1},  // the firing scale is not this one's
    };
    for (const auto& c : cases) EXPECT_EQ(SensitivityStepToTake(c.x, c.y, c.sensitivity), c.step) << c.x << "," << c.y;
}

TEST(Ps3PageRules, FiringOverlapTakesTheLowerStepUnlessItIsLit) {
    const struct {
        int x, y;
        int32_t lit;
        int step;
    } cases[] = {
        {610, 237, 0, 1}, {610, 237, 1, 0}, {610, 237, 3, 0}, {610, 237, -1, 0},
        {610, 236, 5, 0}, {610, 235, 5, 1}, {610, 238, 5, 0},
        {610, 207, 2, 3}, {610, 207, 3, 2}, {610, 206, 8, 2},
        {610, 177, 4, 5}, {610, 147, 6, 7}, {610, 147, 7, 6},
        {610, 200, 3, -1},  // only the lit step is there
        {610, 116, 18, 8},  // a firing byte that lit nothing
        {622, 200, 0, -1}, {601, 200, 0, -1}, {610, 252, 0, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(FiringStepToTake(c.x, c.y, c.lit), c.step) << c.y << " lit " << c.lit;
}

TEST(Ps3PageRules, OnlyValuesOnTheScalesLightAStep) {
    for (uint8_t s = kSensitivityLow; s <= kSensitivityHigh; ++s)
        EXPECT_EQ(LitSensitivityRect(s), SensitivityRects[s - kSensitivityLow]);
    for (uint8_t s : {0, 1, 5, 255}) EXPECT_FALSE(LitSensitivityRect(s).has_value()) << int(s);
    for (int i = 0; i < kFiringStepCount; ++i) EXPECT_EQ(LitFiringRect(i), FiringRects[i]);
    for (int i : {-1, -8, 9, 18}) EXPECT_FALSE(LitFiringRect(i).has_value()) << i;
}

struct ModelWorld {
    DeviceState state;
    Ps3Settings model;
    // As a load of a device with another mapping and other scale values leaves the page.
    ModelWorld() {
        const Ps3BlockBytes block{7, 8, 0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13};
        model.ApplyPs3Read({kResultOk, block, kSensitivityHigh, 10});
    }
};

TEST(Ps3PageRules, ResetEmptiesEveryPositionAndSendsEveryIconHome) {
    ModelWorld w;
    w.model.MoveIconTo(4, 100, 100);  // one left lying about
    ClearPs3Settings(w.model);
    for (uint8_t b : w.model.Ps3Block()) EXPECT_EQ(b, kPs3NoButton);
    EXPECT_EQ(w.model.IconRects(), HomeRects);
    EXPECT_EQ(w.model.Sensitivity(), kFactorySensitivity);
    EXPECT_EQ(w.model.FiringIndex(), kFactoryFiringIndex);
    EXPECT_EQ(w.model.FiringPeriod(), 20);
    EXPECT_FALSE(w.model.Ps3MappingComplete());
    // The device's values stay the saved ones until a save.
    EXPECT_EQ(w.model.SensitivitySaved(), kSensitivityHigh);
    EXPECT_EQ(w.model.FiringPeriodSaved(), 10);
    EXPECT_TRUE(w.model.Ps3HasChanges());
}

TEST(Ps3PageRules, DefaultPutsEveryIconOnItsOwnPosition) {
    ModelWorld w;
    w.model.PickUpIcon(4);
    w.model.MoveIconTo(4, 100, 100);
    RestoreFactoryPs3Settings(w.model);
    EXPECT_EQ(w.model.Ps3Block(), FactoryPs3Block);
    EXPECT_EQ(w.model.IconRects(), PositionRects);
    EXPECT_EQ(w.model.Sensitivity(), kFactorySensitivity);
    EXPECT_EQ(w.model.FiringIndex(), kFactoryFiringIndex);
    EXPECT_EQ(w.model.FiringPeriod(), 20);
    EXPECT_TRUE(w.model.Ps3HasChanges());
}

}  // namespace
}  // namespace zx::ps3
