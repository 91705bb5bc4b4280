#include "ps3/page/ps3_page.h"

#include <QMouseEvent>
#include <QPainter>

#include "shell/main_dlg.h"
#include "shell/shell_layout.h"

namespace zx {

CKeydefDlg::CKeydefDlg(CMainDlg& main, ShellContext& context, QWidget* parent)
    : SkinPage(parent), main_(main), context_(context), model_(context.state) {
    resize(kPageWidth, kPageHeight);
}

bool CKeydefDlg::OnInitDialog() {
    if (!LoadImages({ps3::Ps3Images.begin(), ps3::Ps3Images.end()}, context_.boxes, context_.skin)) return false;
    CreateBackBuffer();
    // Without a connection every icon starts in the palette, whatever the block says.
    if (!context_.state.DeviceConnected) model_.IconRects = HomeRects;
    meter_ = PadQualityMeter{};
    setUp_ = true;
    return true;
}

zx::Result CKeydefDlg::ApplyDeviceLoad(const Ps3DeviceRead& read) {
    const zx::Result result = model_.ApplyPs3Read(read);
    RepaintNow();
    return result;
}

void CKeydefDlg::Compose(QPainter& painter) {
    images_[ps3::kBackgroundSlot].DrawFullPage(painter);
    if (HoverOverlay >= 0) images_[ps3::kHighlightSlot + HoverOverlay].DrawFullPage(painter);
    for (std::size_t code = 0; code < kPs3ButtonCount; ++code)
        images_[ps3::kIconSlot + code].Draw(painter, ToQRect(model_.IconRects[code]));
    if (model_.Sensitivity >= kSensitivityLow && model_.Sensitivity <= kSensitivityHigh)
        images_[ps3::kKnobSlot + model_.Sensitivity - kSensitivityLow].DrawFullPage(painter);
    if (model_.FiringIndex >= 0 && model_.FiringIndex < kFiringStepCount)
        images_[ps3::kStepSlot + model_.FiringIndex].DrawFullPage(painter);
    for (int i = 0; i < ps3::kCommandCount; ++i)
        if (i != PressedCommand) images_[ps3::kCommandSlot + i].DrawFullPage(painter);
    DrawPadQualityGauge(painter, ps3::GaugeRect, meter_.MeterValue);
    DrawText(painter, ps3::MeterTextBox, QString::fromStdString(meter_.MeterText), Qt::AlignCenter);
    DrawText(painter, ps3::HintBox, hint_, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
}

void CKeydefDlg::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (PcTabRect.Contains(p.x(), p.y())) main_.ShowPcPage();
}

}  // namespace zx
