#include "pc/page/pc_page.h"

#include <QCloseEvent>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

#include "pc/pc_commands.h"
#include "pc/profile_file.h"
#include "ps3/ps3_settings.h"
#include "ui/skin/page_geometry.h"

namespace zx {

namespace {

const QColor kLabelColor(255, 255, 255);
const QColor kCaptureColor(255, 0, 0);

// The first command button, in index order, holding the point; -1 for none.
int CommandAt(int x, int y) {
    for (int i = 0; i < pc::kCommandCount; ++i)
        if (pc::CommandRects[i].Contains(x, y)) return i;
    return -1;
}

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

}  // namespace

const std::array<CBtnConfigDlg::CommandHandler, pc::kCommandCount> CBtnConfigDlg::CommandHandlers = {
    &CBtnConfigDlg::SaveToDevice, &CBtnConfigDlg::ResetToDefaults, &CBtnConfigDlg::ExitWithPrompt,
    &CBtnConfigDlg::LoadProfile,  &CBtnConfigDlg::SaveProfile,
};

CBtnConfigDlg::CBtnConfigDlg(PageHost& host, PageContext& context, QWidget* parent)
    : SkinPage(parent), host_(host), context_(context), capture_(context.state, *this) {
    resize(kPageWidth, kPageHeight);
    SetInitialPcState(context_.state);
}

CBtnConfigDlg::~CBtnConfigDlg() {
    hook_.Remove();
    // The page's end is the program's end: ask the worker to stop and give it a moment.
    context_.state.StopRequested = true;
    context_.state.WorkerFinishedEvent.Wait(std::chrono::milliseconds(50));
}

bool CBtnConfigDlg::OnInitDialog() {
    // One keyboard filter per user: a second page finds the lock taken and ends itself.
    if (!hookLock_.Acquire(hookLockName_)) {
        EndPage();
        return false;
    }
    if (!LoadImages({pc::PcImages.begin(), pc::PcImages.end()}, context_.boxes, context_.skin)) return false;
    LoadSelectionHighlight();
    hook_.Install([this](int action, uint8_t key, uint32_t flags) { return KeyCaptureFilter(action, key, flags); });
    CreateBackBuffer();
    hint_ = QString::fromLatin1(DefaultHintText);
    meter_ = PadQualityMeter{};
    setUp_ = true;
    RefreshLabels();
    return true;
}

void CBtnConfigDlg::LoadSelectionHighlight() {
    SelectionHighlight = context_.skin.Picture(SelectionHighlightFile()).Pixels();
    if (SelectionHighlight.isNull()) {
        // The bitmap is one flat grey; the page draws the same without it.
        SelectionHighlight = QImage(pc::SelectionHighlightSize.width, pc::SelectionHighlightSize.height,
                                    QImage::Format_RGB32);
        SelectionHighlight.fill(QColor(pc::kSelectionHighlightGrey, pc::kSelectionHighlightGrey,
                                       pc::kSelectionHighlightGrey));
    }
}

void CBtnConfigDlg::EndPage() {
    ended_ = true;
    hide();
}

void CBtnConfigDlg::setVisible(bool visible) { SkinPage::setVisible(visible && !ended_); }

void CBtnConfigDlg::RunCommand(int index) { (this->*CommandHandlers[index])(); }

void CBtnConfigDlg::RefreshLabel(int slot) {
    if (!PcSlotHasLabel(slot)) return;
    labelTexts_[slot] = QString::fromStdString(PcSlotLabelText(context_.state, slot));
    Invalidate(PcSlots[slot].labelRect);
}

void CBtnConfigDlg::RefreshLabels() {
    const bool all = context_.state.PcLabelsStale;
    for (int slot = 0; slot < kPcSlotCount; ++slot)
        if (all || PcSlotChanged(context_.state, slot)) RefreshLabel(slot);
    context_.state.PcLabelsStale = false;
    UpdateNow();
}

int CBtnConfigDlg::UpdateHover(int x, int y) {
    if (capture_.SelectedSlot != -1) InvalidateLabel(capture_.SelectedSlot);
    capture_.SelectedSlot = -1;
    HoverCommand = -1;
    const int slot = PcSlotAt(x, y);
    if (slot != -1) {
        capture_.SelectedSlot = slot;
        ShowHint(SelectHintText);
        InvalidateLabel(slot);
    } else if (const int command = CommandAt(x, y); command != -1) {
        HoverCommand = command;
        ShowHint(PcCommandHints[command]);
    } else {
        ShowHint(DefaultHintText);
    }
    UpdateNow();
    return capture_.SelectedSlot;
}

HookVerdict CBtnConfigDlg::KeyCaptureFilter(int action, uint8_t key, uint32_t flags) {
    return capture_.KeyCaptureFilter(action, key, flags, hook_.KeyState(), hook_.ModalDialogActive());
}

void CBtnConfigDlg::SetLabelText(int slot, const std::string& text) {
    if (PcSlotHasLabel(slot)) labelTexts_[slot] = QString::fromStdString(text);
}

void CBtnConfigDlg::InvalidateLabel(int slot) {
    if (PcSlotHasLabel(slot)) Invalidate(PcSlots[slot].labelRect);
}

void CBtnConfigDlg::RepaintLabelNow(int slot) {
    InvalidateLabel(slot);
    UpdateNow();
}

void CBtnConfigDlg::ShowHint(std::string_view hint) {
    const QString text = ToQString(hint);
    if (text == hint_) return;
    hint_ = text;
    Invalidate(pc::HintRect);
}

void CBtnConfigDlg::UpdateHoverAtPointer() {
    const QPoint p = mapFromGlobal(QCursor::pos());
    UpdateHover(p.x(), p.y());
}

void CBtnConfigDlg::Compose(QPainter& painter) {
    images_[pc::kBackgroundSlot].Draw(painter, ToQRect(PageArea));
    if (context_.state.PcLabelsStale) {
        // The block was loaded while the page was hidden: every label catches up now.
        context_.state.PcLabelsStale = false;
        for (int slot = 0; slot < kPcSlotCount; ++slot)
            if (PcSlotHasLabel(slot)) labelTexts_[slot] = QString::fromStdString(PcSlotLabelText(context_.state, slot));
    }
    const int selected = capture_.SelectedSlot;
    if (PcSlotHasLabel(selected)) {
        // A copy of the bitmap from its top-left corner: a label larger than the bitmap is
        // covered only as far as the bitmap reaches.
        const PageRect& r = PcSlots[selected].labelRect;
        const QRect source(0, 0, std::min(r.Width(), SelectionHighlight.width()),
                           std::min(r.Height(), SelectionHighlight.height()));
        painter.drawImage(QPoint(r.left, r.top), SelectionHighlight, source);
    }
    for (int i = 0; i < pc::kCommandCount; ++i)
        if (i != PressedCommand) images_[i].Draw(painter, ToQRect(pc::CommandRects[i]));
    DrawPadQualityGauge(painter, pc::GaugeRect, meter_.MeterValue, pc::MeterRect);
    DrawText(painter, pc::MeterNumberRect, QString::fromStdString(meter_.MeterText), Qt::AlignCenter);
    for (int slot = 0; slot < kPcSlotCount; ++slot) {
        if (!PcSlotHasLabel(slot)) continue;
        const bool capturing = slot == selected && capture_.CaptureActive;
        DrawText(painter, PcSlots[slot].labelRect, labelTexts_[slot], Qt::AlignCenter,
                 capturing ? kCaptureColor : kLabelColor);
    }
    DrawHint(painter);
}

QByteArray CBtnConfigDlg::CurrentPictureState() const {
    PictureState state;
    for (const QString& label : labelTexts_) state << label;
    state << static_cast<int>(context_.state.PcLabelsStale.load()) << capture_.SelectedSlot
          << static_cast<int>(capture_.CaptureActive) << PressedCommand << meter_.MeterValue << meter_.MeterText
          << hint_;
    return state.Take();
}

void CBtnConfigDlg::DrawHint(QPainter& painter) const {
    const QRect area = ToQRect(pc::HintRect);
    if (hint_.isEmpty() || OutsideClip(painter, area)) return;
    // Lines follow each other at the font's height, without the leading drawText would add, as
    // the hint line has always set them: the capture hint's three lines fill the box exactly.
    const int lineHeight = QFontMetrics(pageFont_).height();
    QTextLayout layout(hint_, pageFont_);
    layout.beginLayout();
    for (int y = 0;; y += lineHeight) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(area.width());
        line.setPosition(QPointF(0, y));
    }
    layout.endLayout();
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setPen(kLabelColor);
    layout.draw(&painter, area.topLeft());
    painter.restore();
}

void CBtnConfigDlg::mouseMoveEvent(QMouseEvent* event) {
    // A page whose set-up stopped early has no labels and no buttons.
    if (!setUp_ || capture_.CaptureActive) return;
    const QPoint p = event->position().toPoint();
    capture_.PointerMoved(p.x(), p.y());
    if (capture_.SelectedSlot == -1) {
        const int command = CommandAt(p.x(), p.y());
        if (command == -1) {
            HoverCommand = -1;
            ShowHint(DefaultHintText);
        } else if (command != HoverCommand) {
            HoverCommand = command;
            ShowHint(PcCommandHints[command]);
        }
    } else {
        // The label's hint replaced the button's; coming back onto the button must show it again.
        HoverCommand = -1;
    }
    UpdateNow();
}

void CBtnConfigDlg::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !setUp_) return;
    const QPoint p = event->position().toPoint();
    const int command = CommandAt(p.x(), p.y());
    if (command != -1) {
        if (command != PressedCommand) {
            if (PressedCommand != -1) DropHeldCommand(pc::CommandRects[PressedCommand]);
            HoldCommand(command, pc::CommandRects[command]);  // leaving the button out shows it pressed
        }
        capture_.EndSelection();
    } else {
        if (PressedCommand != -1) DropHeldCommand(pc::CommandRects[PressedCommand]);
        capture_.LeftButtonDown(p.x(), p.y());
    }
    UpdateNow();
}

void CBtnConfigDlg::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint p = event->position().toPoint();
    // The page does not hold the mouse: a release outside it belongs to whatever lies there.
    if (!PageArea.Contains(p.x(), p.y())) return;
    if (PressedCommand != -1) {
        RunHeldCommand(pc::CommandRects[PressedCommand]);
        UpdateNow();
    }
    if (Ps3TabRect.Contains(p.x(), p.y())) {
        capture_.EndSelection();
        host_.ShowPs3Page();
    }
}

void CBtnConfigDlg::closeEvent(QCloseEvent* event) {
    // A close request is the EXIT command; the main window ends, or nothing changes.
    event->ignore();
    ExitWithPrompt();
}

void CBtnConfigDlg::SaveToDevice() { zx::SaveToDevice(context_.state, context_.transport, context_.boxes); }

void CBtnConfigDlg::ResetToDefaults() {
    ResetPcBlock(context_.state);
    Invalidate(PageArea);
    RefreshLabels();
}

void CBtnConfigDlg::ExitWithPrompt() {
    const auto result =
        zx::ExitWithPrompt(context_.state, context_.transport, context_.boxes, host_.Ps3Model());
    if (result) host_.EndDialog(*result);
}

void CBtnConfigDlg::LoadProfile() {
    zx::LoadProfile(context_.state, context_.files, context_.dialogs, context_.boxes, [this] { RefreshLabels(); });
}

void CBtnConfigDlg::SaveProfile() {
    zx::SaveProfile(context_.state, context_.files, context_.dialogs, context_.boxes);
}

}  // namespace zx
