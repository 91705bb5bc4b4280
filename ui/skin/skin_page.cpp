#include "ui/skin/skin_page.h"

#include <QFutureWatcher>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include "platform/ui/qt/qt_keyboard_hook.h"
#include "platform/ui/virtual_keys.h"


namespace zx {

// Tells the page when its device pixel ratio may have changed: the window went to another screen
// (Qt sends each widget of it ScreenChangeInternal), the page is shown, or the page's screen
// changed its density. An event filter, so that the page's own event handling stays as it is.
class SkinPage::ScreenWatch : public QObject {
public:
    explicit ScreenWatch(SkinPage& page) : QObject(&page), page_(page) { page.installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Show:
            case QEvent::ScreenChangeInternal:
                Follow();
                break;
            default:
                break;
        }
        return false;
    }

private:
    void Follow() {
        Watch(page_.screen());
        page_.FollowDeviceRatio();
    }
    void Watch(QScreen* screen) {
        if (screen == screen_) return;
        for (const QMetaObject::Connection& c : connections_) disconnect(c);
        connections_.clear();
        screen_ = screen;
        if (!screen) return;
        // Queued: the ratio is read once Qt has taken the new density in.
        const auto follow = [this] { page_.FollowDeviceRatio(); };
        connections_.push_back(connect(screen, &QScreen::logicalDotsPerInchChanged, this, follow, Qt::QueuedConnection));
        connections_.push_back(connect(screen, &QScreen::physicalDotsPerInchChanged, this, follow, Qt::QueuedConnection));
        connections_.push_back(connect(screen, &QObject::destroyed, this, [this] { screen_ = nullptr; }));
    }

    SkinPage& page_;
    QScreen* screen_ = nullptr;
    std::vector<QMetaObject::Connection> connections_;
};

SkinPage::SkinPage(QWidget* parent, PageHost* host) : QWidget(parent), host_(host) {
    screenWatch_ = new ScreenWatch(*this);
    // The page paints every pixel itself: no erasing, no system background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    // Keyboard use: the page takes focus and moves it among its own drawn items.
    setFocusPolicy(Qt::StrongFocus);
}

SkinPage::~SkinPage() { delete screenWatch_; }

bool SkinPage::LoadImages(const std::vector<const char*>& pictures, MessageBoxes& boxes, const SkinSource& source) {
    imagePictures_ = pictures;
    source_ = source;
    skinScale_ = SkinSource::ScaleFor(devicePixelRatioF());
    images_.clear();
    images_.reserve(pictures.size());
    for (const char* picture : pictures) {
        auto image = LoadSkinImage(picture, boxes, source, skinScale_);
        if (!image) return false;
        images_.push_back(std::move(*image));
    }
    const QFuture<void> decoded = source.AllDecoded();
    if (decoded.isCanceled()) return true;  // no prefetch: each picture is decoded at its first draw
    // A future takes one continuation only; a watcher tells each page, on the interface thread.
    auto* watcher = new QFutureWatcher<void>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, &SkinPage::WarmUp);
    watcher->setFuture(decoded);
    return true;
}

void SkinPage::WarmUp() {
    // A page that is not on screen composes itself once, so that its first real paint (the tab
    // switch) finds its texts laid out and its scaled pictures made.
    if (!isHidden() || !skinShown_) return;
    MakeReady();
    // Onto one device pixel with the whole page as its clip: texts are laid out and copies made as
    // a real paint makes them, without a whole page's pixels at the peak of start-up's memory.
    QImage scratch(1, 1, QImage::Format_RGB32);
    scratch.setDevicePixelRatio(devicePixelRatioF());
    QPainter painter(&scratch);
    painter.setClipRegion(QRegion(rect()));
    Compose(painter);
}

void SkinPage::ShowSkin() { skinShown_ = true; }

SkinImage SkinPage::SkinPicture(const QString& file) const { return source_.Picture(file, skinScale_); }

bool SkinPage::TakeDeviceRatio() {
    const qreal ratio = devicePixelRatioF();
    const int scale = SkinSource::ScaleFor(ratio);
    bool changed = false;
    // Only a page whose set-up found all its pictures has a set to change.
    if (scale != skinScale_ && !imagePictures_.empty() && images_.size() == imagePictures_.size()) {
        std::vector<SkinImage> images;
        images.reserve(imagePictures_.size());
        for (const char* picture : imagePictures_) images.push_back(source_.Picture(SkinSource::FileOf(picture), scale));
        images_ = std::move(images);
        skinScale_ = scale;
        changed = true;
    }
    if (skinShown_ && ratio != paintedRatio_) {
        paintedRatio_ = ratio;
        changed = true;
    }
    return changed;
}

void SkinPage::FollowDeviceRatio() {
    if (TakeDeviceRatio()) update();
}

void SkinPage::ShowPadQuality(int value) {
    if (!meter_.Update(value)) return;
    RepaintNow(MeterArea());
    NotifyItemChanged(MeterItem());
}

void SkinPage::ClearPadQuality() {
    if (meter_.MeterValue == 0 && meter_.MeterText.empty()) return;
    meter_ = PadQualityMeter{};
    RepaintNow(MeterArea());
    NotifyItemChanged(MeterItem());
}

namespace {

// A one-line text keeps clear of its box's edge, and a pixel more, on either side.
constexpr int kTextInset = 2;
constexpr qsizetype kFittedLinesKept = 256;

// The mark runs round the item just outside it, where no item's own picture reaches.
constexpr int kFocusMarkGap = 3;
const QColor kFocusMarkColour(255, 214, 64);  // the skin's glow

PageRect FocusMarkArea(const PageRect& item) {
    return {item.left - kFocusMarkGap - 1, item.top - kFocusMarkGap - 1, item.right + kFocusMarkGap + 1,
            item.bottom + kFocusMarkGap + 1};
}

}  // namespace

void SkinPage::MoveFocus(bool forward) {
    const int count = ItemCount();
    if (count == 0) return;
    int index = focusItem_;
    for (int step = 0; step < count; ++step) {
        if (index < 0) index = forward ? 0 : count - 1;
        else index = (index + (forward ? 1 : count - 1)) % count;
        if (TabStop(index)) break;
    }
    if (!TabStop(index)) return;
    if (!focusMarkShown_) {
        focusMarkShown_ = true;
        if (focusItem_ >= 0) Invalidate(FocusMarkArea(Item(focusItem_).rect));
    }
    SetFocusItem(index);
}

void SkinPage::SetFocusItem(int index) {
    if (index == focusItem_) return;
    if (focusItem_ >= 0) Invalidate(FocusMarkArea(Item(focusItem_).rect));
    focusItem_ = index;
    if (index < 0) return;
    Invalidate(FocusMarkArea(Item(index).rect));
    // The hint the item brings is read with its focus, not before it as a description's change.
    takingFocus_ = true;
    FocusTaken(index);
    takingFocus_ = false;
    NotifyItemFocused(index);
}

bool SkinPage::TakePointer(const QPoint& p, bool press) {
    const bool moved = press || lastPointer_ != p;
    lastPointer_ = p;
    if (!moved) return false;
    const bool keyboard = focusMarkShown_;
    focusMarkShown_ = false;
    SetFocusItem(-1);  // repaints where the mark was
    return keyboard;
}

void SkinPage::InvalidateFocusMark() {
    if (focusMarkShown_ && focusItem_ >= 0) Invalidate(FocusMarkArea(Item(focusItem_).rect));
}

void SkinPage::DrawFocusMark(QPainter& painter) const {
    if (!focusMarkShown_ || focusItem_ < 0) return;
    const PageRect area = FocusMarkArea(Item(focusItem_).rect);
    const QRectF mark = QRectF(ToQRect(area)).adjusted(1.5, 1.5, -1.5, -1.5);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kFocusMarkColour, 2));
    painter.drawRoundedRect(mark, 3, 3);
    painter.restore();
}

void SkinPage::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (focusItem_ >= 0) NotifyItemFocused(focusItem_);
}

bool SkinPage::Undo() {
    if (!history_ || EditUnderWay()) return false;
    return history_->Undo();
}

bool SkinPage::Redo() {
    if (!history_ || EditUnderWay()) return false;
    return history_->Redo();
}

const QUndoStack& SkinPage::History() const {
    static const QUndoStack none;
    return history_ ? history_->Stack() : none;
}

bool SkinPage::AnswerPageKey(const PageKeyPress& press) {
    const bool plain = !press.ctrl && !press.shift;
    switch (press.key) {
        case PageKey::Tab:
            if (!press.ctrl) {
                MoveFocus(!press.shift);
                UpdateNow();
            } else if (!press.repeat) {
                SwitchToNextPage(press.shift);
            }
            return true;
        case PageKey::Enter:
        case PageKey::Space:
            if (press.ctrl || focusItem_ < 0) return false;
            if (!press.repeat) PressItem(focusItem_);
            return true;
        case PageKey::Z:
            if (!press.ctrl) return false;
            if (!press.repeat) (void)(press.shift ? Redo() : Undo());
            return true;
        case PageKey::Y:
            if (!press.ctrl) return false;
            if (!press.repeat) (void)Redo();
            return true;
        case PageKey::F1:
            if (!plain) return false;
            if (!press.repeat) ShowKeyboardHelp();
            return true;
        case PageKey::F10:
        case PageKey::Menu:
            if (press.ctrl || (press.key == PageKey::F10) != press.shift) return false;
            if (!press.repeat) ShowWindowMenu();
            return true;
        case PageKey::Other:
            break;
    }
    return false;
}

namespace {
struct PageKeyEntry {
    uint8_t virtualKey;
    PageKey key;
};
constexpr PageKeyEntry kPageKeys[] = {
    {kVkTab, PageKey::Tab}, {kVkEnter, PageKey::Enter}, {kVkSpace, PageKey::Space}, {kVkZ, PageKey::Z},
    {kVkY, PageKey::Y},     {kVkF1, PageKey::F1},       {kVkF10, PageKey::F10},     {kVkApps, PageKey::Menu},
};
}  // namespace

PageKeyPress PageKeyOf(uint8_t virtualKey, bool ctrl, bool shift, bool repeat) {
    PageKeyPress press;
    for (const PageKeyEntry& e : kPageKeys)
        if (e.virtualKey == virtualKey) press.key = e.key;
    press.ctrl = ctrl;
    press.shift = shift;
    press.repeat = repeat;
    return press;
}

PageKeyPress PageKeyOf(const QKeyEvent& event) {
    // Qt's Backtab is Tab with Shift, whatever modifiers the event says were held.
    const bool shift = (event.modifiers() & Qt::ShiftModifier) != 0 || event.key() == Qt::Key_Backtab;
    return PageKeyOf(VirtualKeyOf(event), (event.modifiers() & Qt::ControlModifier) != 0, shift, event.isAutoRepeat());
}

bool SkinPage::SwitchPageAt(const QPoint& p) {
    if (!host_) return false;
    const std::optional<PageId> page = host_->PageAtTab(p.x(), p.y());
    if (!page) return false;
    LeavingPage();
    host_->ShowPage(*page);
    return true;
}

void SkinPage::SwitchToNextPage(bool backwards) {
    if (!host_) return;
    LeavingPage();
    host_->ShowNextPage(backwards);
}

void SkinPage::RequestExit() {
    if (host_) host_->RequestExit();
}

void SkinPage::ShowKeyboardHelp() {
    if (host_) host_->ShowKeyboardHelp();
}

void SkinPage::ShowWindowMenu() {
    if (!host_) return;
    // Where the focused item stands, as a right click on it would; the page's middle without one.
    const QPoint at = focusItem_ >= 0 ? ToQPoint(Item(focusItem_).rect.Centre()) : rect().center();
    const QPoint global = mapToGlobal(at);
    host_->ShowWindowMenu(global.x(), global.y());
}

void SkinPage::LoadProfileOnPages() {
    if (host_) host_->LoadProfile();
}

void SkinPage::ReceiverConnected(bool connected) {
    if (!connected) ClearPadQuality();
}

bool SkinPage::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return event->isAccepted();
    }
    return QWidget::event(event);
}

void SkinPage::RepaintNow(const PageRect& area) { repaint(ToQRect(area)); }

void SkinPage::Invalidate(const PageRect& area) {
    const QRect r = ToQRect(area).intersected(rect());
    if (r.isEmpty()) return;
    pending_ += r;
    update(r);
}

void SkinPage::UpdateNow() {
    if (pending_.isEmpty()) return;
    const QRegion region = pending_;
    pending_ = QRegion();
    repaint(region);
}

void SkinPage::HoldCommand(int command, const PageRect& repaint) {
    pressedCommand_ = command;
    Invalidate(repaint);
}

void SkinPage::RunHeldCommand(const PageRect& repaint) {
    if (pressedCommand_ < 0) return;
    RunCommand(pressedCommand_);
    DropHeldCommand(repaint);
}

void SkinPage::DropHeldCommand(const PageRect& repaint) {
    if (pressedCommand_ < 0) return;
    Invalidate(repaint);
    pressedCommand_ = -1;
}

void SkinPage::PressCommand(int command, const PageRect& repaint) {
    // Drawn pressed while its command runs, as after a real press.
    if (pressedCommand_ >= 0) DropHeldCommand(repaint);
    HoldCommand(command, repaint);
    UpdateNow();
    RunHeldCommand(repaint);
    UpdateNow();
}

PageItem SkinPage::GaugeItem(const PageRect& bar) const {
    PageItem item;
    item.role = PageItemRole::ProgressBar;
    item.rect = bar;
    item.name = tr("Mouse pad quality");
    item.focusable = false;
    item.value = meter_.MeterValue;
    return item;
}

void SkinPage::RepaintNow() { repaint(); }

void SkinPage::ComposeInto(const QRegion& region) {
    if (!skinShown_) return;
    const qreal ratio = devicePixelRatioF();
    if (composed_.size() != DevicePixels(size(), ratio) || composed_.devicePixelRatio() != ratio) {
        composed_ = QImage(DevicePixels(size(), ratio), QImage::Format_RGB32);
        composed_.setDevicePixelRatio(ratio);
        composed_.fill(Qt::black);
    }
    QPainter painter(&composed_);
    painter.setClipRegion(region);
    Compose(painter);
}

const QImage& SkinPage::ComposedPicture() {
    ComposeInto(QRegion(rect()));
    return composed_;
}

void SkinPage::paintEvent(QPaintEvent* event) {
    pending_ -= event->region();
    if (!skinShown_) return;  // set-up stopped early: the page shows no skin
    // However the ratio changed, the paint that follows sees it.
    TakeDeviceRatio();
    // The first paint may come while the prefetch is still on the background (at 2x): the
    // pictures it has not reached yet are decoded here meanwhile, the background, last in the
    // page's list, waited for last.
    if (!painted_)
        for (const SkinImage& image : images_) image.Decode();
    // The window's backing store keeps what was painted: only the invalid region is composed.
    QPainter window(this);
    window.setClipRegion(event->region());
    Compose(window);
    FirstPainted();
}

void SkinPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    words_ = WordImages();
    LanguageChanged();
    NotifyHintChanged();
    update();
}

void SkinPage::FirstPainted() {
    if (painted_) return;
    painted_ = true;
    emit firstPainted();
}

void SkinPage::DrawWords(QPainter& painter) {
    const qreal ratio = painter.device()->devicePixelRatioF();
    if (words_.Ratio() != ratio) words_ = WordImages(PageWords(), ratio);
    words_.Draw(painter, pressedCommand_);
}

void SkinPage::DrawText(QPainter& painter, const PageRect& area, const QString& text, int flags,
                        const QColor& color) {
    if (text.isEmpty() || OutsideClip(painter, ToQRect(area))) return;
    painter.setPen(color);
    if (flags & Qt::TextWordWrap) {
        painter.setFont(pageFont_);
        painter.drawText(ToQRect(area), flags, text);
        return;
    }
    const int width = area.Width() - 2 * kTextInset;
    auto fitted = fittedLines_.constFind({text, width});
    if (fitted == fittedLines_.constEnd()) {
        // The labels' texts come and go with the keys set: the few in use stay.
        if (fittedLines_.size() >= kFittedLinesKept) fittedLines_.clear();
        fitted = fittedLines_.insert({text, width}, FitLine(text, pageFont_, width));
    }
    painter.setFont(fitted->font);
    painter.drawText(ToQRect(area), flags, fitted->shown);
}

}  // namespace zx
