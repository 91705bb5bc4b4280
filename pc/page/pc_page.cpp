#include "pc/page/pc_page.h"

#include <QMouseEvent>
#include <QPainter>

#include "pc/key_names.h"
#include "shell/main_dlg.h"
#include "shell/shell_layout.h"

namespace zx {

namespace {
const char* const kDefaultHint = "Put the cursor on a button label which you want to define.";
}

CBtnConfigDlg::CBtnConfigDlg(CMainDlg& main, ShellContext& context, QWidget* parent)
    : SkinPage(parent), main_(main), context_(context) {
    resize(kPageWidth, kPageHeight);
    SetInitialPcState(context_.state);
}

CBtnConfigDlg::~CBtnConfigDlg() {
    // The page's end is the program's end: ask the worker to stop and give it a moment.
    context_.state.StopRequested = true;
    context_.state.WorkerFinishedEvent.Wait(std::chrono::milliseconds(50));
}

bool CBtnConfigDlg::OnInitDialog() {
    if (!LoadImages({pc::PcImages.begin(), pc::PcImages.end()}, context_.boxes, context_.skin)) return false;
    CreateBackBuffer();
    hint_ = QString::fromLatin1(kDefaultHint);
    meter_ = PadQualityMeter{};
    setUp_ = true;
    RefreshLabels();
    return true;
}

void CBtnConfigDlg::RefreshLabel(int slot) {
    if (!PcSlotHasLabel(slot)) return;
    labelTexts_[slot] = QString::fromStdString(PcSlotLabelText(context_.state, slot));
    update(ToQRect(PcSlots[slot].labelRect));
}

void CBtnConfigDlg::RefreshLabels() {
    const bool all = context_.state.PcLabelsStale;
    for (int slot = 0; slot < kPcSlotCount; ++slot)
        if (all || PcSlotChanged(context_.state, slot)) RefreshLabel(slot);
    context_.state.PcLabelsStale = false;
    repaint();
}

void CBtnConfigDlg::Compose(QPainter& painter) {
    images_[pc::kBackgroundSlot].Draw(painter, ToQRect(PageArea));
    if (context_.state.PcLabelsStale) {
        // The block was loaded while the page was hidden: every label catches up now.
        context_.state.PcLabelsStale = false;
        for (int slot = 0; slot < kPcSlotCount; ++slot)
            if (PcSlotHasLabel(slot)) labelTexts_[slot] = QString::fromStdString(PcSlotLabelText(context_.state, slot));
    }
    for (int i = 0; i < pc::kCommandCount; ++i)
        if (i != PressedCommand) images_[i].Draw(painter, ToQRect(pc::CommandRects[i]));
    DrawPadQualityGauge(painter, pc::GaugeRect, meter_.MeterValue);
    DrawText(painter, pc::MeterNumberRect, QString::fromStdString(meter_.MeterText), Qt::AlignCenter);
    for (int slot = 0; slot < kPcSlotCount; ++slot)
        if (PcSlotHasLabel(slot)) DrawText(painter, PcSlots[slot].labelRect, labelTexts_[slot], Qt::AlignCenter);
    DrawText(painter, pc::HintRect, hint_, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
}

void CBtnConfigDlg::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (Ps3TabRect.Contains(p.x(), p.y())) main_.ShowPs3Page();
}

}  // namespace zx
