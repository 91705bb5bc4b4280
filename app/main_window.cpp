#include "app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMenu>
#include <QIcon>
#include <QPixmap>
#include <QScreen>

#include <algorithm>

#include "device/device_change.h"
#include "platform/ui/qt/modal_wait.h"
#include "app/about_box.h"
#include "app/languages.h"
#include "app/exit_flow.h"
#include "device/discovery.h"
#include "device/report_transport.h"
#include "pc/pc_commands.h"
#include "settings_file/settings_transfer.h"
#include "ui/skin/page_geometry.h"

namespace zx {

const char* const MainWindowCaption = "Zephyrix Pro Setup Utility";
const char* const KeyboardHelpMenuText = QT_TRANSLATE_NOOP("zx::MainWindow", "Keyboard and undo...");
const char* const ExportMenuText = QT_TRANSLATE_NOOP("zx::MainWindow", "Export all settings...");
const char* const ConsoleRunWaitText = QT_TRANSLATE_NOOP("zx::MainWindow", "Waiting for the zephyrix command to finish");
const char* const HowItWorksText = QT_TRANSLATE_NOOP(
    "zx::MainWindow",
    "How it works\n"
    "The receiver keeps one set of keys and the PS3 layout in its own memory: the controller works "
    "from there, with or without this program.\n"
    "The pages show what you edit. SAVE writes the page into the receiver and reads it back to check "
    "it; nothing reaches the receiver before that.\n"
    "A profile file (.map) holds the PC keys; a settings file (.json) holds all the settings. Loading "
    "one changes the page, not the receiver, until you press SAVE.\n"
    "Undo and redo change the page only; they never touch the receiver.");
const char* const KeyboardHelpText = QT_TRANSLATE_NOOP("zx::MainWindow",
    "Both pages\n"
    "Tab, Shift+Tab: the next or previous label, icon, key position, scale step or button\n"
    "Enter or Space: what a click on it does\n"
    "Ctrl+Tab: the other page\n"
    "Ctrl+Z: undo; Ctrl+Y or Ctrl+Shift+Z: redo (back to the last load from the receiver)\n"
    "F1: this list\n"
    "Menu key or Shift+F10: the window menu (About, Export all settings..., this list)\n"
    "\n"
    "PC Setup\n"
    "Enter or Space on a label starts its key capture: the next key, or two keys held together, "
    "become its key. Enter ends the capture, Esc puts the old key back, Backspace clears it.\n"
    "\n"
    "PS3 Setup\n"
    "Space on a button or a key position picks the button up.\n"
    "The arrow keys or Tab move it from key position to key position.\n"
    "Space or Enter drops it there.\n"
    "Esc puts it back where it was, also while the mouse drags it.");

namespace {
// The receiver's state stands in the skin's top strip, right of the title, to the page's edge.
constexpr QRect kStatusArea(230, 3, 566, 18);
}  // namespace

QPoint WindowPlace(const QRect& frame, const QRect& available) {
    QRect placed = frame;
    placed.moveCenter(available.center());
    // A window larger than the area keeps its top-left corner on it.
    if (placed.left() < available.left()) placed.moveLeft(available.left());
    if (placed.top() < available.top()) placed.moveTop(available.top());
    return placed.topLeft();
}

MainWindow::MainWindow(PageContext& context, std::vector<PageKind> pages) : QWidget(nullptr), context_(context) {
    // No minimise or maximise box, and not resizable.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // The marker shows while something is unsaved.
    setWindowTitle(QString::fromLatin1(MainWindowCaption) + QStringLiteral("[*]"));
    setFixedSize(kPageWidth, kPageHeight);
    worker_ = std::make_unique<DeviceWorker>(context.port, context.state, context.transport, context.ui,
                                             static_cast<DeviceEvents&>(*this));
    for (PageKind& kind : pages) {
        std::unique_ptr<SkinPage> page = kind.make(*this, context, this);
        pages_.push_back({std::move(kind), std::move(page)});
    }
    for (const PageEntry& entry : pages_)
        connect(entry.page.get(), &SkinPage::settingsChanged, this, &MainWindow::ShowWindowState);
    for (const PageEntry& entry : pages_) entry.kind.attach(*entry.page, *this);
    status_ = new StatusLabel(this);
    status_->setObjectName(QStringLiteral("receiverStatus"));
    status_->setGeometry(kStatusArea);
    status_->setTextFormat(Qt::PlainText);
    status_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // On the strip's light grey: the skin's dark blue for the words.
    QPalette words = status_->palette();
    words.setColor(QPalette::WindowText, QColor(0x14, 0x24, 0x4A));
    status_->setPalette(words);
    QFont font = PageFont();
    font.setPixelSize(12);
    status_->setFont(font);
    connect(&marker_, &InstanceMarker::openRequested, this, &MainWindow::OpenProfile);
    connect(&marker_, &InstanceMarker::showRequested, this, [this] {
        showNormal();
        raise();
        activateWindow();
    });
}

MainWindow::~MainWindow() {
    // The worker ends before the pages it reports to.
    StopWorker();
    pages_.clear();
}

void MainWindow::SetUp() {
    // The icon waits for the first picture of the page: nothing needs it before that.
    SkinPage* first = pages_.front().page.get();
    connect(first, &SkinPage::firstPainted, this, [this] { context_.skin.ResumePrefetch(); });
    connect(first, &SkinPage::firstPainted, this, &MainWindow::SetWindowIconFromSkin, Qt::QueuedConnection);
    context_.port.SetDeviceChangeListener([this](DeviceChange change, const std::string& name) {
        // Notifications may come from any thread; the window reacts on its own.
        context_.ui.Post([this, change, name] { OnDeviceChange(change, name); });
    });
    // Last tab first: the first page, whose keyboard filter serves them all, is made last.
    for (auto entry = pages_.rbegin(); entry != pages_.rend(); ++entry) (void)entry->page->SetUp();
    for (auto entry = pages_.rbegin(); entry != pages_.rend(); ++entry) {
        SkinPage* page = entry->page.get();
        page->setGeometry(0, 0, kPageWidth, kPageHeight);
        page->raise();
        page->show();
    }
    status_->raise();
    ShowWindowState();
    initialised_ = true;
    if (!waitingForConsole_) worker_->Start();
    front_ = 0;
    for (std::size_t i = 1; i < pages_.size(); ++i) pages_[i].page->hide();
    pages_.front().page->setFocus();
    CentreOnScreen();
}

void MainWindow::CentreOnScreen() {
    const QScreen* where = screen();
    if (!where) return;
    move(WindowPlace(frameGeometry(), where->availableGeometry()));
}

std::vector<SettingsArea> MainWindow::SettingsAreas() {
    std::vector<SettingsArea> areas;
    const auto add = [&areas](const PageEntry& entry) {
        if (std::optional<SettingsArea> area = entry.kind.settings(*entry.page)) areas.push_back(std::move(*area));
    };
    // Each page saves its own settings first.
    add(pages_[static_cast<std::size_t>(front_)]);
    for (std::size_t i = 0; i < pages_.size(); ++i)
        if (static_cast<PageId>(i) != front_) add(pages_[i]);
    return areas;
}

bool MainWindow::HasUnsavedChanges() {
    for (const SettingsArea& area : SettingsAreas())
        if (area.unsaved()) return true;
    return false;
}

QString MainWindow::ReceiverStatusText() const {
    if (waitingForConsole_) return tr(ConsoleRunWaitText);
    QString text = connected_ ? tr("Receiver connected") : tr("No receiver connected");
    if (connected_ && !firmwareTag_.empty()) text += tr(", firmware %1").arg(QString::fromStdString(firmwareTag_));
    if (context_.port.Simulated()) text += tr(" (simulated receiver)");
    if (connected_ && heldProfile_) text += tr(", profile %1").arg(QString::fromStdString(*heldProfile_));
    return text;
}

FollowConditions MainWindow::FollowingConditions() {
    FollowConditions conditions;
    conditions.receiverReady = connected_ && !waitingForConsole_ && !ended_;
    conditions.unsavedEdits = HasUnsavedChanges();
    conditions.boxOpen = exiting_ || QApplication::activeModalWidget() != nullptr;
    return conditions;
}

std::optional<ReceiverSettings> MainWindow::ReceiverHolds() {
    if (!connected_) return std::nullopt;
    ReceiverSettings held;
    for (const PageEntry& entry : pages_) entry.kind.putHeld(*entry.page, held);
    return held;
}

ReceiverSettings MainWindow::PagesShow() {
    ReceiverSettings settings;
    for (const PageEntry& entry : pages_) entry.kind.putShown(*entry.page, settings);
    return settings;
}

bool MainWindow::WriteToReceiver(const SettingsParts& parts) {
    bool written = true;
    for (const PageEntry& entry : pages_) written = entry.kind.writeParts(*entry.page, parts) && written;
    ShowWindowState();
    return written;
}

void MainWindow::FollowingShown(const std::optional<std::string>& heldProfile) {
    heldProfile_ = heldProfile;
    ShowWindowState();
}

void MainWindow::ShowWindowState() {
    setWindowModified(HasUnsavedChanges());
    for (const PageEntry& entry : pages_) entry.page->WindowStateChanged();
    const QString text = ReceiverStatusText();
    if (status_->accessibleName() == text) return;
    // A green dot while connected, a dark grey one without a receiver.
    status_->Show(text, connected_ ? QColor(0x0A, 0x9A, 0x0A) : QColor(0x50, 0x58, 0x68));
    status_->setAccessibleName(text);
}

void MainWindow::ConnectionChanged(bool connected, const std::string& firmwareTag) {
    connected_ = connected;
    if (connected) firmwareTag_ = firmwareTag;
    for (const PageEntry& entry : pages_) entry.page->ReceiverConnected(connected);
    if (!connected) heldProfile_.reset();
    ShowWindowState();
}

void MainWindow::OpenProfile(const QString& path) {
    if (ended_) return;
    waitingProfiles_.push_back(path);
    OpenWaitingProfiles();
}

void MainWindow::OpenWaitingProfiles() {
    if (ended_) {
        waitingProfiles_.clear();
        return;
    }
    // The exit flow weighs what the pages show when it asks; it calls again once it is over.
    if (exiting_ || waitingForBox_) return;
    // A file loaded under an open box would change the page behind the user's back, and the box's
    // answer (Yes, save) would then apply to settings the user never saw.
    if (CallWhenModalCloses(this, [this] {
            waitingForBox_ = false;
            OpenWaitingProfiles();
        })) {
        waitingForBox_ = true;
        return;
    }
    while (!waitingProfiles_.empty() && !ended_) {
        const QString path = waitingProfiles_.front();
        waitingProfiles_.pop_front();
        ShowPage(0);
        SettleEdits();
        LoadProfileFile(context_.files, context_.boxes, path.toStdString(),
                        [this](const SettingsParts& settings) { HandSectionsOut(settings); });
    }
}

void MainWindow::ShowKeyboardHelp() {
    QMessageBox box(QMessageBox::Information, tr(KeyboardHelpMenuText).remove(QStringLiteral("...")),
                    tr(HowItWorksText) + QStringLiteral("\n\n") + tr(KeyboardHelpText), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("keyboardHelp"));
    box.exec();
}

void MainWindow::WaitForConsoleRun() {
    waitingForConsole_ = true;
    ShowWindowState();
}

void MainWindow::ConsoleRunEnded() {
    if (!waitingForConsole_) return;
    waitingForConsole_ = false;
    ShowWindowState();
    if (initialised_ && !ended_) worker_->Start();
}

void MainWindow::AnswerLaterStarts(InstanceClaim claim) {
    marker_.AnswerQueriesWith([this](const WindowQuery& query) { return AnswerQuery(query); });
    marker_.Adopt(std::move(claim));
}

CommandOutput MainWindow::AnswerQuery(const WindowQuery& query) {
    CommandOutput answer;
    answer.err = "zephyrix: answered by the open window\n";
    const bool connected = connected_ && !waitingForConsole_;
    const bool keepsPs3 = !context_.state.OldFirmware;
    if (!connected) {
        // As a console run finds no receiver; status still says what it knows.
        if (query.command == WindowQueryCommand::Status)
            answer.out = StatusText({false, {}, false, context_.port.Simulated(), memoryImage_}, query.json);
        answer.exitCode = kExitNoReceiver;
        answer.err += "zephyrix: " + OneLine(pc::DeviceNotFoundText) + "\n";
        return answer;
    }
    if (query.command == WindowQueryCommand::Status) {
        answer.out = StatusText({true, firmwareTag_, keepsPs3, context_.port.Simulated(), memoryImage_}, query.json);
        return answer;
    }
    const std::optional<ReceiverSettings> held = ReceiverHolds();
    // A read that has not reached the pages (or failed) leaves nothing whole to show.
    if (!held || !held->pc || (keepsPs3 && !held->ps3)) {
        answer.exitCode = kExitReceiverError;
        answer.err += "zephyrix: " + OneLine(CommErrorText) + "\n";
        return answer;
    }
    answer.out = ShowText(*held, firmwareTag_, query.json);
    return answer;
}

void MainWindow::SetWindowIconFromSkin() {
    // Every size the skin draws: the system picks the one it shows.
    const QIcon icon = WindowIcon(context_.skin);
    if (!icon.isNull()) setWindowIcon(icon);
}

SkinPage& MainWindow::FrontPage() { return *pages_[static_cast<std::size_t>(front_)].page; }

void MainWindow::ShowPage(PageId page) {
    if (page < 0 || page >= static_cast<PageId>(pages_.size())) return;
    front_ = page;
    SkinPage& shown = FrontPage();
    for (const PageEntry& entry : pages_)
        if (entry.page.get() != &shown) entry.page->hide();
    shown.MakeReady();
    shown.show();
    shown.setFocus();
    shown.RepaintNow();
}

void MainWindow::ShowNextPage(bool backwards) {
    const PageId count = static_cast<PageId>(pages_.size());
    ShowPage((front_ + (backwards ? count - 1 : 1)) % count);
}

std::optional<PageId> MainWindow::PageAtTab(int x, int y) const {
    for (std::size_t i = 0; i < pages_.size(); ++i)
        if (static_cast<PageId>(i) != front_ && pages_[i].kind.tab.Contains(x, y)) return static_cast<PageId>(i);
    return std::nullopt;
}

void MainWindow::RequestExit() { (void)TryExit(); }

bool MainWindow::TryExit() {
    if (ended_) return true;
    // A close request while a question of the exit is open waits for that question.
    if (exiting_) return false;
    exiting_ = true;
    // Nothing is in the air when the settings are weighed.
    SettleEdits();
    const std::optional<ExitResult> result =
        RunExitFlow(context_.state, context_.transport, context_.boxes, SettingsAreas());
    exiting_ = false;
    if (!result) {
        ShowWindowState();  // a save may have gone through before another failed
        OpenWaitingProfiles();
        return false;
    }
    End(*result);
    return true;
}


void MainWindow::End(ExitResult result) {
    if (ended_) return;
    ended_ = true;
    waitingProfiles_.clear();
    // A start from now on runs as the instance instead of handing over to this one.
    marker_.Close();
    hide();
    emit ended(result);
}

void MainWindow::OnDeviceChange(DeviceChange change, const std::string& interfaceName) {
    (void)worker_->DeviceChanged(change, interfaceName);  // names not of the receiver change nothing
}

void MainWindow::StopWorker() {
    context_.port.SetDeviceChangeListener(nullptr);
    context_.ui.Shutdown();
    if (worker_) worker_->Stop();
}

bool MainWindow::HideWhereKeptRunning() {
    const bool kept = std::any_of(pages_.begin(), pages_.end(),
                                  [](const PageEntry& entry) { return entry.page->HoldsProgramOpen(); });
    if (!kept) return false;
    hide();
    for (const PageEntry& entry : pages_) entry.page->WindowHidden();
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A page that keeps the program running (following the game from the tray) keeps the window,
    // hidden; the session's end still ends it.
    if (!qApp->isSavingSession() && HideWhereKeptRunning()) {
        event->ignore();
        return;
    }
    // The close button, Alt+F4 and the session's close request are EXIT: unsaved edits are not
    // dropped without a word.
    if (TryExit()) event->accept();
    else event->ignore();
}

void MainWindow::ShowAbout() {
    AboutBox about(this);
    about.exec();
}

void MainWindow::LoadProfile() {
    zx::LoadProfile(context_.files, context_.dialogs, context_.boxes,
                    [this](const SettingsParts& settings) { HandSectionsOut(settings); });
}

void MainWindow::HandSectionsOut(const SettingsParts& settings) {
    for (const PageEntry& entry : pages_) entry.kind.takeFile(*entry.page, settings);
}

void MainWindow::SettleEdits() {
    for (const PageEntry& entry : pages_) entry.page->SettleEdit();
}

void MainWindow::ExportAllSettings() {
    ExportSettings(PagesShow(), context_.files, context_.dialogs, context_.boxes);
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) { ShowWindowMenu(event->globalPos().x(), event->globalPos().y()); }

void MainWindow::ShowWindowMenu(int globalX, int globalY) {
    QMenu menu(this);
    menu.addAction(QCoreApplication::translate("zx::AboutBox", AboutMenuText), this, &MainWindow::ShowAbout);
    menu.addAction(tr(ExportMenuText), this, &MainWindow::ExportAllSettings);
    menu.addAction(tr(KeyboardHelpMenuText), this, &MainWindow::ShowKeyboardHelp);
    // Each language by its own name, so that anyone finds theirs in whatever language is shown.
    QMenu* languages = menu.addMenu(tr("&Language"));
    languages->setObjectName(QStringLiteral("languageMenu"));
    for (const Language& language : Languages) {
        const QString code = QString::fromLatin1(language.code);
        QAction* choice = languages->addAction(QString::fromUtf8(language.name), this, [this, code] { ChooseLanguage(code); });
        choice->setCheckable(true);
        choice->setChecked(code == LanguageInUse());
        choice->setData(code);
    }
    menu.exec(QPoint(globalX, globalY));
}

void MainWindow::ChooseLanguage(const QString& code) {
    // Takes effect at once: every widget hears the change and looks its texts up again.
    (void)UseLanguage(code);
    if (context_.userSettings) KeepLanguage(*context_.userSettings, LanguageInUse());
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    status_->setAccessibleName(QString());  // shown anew even where the English text is the same
    ShowWindowState();
}

void MainWindow::PcBlockRead(const PcBlockBytes& block) { HandReadOut({&block, nullptr}); }

void MainWindow::Ps3SettingsRead(const Ps3DeviceRead& ps3) { HandReadOut({nullptr, &ps3}); }

void MainWindow::HandReadOut(const ConnectionRead& read) {
    for (const PageEntry& entry : pages_) entry.kind.takeRead(*entry.page, read);
}

void MainWindow::SearchFailed(const DeviceFailure& failure) {
    const std::string text = SystemCallFailureText(failure);
    if (!text.empty()) context_.boxes.ShowOk(text);
}

void MainWindow::ArrivalNotOpened() { context_.boxes.ShowOk(ReplugText); }

void MainWindow::PadQualityRead(int value) {
    FrontPage().ShowPadQuality(value);
}

}  // namespace zx
