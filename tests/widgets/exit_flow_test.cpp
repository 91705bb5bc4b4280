// The program's one way out: EXIT on either page and a close request ask the same question, save in
// the page's order, and end only when nothing unsaved is lost without the user's word.
#include "app/exit_flow.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <algorithm>
#include <string>
#include <vector>

#include "pc/pc_block.h"
#include "pc/pc_commands.h"
#include "shell_rig.h"
#include "support/trace_lines.h"

namespace zx {
namespace {

using testing::Mid;
using testing::MoveTo;
using testing::Press;
using testing::Release;
using testing::ShellRig;
using Lines = std::vector<std::string>;

// The exit flow is checked at two levels: RunExitFlow by itself with made-up settings areas, and a
// whole window built on ExitRig, left through ExitWithPrompt or close(). In both, the answer is
// queued in the boxes before the exit is asked for, since the flow takes it while it runs. What
// happened is then read from the boxes' record, the ended signal, the simulated receiver's memory
// and its request trace. Each case of a table gets a rig of its own, so no answer or edit carries
// over.
constexpr int kDpadUp = 15;
constexpr int kCircle = 12;

struct ExitRig : ShellRig {
    explicit ExitRig(bool plugged = true) : ShellRig(plugged) {}
    void Open() {
        Start();
        if (sim.IsPlugged()) {
            ASSERT_TRUE(WaitConnected());
        }
        // Waited for with or without a receiver, so that a test edits labels that have settled.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !PcModel().PcLabelsStale(); }));
        // Comes after the waits: the boxes and requests of starting up must not count in Asked,
        // Shown, Trace or Writes.
        boxes.Clear();
        std::remove(dir.File("trace.txt").c_str());
    }
    Lines Trace() const { return testing::TraceLines(dir.File("trace.txt")); }
    // Requests that wrote into the receiver's memory since Open.
    int Writes() const {
        const Lines trace = Trace();
        return static_cast<int>(std::count_if(trace.begin(), trace.end(), [](const std::string& line) {
            // With a start position of 0, rfind matches at the head of the line or not at all. The
            // prefix stops short of the result, so a traced request counts whatever it returned.
            return line.rfind("SET value=03EE ", 0) == 0;
        }));
    }
    // Goes to the model directly, without the page's key capture, so the label has to be refreshed
    // by hand.
    void EditPc() {
        PcModel().AssignSlot(kDpadUp, 0x5A, 0);
        main->PageOf<PcPage>().RefreshLabel(kDpadUp);
    }
    // Circle carried off its key position into the palette: a mapping that misses a button.
    void LeaveCircleInThePalette() {
        // The PS3 page stays shown afterwards, so a test can exit from there without switching
        // pages itself.
        main->ShowPage(MainWindow::kPs3Page);
        Ps3Page& page = main->PageOf<Ps3Page>();
        const QPoint from = Mid(PositionRects[kCircle]), to = Mid(HomeRects[0]);
        Press(&page, from.x(), from.y());
        MoveTo(&page, to.x(), to.y());
        Release(&page, to.x(), to.y());
        ASSERT_FALSE(page.Model().Ps3MappingComplete());
    }
};

// The flow on its own, with areas that say what they hold and how their save goes.
TEST(ExitFlow, AsksOnceAndEndsOnlyWhenNothingIsLostUnasked) {
    struct Case {
        const char* what;
        bool connected;
        bool firstUnsaved, secondUnsaved;
        bool secondSaves;
        BoxAnswer answer;
        const char* question;  // nullptr: none
        std::optional<ExitResult> result;  // nothing: the program goes on
        Lines saved;           // areas whose save ran, in order
    };
    // The two questions turn the answers round: with a receiver, No ends the program and leaves
    // the changes unsaved; unplugged, Yes does that and No stays. In the failed-save row both
    // areas are unsaved, the second save returns false, and so both names are recorded but there
    // is no result.
    const Case cases[] = {
        {"nothing unsaved", true, false, false, true, BoxAnswer::Yes, nullptr, ExitResult::NothingUnsaved, {}},
        {"nothing unsaved, unplugged", false, false, false, true, BoxAnswer::Yes, nullptr, ExitResult::NothingUnsaved, {}},
        {"Yes saves in order", true, true, true, true, BoxAnswer::Yes, ExitQuestionText, ExitResult::Saved, {"first", "second"}},
        {"Yes saves only what is unsaved", true, false, true, true, BoxAnswer::Yes, ExitQuestionText, ExitResult::Saved, {"second"}},
        {"a failed save keeps the window", true, true, true, false, BoxAnswer::Yes, ExitQuestionText, std::nullopt,
         {"first", "second"}},
        {"No leaves it", true, true, false, true, BoxAnswer::No, ExitQuestionText, ExitResult::LeftUnsaved, {}},
        {"Cancel stays", true, true, false, true, BoxAnswer::Cancel, ExitQuestionText, std::nullopt, {}},
        {"unplugged, Yes leaves it", false, true, false, true, BoxAnswer::Yes, ExitUnpluggedText, ExitResult::LeftUnsaved, {}},
        {"unplugged, No stays", false, false, true, true, BoxAnswer::No, ExitUnpluggedText, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShellRig rig(false);
        // The rig is never started here; the flow sees only the connection state set by hand.
        rig.state.DeviceConnected = c.connected;
        rig.state.ReportReadingAllowed = true;
        bool firstUnsaved = c.firstUnsaved, secondUnsaved = c.secondUnsaved;
        Lines saved;
        // The lambdas capture by reference, so an area asked again after its save reports the new
        // state, not the one the case began with.
        const std::vector<SettingsArea> areas{
            {[&] { return firstUnsaved; },
             [&] {
                 saved.push_back("first");
                 // Plays the part of a real save, which stops report reading; the check at the end
                 // of the loop sees whether the flow turned it on again.
                 rig.state.ReportReadingAllowed = false;
                 firstUnsaved = false;
                 return true;
             }},
            {[&] { return secondUnsaved; },
             [&] {
                 saved.push_back("second");
                 rig.state.ReportReadingAllowed = false;
                 // A failed save leaves its area unsaved.
                 secondUnsaved = !c.secondSaves;
                 return c.secondSaves;
             }},
        };
        rig.boxes.QueueAnswer(c.answer);
        EXPECT_EQ(RunExitFlow(rig.state, rig.transport, rig.boxes, areas), c.result);
        EXPECT_EQ(rig.boxes.Asked(), c.question ? Lines{c.question} : Lines{});
        EXPECT_EQ(saved, c.saved);
        // After a save (which hushed the receiver) a window that stays reads its reports again; a
        // program that ends leaves it hushed.
        if (!c.saved.empty()) {
            // The negation tests whether there is a result, not which one: no result expects true,
            // Saved expects false.
            EXPECT_EQ(rig.state.ReportReadingAllowed.load(), !c.result);
        }
    }
}

TEST(ExitFlow, YesWithAnIncompleteMappingKeepsTheWindowAndEveryEdit) {
    ExitRig rig;
    rig.Open();
    rig.EditPc();
    rig.LeaveCircleInThePalette();
    // Taken after the drag and before the exit, to show that the refused save did not alter the
    // mapping.
    const Ps3BlockBytes edited = rig.main->PageOf<Ps3Page>().Model().Ps3Block();
    rig.boxes.QueueAnswer(BoxAnswer::Yes);
    QSignalSpy ended(rig.main.get(), &MainWindow::ended);
    rig.main->PageOf<Ps3Page>().ExitWithPrompt();

    EXPECT_EQ(rig.boxes.Asked(), Lines{ExitQuestionText});
    // The PS3 page saves its own settings first; the PC block still goes in.
    EXPECT_EQ(rig.boxes.Shown(), (Lines{Ps3IncompleteText, PcSavedText}));
    EXPECT_EQ(ended.count(), 0);
    EXPECT_TRUE(rig.main->isVisible());
    EXPECT_EQ(rig.main->PageOf<Ps3Page>().Model().Ps3Block(), edited);
    EXPECT_TRUE(rig.main->PageOf<Ps3Page>().Model().Ps3HasChanges());
    // The PS3 save was refused first, yet the PC key arrived: one area's failure does not stop the
    // next from being saved, it only keeps the window.
    EXPECT_EQ(rig.sim.Memory()[mem::kPcBlock + kDpadUp], 0x5A);
    EXPECT_TRUE(rig.state.ReportReadingAllowed) << "the gauge moves again";
}

TEST(ExitFlow, YesWithAFailedWriteKeepsTheWindow) {
    ExitRig rig;
    rig.Open();
    rig.EditPc();
    // Fails the same request that Writes counts. Nothing lifts the fault by hand; the second exit
    // below succeeds because the first has used it up.
    rig.sim.FailRequest(0x03EE, mem::kPcBlock, 1, err::kAccessDenied);
    rig.boxes.QueueAnswer(BoxAnswer::Yes);
    QSignalSpy ended(rig.main.get(), &MainWindow::ended);
    rig.main->PageOf<PcPage>().ExitWithPrompt();
    EXPECT_EQ(rig.boxes.Shown(), Lines{CommErrorText});
    EXPECT_EQ(ended.count(), 0);
    EXPECT_TRUE(rig.PcModel().Changed());
    const Lines trace = rig.Trace();
    // Must be fatal, since back() on an empty vector is undefined.
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back(), "SET value=03F4 index=0000 length=4 data=420C0000 result=0 count=4")
        << "the receiver is enabled again";

    // Once the write goes through, Yes ends the program.
    rig.boxes.Clear();
    rig.boxes.QueueAnswer(BoxAnswer::Yes);
    rig.main->PageOf<PcPage>().ExitWithPrompt();
    EXPECT_EQ(rig.boxes.Shown(), Lines{PcSavedText});
    // The spy has counted since before the first attempt, so 1 also means that the failed one
    // emitted nothing. It is fatal because front() needs an entry; the inner front() is the
    // signal's first argument.
    ASSERT_EQ(ended.count(), 1);
    EXPECT_EQ(ended.front().front().value<ExitResult>(), ExitResult::Saved);
}

TEST(ExitFlow, ClosingTheWindowIsExit) {
    struct Case {
        const char* what;
        bool plugged;
        bool edit;
        BoxAnswer answer;
        const char* question;
        bool ends;
    };
    // Rows with nothing unsaved queue Cancel on purpose: a question asked by mistake would then
    // keep the window open and fail the row.
    const Case cases[] = {
        {"nothing unsaved", true, false, BoxAnswer::Cancel, nullptr, true},
        {"unsaved, Cancel", true, true, BoxAnswer::Cancel, ExitQuestionText, false},
        {"unsaved, No", true, true, BoxAnswer::No, ExitQuestionText, true},
        {"unsaved, Yes", true, true, BoxAnswer::Yes, ExitQuestionText, true},
        {"unplugged, nothing unsaved", false, false, BoxAnswer::Cancel, nullptr, true},
        {"unplugged, unsaved, No", false, true, BoxAnswer::No, ExitUnpluggedText, false},
        {"unplugged, unsaved, Yes", false, true, BoxAnswer::Yes, ExitUnpluggedText, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExitRig rig(c.plugged);
        rig.Open();
        if (c.edit) rig.EditPc();
        rig.boxes.QueueAnswer(c.answer);
        QSignalSpy ended(rig.main.get(), &MainWindow::ended);
        // QWidget::close() returns false when the widget refuses the close event, so its value
        // must agree with the ended signal and the visibility.
        const bool closed = rig.main->close();
        EXPECT_EQ(rig.boxes.Asked(), c.question ? Lines{c.question} : Lines{});
        EXPECT_EQ(closed, c.ends);
        EXPECT_EQ(ended.count(), c.ends ? 1 : 0);
        EXPECT_EQ(rig.main->isVisible(), !c.ends);
        if (c.plugged) {
            // Yes alone is not enough, there must be an edit to save. Only "unsaved, Yes" has both
            // and expects 0x5A and one write; with No the memory keeps 0x31 and no write is
            // traced.
            const bool saves = c.answer == BoxAnswer::Yes && c.edit;
            EXPECT_EQ(rig.sim.Memory()[mem::kPcBlock + kDpadUp], saves ? 0x5A : 0x31);
            // Without an edit the memory reads the same either way: only the requests tell
            // whether anything was written.
            EXPECT_EQ(rig.Writes(), saves ? 1 : 0);
        }
    }
}

}  // namespace
}  // namespace zx
