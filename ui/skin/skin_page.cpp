#include "ui/skin/skin_page.h"

#include <QFutureWatcher>
#include <QPaintEvent>
#include <QPainter>

namespace zx {

SkinPage::SkinPage(QWidget* parent) : QWidget(parent) {
    // The page paints every pixel itself: no erasing, no system background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
}

SkinPage::~SkinPage() = default;

bool SkinPage::LoadImages(const std::vector<int>& numbers, MessageBoxes& boxes, const SkinSource& source) {
    images_.clear();
    images_.reserve(numbers.size());
    for (int number : numbers) {
        auto image = LoadSkinImage(number, boxes, source);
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
    // switch) is a copy, and finds its scaled pictures ready for later ones.
    if (!isHidden() || backBuffer_.isNull()) return;
    ComposeInto(QRegion(rect()));
}

void SkinPage::CreateBackBuffer() {
    // Opaque like the window it is copied to: the background goes in as a plain copy. It is not
    // cleared: every paint composes its region, background first, before copying it out.
    backBuffer_ = QImage(size(), QImage::Format_RGB32);
    composedState_.clear();
}

void SkinPage::ShowPadQuality(int value) {
    if (!meter_.Update(value)) return;
    RepaintNow(MeterArea());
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
    PressedCommand = command;
    Invalidate(repaint);
}

void SkinPage::RunHeldCommand(const PageRect& repaint) {
    if (PressedCommand < 0) return;
    RunCommand(PressedCommand);
    DropHeldCommand(repaint);
}

void SkinPage::DropHeldCommand(const PageRect& repaint) {
    if (PressedCommand < 0) return;
    Invalidate(repaint);
    PressedCommand = -1;
}

void SkinPage::RepaintNow() { repaint(); }

void SkinPage::ComposeInto(const QRegion& region) {
    if (backBuffer_.isNull()) return;
    {
        QPainter painter(&backBuffer_);
        painter.setClipRegion(region);
        Compose(painter);
    }
    // Composing may bring the state up to date (labels loaded while hidden), so it is read after.
    QByteArray state = CurrentPictureState();
    if ((QRegion(rect()) - region).isEmpty()) {
        composedState_ = std::move(state);
    } else if (state != composedState_) {
        // Only part of the new state's picture was composed: the rest may still show the old one.
        composedState_.clear();
    }
}

void SkinPage::paintEvent(QPaintEvent* event) {
    pending_ -= event->region();
    if (backBuffer_.isNull()) return;  // set-up stopped early: the page shows no skin
    if (composedState_.isEmpty() || CurrentPictureState() != composedState_) ComposeInto(event->region());
    QPainter window(this);
    for (const QRect& r : event->region()) window.drawImage(r.topLeft(), backBuffer_, r);
    if (!painted_) {
        painted_ = true;
        emit firstPainted();
    }
}

void SkinPage::DrawText(QPainter& painter, const PageRect& area, const QString& text, int flags,
                        const QColor& color) {
    if (text.isEmpty() || OutsideClip(painter, ToQRect(area))) return;
    painter.setFont(pageFont_);
    painter.setPen(color);
    painter.drawText(ToQRect(area), flags, text);
}

}  // namespace zx
