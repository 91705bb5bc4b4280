// The Qt message boxes and file dialogs themselves, as the user sees them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/exit_flow.h"
#include "device/device_worker.h"
#include "device/report_transport.h"
#include "pc/pc_block.h"
#include "pc/pc_commands.h"
#include "pc/profile_file.h"
#include "platform/fs/std_file_system.h"
#include "platform/ui/qt/qt_file_dialogs.h"
#include "platform/ui/qt/qt_message_boxes.h"
#include "platform/ui/qt/qt_ui_dispatcher.h"
#include "ps3/ps3_commands.h"
#include "ps3/ps3_settings.h"
#include "support/recording_boxes.h"
#include "support/temp_dir.h"
#include "ui/skin/skin.h"

namespace zx {
namespace {

// Runs `act` on each modal window of type T the tool opens, in turn, once it is on screen; a
// window still open much later is rejected, so that a failure ends the test instead of hanging
// it. Watches as long as the returned timer lives.
template <typename T>
std::unique_ptr<QTimer> OnEachModal(std::function<void(T*, int)> act) {
    auto poll = std::make_unique<QTimer>();
    auto handled = std::make_shared<int>(0);
    auto last = std::make_shared<QPointer<T>>();
    QObject::connect(poll.get(), &QTimer::timeout, poll.get(), [handled, last, act] {
        auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!window || window == *last || !window->isVisible() || !window->windowHandle() ||
            !window->windowHandle()->isExposed()) {
            return;
        }
        *last = window;
        QTimer::singleShot(20000, window, [window] { window->reject(); });
        act(window, (*handled)++);
    });
    poll->start(10);
    return poll;
}

TEST(QtMessageBoxesOnScreen, EveryBoxShowsItsWholeTitle) {
    enum Kind { kOk, kYesNo, kYesNoCancel };
    struct Case {
        std::string text;
        Kind kind;
    };
    testing::TempDir dir;
    const Case cases[] = {
        {ProfileCorruptText, kOk},
        {pc::NoChangeText, kOk},
        {ProfileReadErrorText, kOk},
        {ProfileOpenErrorText, kOk},
        {ProfileCreateErrorText, kOk},
        {ProfileWriteErrorText, kOk},
        {ProfileReplaceQuestion(dir.File("keys.map")), kYesNo},
        {pc::DeviceNotFoundText, kOk},
        {PcSavedText, kOk},
        {ps3::NoDeviceSaveText, kOk},
        {ps3::NoDeviceReloadText, kOk},
        {ps3::FirmwareText, kOk},
        {Ps3FailureText, kOk},
        {Ps3IncompleteText, kOk},
        {Ps3SavedText, kOk},
        {ReplugText, kOk},
        {CommErrorText, kOk},
        {PngMissingText, kOk},
        {PngLoadText, kOk},
        {ExitQuestionText, kYesNoCancel},
        {ExitUnpluggedText, kYesNo},
    };
    // The frame's title bar holds the title in the platform's title font, the window icon and
    // the close button, each at least as wide as the bar is high.
    const QString title = QtMessageBoxes::Title();
    const int titleText = QFontMetrics(QFontDatabase::systemFont(QFontDatabase::TitleFont)).horizontalAdvance(title);
    const int needed = titleText + 2 * QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);

    QtUiDispatcher ui;
    QtMessageBoxes boxes(ui);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        int width = 0;
        QString shownTitle, shownText;
        const auto watch = OnEachModal<QMessageBox>([&](QMessageBox* box, int) {
            width = box->width();
            shownTitle = box->windowTitle();
            shownText = box->text();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        // Esc answers as the box's escape button.
        switch (c.kind) {
            case kOk:
                boxes.ShowOk(c.text);
                break;
            case kYesNo:
                EXPECT_EQ(boxes.AskYesNo(c.text), BoxAnswer::No);
                break;
            case kYesNoCancel:
                EXPECT_EQ(boxes.AskYesNoCancel(c.text), BoxAnswer::Cancel);
                break;
        }
        EXPECT_EQ(shownText, QtMessageBoxes::DisplayText(c.text));
        EXPECT_EQ(shownTitle, title);
        EXPECT_GE(width, needed) << "title text " << titleText;
    }
}

// Save As with the real dialog: the name typed, a replace question declined, and the dialog
// back on that name, which Enter takes again or Esc gives up.
TEST(QtFileDialogsOnScreen, DeclinedReplaceReopensTheDialogOnTheTypedName) {
    struct Case {
        const char* what;
        Qt::Key second;      // pressed on the dialog that comes back
        BoxAnswer answer;    // to the second replace question
        ProfileOutcome outcome;
        std::size_t questions;
    };
    const Case cases[] = {
        {"Enter, then Yes", Qt::Key_Return, BoxAnswer::Yes, ProfileOutcome::Done, 2},
        {"Esc", Qt::Key_Escape, BoxAnswer::Yes, ProfileOutcome::Cancelled, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TempDir dir;
        const std::string chosen = dir.File("keys");
        const std::string existing = dir.File("keys.map");
        const std::vector<char> old(64, '\x5a');
        std::ofstream(existing, std::ios::binary).write(old.data(), static_cast<std::streamsize>(old.size()));
        const PcBlockBytes block = DefaultPcBlock();
        StdFileSystem files;
        QSettings store(QString::fromStdString(dir.File("dialogs.ini")), QSettings::IniFormat);
        QtFileDialogs dialogs(store);
        testing::RecordingBoxes boxes;
        boxes.QueueAnswer(BoxAnswer::No);
        boxes.QueueAnswer(c.answer);

        std::string reopenedOn;  // what the dialog that came back had selected
        const auto watch = OnEachModal<QFileDialog>([&](QFileDialog* dialog, int index) {
            if (index == 0) {
                // The name put into the name field whole: typed, it would open the completer's
                // list of "keys.map", which takes the Enter.
                auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                if (!field || !dialog->isAncestorOf(field)) return dialog->reject();
                field->setText(QString::fromStdString(chosen));
                QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
                return;
            }
            reopenedOn = dialog->selectedFiles().join('|').toStdString();
            QTest::keyClick(dialog->windowHandle(), c.second);
        });

        EXPECT_EQ(SaveProfile(block, files, dialogs, boxes), c.outcome);

        EXPECT_EQ(reopenedOn, chosen);
        const std::string question = ProfileReplaceQuestion(existing);
        EXPECT_EQ(boxes.Asked(), std::vector<std::string>(c.questions, question));
        std::ifstream in(existing, std::ios::binary);
        const std::vector<char> now((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(now, c.outcome == ProfileOutcome::Done ? std::vector<char>(block.begin(), block.end()) : old);
    }
}

// Where the dialogs open: the documents folder the first time, then the folder of the file last
// chosen, also in a later run, and the documents folder again once that one is gone.
TEST(DialogFolder, StartsInDocumentsThenWhereAFileWasLastChosen) {
    testing::TempDir dir;
    const QString root = QDir(QString::fromStdString(dir.Path().string())).absolutePath();
    const QString documents = root + QStringLiteral("/Documents");
    const QString chosen = root + QStringLiteral("/profiles");
    const QString ini = root + QStringLiteral("/user.ini");
    ASSERT_TRUE(QDir().mkpath(documents) && QDir().mkpath(chosen));
    {
        QSettings store(ini, QSettings::IniFormat);
        DialogFolder folder(store, documents);
        EXPECT_EQ(folder.StartFolder(), documents) << "the first time";
        folder.Remember(chosen + QStringLiteral("/keys.map"));
        EXPECT_EQ(folder.StartFolder(), chosen);
    }
    QSettings store(ini, QSettings::IniFormat);  // the next run's
    DialogFolder folder(store, documents);
    EXPECT_EQ(folder.StartFolder(), chosen) << "in the next run";
    ASSERT_TRUE(QDir(chosen).removeRecursively());
    EXPECT_EQ(folder.StartFolder(), documents) << "once the folder is gone";
    ASSERT_TRUE(QDir(documents).removeRecursively());
    EXPECT_EQ(folder.StartFolder(), QDir::homePath()) << "without a documents folder";
}

// The real dialogs open in that folder, and only a file chosen moves it.
TEST(QtFileDialogsOnScreen, OpenInTheLastFolderAndRememberOnlyAChosenFile) {
    const struct {
        const char* what;
        bool save;
        const char* name;  // typed into the name field; none: Esc
    } cases[] = {
        {"open, a file chosen", false, "keys.map"},
        {"save, a name chosen", true, "new.map"},
        {"open, cancelled", false, nullptr},
        {"save, cancelled", true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TempDir dir;
        const QString root = QDir(QString::fromStdString(dir.Path().string())).absolutePath();
        const QString start = root + QStringLiteral("/start");
        const QString other = root + QStringLiteral("/other");
        ASSERT_TRUE(QDir().mkpath(start) && QDir().mkpath(other));
        std::ofstream(dir.File("other/keys.map")) << "profile";
        QSettings store(root + QStringLiteral("/user.ini"), QSettings::IniFormat);
        DialogFolder(store, root).Remember(start + QStringLiteral("/earlier.map"));
        QtFileDialogs dialogs(store);

        QString openedIn;
        const auto watch = OnEachModal<QFileDialog>([&](QFileDialog* dialog, int) {
            openedIn = dialog->directory().absolutePath();
            auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            if (!c.name || !field || !dialog->isAncestorOf(field))
                return QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
            field->setText(other + QLatin1Char('/') + QLatin1String(c.name));
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
        });

        std::optional<std::string> chosen;
        if (!c.save) {
            chosen = dialogs.AskOpenPath(ProfileDialogOptions());
        } else if (const std::optional<SaveChoice> choice = dialogs.AskSavePath(ProfileDialogOptions())) {
            chosen = choice->path;
        }

        EXPECT_EQ(openedIn, start);
        if (c.name) EXPECT_EQ(chosen, (other + QLatin1Char('/') + QLatin1String(c.name)).toStdString());
        else EXPECT_EQ(chosen, std::nullopt);
        EXPECT_EQ(DialogFolder(store, root).StartFolder(), c.name ? other : start);
    }
}

// The save dialog opens on the filter asked for and tells which one the name was chosen under.
TEST(QtFileDialogsOnScreen, SaveOpensOnTheAskedFilterAndTellsTheChosenOne) {
    testing::TempDir dir;
    const QString root = QDir(QString::fromStdString(dir.Path().string())).absolutePath();
    QSettings store(root + QStringLiteral("/user.ini"), QSettings::IniFormat);
    QtFileDialogs dialogs(store);
    FileDialogOptions options = ProfileDialogOptions();
    options.moreFilters.push_back({"Zephyrix settings files (*.json)", "*.json"});
    options.selectedFilter = 1;

    QString openedOn;
    const auto watch = OnEachModal<QFileDialog>([&](QFileDialog* dialog, int) {
        openedOn = dialog->selectedNameFilter();
        dialog->selectNameFilter(dialog->nameFilters().front());
        auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!field || !dialog->isAncestorOf(field)) return dialog->reject();
        field->setText(root + QStringLiteral("/keys"));
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
    });
    const std::optional<SaveChoice> choice = dialogs.AskSavePath(options);

    EXPECT_EQ(openedOn, QStringLiteral("Zephyrix settings files (*.json)"));
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->path, (root + QStringLiteral("/keys")).toStdString());
    EXPECT_EQ(choice->filter, 0u);
}

}  // namespace
}  // namespace zx
