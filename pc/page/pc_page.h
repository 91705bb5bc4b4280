// The PC Setup page: the device's labels with their keys, the command buttons, the hint line and
// the pad-quality meter, all drawn onto the skin.
#pragma once

#include <QString>

#include <array>

#include "pc/pc_block.h"
#include "pc/pc_layout.h"
#include "shell/shell_context.h"
#include "shell/skin_page.h"

namespace zx {

class CMainDlg;

class CBtnConfigDlg : public SkinPage {
    Q_OBJECT
public:
    CBtnConfigDlg(CMainDlg& main, ShellContext& context, QWidget* parent);
    ~CBtnConfigDlg() override;

    // Set-up in its order; false when it stopped early (an image could not be loaded).
    bool OnInitDialog();

    // Texts of the labels whose bytes changed since PcBlockSaved (all of them when the block was
    // loaded anew), then the page repainted at once.
    void RefreshLabels();
    // One label's text from its bytes; its rectangle is invalidated, not repainted.
    void RefreshLabel(int slot);

    const QString& LabelText(int slot) const { return labelTexts_[slot]; }
    const QString& HintText() const { return hint_; }
    bool SetUp() const { return setUp_; }

protected:
    void Compose(QPainter& painter) override;
    PageRect MeterArea() const override { return pc::MeterRect; }
    void mouseReleaseEvent(QMouseEvent* event) override;

    CMainDlg& main_;
    ShellContext& context_;
    std::array<QString, kPcSlotCount> labelTexts_;
    QString hint_;
    int PressedCommand = -1;
    bool setUp_ = false;
};

}  // namespace zx
