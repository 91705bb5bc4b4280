// One running instance per user. The main window marks itself by listening on a local socket
// named after InstanceMarkerName and the user; a later start that reaches it asks it to come to
// the front and ends. A marker left by a killed process goes with the process.
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

namespace zx {

extern const char* const InstanceMarkerName;  // "Zephyrix Pro"

QString InstanceServerName();

// True when a running instance was found and asked to show itself.
bool FindRunningInstance(const QString& name = InstanceServerName(), int timeoutMs = 1000);

class InstanceMarker : public QObject {
    Q_OBJECT
public:
    explicit InstanceMarker(QObject* parent = nullptr);
    // Starts listening; false when another instance holds the name.
    bool Set(const QString& name = InstanceServerName());
signals:
    void showRequested();

private:
    QLocalServer server_;
};

}  // namespace zx
