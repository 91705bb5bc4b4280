#include "platform/ui/qt/qt_message_boxes.h"

#include <QApplication>
#include <QMessageBox>

namespace zx {

namespace {
enum Kind { kOk, kYesNoCancel, kYesNo };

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

QString QtMessageBoxes::DisplayText(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

BoxAnswer QtMessageBoxes::Show(const std::string& text, int kind) {
    BoxAnswer answer = BoxAnswer::Cancel;
    const bool ran = ui_.Invoke([&] {
        QMessageBox box(kind == kOk ? QMessageBox::Warning : QMessageBox::Question, Title(), DisplayText(text),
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
