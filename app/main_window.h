// The program's one window: a fixed 800 x 600 frame holding the two pages, listening for the
// receiver's arrival and removal, running the device worker.
#pragma once

#include <QWidget>

#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/device_worker.h"
#include "app/exit_flow.h"
#include "app/page_table.h"
#include "app/single_instance.h"
#include "app/status_label.h"
#include "ui/skin/page_context.h"
#include "ui/skin/page_host.h"

namespace zx {

class SkinPage;

extern const char* const MainWindowCaption;  // "Zephyrix Pro Setup Utility"
extern const char* const KeyboardHelpMenuText;  // "Keyboard and undo..."
extern const char* const ExportMenuText;        // "Export all settings..."
extern const char* const KeyboardHelpText;
extern const char* const HowItWorksText;  // F1's first part: the receiver, SAVE, files and undo
extern const char* const ConsoleRunWaitText;    // "Waiting for the zephyrix command to finish"

// Where a window of `frame` size opens on a screen's `available` area: centred, and where it is
// larger than the area, with its top-left corner on the area so that its title bar and tabs can
// be reached.
QPoint WindowPlace(const QRect& frame, const QRect& available);

class MainWindow : public QWidget, public PageHost, public FollowingHost, private DeviceEvents {
    Q_OBJECT
public:
    // The pages of `pages`, in their order; the first is the one the window opens with.
    explicit MainWindow(PageContext& context, std::vector<PageKind> pages = ProgramPages());
    ~MainWindow() override;

    // Set-up in its order: icon, device notifications, the pages from the last tab to the first,
    // placing them, the worker, the first page shown.
    void SetUp();
    // Words of the first page drawn elsewhere (start-up's font thread), for its first paint.
    void TakeFirstPageWords(WordImages words) { pages_.front().page->TakeWords(std::move(words)); }
    // A console run holds the receiver: the strip says so, and the worker waits for
    // ConsoleRunEnded. Before SetUp.
    void WaitForConsoleRun();
    // The console run has let go of the receiver: the worker starts and reads it.
    void ConsoleRunEnded();
    // Once the window exists: later starts that find this instance bring it forward, and console
    // runs that ask get AnswerQuery's answer.
    void AnswerLaterStarts(InstanceClaim claim);
    // A console run's status or show, as the console program would print it, from what the window
    // knows of the receiver, with a line on standard error saying where it comes from.
    CommandOutput AnswerQuery(const WindowQuery& query);
    // The simulated receiver's memory image, which status names.
    void SetMemoryImage(std::string path) { memoryImage_ = std::move(path); }

    // The program's pages by their place in its page table.
    static constexpr PageId kPcPage = 0;
    static constexpr PageId kPs3Page = 1;
    // The page of type P in the table (the first, should there be several).
    template <class P>
    P& PageOf() {
        for (const PageEntry& entry : pages_)
            if (auto* page = dynamic_cast<P*>(entry.page.get())) return *page;
        std::abort();  // asking for a page the table does not hold is a programming error
    }
    DeviceWorker& Worker() { return *worker_; }

    // PageHost: the page table's pages brought forward, EXIT and the keyboard help.
    void ShowPage(PageId page) override;
    void ShowNextPage(bool backwards) override;
    std::optional<PageId> PageAtTab(int x, int y) const override;
    void RequestExit() override;
    // The exit flow for EXIT and a close request: true when the window has ended.
    bool TryExit();
    // F1 and the menu entry: the keys the tool takes, in one box.
    void ShowKeyboardHelp() override;
    // A .map or settings file the program was started with, or a later start handed over: read
    // once and each page given its section, as Load Profile does. While a box or dialog is open, or
    // the exit flow runs, it waits until that is over; a window that ended meanwhile loads nothing.
    void OpenProfile(const QString& path);

    // Whether either page holds something the receiver does not (what EXIT would ask about).
    bool HasUnsavedChanges();
    // The receiver's state as the window shows it, and as a reader hears it.
    QString ReceiverStatusText() const;

    // The About box, modal.
    void ShowAbout();
    // The window menu: About, Export all settings..., the keyboard help.
    void ShowWindowMenu(int globalX, int globalY) override;
    // The window menu's language choice: in use at once, and kept for the next run.
    void ChooseLanguage(const QString& code);
    // Load Profile: the file the user picks, each page given its section.
    void LoadProfile() override;
    // The window menu's "Export all settings...": what every page shows, into one settings file.
    void ExportAllSettings();

    // Hides the window where a page keeps the program running without it (the tray); false,
    // and nothing changes, where none does.
    bool HideWhereKeptRunning();

    // Ends the main window, and so the program.
    void End(ExitResult result);

    // The reaction to arrival and removal notifications; names not of the receiver change nothing.
    void OnDeviceChange(DeviceChange change, const std::string& interfaceName);

    // FollowingHost: the pages' unsaved edits, an open box or exit question, the connection; what
    // the receiver holds; a profile written through the pages; the profile the strip names.
    FollowConditions FollowingConditions() override;
    std::optional<ReceiverSettings> ReceiverHolds() override;
    ReceiverSettings PagesShow() override;
    bool WriteToReceiver(const SettingsParts& parts) override;
    void FollowingShown(const std::optional<std::string>& heldProfile) override;

    // Stops the worker for real, the one place that does: the dispatcher refuses new work, a
    // waiting read is interrupted, the thread is joined. The window's end calls it.
    void StopWorker();

signals:
    void ended(zx::ExitResult result);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Where the window-menu entry of the About box lives here: a right click on either page.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void SetWindowIconFromSkin();
    void CentreOnScreen();
    // DeviceEvents: the worker's reads go to every page, the meter's values to the page in front,
    // and its failures into boxes, worded here, while the worker waits.
    void PcBlockRead(const PcBlockBytes& block) override;
    void Ps3SettingsRead(const Ps3DeviceRead& read) override;
    void ConnectionChanged(bool connected, const std::string& firmwareTag) override;
    void PadQualityRead(int value) override;
    void SearchFailed(const DeviceFailure& failure) override;
    void ArrivalNotOpened() override;
    // The title's modified marker and the receiver's state, anew.
    void ShowWindowState();
    // Loads the files handed over, in order, once no box, dialog or exit question stands open.
    void OpenWaitingProfiles();
    // The pages' settings as the exit flow and the modified marker weigh them: the page in front
    // saves first, then the others in table order.
    std::vector<SettingsArea> SettingsAreas();
    // A file's sections to every page.
    void HandSectionsOut(const SettingsParts& settings);
    // A part of a connection's read to every page.
    void HandReadOut(const ConnectionRead& read);
    // Every page's edit under way comes to its end.
    void SettleEdits();

    PageContext& context_;
    // The page in front.
    SkinPage& FrontPage();

    // Stopped by the window's teardown before the pages go.
    std::unique_ptr<DeviceWorker> worker_;
    // The window's pages in tab order, each with what the table says of it.
    struct PageEntry {
        PageKind kind;
        std::unique_ptr<SkinPage> page;
    };
    std::vector<PageEntry> pages_;
    PageId front_ = 0;
    InstanceMarker marker_;
    bool ended_ = false;
    bool exiting_ = false;  // the exit flow is asking or saving
    std::deque<QString> waitingProfiles_;  // files handed over while a box was open
    bool waitingForBox_ = false;           // a box's end will load them
    StatusLabel* status_ = nullptr;
    bool connected_ = false;
    std::string firmwareTag_;
    std::string memoryImage_;
    bool waitingForConsole_ = false;
    std::optional<std::string> heldProfile_;  // the library's profile the receiver holds, as following knows it
    bool initialised_ = false;
};

}  // namespace zx

Q_DECLARE_METATYPE(zx::ExitResult)
