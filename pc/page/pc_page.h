// The PC Setup page: the device's labels with their keys, the command buttons, the hint line and
// the pad-quality meter, all drawn onto the skin. Key capture runs through the keyboard filter
// the page installs for the whole interface thread.
#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QRegion>
#include <QString>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "device/connect.h"
#include "pc/key_capture.h"
#include "pc/pc_block.h"
#include "pc/pc_layout.h"
#include "pc/pc_settings.h"
#include "platform/ui/qt/qt_hook_lock.h"
#include "platform/ui/qt/qt_keyboard_hook.h"
#include "settings_file/settings_file.h"
#include "ui/skin/page_context.h"
#include "ui/skin/page_history.h"
#include "ui/skin/page_host.h"
#include "ui/skin/settings_area.h"
#include "ui/skin/skin_page.h"

namespace zx {


class PcPage : public SkinPage, private KeyCaptureView {
    Q_OBJECT
public:
    PcPage(PageHost& host, PageContext& context, QWidget* parent);
    ~PcPage() override;

    // The name of the per-user lock that goes with the keyboard filter; set before SetUp.
    void SetHookLockName(const QString& name) { hookLockName_ = name; }

    // Set-up in its order; false when it stopped early: the lock is held by another page (the
    // page then ends itself) or an image could not be loaded.
    bool SetUp() override;

    // Texts of the labels whose bytes changed since the block RESET or Load Profile replaced (all
    // of them when the block was loaded anew), then the page repainted at once.
    void RefreshLabels();
    // One label's text from its bytes; its rectangle is invalidated, not repainted.
    void RefreshLabel(int slot) override;
    // Chooses the selected label, or else the hovered command button, at a page point anew and
    // repaints at once; returns the selected slot.
    int UpdateHover(int x, int y);

    // The keyboard filter's entry: what the hook calls for each key event.
    HookVerdict KeyCaptureFilter(int action, uint8_t key, uint32_t flags);

    // The commands, by CommandHandlers index.
    void SaveToDevice();
    void ResetToDefaults();
    void ExitWithPrompt();
    void LoadProfile();
    void SaveProfile();

    // What the window's page table asks of the page.
    // Its pictures in the order start-up decodes them (the page is shown first): its background,
    // the largest, the label highlight, which its set-up takes, then its buttons.
    static std::vector<SkinSource::File> Pictures();
    // The words it writes over its pictures.
    static std::vector<PageWord> Words();
    std::vector<PageWord> PageWords() const override { return Words(); }
    // A profile's block or a settings file's PC section: the labels follow, one step of history.
    void TakeFile(const SettingsParts& settings);
    // What the labels show: the PC block.
    void PutShown(ReceiverSettings& settings) const;
    // A connection's PC block (DeviceLoaded); the page takes nothing else of a connection.
    void TakeRead(const ConnectionRead& read);
    // The PC block as SAVE writes it.
    std::optional<SettingsArea> Settings();
    // What the receiver is known to hold of the page's settings; nothing before a load reached it.
    void PutHeld(ReceiverSettings& settings) const;
    // A profile's PC section written into the receiver with SAVE's verified write, without a word,
    // the page then showing what the receiver holds; nothing is written when it holds it already.
    // Only while the page holds no unsaved edits. False when a write failed (the page is back on
    // what the receiver is known to hold).
    bool WriteParts(const SettingsParts& settings);
    // A running capture ends with what it took.
    void SettleEdit() override;
    // A new connection may have changed anything the page shows: the labels catch up at once, or
    // on the next paint of a hidden page.
    void ReceiverConnected(bool connected) override;

    PcSettings& Model() { return model_; }
    const PcSettings& Model() const { return model_; }
    const QString& LabelText(int slot) const { return labelTexts_[slot]; }
    QString HintText() const override { return hint_; }
    void LanguageChanged() override { hint_ = QCoreApplication::translate("Hints", hintSource_.c_str()); }
    PageRect HintArea() const override { return pc::HintRect; }
    int SelectedSlot() const { return capture_.SelectedSlot; }
    bool CaptureActive() const { return capture_.CaptureActive; }
    int PressedCommandIndex() const { return HeldCommand(); }
    int HoverCommandIndex() const { return hoverCommand_; }
    bool SetUp() const { return setUp_; }
    bool Ended() const { return ended_; }
    QtKeyboardHook& Hook() { return hook_; }

    void setVisible(bool visible) override;

    // Keyboard use and assistive technology: the labels in reading order, the commands, the gauge.
    int ItemCount() const override;
    PageItem Item(int index) const override;
    void PressItem(int index) override;
    int ItemOfSlot(int slot) const;

    // A connection read the block: it is what the receiver holds, and every slot the user has not
    // marked takes it. The history is carried over onto it, the edits that stayed still undoable;
    // the labels follow at once (or on the next paint of a hidden page).
    void DeviceLoaded(const PcBlockBytes& read);

    // A step of the history is a change of the block or of which slots the user chose.
    struct Snapshot {
        PcBlockBytes block{};
        PcSlotMarks edited;
        bool operator==(const Snapshot& o) const { return block == o.block && edited == o.edited; }
    };

protected:
    void Compose(QPainter& painter) override;
    PageRect MeterArea() const override { return pc::MeterRect; }
    void RunCommand(int index) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // What the pointer does on the page, whatever Qt event brought it.
    void OnMouseMove(const QPoint& p);
    void OnLButtonDown(const QPoint& p);
    void OnLButtonUp(const QPoint& p);
    void FocusTaken(int index) override;
    int MeterItem() const override;
    bool EditUnderWay() const override { return capture_.CaptureActive; }
    void LeavingPage() override {
        capture_.EndSelection();
        FollowCapture();
    }

private:
    using CommandHandler = void (PcPage::*)();
    static const std::array<CommandHandler, pc::kCommandCount> CommandHandlers;

    // KeyCaptureView.
    void SetLabelText(int slot, const std::string& text) override;
    void InvalidateLabel(int slot) override;
    void RepaintLabelNow(int slot) override;
    void ShowHint(std::string_view hint) override;
    void UpdateHoverAtPointer() override;

    void EndPage();
    // Tells assistive technology of a capture's start or end not yet told: the label's name
    // says "press a key" while it captures, and its key again after.
    void FollowCapture();
    // The keys the page itself answers while no capture runs: focus, Enter and Space on the
    // focused item, page switch, undo and redo. True when the key was the page's.
    bool PageKey(uint8_t key, uint32_t flags);
    // A step in the history if the block differs from the last one recorded.
    void Checkpoint(const char* what);
    void RestoreBlock(const Snapshot& to);
    void DrawHint(QPainter& painter) const;
    void LoadSelectionHighlight();

    PageContext& context_;
    PcSettings model_;
    KeyCapture capture_;
    KeyboardHookLock hookLock_;
    QString hookLockName_ = KeyboardHookLockServerName();
    QtKeyboardHook hook_;
    std::array<QString, kPcSlotCount> labelTexts_;
    std::string hintSource_;  // the English hint, looked up again when the language changes
    QString hint_;
    QImage selectionHighlight_;
    int hoverCommand_ = -1;    // command button under the pointer; chooses the hint only
    PageHistory<Snapshot> history_;
    bool setUp_ = false;
    bool ended_ = false;
    bool captureTold_ = false;  // the capture state assistive technology last heard of
};

}  // namespace zx
