// The PC Setup page in the whole shell, with the simulated receiver behind the real transport.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>
#include <QSignalSpy>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/exit_flow.h"
#include "pc/key_capture.h"
#include "pc/pc_commands.h"
#include "pc/profile_file.h"
#include "platform/ui/qt/qt_file_dialogs.h"
#include "settings_file/settings_transfer.h"
#include "shell_rig.h"
#include "support/trace_lines.h"
#include "support/settings_samples.h"

namespace zx {
namespace {

using testing::MoveTo;
using testing::Click;
using testing::PointAt;
using testing::Press;
using testing::Release;
using testing::ShellRig;
using Lines = std::vector<std::string>;

// Slot number, used both as the index into PcSlots and as an offset in the 64-byte block: the main
// key sits at the slot's own byte, the held key 32 bytes further. Dpad Up is therefore bytes 15
// and 47.
constexpr int kDpadUp = 15;
constexpr int kSelect = 7;
constexpr QPoint kDpadUpPoint{69, 146};
constexpr QPoint kSave{551, 561};
constexpr QPoint kReset{643, 561};
constexpr QPoint kExit{737, 561};
constexpr QPoint kLoadProfile{72, 516};
// A spot with neither label nor button under it. Pointing here drops the selected slot and the
// hovered command back to -1.
constexpr QPoint kBareSkin{250, 300};
const QRgb kHighlight =
    qRgb(pc::kSelectionHighlightColour.red, pc::kSelectionHighlightColour.green, pc::kSelectionHighlightColour.blue);

PcPage& Pc(ShellRig& rig) { return rig.main->PageOf<PcPage>(); }



// Reads the file afresh on each call, so take it after the action under test has finished.
Lines TraceOf(const ShellRig& rig) { return testing::TraceLines(rig.dir.File("trace.txt")); }

// Connected, labels showing the receiver's keys, an empty trace.
void StartConnected(ShellRig& rig) {
    // The ASSERT macros return from the function they stand in, so this helper has to be void and
    // must be called as a statement of its own.
    rig.Start();
    ASSERT_TRUE(rig.WaitConnected());
    // Being connected is not enough: the labels are repainted from the receiver's block a little
    // later, and a test that edits before that would be comparing against text about to change.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.PcModel().PcLabelsStale() && !rig.PcModel().Changed(); }));
    // Drops the requests made while connecting, so the line counts the tests assert cover just
    // their own traffic.
    std::remove(rig.dir.File("trace.txt").c_str());
}

// Counts clearly red pixels in the rectangle, with right and bottom exclusive. The thresholds
// leave room for smoothed glyph edges: (230, 40, 40) counts, a white or grey pixel does not,
// because its green and blue are too high.
int RedPixels(const QImage& image, const PageRect& r) {
    int count = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60) ++count;
        }
    return count;
}

// Follows one assignment through every layer: pointing selects the label, a click starts the
// capture, keys fill it, a second click ends it, and Save writes the block and reads it back. Each
// stage is checked where it shows: label text, model bytes, simulated memory, request trace.
TEST(PcPage, OneAssignmentFromThePointerToTheReceiver) {
    ShellRig rig;
    StartConnected(rig);
    auto& pc = Pc(rig);
    // Keys go to the native window, not to the widget, so they travel the route on which the
    // page's keyboard filter sits.
    QWindow* window = rig.main->windowHandle();
    ASSERT_NE(window, nullptr);

    PointAt(&pc, kDpadUpPoint);
    EXPECT_EQ(pc.SelectedSlot(), kDpadUp);
    EXPECT_EQ(pc.HintText(), SelectHintText);
    Click(&pc, kDpadUpPoint);
    EXPECT_TRUE(pc.CaptureActive());
    EXPECT_EQ(pc.HintText(), CaptureHintText);
    EXPECT_EQ(pc.LabelText(kDpadUp), "???");

    // Real key events through the window: left Ctrl held, A pressed, both released.
    QTest::keyPress(window, Qt::Key_Control);
    EXPECT_EQ(pc.LabelText(kDpadUp), "Ctrl(left)");
    // The second key moves the first into the held place: after Ctrl the label shows 0xA2 alone,
    // after A the main key is 0x41 and 0xA2 is the held one.
    QTest::keyPress(window, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(pc.LabelText(kDpadUp), "Ctrl(left) + A");
    // Letting the keys go must change nothing. The capture is still running at this point, which
    // is why the label is still drawn in red.
    QTest::keyRelease(window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyRelease(window, Qt::Key_Control);
    EXPECT_EQ(pc.LabelText(kDpadUp), "Ctrl(left) + A");
    EXPECT_GT(RedPixels(pc.ComposedPicture(), PcSlots[kDpadUp].labelRect), 0) << "the label being defined is red";
    EXPECT_EQ(rig.PcModel().PcBlock()[kDpadUp], 0x41);
    EXPECT_EQ(rig.PcModel().PcBlock()[32 + kDpadUp], 0xA2);

    // A second click on the same label accepts what was captured. The slot stays selected since
    // the pointer has not moved, but the red goes.
    Click(&pc, kDpadUpPoint);
    EXPECT_FALSE(pc.CaptureActive());
    EXPECT_EQ(pc.SelectedSlot(), kDpadUp);
    EXPECT_EQ(pc.LabelText(kDpadUp), "Ctrl(left) + A");
    EXPECT_EQ(RedPixels(pc.ComposedPicture(), PcSlots[kDpadUp].labelRect), 0);

    PointAt(&pc, kSave);
    Click(&pc, kSave);
    EXPECT_EQ(rig.boxes.Shown(), Lines{PcSavedText});
    // Checked in the receiver's memory and not in the model, which would show the new bytes even
    // if nothing had been sent.
    const SimMemory memory = rig.sim.Memory();
    EXPECT_EQ(memory[mem::kPcBlock + kDpadUp], 0x41);
    EXPECT_EQ(memory[mem::kPcBlock + 32 + kDpadUp], 0xA2);
    EXPECT_TRUE(rig.state.ReportReadingAllowed);
    EXPECT_FALSE(rig.PcModel().Changed());
    // A save is four requests in a fixed order: the 420B0000 request, the write of the 64 bytes, a
    // read of the same 64 bytes to verify them, and the 420C0000 request that closes it.
    const Lines trace = TraceOf(rig);
    ASSERT_EQ(trace.size(), 4u);
    EXPECT_EQ(trace[0], "SET value=03F4 index=0000 length=4 data=420B0000 result=0 count=4");
    // rfind with a start position of 0 can match only at the beginning, so this is a prefix test
    // that leaves the payload open. The next check pins just the first four payload bytes.
    EXPECT_EQ(trace[1].rfind("SET value=03EE index=003E length=64 data=", 0), 0u) << trace[1];
    EXPECT_NE(trace[1].find("data=3332A020"), std::string::npos) << trace[1];
    EXPECT_EQ(trace[2].rfind("GET value=03EE index=003E length=64 data=", 0), 0u) << trace[2];
    EXPECT_EQ(trace[3], "SET value=03F4 index=0000 length=4 data=420C0000 result=0 count=4");
    // The gauge moves again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pc.Meter().MeterText == "100"; }));
}

// The two halves stand in separate scopes because a page holds a keyboard lock for as long as it
// lives; a second rig beside the first would find the lock taken and its page would end at once.
TEST(PcPage, SaveRefusesWithoutAChangeOrWithoutAReceiver) {
    {
        ShellRig rig;
        StartConnected(rig);
        Click(&Pc(rig), kSave);
        EXPECT_EQ(rig.boxes.Shown(), Lines{pc::NoChangeText});
        // The refusal comes before any request: not even the opening one of a save may reach the
        // receiver.
        EXPECT_TRUE(TraceOf(rig).empty());
    }
    {
        // With false the rig starts without a receiver plugged in; a test can plug one in later
        // through rig.sim.
        ShellRig rig(false);
        rig.Start();
        Click(&Pc(rig), kSave);
        EXPECT_EQ(rig.boxes.Shown(), Lines{pc::DeviceNotFoundText});
        EXPECT_TRUE(TraceOf(rig).empty());
    }
}

TEST(PcPage, AFailedWriteIsReportedOnceAndTheReceiverIsEnabledAgain) {
    ShellRig rig;
    StartConnected(rig);
    auto& pc = Pc(rig);
    PointAt(&pc, kDpadUpPoint);
    Click(&pc, kDpadUpPoint);
    // The filter looks up which keys are down in the page's own key table, so a test that calls it
    // directly has to enter the key there first and take it out afterwards.
    pc.Hook().Keys().Press(0x5A);
    EXPECT_EQ(pc.KeyCaptureFilter(kHookAction, 0x5A, 0), HookVerdict::Consume);
    pc.Hook().Keys().Release(0x5A);
    // Set up before the click, since the whole save runs inside it.
    rig.sim.FailRequest(0x03EE, mem::kPcBlock, 1, err::kAccessDenied);
    Click(&pc, kSave);
    EXPECT_EQ(rig.boxes.Shown(), Lines{CommErrorText});
    // The edit must survive the failure as unsaved, so the user can press Save again.
    EXPECT_TRUE(rig.PcModel().Changed());
    EXPECT_TRUE(rig.state.ReportReadingAllowed);
    // One line fewer than a good save: a refused write is not read back, but the closing 420C0000
    // request is still sent.
    const Lines trace = TraceOf(rig);
    ASSERT_EQ(trace.size(), 3u);
    EXPECT_EQ(trace[2], "SET value=03F4 index=0000 length=4 data=420C0000 result=0 count=4");
}

// A label whose text is out of date while its bytes stay as they are: only a refresh of that
// very label would change it.
void MakeStale(ShellRig& rig, int slot) {
    PcSettings& model = rig.PcModel();
    const uint8_t key = model.MainKey(slot), hold = model.HoldKey(slot);
    const bool marked = model.Edited().test(static_cast<std::size_t>(slot));
    // 0x99 has no name of its own, so the refresh turns the label into a single space. The real
    // key is then put back without a refresh, and the edit mark is set to its former value,
    // leaving the text as the one thing out of step.
    model.AssignSlot(slot, 0x99, hold);
    Pc(rig).RefreshLabel(slot);
    model.AssignSlot(slot, key, hold);
    model.SetSlotMark(slot, marked);
    ASSERT_EQ(Pc(rig).LabelText(slot), " ");
}

// Two slots tell the cases apart: Dpad Up really changes and must get new text, while Select keeps
// its bytes and carries a stale label that any blanket refresh would repair and so give away.
TEST(PcPage, ResetAndLoadProfileRefreshOnlyTheChangedLabels) {
    ShellRig rig(false);
    rig.Start();
    auto& pc = Pc(rig);
    rig.PcModel().AssignSlot(kDpadUp, 0x5A, 0xA2);
    // AssignSlot touches the model's bytes alone; the text on the page follows only when the label
    // is refreshed.
    pc.RefreshLabel(kDpadUp);
    MakeStale(rig, kSelect);

    Click(&pc, kReset);
    EXPECT_EQ(pc.LabelText(kDpadUp), "1");
    EXPECT_EQ(pc.LabelText(kSelect), " ") << "its bytes did not change";
    EXPECT_EQ(rig.PcModel().PcBlock(), DefaultPcBlock());
    // No receiver was ever read here, so the saved copy is still the blank block it began as.
    // RESET must not fill it, or the change would look already stored.
    EXPECT_EQ(rig.PcModel().PcBlockSaved(), PcBlockBytes{}) << "RESET tells the receiver nothing";
    EXPECT_TRUE(rig.boxes.Shown().empty());

    // Starts from the factory block so that exactly two slots differ. Byte 15 becomes 0x42, read
    // as "B"; byte 32 is the held key of slot 0, whose main key stays 0x33, giving "Ctrl + 3".
    PcBlockBytes file = rig.PcModel().PcBlock();
    file[kDpadUp] = 0x42;
    file[32 + 0] = 0x11;  // Dpad Down with Ctrl held
    const std::string path = rig.dir.File("keys.map");
    {
        // The inner scope closes the stream, and so flushes it, before the page opens the file.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    }
    rig.dialogs.nextOpen = path;
    Click(&pc, kLoadProfile);
    EXPECT_EQ(rig.PcModel().PcBlock(), file);
    EXPECT_EQ(pc.LabelText(kDpadUp), "B");
    EXPECT_EQ(pc.LabelText(0), "Ctrl + 3");
    EXPECT_EQ(pc.LabelText(kSelect), " ");
    EXPECT_TRUE(rig.boxes.Shown().empty());
    ASSERT_FALSE(rig.dialogs.seen.empty());
    EXPECT_EQ(rig.dialogs.seen.back().filterPattern, "*.map *.json");
}

TEST(PcPage, SaveAsProfileWritesTheBlockUnderTheChosenName) {
    ShellRig rig(false);
    rig.Start();
    // Typed without an extension: the page has to add ".map" itself, as the file read back below
    // shows.
    rig.dialogs.nextSave = rig.dir.File("keys");
    Click(&Pc(rig), QPoint(206, 516));
    std::ifstream in(rig.dir.File("keys.map"), std::ios::binary);
    // The extra parentheses round the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Must come before the comparison, which walks as far as this vector goes and takes the
    // block's length on trust.
    ASSERT_EQ(bytes.size(), 64u);
    // The cast matters for bytes of 0x80 and up: where char is signed, 0xA0 reads back as -96 and
    // would not equal 160.
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), DefaultPcBlock().begin(),
                           [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; }));
    EXPECT_EQ(rig.PcModel().PcBlockSaved(), PcBlockBytes{}) << "a profile is not a save";
    EXPECT_FALSE(rig.PcModel().Loaded());
}

// Save As Profile under the settings filter or with a ".json" name: a settings file of what the
// page shows, without the PS3 page's section.
TEST(PcPage, SaveAsProfileWritesThePcSectionAsASettingsFile) {
    ShellRig rig;
    rig.Start();
    ASSERT_TRUE(rig.WaitConnected());
    // An edit that has not been saved to the receiver. It makes the block differ from the factory
    // one, so the file can be shown to hold what is on the page.
    rig.PcModel().AssignSlot(kDpadUp, 0x5A, 0xA2);
    // Either route leads to keys.json: the typed extension wins under the first filter, and the
    // second filter supplies the extension when none is typed.
    const struct {
        const char* typed;
        std::size_t filter;
    } cases[] = {{"keys.json", 0}, {"keys", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Without this the second case could pass on the file the first one left behind.
        std::filesystem::remove(rig.dir.File("keys.json"));
        rig.dialogs.nextSave = rig.dir.File(c.typed);
        rig.dialogs.saveFilter = c.filter;
        Click(&Pc(rig), QPoint(206, 516));

        ASSERT_FALSE(rig.dialogs.seen.empty());
        // Asserted, not expected, because the next line indexes the list.
        ASSERT_EQ(rig.dialogs.seen.back().moreFilters.size(), 1u);
        EXPECT_EQ(rig.dialogs.seen.back().moreFilters[0].name, SettingsFilterName);
        std::ifstream in(rig.dir.File("keys.json"), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const SettingsParse parse = ParseSettingsFile(text);
        ASSERT_TRUE(parse.settings) << parse.error;
        testing::KeepSettingsSample(rig.dir.File("keys.json"));
        ASSERT_TRUE(parse.settings->pc);
        // The file names a value for every key of the section, so loading it leaves nothing to be
        // filled from elsewhere.
        EXPECT_TRUE(parse.settings->pc->given.all());
        EXPECT_EQ(parse.settings->pc->block, rig.PcModel().PcBlock());
        EXPECT_NE(parse.settings->pc->block, DefaultPcBlock());
        EXPECT_FALSE(parse.settings->ps3) << "the PS3 page's section is that page's to save";
        EXPECT_FALSE(std::ifstream(rig.dir.File("keys.map")).good());
        EXPECT_TRUE(rig.boxes.Shown().empty());
    }
}

// The capture cases through the page's filter entry, with the keys the test holds down.
TEST(PcPage, CaptureThroughTheFilterEntry) {
    // One keyboard event as the filter receives it, together with the keys held at that moment.
    struct Step {
        std::vector<uint8_t> down;  // pressed into the key-state table before the key
        uint8_t key;                // as the keyboard layer reports it
        uint32_t flags;
    };
    // The expected label, capture state and both bytes are those after the last step, or after the
    // extra click where there is one.
    struct Case {
        const char* what;
        std::vector<Step> steps;
        bool clickAfter;  // a second click on the label
        const char* label;
        bool capturing;
        uint8_t mainKey, holdKey;
    };
    // A release carries both bits; a repeat carries kKeyWasDown alone, and a first press neither.
    const uint32_t release = kKeyWasDown | kKeyReleased;
    // The event reports Shift as plain 0x10, and the side comes from the key table: alone it is
    // stored as 0xA0, but with left Ctrl held it stays 0x10 beside 0xA2. A held letter such as
    // 0x41 does not become the held key, while the right mouse button does. Backspace clears both
    // bytes, Enter keeps the capture, Esc brings back the factory 0x31; all three end it.
    const Case cases[] = {
        {"left Shift alone", {{{0xA0}, 0x10, 0}}, false, "Shift(left)", true, 0xA0, 0},
        {"Ctrl, then Shift", {{{0xA2, 0xA0}, 0x10, 0}}, false, "Ctrl(left) + Shift", true, 0x10, 0xA2},
        {"A, then Shift", {{{0x41, 0xA0}, 0x10, 0}}, false, "Shift(left)", true, 0xA0, 0},
        {"right mouse button held", {{{0x02}, 0x41, 0}}, false, "mRr + A", true, 0x41, 0x02},
        {"two presses", {{{}, 0x41, 0}, {{}, 0x44, 0}}, false, "D", true, 0x44, 0},
        {"click without a key", {}, true, "1", false, 0x31, 0},
        {"a key, then a click", {{{}, 0x41, 0}}, true, "A", false, 0x41, 0},
        {"Backspace", {{{}, 0x41, 0}, {{}, kVkBackspace, 0}}, false, "???", false, 0, 0},
        {"Enter", {{{}, 0x41, 0}, {{}, kVkEnter, 0}}, false, "A", false, 0x41, 0},
        {"Esc", {{{}, 0x41, 0}, {{}, kVkEscape, 0}}, false, "1", false, 0x31, 0},
        {"releases and repeats", {{{}, 0x41, release}, {{}, 0x42, kKeyWasDown}}, false, "???", true, 0x31, 0},
    };
    for (const Case& c : cases) {
        // A new rig for each case, so every one starts from the factory key 0x31 and no running
        // capture.
        ShellRig rig(false);
        rig.Start();
        auto& pc = Pc(rig);
        PointAt(&pc, kDpadUpPoint);
        Click(&pc, kDpadUpPoint);
        ASSERT_TRUE(pc.CaptureActive()) << c.what;
        for (const Step& s : c.steps) {
            // Held keys go in before the call, because the filter reads the table while it handles
            // the event. The Clear afterwards makes the next step start with nothing held, so in
            // "two presses" D replaces A instead of joining it.
            for (uint8_t k : s.down) pc.Hook().Keys().Press(k);
            EXPECT_EQ(pc.KeyCaptureFilter(kHookAction, s.key, s.flags), HookVerdict::Consume) << c.what;
            pc.Hook().Keys().Clear();
        }
        if (c.clickAfter) Click(&pc, kDpadUpPoint);
        EXPECT_EQ(pc.LabelText(kDpadUp), c.label) << c.what;
        EXPECT_EQ(pc.CaptureActive(), c.capturing) << c.what;
        EXPECT_EQ(pc.SelectedSlot(), kDpadUp) << c.what << ": the pointer is still on the label";
        EXPECT_EQ(pc.HintText(), c.capturing ? CaptureHintText : SelectHintText) << c.what;
        EXPECT_EQ(rig.PcModel().PcBlock()[kDpadUp], c.mainKey) << c.what;
        EXPECT_EQ(rig.PcModel().PcBlock()[32 + kDpadUp], c.holdKey) << c.what;
    }
}

// Without a selected label only the first press of an ordinary key gets through. Its repeats and
// its release are taken, as are Enter and Esc, and none of them may alter the block.
TEST(PcPage, WithNothingSelectedEnterAndEscAreConsumedAndOtherKeysPass) {
    ShellRig rig(false);
    rig.Start();
    auto& pc = Pc(rig);
    PointAt(&pc, kBareSkin);
    EXPECT_EQ(pc.KeyCaptureFilter(kHookAction, kVkEnter, 0), HookVerdict::Consume);
    EXPECT_EQ(pc.KeyCaptureFilter(kHookAction, kVkEscape, 0), HookVerdict::Consume);
    EXPECT_EQ(pc.KeyCaptureFilter(kHookAction, 0x41, 0), HookVerdict::Pass);
    EXPECT_EQ(pc.KeyCaptureFilter(kHookAction, 0x41, kKeyWasDown | kKeyReleased), HookVerdict::Consume);
    EXPECT_EQ(pc.KeyCaptureFilter(kHookAction, 0x41, kKeyWasDown), HookVerdict::Consume);
    EXPECT_EQ(rig.PcModel().PcBlock(), DefaultPcBlock());
}

TEST(PcPage, AMessageBoxShownDuringACaptureIsAnsweredByKeysThatAreNotRecorded) {
    ShellRig rig(false);
    rig.Start();
    auto& pc = Pc(rig);
    PointAt(&pc, kDpadUpPoint);
    Click(&pc, kDpadUpPoint);
    ASSERT_TRUE(pc.CaptureActive());
    // Compared after the boxes are gone; the capture is running, so any key that leaked through to
    // it would show up here.
    const PcBlockBytes before = rig.PcModel().PcBlock();
    // As the worker's messages come: an application-modal box over the page.
    for (const Qt::Key answer : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space}) {
        QMessageBox box(QMessageBox::Warning, "Zephyrix_Config", "text", QMessageBox::Ok);
        QSignalSpy finished(&box, &QDialog::finished);
        // Shown with show() and not exec(), which would block in its own loop before the test
        // could send the key.
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        // The native window handle used below exists only once the box has been shown, and keys
        // are meant for a window that is really up.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        QTest::keyClick(box.windowHandle(), answer);
        EXPECT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, 5000)) << answer;
    }
    EXPECT_EQ(rig.PcModel().PcBlock(), before);
    EXPECT_TRUE(pc.CaptureActive());
    EXPECT_EQ(pc.LabelText(kDpadUp), "???");
}

// Acts on the tool's file dialog once it is open: types `file` (when given) and presses `key`
// on its window, where the keyboard filter sees it first. A dialog still open much later is
// cancelled, so that a failure ends the test instead of hanging it.
void AnswerFileDialog(const QString& file, Qt::Key key) {
    // Call this before opening the dialog. The dialog call does not return until it is closed, so
    // the answer has to come from a timer that fires inside the dialog's own event loop.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, file, key] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // No dialog yet, or one not on screen yet: leave it and look again at the next tick.
        if (!dialog || !dialog->windowHandle() || !dialog->windowHandle()->isExposed()) return;
        // One answer per call. The deletion is deferred because the timer is still inside its own
        // timeout here.
        poll->deleteLater();
        // Typed into the name field, as a user would.
        if (!file.isEmpty() && QApplication::focusWidget()) QTest::keyClicks(QApplication::focusWidget(), file);
        QTest::keyClick(dialog->windowHandle(), key);
        // The dialog is the context object, so this late reject is dropped if the dialog has been
        // destroyed by then.
        QTimer::singleShot(20000, dialog, [dialog] { dialog->reject(); });
    });
    poll->start(10);
}

TEST(PcPage, TheToolsFileDialogsTakeEnterAndEsc) {
    ShellRig rig(false);
    rig.Start();
    // The test means something only with the filter in place, since that is what could swallow
    // Enter and Esc.
    ASSERT_TRUE(Pc(rig).Hook().Installed());
    // A settings file in the rig's own folder, so the dialogs neither read nor change the settings
    // of whoever runs the tests.
    QSettings store(QString::fromStdString(rig.dir.File("dialogs.ini")), QSettings::IniFormat);
    QtFileDialogs dialogs(store);
    const QString name = QString::fromStdString(rig.dir.File("keys.map"));
    AnswerFileDialog(name, Qt::Key_Return);
    const std::optional<SaveChoice> saved = dialogs.AskSavePath(ProfileDialogOptions());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->path, name.toStdString());
    // No name to type, just the key: Esc has to come back as no choice at all.
    AnswerFileDialog({}, Qt::Key_Escape);
    EXPECT_EQ(dialogs.AskOpenPath(ProfileDialogOptions()), std::nullopt);
}

TEST(PcPage, HintsForALabelACommandButtonAndBareSkin) {
    ShellRig rig(false);
    rig.Start();
    auto& pc = Pc(rig);
    EXPECT_EQ(pc.HintText(), DefaultHintText);
    PointAt(&pc, kDpadUpPoint);
    EXPECT_EQ(pc.HintText(), SelectHintText);
    PointAt(&pc, kReset);
    EXPECT_EQ(pc.HintText(), "Restore the factory default settings.");
    EXPECT_EQ(pc.HoverCommandIndex(), 1);
    PointAt(&pc, kBareSkin);
    EXPECT_EQ(pc.HintText(), DefaultHintText);
    EXPECT_EQ(pc.HoverCommandIndex(), -1);
    // In the order of pc::Commands, as the loop pairs point i with command i: Save, Reset, Exit,
    // Load Profile, Save As Profile.
    const QPoint points[] = {kSave, kReset, kExit, kLoadProfile, QPoint(206, 516)};
    for (int i = 0; i < 5; ++i) {
        PointAt(&pc, points[i]);
        EXPECT_EQ(pc.HintText().toStdString(), pc::Commands[i].hint) << i;
        // Straight from the button onto a label and back.
        MoveTo(&pc, kDpadUpPoint.x(), kDpadUpPoint.y());
        EXPECT_EQ(pc.HintText(), SelectHintText) << i;
        MoveTo(&pc, points[i].x(), points[i].y());
        EXPECT_EQ(pc.HintText().toStdString(), pc::Commands[i].hint) << i;
    }
}

TEST(PcPage, TheSelectedLabelIsHighlightedAsFarAsTheBitmapReaches) {
    ShellRig rig(false);
    rig.Start();
    auto& pc = Pc(rig);
    // The highlight covers offsets 0 to 99 across and 0 to 26 down, so offsets 100 and 27 are the
    // first ones still showing the skin.
    const PageRect r = PcSlots[kDpadUp].labelRect;  // 102 x 28, the bitmap 100 x 27
    // A copy with its own pixels, to compare against after the page has repainted its picture.
    const QImage before = pc.ComposedPicture().copy();
    PointAt(&pc, kDpadUpPoint);
    const QImage& after = pc.ComposedPicture();
    EXPECT_EQ(after.pixel(r.left, r.top), kHighlight);
    EXPECT_EQ(after.pixel(r.left + 99, r.top + 26), kHighlight);
    EXPECT_EQ(after.pixel(r.left + 100, r.top + 5), before.pixel(r.left + 100, r.top + 5));
    EXPECT_EQ(after.pixel(r.left + 5, r.top + 27), before.pixel(r.left + 5, r.top + 27));
    PointAt(&pc, kBareSkin);
    EXPECT_EQ(pc.ComposedPicture().pixel(r.left, r.top), before.pixel(r.left, r.top));
}

TEST(PcPage, AButtonLooksPressedUntilReleaseAndItsCommandRunsWhereverTheReleaseIs) {
    ShellRig rig(false);
    rig.Start();
    auto& pc = Pc(rig);
    // A point on the Save button's face whose colour differs between the resting and the pressed
    // look.
    const QPoint inside(514, 550);
    const QRgb resting = pc.ComposedPicture().pixel(inside);
    Press(&pc, kSave.x(), kSave.y());
    EXPECT_EQ(pc.PressedCommandIndex(), 0);
    EXPECT_NE(pc.ComposedPicture().pixel(inside), resting);
    EXPECT_TRUE(rig.boxes.Shown().empty());
    // The release is far from the button and still runs the command: what counts is which button
    // was pressed.
    Release(&pc, kBareSkin.x(), kBareSkin.y());
    EXPECT_EQ(rig.boxes.Shown(), Lines{pc::DeviceNotFoundText});
    EXPECT_EQ(pc.PressedCommandIndex(), -1);
    EXPECT_EQ(pc.ComposedPicture().pixel(inside), resting);

    // Outside the page the release belongs to someone else; the next one on the page runs it.
    rig.boxes.Clear();
    Press(&pc, kSave.x(), kSave.y());
    // Beyond the page's right side. The button stays pressed and its command waits.
    Release(&pc, 900, 300);
    EXPECT_TRUE(rig.boxes.Shown().empty());
    EXPECT_EQ(pc.PressedCommandIndex(), 0);
    Release(&pc, kBareSkin.x(), kBareSkin.y());
    EXPECT_EQ(rig.boxes.Shown(), Lines{pc::DeviceNotFoundText});

    // A press elsewhere lets the button go without running it.
    rig.boxes.Clear();
    Press(&pc, kSave.x(), kSave.y());
    // The second press replaces the first, so the release after it has no command left to run.
    Press(&pc, kBareSkin.x(), kBareSkin.y());
    EXPECT_EQ(pc.PressedCommandIndex(), -1);
    EXPECT_EQ(pc.ComposedPicture().pixel(inside), resting);
    Release(&pc, kBareSkin.x(), kBareSkin.y());
    EXPECT_TRUE(rig.boxes.Shown().empty());
}

TEST(PcPage, APressOnACommandOrAReleaseOnThePs3TabEndsTheCapture) {
    ShellRig rig(false);
    rig.Start();
    auto& pc = Pc(rig);
    PointAt(&pc, kDpadUpPoint);
    Click(&pc, kDpadUpPoint);
    pc.KeyCaptureFilter(kHookAction, 0x41, 0);
    // The press ends the capture and keeps the A already recorded; Reset itself waits for the
    // release, which is when the label goes back to "1".
    Press(&pc, kReset.x(), kReset.y());
    EXPECT_FALSE(pc.CaptureActive());
    EXPECT_EQ(pc.SelectedSlot(), -1);
    EXPECT_EQ(pc.LabelText(kDpadUp), "A");
    Release(&pc, kReset.x(), kReset.y());
    EXPECT_EQ(pc.LabelText(kDpadUp), "1");

    PointAt(&pc, kDpadUpPoint);
    Click(&pc, kDpadUpPoint);
    ASSERT_TRUE(pc.CaptureActive());
    Press(&pc, 300, 30);  // on the PS3 tab: a press outside the label
    EXPECT_FALSE(pc.CaptureActive());
    EXPECT_EQ(pc.LabelText(kDpadUp), "1");
    Release(&pc, 300, 30);
    EXPECT_TRUE(rig.main->PageOf<Ps3Page>().isVisible());
    EXPECT_FALSE(pc.isVisible());
    EXPECT_EQ(pc.HintText(), DefaultHintText);
}

TEST(PcPage, ExitWithAndWithoutChanges) {
    struct Case {
        const char* what;
        bool change;
        BoxAnswer answer;
        std::optional<ExitResult> ended;  // nothing: goes on
        bool written;
    };
    // The first row queues an answer that must go unused: with nothing changed, no question is
    // asked. Only Yes writes 0x5A to the receiver; the other rows leave the factory 0x31 there.
    const Case cases[] = {
        {"no change", false, BoxAnswer::Yes, ExitResult::NothingUnsaved, false},
        {"Yes", true, BoxAnswer::Yes, ExitResult::Saved, true},
        {"No", true, BoxAnswer::No, ExitResult::LeftUnsaved, false},
        {"Cancel", true, BoxAnswer::Cancel, std::nullopt, false},
    };
    for (const Case& c : cases) {
        ShellRig rig;
        StartConnected(rig);
        auto& pc = Pc(rig);
        if (c.change) {
            rig.PcModel().AssignSlot(kDpadUp, 0x5A, 0);
            pc.RefreshLabel(kDpadUp);
        }
        // Queued before the click, because the question is asked and answered while the click is
        // being handled.
        rig.boxes.QueueAnswer(c.answer);
        QSignalSpy ended(rig.main.get(), &MainWindow::ended);
        Click(&pc, kExit);
        EXPECT_EQ(rig.boxes.Asked(), c.change ? Lines{ExitQuestionText} : Lines{}) << c.what;
        if (!c.ended) {
            EXPECT_EQ(ended.count(), 0) << c.what;
            EXPECT_TRUE(rig.main->isVisible()) << c.what;
            EXPECT_EQ(pc.LabelText(kDpadUp), "Z") << c.what;
            EXPECT_TRUE(rig.PcModel().Changed()) << c.what;
        } else {
            ASSERT_EQ(ended.count(), 1) << c.what;
            EXPECT_EQ(ended.front().front().value<ExitResult>(), *c.ended) << c.what;
        }
        EXPECT_EQ(rig.sim.Memory()[mem::kPcBlock + kDpadUp], c.written ? 0x5A : 0x31) << c.what;
        EXPECT_EQ(rig.boxes.Shown(), c.written ? Lines{PcSavedText} : Lines{}) << c.what;
    }
}

TEST(PcPage, ACloseRequestToThePageRunsTheExitQuestion) {
    ShellRig rig;
    StartConnected(rig);
    rig.PcModel().AssignSlot(kDpadUp, 0x5A, 0);
    rig.boxes.QueueAnswer(BoxAnswer::No);
    QSignalSpy ended(rig.main.get(), &MainWindow::ended);
    // Closing the page must take the same road as the Exit button, question included, and end the
    // window with the same result.
    Pc(rig).close();
    EXPECT_EQ(rig.boxes.Asked(), Lines{ExitQuestionText});
    ASSERT_EQ(ended.count(), 1);
    EXPECT_EQ(ended.front().front().value<ExitResult>(), ExitResult::LeftUnsaved);
}

TEST(PcPage, AHiddenPageCatchesUpWithAConnectionOnItsNextPaint) {
    ShellRig rig(false);
    const uint8_t key = 0x5A;
    // Put into the receiver's memory before it is plugged in, so the block read on connecting
    // differs from the factory one: "Z" where the page still shows "1".
    rig.sim.WriteMemoryDirect(mem::kPcBlock + kDpadUp, &key, 1);
    rig.Start();
    auto& pc = Pc(rig);
    Release(&pc, 300, 30);  // to the PS3 page
    ASSERT_FALSE(pc.isVisible());
    rig.sim.Plug();
    ASSERT_TRUE(rig.WaitConnected());
    // Gives the hidden page every chance to update; it must not, and the stale flag has to stay
    // set until the page is painted.
    QApplication::processEvents();
    EXPECT_EQ(pc.LabelText(kDpadUp), "1");
    EXPECT_TRUE(rig.PcModel().PcLabelsStale());
    Release(&rig.main->PageOf<Ps3Page>(), 100, 30);  // back to the PC page
    ASSERT_TRUE(pc.isVisible());
    EXPECT_EQ(pc.LabelText(kDpadUp), "Z");
    EXPECT_FALSE(rig.PcModel().PcLabelsStale());
}

TEST(PcPage, ASecondHolderOfTheKeyboardLockEndsItsPcPageAtOnce) {
    // Has to be the very name the rig gives its page's lock. The process id keeps test programs
    // running side by side from blocking each other.
    const QString name = QStringLiteral("KbdHook-test-%1").arg(QCoreApplication::applicationPid());
    KeyboardHookLock first;
    // Taken before the rig exists, so the page finds the lock already held during its set-up.
    ASSERT_TRUE(first.Acquire(name));
    ShellRig rig(false);
    rig.Start();
    auto& pc = Pc(rig);
    EXPECT_TRUE(pc.Ended());
    EXPECT_FALSE(pc.SetUp());
    EXPECT_FALSE(pc.isVisible());
    EXPECT_FALSE(pc.Hook().Installed());
    EXPECT_TRUE(pc.ComposedPicture().isNull());
    EXPECT_TRUE(pc.LabelText(kDpadUp).isEmpty());
    EXPECT_TRUE(rig.boxes.Shown().empty());
    // Even an explicit request must not bring up a page that has ended, as it has no picture to
    // show.
    rig.main->ShowPage(MainWindow::kPcPage);
    EXPECT_FALSE(pc.isVisible());
}

TEST(PcPage, TheLockAndTheFilterGoWithThePage) {
    const QString name = QStringLiteral("KbdHook-test-%1").arg(QCoreApplication::applicationPid());
    {
        ShellRig rig(false);
        rig.Start();
        EXPECT_TRUE(Pc(rig).Hook().Installed());
        KeyboardHookLock second;
        // A second holder is refused even within the same process while the page lives.
        EXPECT_FALSE(second.Acquire(name));
    }
    // The scope above has destroyed the rig by now, and the lock must have gone with its page.
    KeyboardHookLock after;
    EXPECT_TRUE(after.Acquire(name));
}

// Two-key labels wider than their boxes, resting and highlighted: drawn inside the box (a text cut
// at the box reaches its edge pixels on both sides), while a screen reader hears every word.
TEST(PcPage, ATwoKeyLabelIsFittedIntoItsBoxAndNamedInFull) {
    constexpr int kL1 = 3, kPs = 5;
    const struct {
        int slot;
        uint8_t main, hold;
        const char* name;
    } cases[] = {
        {kPs, 0x27, 0xA1, "PS: Shift(right) + Rt Arrow"},
        {kL1, 0x22, 0xA3, "L1: Ctrl(right) + PgDn"},
        {kL1, 0xF9, 0x08, "L1: Backspace + Erase EOF"},  // shortened even at the least size
    };
    ShellRig rig(false);
    rig.Start();
    auto& pc = Pc(rig);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(rig.PcModel().AssignSlot(c.slot, c.main, c.hold));
        pc.RefreshLabel(c.slot);
        const PageRect& r = PcSlots[c.slot].labelRect;
        for (bool highlighted : {false, true}) {
            SCOPED_TRACE(highlighted ? "highlighted" : "resting");
            PointAt(&pc, highlighted ? testing::Mid(r) : kBareSkin);
            ASSERT_EQ(pc.SelectedSlot(), highlighted ? c.slot : -1);
            const QImage& page = pc.ComposedPicture();
            // White ink inside the box's light edge.
            QRect ink;
            // Leaves out a border one pixel wide, because the box's own edge is light enough to
            // pass for text.
            for (int y = r.top + 1; y < r.bottom - 1; ++y)
                for (int x = r.left + 1; x < r.right - 1; ++x) {
                    const QRgb p = page.pixel(x, y);
                    // Uniting single pixels grows the smallest rectangle that holds them; an empty
                    // one takes on the first pixel as it is.
                    if (qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200) ink |= QRect(x, y, 1, 1);
                }
            ASSERT_FALSE(ink.isEmpty());
            // The scan runs from left + 1 to right - 2. Ink in either of those columns means the
            // text was cut at the box instead of being fitted.
            EXPECT_GT(ink.left(), r.left + 1);
            EXPECT_LT(ink.right(), r.right - 2);
            // Guards the other extreme: text shrunk or shortened to almost nothing would pass the
            // two checks above.
            EXPECT_GT(ink.width(), r.Width() / 2);
        }
        QString name;
        // The accessible item is found by its rectangle, which it shares with the label. Its name
        // must be complete even where the drawn text is shortened.
        for (int i = 0; i < pc.ItemCount(); ++i)
            if (pc.Item(i).rect == r) name = pc.Item(i).name;
        EXPECT_EQ(name.toStdString(), c.name);
    }
}

}  // namespace
}  // namespace zx
