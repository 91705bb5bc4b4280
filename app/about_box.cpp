#include "app/about_box.h"

#include <QLabel>
#include <QPushButton>

namespace zx {

const char* const AboutMenuText = "&About Zephyrix_Config...";

namespace {
// Dialog units of the layout are two pixels each way.
constexpr int kUnit = 2;
QRect Units(int x, int y, int w, int h) { return QRect(x * kUnit, y * kUnit, w * kUnit, h * kUnit); }

// The layout's boxes were made for an 8-point dialog font; whatever font stands in for it here,
// a text is made small enough to show whole in its box.
void FitText(QLabel* label) {
    QFont font = label->font();
    font.setPointSizeF(8);
    while (QFontMetrics(font).horizontalAdvance(label->text()) > label->contentsRect().width() &&
           font.pointSizeF() > 4)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    label->setFont(font);
}
}  // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("About CorvaneConfig"));
    setFixedSize(170 * kUnit, 62 * kUnit);
    auto* name = new QLabel(QStringLiteral("CorvaneConfig, Version 1.0"), this);
    name->setGeometry(Units(42, 14, 114, 8));
    auto* second = new QLabel(QStringLiteral("Configuration tool for the Zephyrix Pro"), this);
    second->setGeometry(Units(42, 26, 114, 8));
    FitText(name);
    FitText(second);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setGeometry(Units(113, 41, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace zx
