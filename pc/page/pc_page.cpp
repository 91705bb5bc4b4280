#include "pc/page/pc_page.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

#include "pc/key_names.h"
#include "pc/pc_commands.h"
#include "pc/profile_file.h"
#include "settings_file/settings_transfer.h"
#include "ui/skin/page_geometry.h"

namespace zx {

namespace {

const QColor kLabelColor(255, 255, 255);

// The label highlight: a picture the page keeps apart from its image table.
QString SelectionHighlightFile() { return SkinSource::FileOf(pc::kSelectionHighlightPicture); }
const QColor kCaptureColor(255, 0, 0);

// The first command button, in index order, holding the point; -1 for none.
int CommandAt(int x, int y) {
    for (int i = 0; i < pc::kCommandCount; ++i)
        if (pc::Commands[i].rect.Contains(x, y)) return i;
    return -1;
}

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

// The labelled slots in reading order: the labels stand in columns, each read from the top.
const std::vector<int>& LabelOrder() {
    static const std::vector<int> order = [] {
        std::vector<int> labelled;
        for (int slot = 0; slot < kPcSlotCount; ++slot)
            if (PcSlotHasLabel(slot)) labelled.push_back(slot);
        std::stable_sort(labelled.begin(), labelled.end(), [](int a, int b) {
            const PageRect& ra = PcSlots[a].labelRect;
            const PageRect& rb = PcSlots[b].labelRect;
            return std::pair(ra.left, ra.top) < std::pair(rb.left, rb.top);
        });
        return labelled;
    }();
    return order;
}

// The page's items: the labels in reading order, the commands, then the gauge.
ItemRange LabelItems() { return {0, static_cast<int>(LabelOrder().size())}; }
ItemRange CommandItems() { return LabelItems().Then(pc::kCommandCount); }

// The commands in reading order, rows from the top, each from the left: the profile buttons,
// then SAVE, RESET, EXIT.
const std::array<int, pc::kCommandCount>& CommandOrder() {
    static const std::array<int, pc::kCommandCount> order = [] {
        std::array<int, pc::kCommandCount> commands{};
        for (int i = 0; i < pc::kCommandCount; ++i) commands[i] = i;
        std::stable_sort(commands.begin(), commands.end(), [](int a, int b) {
            const PageRect& ra = pc::Commands[a].rect;
            const PageRect& rb = pc::Commands[b].rect;
            return std::pair(ra.top, ra.left) < std::pair(rb.top, rb.left);
        });
        return commands;
    }();
    return order;
}

}  // namespace

const std::array<PcPage::CommandHandler, pc::kCommandCount> PcPage::CommandHandlers = {
    &PcPage::SaveToDevice, &PcPage::ResetToDefaults, &PcPage::ExitWithPrompt,
    &PcPage::LoadProfile,  &PcPage::SaveProfile,
};

PcPage::PcPage(PageHost& host, PageContext& context, QWidget* parent)
    : SkinPage(parent, &host),
      context_(context),
      capture_(model_, *this),
      history_([this] { return Snapshot{model_.PcBlock(), model_.Edited()}; },
               [this](const Snapshot&, const Snapshot& to) { RestoreBlock(to); }) {
    resize(kPageWidth, kPageHeight);
    setAccessibleName(QCoreApplication::translate("Page", "PC Setup"));
    history_.Reset();
    SetHistory(history_);
}

PcPage::~PcPage() { hook_.Remove(); }

bool PcPage::SetUp() {
    // One keyboard filter per user: a second page finds the lock taken and ends itself.
    if (!hookLock_.Acquire(hookLockName_)) {
        EndPage();
        return false;
    }
    if (!LoadImages({pc::PcImages.begin(), pc::PcImages.end()}, context_.boxes, context_.skin)) return false;
    LoadSelectionHighlight();
    hook_.Install([this](int action, uint8_t key, uint32_t flags) { return KeyCaptureFilter(action, key, flags); });
    ShowSkin();
    hintSource_ = DefaultHintText;
    hint_ = QCoreApplication::translate("Hints", DefaultHintText);
    meter_ = PadQualityMeter{};
    setUp_ = true;
    RefreshLabels();
    return true;
}

void PcPage::LoadSelectionHighlight() {
    selectionHighlight_ = SkinPicture(SelectionHighlightFile()).Pixels();
    if (selectionHighlight_.isNull()) {
        // The bitmap is one flat colour; the page draws the same without it.
        const int scale = SkinScale();
        selectionHighlight_ = QImage(pc::SelectionHighlightSize.width * scale,
                                    pc::SelectionHighlightSize.height * scale, QImage::Format_RGB32);
        selectionHighlight_.setDevicePixelRatio(scale);
        const pc::Rgb c = pc::kSelectionHighlightColour;
        selectionHighlight_.fill(QColor(c.red, c.green, c.blue));
    }
}

void PcPage::EndPage() {
    ended_ = true;
    hide();
}

void PcPage::setVisible(bool visible) { SkinPage::setVisible(visible && !ended_); }

void PcPage::RunCommand(int index) {
    (this->*CommandHandlers[index])();
    // After EXIT the page may be gone.
    if (pc::Commands[index].changesSettings) Checkpoint(pc::Commands[index].caption);
}

void PcPage::RefreshLabel(int slot) {
    if (!PcSlotHasLabel(slot)) return;
    SetLabelText(slot, model_.LabelText(slot));
    Invalidate(PcSlots[slot].labelRect);
}

void PcPage::RefreshLabels() {
    for (int slot = 0; slot < kPcSlotCount; ++slot)
        if (model_.LabelStale(slot)) RefreshLabel(slot);
    model_.LabelsRefreshed();
    UpdateNow();
}

int PcPage::UpdateHover(int x, int y) {
    if (capture_.SelectedSlot != -1) InvalidateLabel(capture_.SelectedSlot);
    capture_.SelectedSlot = -1;
    hoverCommand_ = -1;
    const int slot = PcSlotAt(x, y);
    if (slot != -1) {
        capture_.SelectedSlot = slot;
        ShowHint(SelectHintText);
        InvalidateLabel(slot);
    } else if (const int command = CommandAt(x, y); command != -1) {
        hoverCommand_ = command;
        ShowHint(pc::Commands[command].hint);
    } else {
        ShowHint(DefaultHintText);
    }
    UpdateNow();
    return capture_.SelectedSlot;
}

HookVerdict PcPage::KeyCaptureFilter(int action, uint8_t key, uint32_t flags) {
    // An open popup menu (the system menu, a context menu) is chosen from with the keys.
    if (QApplication::activePopupWidget() != nullptr) return HookVerdict::Pass;
    // A running capture takes every key, Tab and Ctrl+Z included: any key can be a control's.
    if (action == kHookAction && setUp_ && !capture_.CaptureActive && !hook_.ModalDialogActive()) {
        // The filter serves the whole program: with the PS3 page in front the keys are that page's.
        if (isHidden() && parentWidget() != nullptr && !parentWidget()->isHidden()) return HookVerdict::Pass;
        if (PageKey(key, flags)) return HookVerdict::Consume;
    }
    const HookVerdict verdict =
        capture_.KeyCaptureFilter(action, key, flags, hook_.KeyState(), hook_.ModalDialogActive());
    FollowCapture();
    if (!capture_.CaptureActive) Checkpoint("Key definition");
    return verdict;
}

bool PcPage::PageKey(uint8_t key, uint32_t flags) {
    if (flags & kKeyReleased) return false;
    const AsyncKeyState& keys = hook_.KeyState();
    if (keys.IsKeyDown(kVkAlt)) return false;  // the window system's own chords
    return AnswerPageKey(
        PageKeyOf(key, keys.IsKeyDown(kVkControl), keys.IsKeyDown(kVkShift), (flags & kKeyWasDown) != 0));
}

void PcPage::SetLabelText(int slot, const std::string& text) {
    if (!PcSlotHasLabel(slot)) return;
    const QString label = QString::fromStdString(text);
    // A capture starts and ends by setting its label's text: the flip is told here, once.
    const bool flipped = slot == capture_.SelectedSlot && capture_.CaptureActive != captureTold_;
    if (label == labelTexts_[slot] && !flipped) return;
    labelTexts_[slot] = label;
    if (flipped) {
        captureTold_ = capture_.CaptureActive;
        NotifyItemRenamed(ItemOfSlot(slot));
    } else {
        NotifyItemChanged(ItemOfSlot(slot));
    }
}

void PcPage::FollowCapture() {
    if (capture_.CaptureActive == captureTold_) return;
    captureTold_ = capture_.CaptureActive;
    if (PcSlotHasLabel(capture_.SelectedSlot)) NotifyItemRenamed(ItemOfSlot(capture_.SelectedSlot));
}

int PcPage::ItemCount() const { return MeterItem() + 1; }

int PcPage::ItemOfSlot(int slot) const {
    const auto& order = LabelOrder();
    const auto it = std::find(order.begin(), order.end(), slot);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

int PcPage::MeterItem() const { return CommandItems().End(); }

PageItem PcPage::Item(int index) const {
    PageItem item;
    if (LabelItems().Holds(index)) {
        const int slot = LabelOrder()[index];
        const bool empty = model_.MainKey(slot) == 0 && model_.HoldKey(slot) == 0;
        item.rect = PcSlots[slot].labelRect;
        item.name = ToQString(PcSlots[slot].control) + QStringLiteral(": ");
        if (capture_.CaptureActive && slot == capture_.SelectedSlot) {
            // Until a key comes the label shows the no-key text; the key it took once one came.
            const QString waiting = QString::fromStdString(KeyLabelText(0, 0));
            item.name += labelTexts_[slot] == waiting ? tr("press a key") : labelTexts_[slot];
        } else {
            item.name += empty ? tr("none") : QString::fromStdString(model_.LabelText(slot));
        }
    } else if (CommandItems().Holds(index)) {
        const int command = CommandOrder()[CommandItems().Within(index)];
        item.rect = pc::Commands[command].rect;
        item.name = QCoreApplication::translate("Page", pc::Commands[command].caption);
    } else if (index == MeterItem()) {
        item = GaugeItem(pc::GaugeRect);
    }
    return item;
}

void PcPage::PressItem(int index) {
    if (!setUp_) return;
    if (LabelItems().Holds(index)) {
        // As a click on the label: the label is under the pointer first, then pressed.
        const int slot = LabelOrder()[index];
        capture_.Select(slot);
        const QPoint c = ToQPoint(PcSlots[slot].labelRect.Centre());
        capture_.LeftButtonDown(c.x(), c.y());
        FollowCapture();
        UpdateNow();
        if (!capture_.CaptureActive) Checkpoint("Key definition");
    } else if (CommandItems().Holds(index)) {
        const int command = CommandOrder()[CommandItems().Within(index)];
        if (capture_.CaptureActive) capture_.EndSelection();
        FollowCapture();
        if (pressedCommand_ != -1) DropHeldCommand(pc::Commands[pressedCommand_].rect);
        PressCommand(command, pc::Commands[command].rect);
    }
}

void PcPage::FocusTaken(int index) {
    if (capture_.CaptureActive) return;
    if (LabelItems().Holds(index)) {
        // The hint and highlight a pointer resting on the label would show.
        capture_.Select(LabelOrder()[index]);
        hoverCommand_ = -1;
    } else if (CommandItems().Holds(index)) {
        const int command = CommandOrder()[CommandItems().Within(index)];
        capture_.EndSelection();
        hoverCommand_ = command;
        ShowHint(pc::Commands[command].hint);
    }
}

void PcPage::Checkpoint(const char* what) {
    history_.Checkpoint(QString::fromLatin1(what));
    emit settingsChanged();
}

void PcPage::RestoreBlock(const Snapshot& to) {
    model_.Restore(to.block, to.edited);
    emit settingsChanged();
    RefreshLabels();
}

void PcPage::DeviceLoaded(const PcBlockBytes& read) {
    model_.MergeConnectionRead(read);
    history_.Rebase(
        [&](const Snapshot& s) { return Snapshot{MergeConnectedPcBlock(s.block, s.edited, read), s.edited}; });
    if (setUp_ && !isHidden()) RefreshLabels();
    else update();
    emit settingsChanged();
}

void PcPage::InvalidateLabel(int slot) {
    if (PcSlotHasLabel(slot)) Invalidate(PcSlots[slot].labelRect);
}

void PcPage::RepaintLabelNow(int slot) {
    InvalidateLabel(slot);
    UpdateNow();
}

void PcPage::ShowHint(std::string_view hint) {
    if (hint == hintSource_) return;
    hintSource_ = std::string(hint);
    hint_ = QCoreApplication::translate("Hints", hintSource_.c_str());
    Invalidate(pc::HintRect);
    NotifyHintChanged();
}

void PcPage::UpdateHoverAtPointer() {
    // Keyboard use: the label that has focus stays selected, wherever the pointer rests.
    if (FocusMarkShown() && LabelItems().Holds(FocusedItem())) {
        FocusTaken(FocusedItem());
        UpdateNow();
        return;
    }
    const QPoint p = mapFromGlobal(QCursor::pos());
    UpdateHover(p.x(), p.y());
}

void PcPage::Compose(QPainter& painter) {
    images_[pc::kBackgroundSlot].Draw(painter, ToQRect(PageArea));
    if (model_.PcLabelsStale()) {
        // The block was loaded while the page was hidden: every label catches up now, and the
        // next refresh compares with what the labels show.
        for (int slot = 0; slot < kPcSlotCount; ++slot)
            if (PcSlotHasLabel(slot)) labelTexts_[slot] = QString::fromStdString(model_.LabelText(slot));
        model_.LabelsRefreshed();
    }
    const int selected = capture_.SelectedSlot;
    if (PcSlotHasLabel(selected)) {
        // The bitmap of the set the page draws with, taken anew when a change of screen changed it.
        if (qRound(selectionHighlight_.devicePixelRatio()) != SkinScale()) LoadSelectionHighlight();
        // A copy of the bitmap from its top-left corner: a label larger than the bitmap is
        // covered only as far as the bitmap reaches. Page pixels, the source in the bitmap's own.
        const PageRect& r = PcSlots[selected].labelRect;
        const qreal scale = selectionHighlight_.devicePixelRatio();
        const QSizeF reach = selectionHighlight_.deviceIndependentSize();
        const QRectF target(r.left, r.top, std::min<qreal>(r.Width(), reach.width()),
                            std::min<qreal>(r.Height(), reach.height()));
        painter.drawImage(target, selectionHighlight_, QRectF(QPointF(), target.size() * scale));
    }
    for (int i = 0; i < pc::kCommandCount; ++i)
        if (i != pressedCommand_) images_[pc::kCommandSlot + i].Draw(painter, ToQRect(pc::Commands[i].rect));
    DrawWords(painter);
    DrawPadQualityGauge(painter, pc::GaugeRect, meter_.MeterValue, pc::MeterRect);
    DrawText(painter, pc::MeterNumberRect, QString::fromStdString(meter_.MeterText), Qt::AlignCenter);
    for (int slot = 0; slot < kPcSlotCount; ++slot) {
        if (!PcSlotHasLabel(slot)) continue;
        const bool capturing = slot == selected && capture_.CaptureActive;
        DrawText(painter, PcSlots[slot].labelRect, labelTexts_[slot], Qt::AlignCenter,
                 capturing ? kCaptureColor : kLabelColor);
    }
    DrawHint(painter);
    DrawFocusMark(painter);
}

void PcPage::DrawHint(QPainter& painter) const {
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

// A page whose set-up stopped early has no labels and no buttons: the pointer does nothing there.
void PcPage::mouseMoveEvent(QMouseEvent* event) {
    if (setUp_ && !capture_.CaptureActive) OnMouseMove(event->position().toPoint());
}

void PcPage::mousePressEvent(QMouseEvent* event) {
    if (setUp_ && event->button() == Qt::LeftButton) OnLButtonDown(event->position().toPoint());
}

void PcPage::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) OnLButtonUp(event->position().toPoint());
}

void PcPage::OnMouseMove(const QPoint& p) {
    TakePointer(p, false);
    capture_.PointerMoved(p.x(), p.y());
    if (capture_.SelectedSlot == -1) {
        const int command = CommandAt(p.x(), p.y());
        if (command == -1) {
            hoverCommand_ = -1;
            ShowHint(DefaultHintText);
        } else if (command != hoverCommand_) {
            hoverCommand_ = command;
            ShowHint(pc::Commands[command].hint);
        }
    } else {
        // The label's hint replaced the button's; coming back onto the button must show it again.
        hoverCommand_ = -1;
    }
    UpdateNow();
}

void PcPage::OnLButtonDown(const QPoint& p) {
    // The pointer takes over from the keyboard: the press is on what lies under it.
    if (TakePointer(p, true) && !capture_.CaptureActive) UpdateHover(p.x(), p.y());
    const int command = CommandAt(p.x(), p.y());
    if (command != -1) {
        if (command != pressedCommand_) {
            if (pressedCommand_ != -1) DropHeldCommand(pc::Commands[pressedCommand_].rect);
            HoldCommand(command, pc::Commands[command].rect);  // leaving the button out shows it pressed
        }
        capture_.EndSelection();
    } else {
        if (pressedCommand_ != -1) DropHeldCommand(pc::Commands[pressedCommand_].rect);
        capture_.LeftButtonDown(p.x(), p.y());
    }
    FollowCapture();
    UpdateNow();
    if (!capture_.CaptureActive) Checkpoint("Key definition");
}

void PcPage::OnLButtonUp(const QPoint& p) {
    // The page does not hold the mouse: a release outside it belongs to whatever lies there.
    if (!PageArea.Contains(p.x(), p.y())) return;
    if (pressedCommand_ != -1) {
        RunHeldCommand(pc::Commands[pressedCommand_].rect);
        UpdateNow();
    }
    (void)SwitchPageAt(p);
}

void PcPage::closeEvent(QCloseEvent* event) {
    // A close request is the EXIT command; the main window ends, or nothing changes.
    event->ignore();
    ExitWithPrompt();
}

void PcPage::SaveToDevice() {
    pc::SaveToDevice(context_.state, model_, context_.transport, context_.boxes);
    emit settingsChanged();
}

void PcPage::ResetToDefaults() {
    model_.Reset();
    Invalidate(PageArea);
    RefreshLabels();
}

void PcPage::ExitWithPrompt() { RequestExit(); }

void PcPage::LoadProfile() { LoadProfileOnPages(); }

void PcPage::SettleEdit() {
    if (capture_.CaptureActive) capture_.EndSelection();
    FollowCapture();
}

void PcPage::TakeFile(const SettingsParts& settings) {
    if (!settings.pc || !setUp_) return;
    model_.ProfileLoadBegins();
    model_.LoadProfile(settings.pc->block, settings.pc->given);
    RefreshLabels();
    Checkpoint(pc::Commands[pc::kLoadProfileCommand].caption);
}

void PcPage::PutHeld(ReceiverSettings& settings) const {
    if (setUp_ && model_.Loaded()) settings.pc = model_.PcBlockSaved();
}

bool PcPage::WriteParts(const SettingsParts& settings) {
    if (!settings.pc || !setUp_ || !context_.state.DeviceConnected) return !settings.pc;
    const ReceiverSettings held{model_.PcBlockSaved(), std::nullopt};
    if (WrittenOver(held, settings) == held) return true;
    const PcBlockBytes before = model_.PcBlock();
    const PcSlotMarks marks = model_.Edited();
    model_.LoadProfile(settings.pc->block, settings.pc->given);
    Result result;
    {
        ReportReadingPause pause(context_.transport, context_.state, ReportReadingPause::Start::ByRequests,
                                 ReportReadingPause::End::WakeAndResume);
        result = model_.WriteVerified(context_.transport);
    }
    if (result != kResultOk) model_.Restore(before, marks);
    history_.Reset();
    // A hidden page's labels catch up on its next paint.
    if (isHidden()) {
        model_.MarkLabelsStale();
        update();
    } else {
        RefreshLabels();
    }
    emit settingsChanged();
    return result == kResultOk;
}

void PcPage::PutShown(ReceiverSettings& settings) const {
    if (setUp_) settings.pc = model_.PcBlock();
}

void PcPage::TakeRead(const ConnectionRead& read) {
    if (read.pcBlock) DeviceLoaded(*read.pcBlock);
}

std::optional<SettingsArea> PcPage::Settings() {
    return SettingsArea{[this] { return model_.Changed(); },
                        [this] { return model_.SavePcSettings(context_.transport, context_.boxes) == kResultOk; }};
}

void PcPage::ReceiverConnected(bool connected) {
    if (connected) {
        model_.MarkLabelsStale();
        if (!isHidden()) {
            RefreshLabels();
            update();
        }
    }
    SkinPage::ReceiverConnected(connected);
}

std::vector<PageWord> PcPage::Words() {
    std::vector<PageWord> words = SkinWords(pc::kBackgroundPicture);
    const std::vector<PageWord> commands = CommandWords(pc::Commands);
    words.insert(words.end(), commands.begin(), commands.end());
    return words;
}

std::vector<SkinSource::File> PcPage::Pictures() {
    std::vector<SkinSource::File> files;
    files.push_back({SkinSource::FileOf(pc::PcImages[pc::kBackgroundSlot]), {}});
    files.push_back({SelectionHighlightFile(), {}});
    for (int i = 0; i < pc::kCommandCount; ++i)
        files.push_back({SkinSource::FileOf(pc::Commands[i].picture), ToQRect(pc::Commands[i].rect).size()});
    return files;
}

void PcPage::SaveProfile() {
    const PcBlockBytes block = model_.PcBlock();
    // A settings file saved from here holds this page's section alone: the other pages' sections
    // are theirs to save (the window's export writes them all).
    zx::SaveProfile(block, context_.files, context_.dialogs, context_.boxes,
                    {SettingsSaveFormat(ReceiverSettings{block, std::nullopt})});
}

}  // namespace zx
