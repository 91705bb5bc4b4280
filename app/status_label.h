// The receiver's state as the window's top strip shows it.
#pragma once

#include <QColor>
#include <QLabel>
#include <QPointF>
#include <QRectF>
#include <QStaticText>

namespace zx {

// The receiver's state in the skin's top strip: its words, right-aligned, and before them a dot in
// the state's colour. A label for what reads it; it draws itself from words laid out once per
// state, since it is painted again with every repaint of the page beneath it (each tab switch),
// and rich text would cost the first paint its HTML parser.
class StatusLabel : public QLabel {
public:
    using QLabel::QLabel;
    void Show(const QString& words, const QColor& dot);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStaticText words_;
    QPointF wordsAt_;
    QRectF dotArea_;
    QColor dot_;
};

}  // namespace zx
