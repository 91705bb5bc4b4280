// Following the game in the window: the front-window source's news goes to the Follower, a due
// switch is written through the window's pages, and the page and the tray are told what it does.
// The profile library and the rules are files the console program changes too: a change on disk
// is taken at once.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/front_window.h"
#include "profiles/following.h"
#include "profiles/following_host.h"
#include "profiles/profile_library.h"
#include "profiles/rules.h"

namespace zx {

class ProfileFollowing : public QObject {
    Q_OBJECT
public:
    // `source` may be none (following cannot run); `folder` holds the profiles and rules.
    ProfileFollowing(FrontWindowSource* source, std::string folder, FollowTimes times = {});
    ~ProfileFollowing() override;

    // The window it works in; following starts once it has one.
    void Attach(FollowingHost& host);

    ProfileLibrary& Library() { return library_; }
    std::vector<std::string> Names();
    const RuleSet& Rules() const { return rules_; }
    // Writes the rules file; false with the reason.
    bool SetRules(const RuleSet& rules, std::string* why);

    // Whether this desktop says which program is in front; `why` when not.
    bool CanFollow(QString* why) const;
    // Following runs: a source, the switch on, a rule.
    bool Following() const;
    int WriteCount() const { return follower_.WriteCount(); }
    // The library's profile the receiver holds, as far as one does.
    const std::optional<std::string>& HeldProfile() const { return held_; }
    // What following does now, in a line.
    QString StateText() const;
    // Damaged files set aside since the last call.
    std::vector<std::string> TakeProblems();

    // The library, from the page and the tray. False with the reason.
    bool SaveProfile(const std::string& name, const SettingsParts& settings, std::string* why);
    bool RenameProfile(const std::string& from, const std::string& to, std::string* why);
    bool RemoveProfile(const std::string& name, std::string* why);
    // Writes the profile into the receiver now (not while a page holds unsaved edits or no
    // receiver is there).
    bool ApplyNow(const std::string& name, std::string* why);

    // What the program in front is now (nothing where no source tells).
    std::optional<FrontProgram> FrontNow() const;

    // The window's state may have changed: weigh again soon.
    void Recheck();

signals:
    // Anything shown changed: the library, the rules, the profile held, the state, the count.
    void changed();

private:
    void FrontChanged(const FrontProgram& program);
    void Step();
    void ReadRulesFile();
    void FindHeldProfile();
    void WatchFiles();
    void StartSource();
    // The library as read once per change on disk or of ours: what the page lists and what the
    // profile held is looked for in.
    struct StoredProfile {
        std::string name;
        SettingsParts parts;
    };
    const std::vector<StoredProfile>& Stored();

    FrontWindowSource* source_;
    ProfileLibrary library_;
    RuleSet rules_;
    Follower follower_;
    FollowingHost* host_ = nullptr;
    QTimer due_;
    QFileSystemWatcher watcher_;
    bool recheckQueued_ = false;
    bool sourceRunning_ = false;
    bool waitingForBox_ = false;
    FollowStep last_;
    std::optional<std::string> held_;
    std::optional<std::string> lastWritten_;
    bool lastWriteFailed_ = false;
    std::vector<std::string> problems_;
    std::vector<StoredProfile> stored_;
    bool storedStale_ = true;
};

}  // namespace zx
