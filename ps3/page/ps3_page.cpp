#include "ps3/page/ps3_page.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "pc/pc_block.h"
#include "ps3/ps3_commands.h"
#include "ui/skin/page_geometry.h"

namespace zx {

static_assert(ps3::HighlightArea == PageRect{0, 0, kPageWidth * 4 / 5, kPageHeight},
              "the highlight area is the left four fifths of the page");
static_assert(ps3::HintRepaintArea == PageRect{PageArea.left, PageArea.top - 20, PageArea.right - 50, PageArea.bottom},
              "the hint's repaint area follows the page");

const std::array<CKeydefDlg::Command, ps3::kCommandCount> CKeydefDlg::CommandHandlers{
    &CKeydefDlg::ClearSettings, &CKeydefDlg::ReloadFromDevice, &CKeydefDlg::RestoreDefaults,
    &CKeydefDlg::SaveToDevice,  &CKeydefDlg::ExitWithPrompt,
};

CKeydefDlg::CKeydefDlg(PageHost& host, PageContext& context, QWidget* parent)
    : SkinPage(parent), host_(host), context_(context), model_(context.state) {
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

zx::Result CKeydefDlg::ApplyDeviceLoad(const Ps3DeviceRead& read, Ps3LoadMode mode) {
    const zx::Result result = model_.ApplyPs3Read(read, mode);
    if (ps3::EndCarryPlacedBy(drag_, model_.Ps3Block)) SetHint(ps3::DefaultHint);
    RepaintPage();
    return result;
}

// ---- painting

void CKeydefDlg::Compose(QPainter& painter) {
    images_[ps3::kBackgroundSlot].DrawFullPage(painter);
    if (drag_.HoverOverlay >= 0) images_[ps3::kHighlightSlot + drag_.HoverOverlay].DrawFullPage(painter);
    // The carried icon goes over the other icons, so that it never vanishes under the one
    // standing on the position it is carried to; scales and buttons still cover it.
    for (int code = 0; code < static_cast<int>(kPs3ButtonCount); ++code)
        if (code != drag_.DragIcon) images_[ps3::kIconSlot + code].Draw(painter, ToQRect(model_.IconRects[code]));
    if (drag_.DragIcon >= 0)
        images_[ps3::kIconSlot + drag_.DragIcon].Draw(painter, ToQRect(model_.IconRects[drag_.DragIcon]));
    if (model_.Sensitivity >= kSensitivityLow && model_.Sensitivity <= kSensitivityHigh)
        images_[ps3::kKnobSlot + model_.Sensitivity - kSensitivityLow].DrawFullPage(painter);
    if (model_.FiringIndex() >= 0 && model_.FiringIndex() < kFiringStepCount)
        images_[ps3::kStepSlot + model_.FiringIndex()].DrawFullPage(painter);
    for (int i = 0; i < ps3::kCommandCount; ++i)
        if (i != PressedCommand) images_[ps3::kCommandSlot + i].DrawFullPage(painter);
    DrawPadQualityGauge(painter, ps3::GaugeRect, meter_.MeterValue, ps3::MeterRect);
    DrawText(painter, ps3::MeterNumberRect, QString::fromStdString(meter_.MeterText), Qt::AlignCenter);
    DrawText(painter, ps3::HintRect, hint_, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
}

QByteArray CKeydefDlg::CurrentPictureState() const {
    PictureState state;
    for (const PageRect& r : model_.IconRects) state << r;
    state << drag_.HoverOverlay << drag_.DragIcon << model_.Sensitivity << model_.FiringIndex() << PressedCommand
          << meter_.MeterValue << meter_.MeterText << hint_;
    return state.Take();
}

void CKeydefDlg::RepaintPage() { repaint(); }

void CKeydefDlg::RunCommand(int index) { (this->*CommandHandlers[index])(); }

void CKeydefDlg::SetHint(const char* text) {
    const QString wanted = QString::fromLatin1(text);
    if (hint_ == wanted) return;
    hint_ = wanted;
    Invalidate(ps3::HintRepaintArea);
}

// ---- pointer

// A page whose set-up stopped shows no skin and has nothing to hit; only the tab still switches.
void CKeydefDlg::mousePressEvent(QMouseEvent* event) {
    if (setUp_ && event->button() == Qt::LeftButton) OnLButtonDown(event->position().toPoint());
}

// Qt delivers a pressed button's moves and release to the page even outside it. The page does
// not capture the pointer: those are not its to see, and a carry that ends outside is abandoned.
void CKeydefDlg::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (!setUp_ || !rect().contains(p)) return;
    OnMouseMove(event->buttons() & Qt::LeftButton, p);
}

void CKeydefDlg::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (event->button() != Qt::LeftButton || !rect().contains(p)) return;
    if (setUp_) {
        OnLButtonUp(p);
    } else if (PcTabRect.Contains(p.x(), p.y())) {
        host_.ShowPcPage();
    }
}

void CKeydefDlg::OnLButtonDown(const QPoint& p) {
    if (ps3::CommandArea.Contains(p.x(), p.y())) {
        const int command = ps3::CommandAt(p.x(), p.y());
        if (command >= 0) HoldCommand(command, PageArea);
    } else {
        const int code = model_.IconAt(p.x(), p.y());
        if (code >= 0) {
            drag_.DragIcon = code;
            model_.PickUpIcon(code);
            MoveCarriedIcon(p);
            SetHint(ps3::CarryHint);
        }
    }
    UpdateNow();
}

void CKeydefDlg::OnMouseMove(bool leftHeld, const QPoint& p) {
    if (leftHeld) {
        if (drag_.DragIcon < 0) return;
        MoveCarriedIcon(p);
        if (ps3::FollowHover(drag_, p.x(), p.y())) Invalidate(ps3::HighlightArea);
        UpdateNow();
        return;
    }
    if (const char* hint = ps3::IdleHint(p.x(), p.y(), model_.IconAt(p.x(), p.y()) >= 0)) SetHint(hint);
}

void CKeydefDlg::OnLButtonUp(const QPoint& p) {
    if (drag_.DragIcon >= 0) Drop(p);
    if (PcTabRect.Contains(p.x(), p.y())) {
        host_.ShowPcPage();
    } else {
        TakeScaleStep(p);
    }
    if (PressedCommand >= 0) {
        // The button stays held, and drawn pressed, until its command is over.
        RunHeldCommand(PageArea);
    } else {
        SetHint(ps3::DefaultHint);
    }
    UpdateNow();
}

void CKeydefDlg::MoveCarriedIcon(const QPoint& p) {
    const int code = drag_.DragIcon;
    Invalidate(ps3::Grown(model_.IconRects[code], ps3::kIconTrailMargin));
    model_.MoveIconTo(code, p.x(), p.y());
    Invalidate(model_.IconRects[code]);
}

void CKeydefDlg::Drop(const QPoint& p) {
    const int code = drag_.DragIcon;
    drag_.HoverPosition = ps3::DropTarget(drag_, p.x(), p.y());
    if (drag_.HoverPosition < 0) {
        Invalidate(model_.IconRects[code]);
        model_.SendIconHome(code);
        Invalidate(model_.IconRects[code]);
        UpdateNow();
        drag_.DragIcon = -1;
        return;
    }
    const int position = drag_.HoverPosition;
    if (model_.Ps3Block[position] != kPs3NoButton) Invalidate(PositionRects[position]);
    const PageRect carriedFrom = model_.IconRects[code];
    const int displaced = model_.DropIcon(code, position);
    if (displaced >= 0) Invalidate(HomeRects[displaced]);
    Invalidate(carriedFrom);
    Invalidate(PositionRects[position]);
    drag_.HoverPosition = -1;
    drag_.HoverOverlay = -1;
    Invalidate(ps3::HighlightArea);
    drag_.DragIcon = -1;
}

void CKeydefDlg::TakeScaleStep(const QPoint& p) {
    const int sensitivityStep = ps3::SensitivityStepToTake(p.x(), p.y(), model_.Sensitivity);
    if (sensitivityStep >= 0) {
        if (const auto lit = ps3::LitSensitivityRect(model_.Sensitivity)) Invalidate(*lit);
        model_.Sensitivity = static_cast<uint8_t>(kSensitivityLow + sensitivityStep);
        Invalidate(ps3::SensitivityRects[sensitivityStep]);
        return;
    }
    const int firingStep = ps3::FiringStepToTake(p.x(), p.y(), model_.FiringIndex());
    if (firingStep >= 0) {
        if (const auto lit = ps3::LitFiringRect(model_.FiringIndex())) Invalidate(*lit);
        model_.SetFiringIndex(firingStep);
        Invalidate(ps3::FiringRects[firingStep]);
    }
}

// ---- commands

void CKeydefDlg::ClearSettings() {
    ps3::ClearPs3Settings(model_);
    RepaintPage();
}

void CKeydefDlg::ReloadFromDevice() {
    const bool repaint = ps3::ReloadFromDevice(context_.state, context_.transport, context_.boxes,
                                               [this](const Ps3DeviceRead& read) {
                                                   (void)ApplyDeviceLoad(read, Ps3LoadMode::Replace);
                                               });
    if (repaint) RepaintPage();
}

void CKeydefDlg::RestoreDefaults() {
    ps3::RestoreFactoryPs3Settings(model_);
    RepaintPage();
}

void CKeydefDlg::SaveToDevice() {
    if (ps3::SaveToDevice(context_.state, context_.transport, context_.boxes, model_)) RepaintPage();
}

void CKeydefDlg::ExitWithPrompt() {
    DeviceState& state = context_.state;
    const auto result = ps3::ExitWithPrompt(state, context_.transport, context_.boxes, model_, PcSettingsChanged(state),
                                            [this, &state] { (void)SavePcSettings(state, context_.transport, context_.boxes); });
    if (result) host_.EndDialog(*result);
}

}  // namespace zx
