// The PS3 Setup page: the device's key positions with the PS3 button icons on them or in the
// palette, the two scales, the command buttons, the hint line and the pad-quality meter.
#pragma once

#include <QCoreApplication>
#include <QPoint>
#include <QRegion>
#include <QString>

#include <array>
#include <optional>
#include <vector>

#include "device/connect.h"
#include "ps3/ps3_layout.h"
#include "ps3/ps3_pointer.h"
#include "ps3/ps3_settings.h"
#include "settings_file/settings_file.h"
#include "ui/skin/page_context.h"
#include "ui/skin/page_history.h"
#include "ui/skin/page_host.h"
#include "ui/skin/settings_area.h"
#include "ui/skin/skin_page.h"

namespace zx {


class Ps3Page : public SkinPage {
    Q_OBJECT
public:
    Ps3Page(PageHost& host, PageContext& context, QWidget* parent);

    // Set-up in its order; false when it stopped early (an image could not be loaded).
    bool SetUp() override;

    // The interface-thread half of a load from the device; repaints the whole page. A carry under
    // way ends first as Esc would end it, so that the load meets the settings the user made. A
    // connection's load carries the history over onto what it loaded; a Reload starts it anew.
    zx::Result ApplyDeviceLoad(const Ps3DeviceRead& read, Ps3LoadMode mode);
    // Puts a carried icon back where it was picked up (Esc, a load, the program's end).
    void CancelCarry();

    // The pointer, in page coordinates, as the window system reports it inside the page.
    void OnLButtonDown(const QPoint& p);
    void OnMouseMove(bool leftHeld, const QPoint& p);
    void OnLButtonUp(const QPoint& p);

    // The commands, by button index (Reset, Reload, Default, SAVE, EXIT).
    void ClearSettings();
    void ReloadFromDevice();
    void RestoreDefaults();
    void SaveToDevice();
    void ExitWithPrompt();

    // What the window's page table asks of the page.
    // Its pictures in the order start-up decodes them, once the first page is on screen.
    static std::vector<SkinSource::File> Pictures();
    // The words it writes over its pictures.
    static std::vector<PageWord> Words();
    std::vector<PageWord> PageWords() const override { return Words(); }
    // A settings file's PS3 section, as unsaved edits (one step of the history).
    void TakeFile(const SettingsParts& settings);
    // What the page shows, once it has met a receiver or been changed.
    void PutShown(ReceiverSettings& settings) const;
    // A connection's PS3 settings, as far as they were read: marked edits stay (ApplyDeviceLoad).
    void TakeRead(const ConnectionRead& read);
    // The PS3 settings count only where the firmware keeps them.
    std::optional<SettingsArea> Settings();
    // What the receiver is known to hold of the page's settings, where it keeps them.
    void PutHeld(ReceiverSettings& settings) const;
    // A profile's PS3 section written as Save writes it, without a word, the page then showing
    // what the receiver holds; only what differs is written. Nothing where the firmware keeps no
    // PS3 settings. False when a write failed.
    bool WriteParts(const SettingsParts& settings);
    // A carried icon goes back.
    void SettleEdit() override { CancelCarry(); }

    Ps3Settings& Model() { return model_; }
    const Ps3Settings& Model() const { return model_; }
    const ps3::Ps3DragState& Drag() const { return drag_; }
    QString HintText() const override { return hint_; }
    void LanguageChanged() override {
        if (hintSource_) hint_ = QCoreApplication::translate("Hints", hintSource_);
    }
    PageRect HintArea() const override { return ps3::HintRect; }
    bool TellsNotices() const override { return true; }
    bool SetUp() const { return setUp_; }

    // Keyboard use and assistive technology: palette icons, key positions, scale steps,
    // commands, the gauge.
    int ItemCount() const override;
    PageItem Item(int index) const override;
    void PressItem(int index) override;
    // A scale is one Tab stop: its checked step, or its first while none is checked.
    bool TabStop(int index) const override;
    // The item that stands for a key position.
    int ItemOfPosition(int position) const;
    // A carry begun from the keyboard, and the key position it would drop on (-1 none).
    bool KeyCarry() const { return keyCarry_; }

    // What the history records: everything a save would write, where the icons stand, and which
    // settings the user chose.
    using Snapshot = Ps3Shown;

protected:
    void Compose(QPainter& painter) override;
    PageRect MeterArea() const override { return ps3::MeterRect; }
    void RunCommand(int index) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void FocusTaken(int index) override;
    int MeterItem() const override;
    // An icon being carried, by the pointer or the keyboard.
    bool EditUnderWay() const override { return drag_.DragIcon >= 0; }
    void LeavingPage() override {
        if (keyCarry_) CancelCarry();
    }

private:
    using Command = void (Ps3Page::*)();
    static const std::array<Command, ps3::kCommandCount> CommandHandlers;

    // The whole page, now.
    void RepaintPage();
    void SetHint(const char* text);
    // The carried icon's top-left corner to kCarryOffset pixels up and left of the point, its old place
    // repainted with a margin and its new one.
    void MoveCarriedIcon(const QPoint& p);
    void Drop(const QPoint& p);
    void TakeScaleStep(const QPoint& p);

    void Restore(const Snapshot& snapshot);
    void Checkpoint(const char* what);
    // Keyboard carrying: Space picks up, arrows and Tab choose the key position, Space or Enter
    // drops by the pointer's drop rule, Esc puts the icon back where it was.
    void StartKeyCarry(int code, int from);
    void SetKeyTarget(int position);
    void MoveKeyTarget(bool forward);
    // An arrow key: the key position nearest in that direction on the screen (see the .cpp).
    void MoveKeyTargetToward(int dx, int dy);
    // Tells the key position the carried icon is over, and what stands there.
    void TellKeyTarget();
    void DropByKey();
    // An arrow key on a scale's step: the neighbouring step in the list (-1 up or left, 1 down
    // or right) takes the focus and is chosen, as radio buttons do. False off the scales.
    bool StepScaleByKey(int by);
    QString CarriedName() const;
    PageContext& context_;
    Ps3Settings model_;
    ps3::Ps3DragState drag_;
    const char* hintSource_ = nullptr;  // the English hint, looked up again when the language changes
    QString hint_;
    bool setUp_ = false;
    bool keyCarry_ = false;
    int keyTarget_ = -1;
    Snapshot carryStart_;  // the settings before the carried icon was picked up
    PageHistory<Snapshot> history_;
};

}  // namespace zx
