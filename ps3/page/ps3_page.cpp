/*
 * Draws the PS3 setup page and turns pointer, keyboard and command input into changes of model_,
 * which holds both the shown and the saved settings. An icon is carried by pointer or by keyboard;
 * both ways share drag_ and carryStart_ and end in Drop or CancelCarry, while keyCarry_ tells
 * which one is under way. Finished changes go through Checkpoint into the history, which puts a
 * state back through Restore. Keyboard focus and item names use one run of item indices, laid out
 * by the ranges below. SetUp must succeed first: until then pointer and keys can do no more than
 * switch pages.
 */
#include "ps3/page/ps3_page.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "ps3/ps3_commands.h"
#include "ui/skin/page_geometry.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace zx {

namespace {

// Indices of a table of rectangles in reading order: rows from the top, each from the left.
template <typename Table>
std::vector<int> ReadingOrder(const Table& rects) {
    // order[n] is the table index of the n-th rectangle read. Rectangles with (top, left) of (50,
    // 10), (20, 80) and (20, 30) give {2, 1, 0}; the stable sort leaves equal corners in table
    // order.
    std::vector<int> order(rects.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return std::pair(rects[a].top, rects[a].left) < std::pair(rects[b].top, rects[b].left);
    });
    return order;
}

const std::vector<int>& PaletteOrder() {
    // Sorted once, on the first call. Item indices depend on this order, so it has to stay the
    // same while the page lives.
    static const std::vector<int> order = ReadingOrder(HomeRects);
    return order;
}
const std::vector<int>& PositionOrder() {
    static const std::vector<int> order = ReadingOrder(PositionRects);
    return order;
}

// The page's items by index range: icons, positions, sensitivity (High to Low, as they stand),
// firing speed (10 down to 2), commands, gauge.
constexpr ItemRange kIconItems{0, static_cast<int>(kPs3ButtonCount)};
// The ranges are chained, so a new one shifts those after it. Checkpoint loops over icons and
// positions together, and PressItem over both scales, so those pairs must stay neighbours.
constexpr ItemRange kPositionItems = kIconItems.Then(static_cast<int>(kPs3PositionCount));
constexpr ItemRange kSensitivityItems = kPositionItems.Then(static_cast<int>(ps3::SensitivityRects.size()));
constexpr ItemRange kFiringItems = kSensitivityItems.Then(kFiringStepCount);
constexpr ItemRange kCommandItems = kFiringItems.Then(ps3::kCommandCount);
constexpr int kMeterItem = kCommandItems.End();
// The history's name for a settings file's PS3 section taken here: the command that loaded it.
constexpr const char* kLoadedFileStep = "Load Profile";

}  // namespace

static_assert(ps3::HighlightArea == PageRect{0, 0, kPageWidth * 4 / 5, kPageHeight},
              "the highlight area is the left four fifths of the page");
static_assert(ps3::HintRepaintArea == PageRect{PageArea.left, PageArea.top - 20, PageArea.right - 50, PageArea.bottom},
              "the hint's repaint area follows the page");

// RunCommand uses one index for this table and for ps3::Commands, and Compose uses it for the
// button pictures, so the three must keep the same order.
const std::array<Ps3Page::Command, ps3::kCommandCount> Ps3Page::CommandHandlers{
    &Ps3Page::ClearSettings, &Ps3Page::ReloadFromDevice, &Ps3Page::RestoreDefaults,
    &Ps3Page::SaveToDevice,  &Ps3Page::ExitWithPrompt,
};

// The history takes a state through the first callback and puts one back through the second.
Ps3Page::Ps3Page(PageHost& host, PageContext& context, QWidget* parent)
    : SkinPage(parent, &host),
      context_(context),
      history_([this] { return model_.Shown(); }, [this](const Snapshot&, const Snapshot& to) { Restore(to); }) {
    SetHistory(history_);
    resize(kPageWidth, kPageHeight);
    setAccessibleName(QCoreApplication::translate("Page", "PS3 Setup"));
}

// When the pictures do not load, setUp_ stays unset and the input handlers hold back. The history
// is reset last, so that undoing goes back no further than the page as it first stood.
bool Ps3Page::SetUp() {
    if (!LoadImages({ps3::Ps3Images.begin(), ps3::Ps3Images.end()}, context_.boxes, context_.skin)) return false;
    ShowSkin();
    meter_ = PadQualityMeter{};
    setUp_ = true;
    history_.Reset();
    return true;
}

zx::Result Ps3Page::ApplyDeviceLoad(const Ps3DeviceRead& read, Ps3LoadMode mode) {
    // This must come before the read is applied: CancelCarry puts back the mapping from the start
    // of the carry and would otherwise overwrite the one just read. A read without a mapping
    // leaves the carry alone.
    if (read.block) CancelCarry();
    const zx::Result result = model_.ApplyPs3Read(read, mode);
    if (mode == Ps3LoadMode::KeepEdits) {
        // Past states are merged with the read too, each by its own `edited` flags, so that
        // undoing does not bring back unedited values from before the read.
        history_.Rebase([&](const Snapshot& s) {
            const Ps3Values merged = MergeConnectedPs3({s.block, s.sensitivity, s.firingPeriod}, s.edited, read);
            Snapshot onto = s;
            // Icons are placed anew only where the mapping came from the read; an edited mapping
            // keeps its icons where they stood in that state.
            if (!s.edited.mapping && read.block) onto.icons = PlacedIcons(merged.block);
            onto.block = merged.block;
            onto.sensitivity = merged.sensitivity;
            onto.firingPeriod = merged.firingPeriod;
            return onto;
        });
    } else {
        // Replacing drops the edits, and the steps that led to them go as well.
        history_.Reset();
    }
    RepaintPage();
    // Names and checked marks are worked out from the model, so a load can change them throughout
    // the page.
    for (int i = 0; i < ItemCount(); ++i) NotifyItemChanged(i);
    emit settingsChanged();
    return result;
}

// ---- painting

void Ps3Page::Compose(QPainter& painter) {
    images_[ps3::kBackgroundSlot].DrawFullPage(painter);
    // A negative overlay means that no position is highlighted.
    if (drag_.HoverOverlay >= 0) images_[ps3::kHighlightSlot + drag_.HoverOverlay].DrawFullPage(painter);
    // The carried icon goes over the other icons, so that it never vanishes under the one
    // standing on the position it is carried to; scales and buttons still cover it.
    for (int code = 0; code < static_cast<int>(kPs3ButtonCount); ++code)
        if (code != drag_.DragIcon) images_[ps3::kIconSlot + code].Draw(painter, ToQRect(model_.IconRects()[code]));
    if (drag_.DragIcon >= 0)
        images_[ps3::kIconSlot + drag_.DragIcon].Draw(painter, ToQRect(model_.IconRects()[drag_.DragIcon]));
    // The range test guards the picture index: a value off the scale draws no knob, and
    // kSensitivityLow uses the first knob picture.
    if (model_.Sensitivity() >= kSensitivityLow && model_.Sensitivity() <= kSensitivityHigh)
        images_[ps3::kKnobSlot + model_.Sensitivity() - kSensitivityLow].DrawFullPage(painter);
    if (model_.FiringIndex() >= 0 && model_.FiringIndex() < kFiringStepCount)
        images_[ps3::kStepSlot + model_.FiringIndex()].DrawFullPage(painter);
    // The held command's picture is left out, and the background showing in its place is what
    // makes the button look pressed.
    for (int i = 0; i < ps3::kCommandCount; ++i)
        if (i != pressedCommand_) images_[ps3::kCommandSlot + i].DrawFullPage(painter);
    DrawWords(painter);
    DrawPadQualityGauge(painter, ps3::GaugeRect, meter_.MeterValue, ps3::MeterRect);
    DrawText(painter, ps3::MeterNumberRect, QString::fromStdString(meter_.MeterText), Qt::AlignCenter);
    DrawText(painter, ps3::HintRect, hint_, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    DrawFocusMark(painter);
}

void Ps3Page::RepaintPage() { repaint(); }

// ps3::Commands lies outside the page, so reading it after the handler is sound even then.
// Checkpoint does touch the page, so a command that can close it must not be marked
// changesSettings.
void Ps3Page::RunCommand(int index) {
    (this->*CommandHandlers[index])();
    // After EXIT the page may be gone.
    if (ps3::Commands[index].changesSettings) Checkpoint(ps3::Commands[index].caption);
}

// The pointer itself is kept for the next comparison, so pass a text that outlives the page, such
// as a literal. Comparing first spares a translation and a repaint on each pointer move over the
// same area.
void Ps3Page::SetHint(const char* text) {
    if (hintSource_ && std::strcmp(hintSource_, text) == 0) return;
    hintSource_ = text;
    hint_ = QCoreApplication::translate("Hints", text);
    Invalidate(ps3::HintRepaintArea);
    NotifyHintChanged();
}

// ---- pointer

// A page whose set-up stopped shows no skin and has nothing to hit; only the tab still switches.
void Ps3Page::mousePressEvent(QMouseEvent* event) {
    if (setUp_ && event->button() == Qt::LeftButton) OnLButtonDown(event->position().toPoint());
}

// Qt delivers a pressed button's moves and release to the page even outside it. The page does
// not capture the pointer: those are not its to see, and a carry that ends outside is abandoned.
void Ps3Page::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (!setUp_ || !rect().contains(p)) return;
    OnMouseMove(event->buttons() & Qt::LeftButton, p);
}

void Ps3Page::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (event->button() != Qt::LeftButton || !rect().contains(p)) return;
    if (setUp_) OnLButtonUp(p);
    else (void)SwitchPageAt(p);
}

void Ps3Page::OnLButtonDown(const QPoint& p) {
    TakePointer(p, true);
    if (keyCarry_) CancelCarry();  // the pointer takes over from the keyboard
    if (ps3::CommandArea.Contains(p.x(), p.y())) {
        const int command = ps3::CommandAt(p.x(), p.y());
        // The press only holds the button down; the command runs on release, in OnLButtonUp.
        if (command >= 0) HoldCommand(command, PageArea);
    } else {
        // Asked after any keyboard carry has been cancelled, so the icons are back where they
        // belong when the hit is tested.
        const int code = model_.IconAt(p.x(), p.y());
        if (code >= 0) {
            // Taken before PickUpIcon changes the model: CancelCarry restores the mapping from
            // this state, and PutShown reports it during the carry.
            carryStart_ = model_.Shown();
            drag_.DragIcon = code;
            model_.PickUpIcon(code);
            MoveCarriedIcon(p);
            SetHint(ps3::CarryHint);
        }
    }
    UpdateNow();
}

void Ps3Page::OnMouseMove(bool leftHeld, const QPoint& p) {
    TakePointer(p, false);
    if (leftHeld) {
        // A button held without an icon, say one pressed on a command, changes neither hint nor
        // highlight.
        if (drag_.DragIcon < 0) return;
        MoveCarriedIcon(p);
        // The highlight covers most of the page, so it is repainted only when the hovered position
        // has changed.
        if (ps3::FollowHover(drag_, p.x(), p.y())) Invalidate(ps3::HighlightArea);
        UpdateNow();
        return;
    }
    // A null hint means that the one shown stays.
    if (const char* hint = ps3::IdleHint(p.x(), p.y(), model_.IconAt(p.x(), p.y()) >= 0)) SetHint(hint);
}

void Ps3Page::OnLButtonUp(const QPoint& p) {
    // The drop comes first, so that the page is out of the carry before a tab or scale under the
    // same point is tried.
    if (drag_.DragIcon >= 0) Drop(p);
    if (!SwitchPageAt(p)) TakeScaleStep(p);
    if (pressedCommand_ >= 0) {
        // The button stays held, and drawn pressed, until its command is over.
        RunHeldCommand(PageArea);
    } else {
        SetHint(ps3::DefaultHint);
    }
    UpdateNow();
    // A state taken in mid-carry would record the icon as lifted from its position.
    if (drag_.DragIcon < 0) Checkpoint("Change");
}

void Ps3Page::MoveCarriedIcon(const QPoint& p) {
    const int code = drag_.DragIcon;
    // The old place is marked before the move and the new one after it; with the order changed,
    // the icon would leave a trail.
    Invalidate(ps3::Grown(model_.IconRects()[code], ps3::kIconTrailMargin));
    model_.MoveIconTo(code, p.x(), p.y());
    Invalidate(model_.IconRects()[code]);
}

// Ends a carry for pointer and keyboard alike. With a position under the point the icon is placed
// there, otherwise it goes home to the palette; both ways leave DragIcon at -1. The focus mark is
// marked for repainting before and after, because the focused item's rectangle can move with its
// icon.
void Ps3Page::Drop(const QPoint& p) {
    const int code = drag_.DragIcon;
    InvalidateFocusMark();
    drag_.HoverPosition = ps3::DropTarget(drag_, p.x(), p.y());
    if (drag_.HoverPosition < 0) {
        Invalidate(model_.IconRects()[code]);
        model_.SendIconHome(code);
        Invalidate(model_.IconRects()[code]);
        InvalidateFocusMark();
        UpdateNow();
        drag_.DragIcon = -1;
        return;
    }
    const int position = drag_.HoverPosition;
    if (model_.Ps3Block()[position] != kPs3NoButton) Invalidate(PositionRects[position]);
    // A copy, because DropIcon moves the icon and its old place still has to be repainted.
    const PageRect carriedFrom = model_.IconRects()[code];
    // The button that stood on the position, if there was one, returns to its palette place, which
    // then needs painting; a negative result means that nobody was displaced.
    const int displaced = model_.DropIcon(code, position);
    if (displaced >= 0) Invalidate(HomeRects[displaced]);
    Invalidate(carriedFrom);
    Invalidate(PositionRects[position]);
    drag_.HoverPosition = -1;
    drag_.HoverOverlay = -1;
    Invalidate(ps3::HighlightArea);
    drag_.DragIcon = -1;
    InvalidateFocusMark();
}

// Each scale repaints the step lit so far before setting the new value, because that rectangle is
// worked out from the old one. A negative step means the point asks for no change on that scale.
void Ps3Page::TakeScaleStep(const QPoint& p) {
    const int sensitivityStep = ps3::SensitivityStepToTake(p.x(), p.y(), model_.Sensitivity());
    if (sensitivityStep >= 0) {
        if (const auto lit = ps3::LitSensitivityRect(model_.Sensitivity())) Invalidate(*lit);
        // Steps count from the low end: step 0 is kSensitivityLow and step 1 is one above it.
        model_.SetSensitivity(static_cast<uint8_t>(kSensitivityLow + sensitivityStep));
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

void Ps3Page::ClearSettings() {
    ps3::ClearPs3Settings(model_);
    RepaintPage();
}

// Replace mode discards unsaved edits and resets the history, in contrast to TakeRead, which keeps
// both.
void Ps3Page::ReloadFromDevice() {
    const bool repaint = ps3::ReloadFromDevice(context_.state, context_.transport, context_.boxes,
                                               [this](const Ps3DeviceRead& read) {
                                                   (void)ApplyDeviceLoad(read, Ps3LoadMode::Replace);
                                               });
    if (repaint) RepaintPage();
}

void Ps3Page::RestoreDefaults() {
    ps3::RestoreFactoryPs3Settings(model_);
    RepaintPage();
}

void Ps3Page::SaveToDevice() {
    if (ps3::SaveToDevice(context_.state, context_.transport, context_.boxes, model_)) RepaintPage();
    // Sent whether or not the save succeeded, so that listeners look at the state again.
    emit settingsChanged();
}

void Ps3Page::ExitWithPrompt() { RequestExit(); }

void Ps3Page::TakeRead(const ConnectionRead& read) {
    // A read without a PS3 part leaves the page as it is.
    if (!read.ps3) return;
    // A failed read is told as the page's Reload tells it.
    for (const std::string& message : Ps3LoadMessages(*read.ps3)) context_.boxes.ShowOk(message);
    (void)ApplyDeviceLoad(*read.ps3, Ps3LoadMode::KeepEdits);
}

// Both functions look at the page when called, not now, so they must not outlive it. Old firmware
// is reported as having no changes to save.
std::optional<SettingsArea> Ps3Page::Settings() {
    return SettingsArea{[this] { return !context_.state.OldFirmware && model_.Ps3HasChanges(); },
                        [this] { return model_.SavePs3Settings(context_.transport, context_.boxes); }};
}

std::vector<PageWord> Ps3Page::Words() {
    std::vector<PageWord> words = SkinWords(ps3::Ps3Images[ps3::kBackgroundSlot]);
    const std::vector<PageWord> commands = CommandWords(ps3::Commands);
    words.insert(words.end(), commands.begin(), commands.end());
    return words;
}

std::vector<SkinSource::File> Ps3Page::Pictures() {
    std::vector<SkinSource::File> files;
    for (int slot = 0; slot < static_cast<int>(ps3::Ps3Images.size()); ++slot) {
        // The distance from kIconSlot is the button code: slot kIconSlot + 3 shows button 3 and
        // takes the size of its palette place. Pictures outside the icon slots give no size of
        // their own.
        const int code = slot - ps3::kIconSlot;
        const bool icon = code >= 0 && code < static_cast<int>(kPs3ButtonCount);
        files.push_back({SkinSource::FileOf(ps3::Ps3Images[slot]), icon ? ToQRect(HomeRects[code]).size() : QSize()});
    }
    return files;
}

void Ps3Page::TakeFile(const SettingsParts& settings) {
    if (!settings.ps3 || !setUp_) return;
    // The carry ends first; cancelled later, it would put the old mapping back over the file's.
    CancelCarry();
    // A file's mapping names every button, so every icon stands on its key position.
    model_.SetValues(settings.ps3->values, settings.ps3->given);
    RepaintPage();
    // Makes the load a step that can be undone, unlike WriteParts, which clears the history.
    Checkpoint(kLoadedFileStep);
}

// Gives the saved values, not the edited ones on show. Without a loaded receiver settings.ps3 is
// left untouched, so callers can tell that nothing is known.
void Ps3Page::PutHeld(ReceiverSettings& settings) const {
    if (setUp_ && model_.Loaded() && !context_.state.OldFirmware)
        settings.ps3 = Ps3Values{model_.Ps3BlockSaved(), model_.SensitivitySaved(), model_.FiringPeriodSaved()};
}

// True means that nothing is left to write: the parts hold no PS3 settings, the page cannot take
// them, the receiver already holds them, or the write succeeded. False means that the receiver is
// absent or not loaded, or that the write failed.
bool Ps3Page::WriteParts(const SettingsParts& settings) {
    if (!settings.ps3 || !setUp_ || context_.state.OldFirmware) return true;
    if (!context_.state.DeviceConnected || !model_.Loaded()) return false;
    ReceiverSettings held;
    PutHeld(held);
    // Values the receiver already has are not written again, and a carry, the edits and the
    // history stay undisturbed.
    if (WrittenOver(held, settings) == held) return true;
    CancelCarry();
    // Taken after the carry has ended, so that a failed write does not bring back a lifted icon.
    const Ps3Shown before = model_.Shown();
    model_.SetValues(settings.ps3->values, settings.ps3->given);
    // Declared outside the block so that the result survives it: the pause ends with the block,
    // before the page repaints and tells its listeners.
    Ps3SaveResult result;
    {
        ReportReadingPause pause(context_.transport, context_.state, ReportReadingPause::Start::ByRequests,
                                 ReportReadingPause::End::WakeAndResume);
        result = model_.WritePs3Settings(context_.transport);
    }
    // After a failed write the page returns to what it showed before, edits included.
    if (!result.Saved()) model_.Restore(before);
    history_.Reset();
    RepaintPage();
    for (int i = 0; i < ItemCount(); ++i) NotifyItemChanged(i);
    emit settingsChanged();
    return result.Saved();
}

// The counterpart of PutHeld: it gives what is on show, unsaved changes included. During a carry
// the mapping comes from carryStart_, while the two scales come from the model as they stand.
void Ps3Page::PutShown(ReceiverSettings& settings) const {
    // A page that never met a receiver and was never changed shows no receiver's settings.
    if (!setUp_ || (!model_.Loaded() && !model_.Ps3HasChanges())) return;
    // A carried icon still counts where it was picked up.
    const Ps3BlockBytes& block = drag_.DragIcon >= 0 ? carryStart_.block : model_.Ps3Block();
    settings.ps3 = Ps3Values{block, model_.Sensitivity(), model_.FiringPeriod()};
}

}  // namespace zx

namespace zx {

// ---- keyboard, history, items

int Ps3Page::ItemCount() const { return kMeterItem + 1; }
int Ps3Page::MeterItem() const { return kMeterItem; }

// The inverse of PositionOrder: if that order began {4, 0}, position 0 would be the second
// position item. A position not found gives -1.
int Ps3Page::ItemOfPosition(int position) const {
    const auto& order = PositionOrder();
    const auto it = std::find(order.begin(), order.end(), position);
    return it == order.end() ? -1 : kPositionItems.first + static_cast<int>(it - order.begin());
}

// Built from the model at each call, so nothing here needs updating after a change. An index
// outside the ranges gives an empty item.
PageItem Ps3Page::Item(int index) const {
    PageItem item;
    if (kIconItems.Holds(index)) {
        const int code = PaletteOrder()[kIconItems.Within(index)];
        item.rect = model_.IconRects()[code];
        item.name = QString::fromLatin1(Ps3ButtonNames[code]);
        const int on = model_.PositionOf(code);
        // The rectangles are compared as well, so an icon that is assigned but not standing
        // exactly on its position keeps its own name and focus.
        if (on >= 0 && model_.IconRects()[code] == PositionRects[on]) {
            item.name += tr(", on %1").arg(QString::fromLatin1(PositionNames[on]));
            // The key position's item stands for it: its name tells what stands there.
            item.focusable = false;
        }
    } else if (kPositionItems.Holds(index)) {
        const int position = PositionOrder()[kPositionItems.Within(index)];
        const uint8_t code = model_.Ps3Block()[position];
        item.rect = PositionRects[position];
        item.name = QString::fromLatin1(PositionNames[position]) + QStringLiteral(": ") +
                    (IsPs3ButtonCode(code) ? QString::fromLatin1(Ps3ButtonNames[code]) : tr("none"));
    } else if (kSensitivityItems.Holds(index)) {
        // The items run from High to Low but the steps from low to high, so the offset is
        // mirrored: with three steps, offset 0 is step 2 and offset 2 is step 0.
        const int step = static_cast<int>(ps3::SensitivityRects.size()) - 1 - kSensitivityItems.Within(index);
        item.role = PageItemRole::RadioButton;
        item.rect = ps3::SensitivityRects[step];
        item.name = tr("Sensitivity %1").arg(QCoreApplication::translate("Page", SensitivityNames[step]));
        item.checked = model_.Sensitivity() == kSensitivityLow + step;
    } else if (kFiringItems.Holds(index)) {
        // Mirrored like the sensitivity: of the nine steps, offset 0 is step 8, named 10 times,
        // and offset 8 is step 0, named 2 times.
        const int step = kFiringStepCount - 1 - kFiringItems.Within(index);
        item.role = PageItemRole::RadioButton;
        item.rect = ps3::FiringRects[step];
        item.name = tr("Firing speed %1 times/Sec").arg(step + 2);
        item.checked = model_.FiringIndex() == step;
    } else if (kCommandItems.Holds(index)) {
        const PageCommand& command = ps3::Commands[kCommandItems.Within(index)];
        item.rect = command.rect;
        item.name = QCoreApplication::translate("Page", command.caption);
    } else if (index == kMeterItem) {
        item = GaugeItem(ps3::GaugeRect);
    }
    return item;
}

void Ps3Page::PressItem(int index) {
    // A second carry must not start over the first, whose starting state would be overwritten.
    if (!setUp_ || drag_.DragIcon >= 0) return;
    if (kIconItems.Holds(index)) {
        const int code = PaletteOrder()[kIconItems.Within(index)];
        StartKeyCarry(code, model_.PositionOf(code));
    } else if (kPositionItems.Holds(index)) {
        const int position = PositionOrder()[kPositionItems.Within(index)];
        // The icon is looked up by place, as a click on the position would find it; an empty
        // position does nothing.
        const int code = model_.IconAt(PositionRects[position].Centre().x, PositionRects[position].Centre().y);
        if (code >= 0) StartKeyCarry(code, position);
    } else if (kSensitivityItems.Holds(index) || kFiringItems.Holds(index)) {
        // Goes through the centre of the step, so that key and pointer follow the same rule.
        TakeScaleStep(ToQPoint(Item(index).rect.Centre()));
        UpdateNow();
        Checkpoint("Change");
        // The step that loses its mark changes along with the one that gains it, so both scales
        // are told.
        for (int i = kSensitivityItems.first; i < kFiringItems.End(); ++i) NotifyItemChanged(i);
    } else if (kCommandItems.Holds(index)) {
        PressCommand(kCommandItems.Within(index), PageArea);
    }
}

// A scale is a single tab stop: its checked step, or its first item when none is checked, since it
// could not be reached by Tab otherwise.
bool Ps3Page::TabStop(int index) const {
    for (const ItemRange& scale : {kSensitivityItems, kFiringItems}) {
        if (!scale.Holds(index)) continue;
        for (int i = scale.first; i < scale.End(); ++i)
            if (Item(i).checked) return i == index;
        return index == scale.first;
    }
    return Item(index).focusable;
}

void Ps3Page::FocusTaken(int index) {
    // The hint a pointer resting on the item would show; where the pointer would keep the one
    // shown (on an icon), the page's own, so that no hint of another item stays.
    const QPoint c = ToQPoint(Item(index).rect.Centre());
    const char* hint = ps3::IdleHint(c.x(), c.y(), model_.IconAt(c.x(), c.y()) >= 0);
    SetHint(hint ? hint : ps3::DefaultHint);
    UpdateNow();
}

// True means that the key is used up, even at the end of a scale; false means that the focus is on
// no scale and the key may serve elsewhere. Items run downwards, so +1 from "5 times" goes to "4
// times".
bool Ps3Page::StepScaleByKey(int by) {
    const int from = FocusedItem();
    for (const ItemRange& scale : {kSensitivityItems, kFiringItems}) {
        if (!scale.Holds(from)) continue;
        // The ends of a scale are its ends: no wrapping round from the top step to the bottom.
        const int to = from + by;
        if (!scale.Holds(to)) return true;
        PressItem(to);
        SetFocusItem(to);
        UpdateNow();
        return true;
    }
    return false;
}

void Ps3Page::keyPressEvent(QKeyEvent* event) {
    const PageKeyPress press = PageKeyOf(*event);
    // Keys with Alt are left to the window, except that Ctrl+Tab still switches pages.
    if ((event->modifiers() & Qt::AltModifier) || !setUp_) {
        if (press.ctrl && press.key == PageKey::Tab) SwitchToNextPage(press.shift);
        else event->ignore();
        return;
    }
    // Accepted in advance; the last line gives back a key that nothing here has answered.
    event->accept();
    const int key = event->key();
    if (keyCarry_) {
        switch (key) {
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
                if (press.ctrl) SwitchToNextPage(press.shift);  // the carry ends as Esc ends it
                else MoveKeyTarget(!press.shift);
                break;
            case Qt::Key_Right: MoveKeyTargetToward(1, 0); break;
            case Qt::Key_Left: MoveKeyTargetToward(-1, 0); break;
            case Qt::Key_Down: MoveKeyTargetToward(0, 1); break;
            case Qt::Key_Up: MoveKeyTargetToward(0, -1); break;
            case Qt::Key_Space:
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // The key that picked the icon up may still be held, and its repeats would drop
                // the icon at once.
                if (!press.repeat) DropByKey();
                break;
            case Qt::Key_Escape: CancelCarry(); break;
            default: break;
        }
        return;
    }
    if (drag_.DragIcon >= 0) {
        // The pointer is carrying: Esc puts the icon back, as for a keyboard carry; other keys wait.
        if (key == Qt::Key_Escape) CancelCarry();
        return;
    }
    if (key == Qt::Key_Escape) return;  // never the window's: it would end the program
    if (!press.ctrl && !press.shift) {
        if ((key == Qt::Key_Up || key == Qt::Key_Left) && StepScaleByKey(-1)) return;
        if ((key == Qt::Key_Down || key == Qt::Key_Right) && StepScaleByKey(1)) return;
    }
    if (!AnswerPageKey(press)) event->ignore();
}

void Ps3Page::StartKeyCarry(int code, int from) {
    // As with the pointer, the state is kept before the icon is lifted, so that Esc can return to
    // it.
    carryStart_ = model_.Shown();
    keyCarry_ = true;
    drag_.DragIcon = code;
    model_.PickUpIcon(code);
    SetHint(ps3::KeyCarryHint);
    keyTarget_ = -1;
    // An icon from the palette comes with -1 and starts without a target; one taken from a
    // position starts with that position as its target.
    if (from >= 0) SetKeyTarget(from);
    Invalidate(model_.IconRects()[code]);
    UpdateNow();
    TellNotice(tr("%1 picked up").arg(CarriedName()));
}

// Empty once the carry is over, so DropByKey and CancelCarry take the name before they end it.
QString Ps3Page::CarriedName() const {
    return drag_.DragIcon >= 0 ? QString::fromLatin1(Ps3ButtonNames[drag_.DragIcon]) : QString();
}

// Tells which button a drop here would displace, or that the position is empty.
void Ps3Page::TellKeyTarget() {
    if (keyTarget_ < 0) return;
    const uint8_t code = model_.Ps3Block()[keyTarget_];
    TellNotice(tr("over %1: %2")
                   .arg(QString::fromLatin1(PositionNames[keyTarget_]),
                        IsPs3ButtonCode(code) ? QString::fromLatin1(Ps3ButtonNames[code]) : tr("empty")));
}

// The arrow keys go by the screen: from the target's centre (the carried icon's while there is
// none), among the key positions ahead in the arrow's direction, first those in its beam (their
// rectangle overlaps the target's rows for Left and Right, its columns for Up and Down), the
// nearest ahead; without any there, the whole half-plane ahead, by distance ahead plus twice the
// distance aside. Nothing ahead: the target stays.
void Ps3Page::MoveKeyTargetToward(int dx, int dy) {
    const PageRect from = keyTarget_ >= 0 ? PositionRects[keyTarget_] : model_.IconRects()[drag_.DragIcon];
    const PagePoint c = from.Centre();
    int best = -1;
    bool bestInBeam = false;
    int bestScore = 0;
    for (int position = 0; position < static_cast<int>(kPs3PositionCount); ++position) {
        if (position == keyTarget_) continue;
        const PageRect& r = PositionRects[position];
        const PagePoint p = r.Centre();
        // One of dx and dy is zero, so this is the distance along the arrow, positive in its
        // direction. For Left, going from x 300 to x 250 gives (-50) * (-1) = 50.
        const int ahead = (p.x - c.x) * dx + (p.y - c.y) * dy;
        if (ahead <= 0) continue;
        const int aside = std::abs(dx != 0 ? p.y - c.y : p.x - c.x);
        const bool inBeam = dx != 0 ? r.top < from.bottom && from.top < r.bottom
                                    : r.left < from.right && from.left < r.right;
        const int score = inBeam ? ahead : ahead + 2 * aside;
        // A position in the beam beats one outside it whatever the scores: 90 ahead in the beam
        // wins over 20 ahead and 30 aside, which scores 80. Equal scores keep the lower position
        // number.
        if (best < 0 || (inBeam && !bestInBeam) || (inBeam == bestInBeam && score < bestScore)) {
            best = position;
            bestInBeam = inBeam;
            bestScore = score;
        }
    }
    if (best < 0) return;
    SetKeyTarget(best);
    UpdateNow();
    TellKeyTarget();
}

// Needs a carry under way and a valid position, because it moves the carried icon and indexes
// PositionRects directly.
void Ps3Page::SetKeyTarget(int position) {
    keyTarget_ = position;
    const PageRect& r = PositionRects[position];
    // The icon stands on the position as if the pointer held it there, with the pointer's highlight.
    MoveCarriedIcon(QPoint(r.left + kCarryOffset, r.top + kCarryOffset));
    const QPoint c = ToQPoint(r.Centre());
    if (ps3::FollowHover(drag_, c.x(), c.y())) Invalidate(ps3::HighlightArea);
}

void Ps3Page::MoveKeyTarget(bool forward) {
    const auto& order = PositionOrder();
    const int count = static_cast<int>(order.size());
    int at = static_cast<int>(std::find(order.begin(), order.end(), keyTarget_) - order.begin());
    // With no target yet, Tab starts before the first position and Shift+Tab after the last. For
    // 12 positions, forward gives (-1 + 1 + 12) % 12 = 0 and backward (12 - 1 + 12) % 12 = 11.
    // Adding count also keeps a step back from 0 from going negative.
    if (at == count) at = forward ? -1 : count;
    at = (at + (forward ? 1 : -1) + count) % count;
    SetKeyTarget(order[at]);
    UpdateNow();
    TellKeyTarget();
}

void Ps3Page::DropByKey() {
    // Target and name are copied first, because the drop and the resets below clear both.
    const int target = keyTarget_;
    const QString carried = CarriedName();
    // Off every key position when no target was chosen: the drop rule sends the icon home.
    Drop(target >= 0 ? ToQPoint(PositionRects[target].Centre()) : QPoint(-1, -1));
    keyCarry_ = false;
    keyTarget_ = -1;
    SetHint(ps3::DefaultHint);
    UpdateNow();
    Checkpoint("Drop");
    // The focus goes to the key position, since an icon standing on one is not focusable itself.
    if (target >= 0) SetFocusItem(ItemOfPosition(target));
    UpdateNow();
    TellNotice(target >= 0 ? tr("%1 dropped on %2").arg(carried, QString::fromLatin1(PositionNames[target]))
                           : tr("%1 dropped in the palette").arg(carried));
}

// Does nothing without a carry, so callers need not test for one. It restores the mapping alone,
// and adds no history step because the page is back where the carry began.
void Ps3Page::CancelCarry() {
    if (drag_.DragIcon < 0) return;
    const QString carried = CarriedName();
    const Snapshot before = carryStart_;
    // Cleared before settingsChanged goes out, so that a listener asking for the shown settings no
    // longer finds a carry.
    drag_ = ps3::Ps3DragState{};
    keyCarry_ = false;
    keyTarget_ = -1;
    model_.RestoreMapping(before);
    SetHint(ps3::DefaultHint);
    RepaintPage();
    emit settingsChanged();
    TellNotice(tr("%1 put back").arg(carried));
}


// Takes no checkpoint: the history itself calls this, and a step back must not be recorded as a
// new change.
void Ps3Page::Restore(const Snapshot& snapshot) {
    model_.Restore(snapshot);
    emit settingsChanged();
    RepaintPage();
    for (int i = 0; i < ItemCount(); ++i) NotifyItemChanged(i);
}

// Call this once a change is complete. The scales' items are not told here; PressItem does that
// for a step taken by key.
void Ps3Page::Checkpoint(const char* what) {
    history_.Checkpoint(QString::fromLatin1(what));
    emit settingsChanged();
    // Names of positions and icons follow every drop; cheap when no reader listens.
    for (int i = kIconItems.first; i < kPositionItems.End(); ++i) NotifyItemChanged(i);
}

}  // namespace zx
