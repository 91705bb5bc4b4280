#include "platform/ui/qt/qt_message_boxes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace zx {

namespace {
enum Kind { kOk, kYesNoCancel, kYesNo };

// The width a window frame needs to show `title` whole: the text in the title font, the window
// icon, the close button (wider than high on some frames) and the gaps between them.
int TitleBarWidth(const QString& title, const QStyle* style) {
    // The platform's window-title font where it names one, else the one Qt's MDI title bars use.
    const QFontMetrics platform(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    const QFontMetrics mdi(QApplication::font("QMdiSubWindowTitleBar"));
    const int text = std::max(platform.horizontalAdvance(title), mdi.horizontalAdvance(title));
    const int bar =
        std::max(style->pixelMetric(QStyle::PM_TitleBarHeight), style->pixelMetric(QStyle::PM_TitleBarButtonSize));
    return text + 3 * bar;
}

// Qt sizes a message box for its text and buttons and leaves its title too little room beside
// the frame's icon and close button: a short message cut the title to "Zep...fig". This box is
// never narrower than its whole title.
class TitledBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        FitTitle();
    }
    // QMessageBox sizes itself anew on a layout request too.
    bool event(QEvent* event) override {
        const bool handled = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest) FitTitle();
        return handled;
    }

private:
    void FitTitle() {
        if (!isVisible()) return;
        int needed = TitleBarWidth(windowTitle(), style());
        if (const QScreen* s = screen()) needed = std::min(needed, s->availableGeometry().width());
        if (width() >= needed) return;
        setFixedSize(needed, height());
        // As QMessageBox does after its own sizing: the resize must not size it back.
        QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
    }
};

BoxAnswer FromButton(int button) {
    switch (button) {
        case QMessageBox::Yes:
            return BoxAnswer::Yes;
        case QMessageBox::No:
            return BoxAnswer::No;
        case QMessageBox::Ok:
            return BoxAnswer::Ok;
        default:
            return BoxAnswer::Cancel;
    }
}
}  // namespace

QtMessageBoxes::QtMessageBoxes(QtUiDispatcher& ui) : ui_(ui) {}

QString QtMessageBoxes::Title() { return QStringLiteral("Zephyrix_Config"); }

namespace {
// Lines that carry a name the message puts in: the name is kept, the rest translated.
constexpr const char* kLinesWithName[] = {
    QT_TRANSLATE_NOOP("Messages", "%1 already exists."),
};

QString TranslatedLine(const QString& line) {
    const QByteArray source = line.toUtf8();
    const QString whole = QCoreApplication::translate("Messages", source.constData());
    if (whole != line) return whole;
    for (const char* pattern : kLinesWithName) {
        const QString english = QString::fromUtf8(pattern);
        const qsizetype at = english.indexOf(QStringLiteral("%1"));
        const QString before = english.left(at), after = english.mid(at + 2);
        if (line.size() > before.size() + after.size() && line.startsWith(before) && line.endsWith(after))
            return QCoreApplication::translate("Messages", pattern)
                .arg(line.mid(before.size(), line.size() - before.size() - after.size()));
    }
    return line;
}
}  // namespace

QString QtMessageBoxes::DisplayText(const std::string& text) {
    // A message is marked whole, or line by line where a line carries what the receiver, a file
    // or the system said (which stays as it came).
    const QString english = QString::fromStdString(text);
    QString s = QCoreApplication::translate("Messages", text.c_str());
    if (s == english) {
        QStringList lines = english.split(QStringLiteral("\r\n"));
        for (QString& line : lines) line = TranslatedLine(line);
        s = lines.join(QStringLiteral("\r\n"));
    }
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

BoxAnswer QtMessageBoxes::Show(const std::string& text, int kind) {
    BoxAnswer answer = BoxAnswer::Cancel;
    const bool ran = ui_.Invoke([&] {
        TitledBox box(kind == kOk ? QMessageBox::Warning : QMessageBox::Question, Title(), DisplayText(text),
                      QMessageBox::NoButton, QApplication::activeWindow());
        if (kind == kOk) {
            box.setStandardButtons(QMessageBox::Ok);
        } else if (kind == kYesNoCancel) {
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        } else {
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setEscapeButton(QMessageBox::No);
        }
        answer = FromButton(box.exec());
    });
    // A box that can no longer be shown (the program is closing) is an OK or a Cancel.
    if (!ran) return kind == kOk ? BoxAnswer::Ok : BoxAnswer::Cancel;
    return answer;
}

void QtMessageBoxes::ShowOk(const std::string& text) { Show(text, kOk); }
BoxAnswer QtMessageBoxes::AskYesNoCancel(const std::string& text) { return Show(text, kYesNoCancel); }
BoxAnswer QtMessageBoxes::AskYesNo(const std::string& text) { return Show(text, kYesNo); }

}  // namespace zx
