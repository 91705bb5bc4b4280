/*
 * Ties one queued call to the end of the active modal widget, keeping no state.
 */
#include "platform/ui/qt/modal_wait.h"

#include <QApplication>
#include <QDialog>

namespace zx {

bool CallWhenModalCloses(QObject* context, std::function<void()> again) {
    QWidget* box = QApplication::activeModalWidget();
    if (!box) return false;
    const auto once = Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection);
    // A closed dialog may only be hidden, so its finished signal is awaited.
    if (auto* dialog = qobject_cast<QDialog*>(box)) QObject::connect(dialog, &QDialog::finished, context, again, once);
    else QObject::connect(box, &QObject::destroyed, context, again, once);
    return true;
}

}  // namespace zx
