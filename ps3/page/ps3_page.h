// The PS3 Setup page: the device's key positions with the PS3 button icons on them or in the
// palette, the two scales, the command buttons, the hint line and the pad-quality meter.
#pragma once

#include <QString>

#include "ps3/ps3_layout.h"
#include "ps3/ps3_settings.h"
#include "shell/shell_context.h"
#include "shell/skin_page.h"

namespace zx {

class CMainDlg;

class CKeydefDlg : public SkinPage {
    Q_OBJECT
public:
    CKeydefDlg(CMainDlg& main, ShellContext& context, QWidget* parent);

    // Set-up in its order; false when it stopped early (an image could not be loaded).
    bool OnInitDialog();

    // The interface-thread half of a load from the device; repaints the whole page.
    zx::Result ApplyDeviceLoad(const Ps3DeviceRead& read);

    Ps3Settings& Model() { return model_; }
    const QString& HintText() const { return hint_; }
    bool SetUp() const { return setUp_; }

protected:
    void Compose(QPainter& painter) override;
    PageRect MeterArea() const override { return ps3::MeterRect; }
    void mouseReleaseEvent(QMouseEvent* event) override;

    CMainDlg& main_;
    ShellContext& context_;
    Ps3Settings model_;
    QString hint_;
    int HoverOverlay = -1;  // key position whose highlight is drawn, -1 for none
    int PressedCommand = -1;
    bool setUp_ = false;
};

}  // namespace zx
