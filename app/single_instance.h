// One running instance per user. The name InstanceMarkerName, made per user, is claimed before
// anything else of a start is made, in one step that only one process can win: the winner is
// the instance, and every later start asks it to come forward and ends. The instance answers
// only once its window exists; a start whose request meets an instance that is going away
// claims the name itself. A name held by a killed process goes with the process. A console run
// asks on the same channel what status and show would print (settings_file/receiver_report.h).
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

#include "settings_file/receiver_report.h"

namespace zx {

extern const char* const InstanceMarkerName;  // "Zephyrix Pro"

QString InstanceServerName();

class InstanceClaim {
public:
    // Claims `name`, or asks its holder to come forward (and to open `openPath`, when given) and
    // waits up to `answerTimeoutMs` for its answer. Needs no application object.
    static InstanceClaim Take(const QString& name = InstanceServerName(), int answerTimeoutMs = 30000,
                              const QString& openPath = {});

    InstanceClaim(InstanceClaim&& other) noexcept;
    InstanceClaim& operator=(InstanceClaim&& other) noexcept;
    InstanceClaim(const InstanceClaim&) = delete;
    InstanceClaim& operator=(const InstanceClaim&) = delete;
    ~InstanceClaim();

    // This process holds the name and runs as the instance.
    bool IsInstance() const { return instance_; }
    const QString& Name() const { return name_; }

private:
    friend class InstanceMarker;
    InstanceClaim() = default;
    void Release();

    QString name_;
    bool instance_ = false;
    // Where the name is held: a listening socket here, a named mutex on Windows.
    qintptr handle_ = -1;
};

// The instance's side: hears a later start's request once the window exists.
class InstanceMarker : public QObject {
    Q_OBJECT
public:
    explicit InstanceMarker(QObject* parent = nullptr);
    ~InstanceMarker() override;
    // Starts answering requests on the claimed name; false when the claim is not the instance's.
    bool Adopt(InstanceClaim claim);
    // A console run's question (status, show) is answered with what `answer` returns; without it,
    // or for a question of another version, it is dropped unanswered.
    void AnswerQueriesWith(std::function<CommandOutput(const WindowQuery&)> answer);
    // Stops answering, and frees the name for the next start. Requests that came meanwhile are
    // dropped unanswered, so their starts claim the name themselves.
    void Close();
signals:
    void showRequested();
    // A later start was given a file to open (an absolute name).
    void openRequested(const QString& path);

private:
    InstanceClaim claim_;
    std::unique_ptr<QLocalServer> server_;
    std::function<CommandOutput(const WindowQuery&)> answerQuery_;
};

}  // namespace zx
