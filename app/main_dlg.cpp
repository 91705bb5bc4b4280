#include "app/main_dlg.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include "device/device_change.h"
#include "pc/page/pc_page.h"
#include "ps3/page/ps3_page.h"
#include "app/about_dlg.h"
#include "ui/skin/page_geometry.h"

namespace zx {

const char* const MainWindowCaption = "Zephyrix Pro Setup Utility";

CMainDlg::CMainDlg(PageContext& context) : QWidget(nullptr), context_(context) {
    // No minimise or maximise box, and not resizable.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromLatin1(MainWindowCaption));
    setFixedSize(kPageWidth, kPageHeight);
    worker_ = std::make_unique<DeviceWorker>(context.port, context.state, context.transport, context.boxes,
                                             context.ui, static_cast<WorkerPages&>(*this));
    ps3Page_ = std::make_unique<CKeydefDlg>(*this, context, this);
    pcPage_ = std::make_unique<CBtnConfigDlg>(*this, context, this);
    connect(&marker_, &InstanceMarker::showRequested, this, [this] {
        showNormal();
        raise();
        activateWindow();
    });
}

CMainDlg::~CMainDlg() {
    // The pages go first (the PC page's teardown asks the worker to stop); then the worker is
    // stopped for real, so nothing outlives the window.
    pcPage_.reset();
    ps3Page_.reset();
    StopWorker();
}

void CMainDlg::OnInitDialog() {
    // The icon waits for the first picture of the page: nothing needs it before that.
    connect(pcPage_.get(), &SkinPage::firstPainted, this, [this] { context_.skin.ResumePrefetch(); });
    connect(pcPage_.get(), &SkinPage::firstPainted, this, &CMainDlg::SetWindowIconFromSkin, Qt::QueuedConnection);
    context_.port.SetDeviceChangeListener([this](DeviceChange change, const std::string& name) {
        // Notifications may come from any thread; the window reacts on its own.
        context_.ui.Post([this, change, name] { OnDeviceChange(change, name); });
    });
    ps3Page_->OnInitDialog();
    pcPage_->OnInitDialog();
    for (SkinPage* page : {static_cast<SkinPage*>(ps3Page_.get()), static_cast<SkinPage*>(pcPage_.get())}) {
        page->setGeometry(0, 0, kPageWidth, kPageHeight);
        page->raise();
        page->show();
    }
    worker_->Start();
    pcPage_->show();
    ps3Page_->hide();
    pcPage_->setFocus();
    CentreOnScreen();
}

void CMainDlg::CentreOnScreen() {
    const QScreen* where = screen();
    if (!where) return;
    QRect frame = frameGeometry();
    frame.moveCenter(where->availableGeometry().center());
    move(frame.topLeft());
}

void CMainDlg::AnswerLaterStarts(InstanceClaim claim) { marker_.Adopt(std::move(claim)); }

void CMainDlg::SetWindowIconFromSkin() {
    // Every size the skin draws: the system picks the one it shows.
    const QIcon icon = WindowIcon(context_.skin);
    if (!icon.isNull()) setWindowIcon(icon);
}

void CMainDlg::ShowPcPage() {
    ps3Page_->hide();
    pcPage_->show();
    pcPage_->setFocus();
    pcPage_->RepaintNow();
}

Ps3Settings& CMainDlg::Ps3Model() { return ps3Page_->Model(); }

void CMainDlg::ShowPs3Page() {
    ps3Page_->show();
    pcPage_->hide();
    ps3Page_->setFocus();
    ps3Page_->RepaintNow();
}

void CMainDlg::EndDialog(int result) {
    if (ended_) return;
    ended_ = true;
    // A start from now on runs as the instance instead of handing over to this one.
    marker_.Close();
    hide();
    emit ended(result);
}

void CMainDlg::OnDeviceChange(DeviceChange change, const std::string& interfaceName) {
    HandleDeviceChange(context_.state, change, interfaceName);
}

void CMainDlg::StopWorker() {
    context_.port.SetDeviceChangeListener(nullptr);
    context_.ui.Shutdown();
    if (worker_) worker_->Stop();
}

void CMainDlg::closeEvent(QCloseEvent* event) {
    // The window's own close button ends the program without the save question.
    event->accept();
    EndDialog(static_cast<int>(BoxAnswer::Cancel));
}

void CMainDlg::ShowAbout() {
    CAboutDlg about(this);
    about.exec();
}

void CMainDlg::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(QString::fromLatin1(AboutMenuText), this, &CMainDlg::ShowAbout);
    menu.exec(event->globalPos());
}

zx::Result CMainDlg::LoadPs3FromDevice(UiDispatcher& ui) {
    const Ps3DeviceRead read = ReadPs3Settings(context_.transport, context_.boxes);
    zx::Result result = read.result;
    if (!ui.Invoke([&] { result = ps3Page_->ApplyDeviceLoad(read, Ps3LoadMode::KeepEdits); })) return read.result ? read.result : 1;
    return result;
}

void CMainDlg::TakePcBlock(const PcBlockBytes& block) {
    TakeConnectedPcBlock(context_.state, block);
    pcPage_->DeviceLoaded(block);
}

bool CMainDlg::PcPageVisible() { return !pcPage_->isHidden(); }

void CMainDlg::RefreshPcLabels() {
    pcPage_->RefreshLabels();
    // A new connection may have changed anything the page shows.
    pcPage_->update();
}

void CMainDlg::ShowPadQuality(int value) {
    SkinPage* target = PcPageVisible() ? static_cast<SkinPage*>(pcPage_.get()) : ps3Page_.get();
    target->ShowPadQuality(value);
}

}  // namespace zx
