/*
 * Turns news of the program in front into profile writes on the receiver, and keeps track of which
 * library profile the receiver holds. Front changes, the single-shot timer and queued rechecks end
 * in Step, which asks the Follower what is due, writes it through the host and arms the timer for
 * the next look. The rules exist three times, in the file, in rules_ and in the Follower, and are
 * set together. Stored profiles are cached until storedStale_ is raised, which must follow a
 * change to the library. Nothing is written to the receiver before Attach has given a host.
 */
#include "profiles/page/profile_following.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <chrono>

#include "platform/ui/qt/modal_wait.h"

namespace zx {

namespace {

FollowClock::time_point Now() { return FollowClock::now(); }

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

ProfileFollowing::ProfileFollowing(FrontWindowSource* source, std::string folder, FollowTimes times)
    : source_(source), library_(folder.empty() ? DefaultProfilesFolder() : std::move(folder)), follower_(times) {
    due_.setSingleShot(true);
    connect(&due_, &QTimer::timeout, this, &ProfileFollowing::Step);
    // The console program changes the same files: the library and the rules are read again.
    const auto reread = [this] {
        // Raised before FindHeldProfile, which would otherwise compare the receiver with the
        // cached profiles from before the change.
        storedStale_ = true;
        ReadRulesFile();
        FindHeldProfile();
        // Qt stops watching a file that was removed or replaced, so the rules file is added to the
        // watcher again.
        WatchFiles();
        Recheck();
        emit changed();
    };
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, reread);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, reread);
    ReadRulesFile();
    WatchFiles();
}

ProfileFollowing::~ProfileFollowing() {
    // The source's callback captures this object and must not outlive it.
    if (source_ && sourceRunning_) source_->Stop();
}

void ProfileFollowing::Attach(FollowingHost& host) {
    // Set first, because StartSource does nothing without a host.
    host_ = &host;
    StartSource();
    FindHeldProfile();
    Recheck();
}

void ProfileFollowing::StartSource() {
    if (!source_ || sourceRunning_ || !host_ || !source_->Available(nullptr)) return;
    sourceRunning_ = true;
    source_->Start([this](const FrontProgram& program) { FrontChanged(program); });
}

// The reference is to the cache itself: the first call after storedStale_ is raised replaces the
// entries. Profiles that cannot be read are left out, and the library's problems are collected for
// TakeProblems.
const std::vector<ProfileFollowing::StoredProfile>& ProfileFollowing::Stored() {
    if (!storedStale_) return stored_;
    stored_.clear();
    for (const std::string& name : library_.Names())
        if (std::optional<SettingsParts> parts = library_.Read(name)) stored_.push_back({name, std::move(*parts)});
    for (std::string& problem : library_.TakeProblems()) problems_.push_back(std::move(problem));
    storedStale_ = false;
    return stored_;
}

std::vector<std::string> ProfileFollowing::Names() {
    std::vector<std::string> names;
    for (const StoredProfile& profile : Stored()) names.push_back(profile.name);
    return names;
}

bool ProfileFollowing::SetRules(const RuleSet& rules, std::string* why) {
    // The file is written first, so a failure leaves the rules in memory as they were.
    if (!WriteRules(RulesFilePath(library_.Folder()), rules, why)) return false;
    rules_ = rules;
    follower_.SetRules(rules_);
    WatchFiles();
    Recheck();
    emit changed();
    return true;
}

bool ProfileFollowing::CanFollow(QString* why) const {
    // Stands when there is no source at all; a source can replace it through Available.
    std::string reason = QT_TRANSLATE_NOOP("FrontWindow", "no source tells which program is in front");
    if (source_ && source_->Available(&reason)) return true;
    // The sources' reasons are marked under "FrontWindow"; one that names a display stays English.
    if (why) *why = QCoreApplication::translate("FrontWindow", reason.c_str());
    return false;
}

bool ProfileFollowing::Following() const { return sourceRunning_ && follower_.Active(); }

QString ProfileFollowing::StateText() const {
    QString why;
    if (!CanFollow(&why)) return tr("Following is off: ") + why + QLatin1Char('.');
    if (!rules_.following) return tr("Following is switched off.");
    if (rules_.rules.empty()) return tr("Following starts once a rule names a program.");
    // Tested before the waits: a failed write counts for the interval, so the Follower would
    // usually report RateLimit and the failure would not be seen.
    if (lastWriteFailed_ && lastWritten_)
        return tr("Writing \"%1\" into the receiver failed; following tries again.").arg(Q(*lastWritten_));
    const QString wanted = last_.wanted ? Q(*last_.wanted) : QString();
    switch (last_.waiting) {
        case FollowHold::NoReceiver: return tr("\"%1\" waits for a receiver.").arg(wanted);
        case FollowHold::UnsavedEdits:
            return tr("\"%1\" waits: a page holds unsaved changes (save or undo them).").arg(wanted);
        case FollowHold::BoxOpen: return tr("\"%1\" waits until the open box is closed.").arg(wanted);
        case FollowHold::RateLimit:
            return tr("\"%1\" waits: the receiver takes one switch every few seconds.").arg(wanted);
        case FollowHold::Dwell: return tr("\"%1\" follows once the program stays in front.").arg(wanted);
        case FollowHold::None: break;
    }
    return tr("Following the program in front.");
}

std::vector<std::string> ProfileFollowing::TakeProblems() {
    for (std::string& problem : library_.TakeProblems()) problems_.push_back(std::move(problem));
    // Leaves the list empty, so a problem is handed out once.
    return std::exchange(problems_, {});
}

bool ProfileFollowing::SaveProfile(const std::string& name, const SettingsParts& settings, std::string* why) {
    if (!library_.Save(name, settings, why)) return false;
    storedStale_ = true;
    // The saved settings may match the receiver now, or no longer match it.
    FindHeldProfile();
    WatchFiles();
    emit changed();
    return true;
}

bool ProfileFollowing::RenameProfile(const std::string& from, const std::string& to, std::string* why) {
    if (!library_.Rename(from, to, why)) return false;
    storedStale_ = true;
    // The change is made on a copy and compared, so the rules file is written again only if the
    // rename altered a rule.
    RuleSet rules = rules_;
    RenameProfileInRules(rules, from, to);
    if (!(rules == rules_) && !SetRules(rules, why)) return false;
    if (held_ && SameProfileName(*held_, from)) held_ = to;
    if (host_) host_->FollowingShown(held_);
    emit changed();
    return true;
}

bool ProfileFollowing::RemoveProfile(const std::string& name, std::string* why) {
    if (!library_.Remove(name, why)) return false;
    storedStale_ = true;
    RuleSet rules = rules_;
    ForgetProfile(rules, name);
    if (!(rules == rules_) && !SetRules(rules, why)) return false;
    FindHeldProfile();
    emit changed();
    return true;
}

// A write asked for by hand goes past the Follower: it waits for neither dwell nor interval and
// does not add to WriteCount. While following is active, the Recheck at the end may lead to
// another switch if the program in front asks for a different profile.
bool ProfileFollowing::ApplyNow(const std::string& name, std::string* why) {
    const auto refuse = [this, why](const char* text) {
        if (why) *why = tr(text).toStdString();
        return false;
    };
    if (!host_) return refuse(QT_TR_NOOP("the window is not ready"));
    const FollowConditions conditions = host_->FollowingConditions();
    if (!conditions.receiverReady) return refuse(QT_TR_NOOP("no receiver is connected"));
    if (conditions.unsavedEdits) return refuse(QT_TR_NOOP("a page holds unsaved changes: save or undo them first"));
    std::optional<SettingsParts> parts = library_.Read(name, why);
    if (!parts) return false;
    if (!host_->WriteToReceiver(*parts)) return refuse(QT_TR_NOOP("the receiver did not take the profile whole"));
    // Set before FindHeldProfile, which prefers this name among several matching profiles.
    lastWritten_ = name;
    FindHeldProfile();
    Recheck();
    emit changed();
    return true;
}

std::optional<FrontProgram> ProfileFollowing::FrontNow() const {
    return source_ && sourceRunning_ ? source_->Current() : std::nullopt;
}

void ProfileFollowing::Recheck() {
    // Several calls before the event loop runs again end in one Step.
    if (recheckQueued_) return;
    recheckQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        // Lowered before the work, so a Recheck asked for during Step is queued anew.
        recheckQueued_ = false;
        FindHeldProfile();
        Step();
    });
}

void ProfileFollowing::FrontChanged(const FrontProgram& program) {
    follower_.FrontChanged(program, Now());
    Step();
}

void ProfileFollowing::Step() {
    if (!host_) return;
    FollowConditions conditions = host_->FollowingConditions();
    // The host leaves this field to be filled here; without it Tick would ask again for a profile
    // the receiver already holds.
    conditions.held = held_;
    const FollowClock::time_point now = Now();
    last_ = follower_.Tick(now, conditions);
    if (last_.write) {
        const std::string name = *last_.write;
        std::string why;
        const std::optional<SettingsParts> parts = library_.Read(name, &why);
        // A profile that cannot be read counts as a failed write, without the host being asked.
        const bool written = parts && host_->WriteToReceiver(*parts);
        // The clock is read again, so the interval runs from the end of the write.
        follower_.Written(name, written, Now());
        lastWritten_ = name;
        lastWriteFailed_ = !written;
        if (!parts) problems_.push_back(why);
        // Comes before the second Tick, which has nothing to do once held_ names the wanted
        // profile. If the write failed at time t and nothing else holds the switch back, that Tick
        // gives RateLimit and a call back at t + 5 s with the default times.
        FindHeldProfile();
        // The next switch may already be due after the interval.
        last_ = follower_.Tick(Now(), [&] {
            FollowConditions again = host_->FollowingConditions();
            again.held = held_;
            return again;
        }());
    }
    if (last_.callBack) {
        // The cast drops fractions: 999.6 ms becomes 999, so the timer may fire a little early,
        // and Step then arms it for the rest. A time already past gives 0.
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(*last_.callBack - Now());
        due_.start(static_cast<int>(std::max<std::chrono::milliseconds::rep>(wait.count(), 0)));
    } else {
        // An earlier deadline no longer counts. Waits without a time, such as a missing receiver
        // or unsaved edits, end through Recheck or the next front change.
        due_.stop();
    }
    // An open box holds the switch until it closes; Qt says when.
    if (last_.waiting == FollowHold::BoxOpen && !waitingForBox_) {
        // The flag keeps repeated Steps from asking for more than one call for the same wait.
        waitingForBox_ = CallWhenModalCloses(this, [this] {
            waitingForBox_ = false;
            Recheck();
        });
    }
    emit changed();
}

void ProfileFollowing::ReadRulesFile() {
    const std::string path = RulesFilePath(library_.Folder());
    std::string why;
    std::optional<RuleSet> rules = ReadRules(path, &why);
    if (!rules) {
        // A damaged file is set aside and said once; following goes on without rules.
        std::string asideWhy;
        const std::optional<std::string> aside = SetFileAside(path, &asideWhy);
        problems_.push_back(path + ": " + why + (aside ? "; set aside as " + *aside : "; " + asideWhy));
        rules = RuleSet{};
    }
    rules_ = std::move(*rules);
    follower_.SetRules(rules_);
}

void ProfileFollowing::FindHeldProfile() {
    std::optional<std::string> held;
    if (host_) {
        if (const std::optional<ReceiverSettings> receiver = host_->ReceiverHolds()) {
            const auto holds = [&](const StoredProfile& profile) {
                // A profile counts as held when writing its parts over the receiver's settings
                // would change nothing; settings outside those parts do not matter.
                return WrittenOver(*receiver, profile.parts) == *receiver;
            };
            // The profile written last is the one named where several match.
            for (const StoredProfile& profile : Stored()) {
                if (!holds(profile)) continue;
                // If A, B and C match and B was written last, A is taken first, B replaces it and
                // C does not. Without a last write the first match stays.
                if (!held || (lastWritten_ && SameProfileName(profile.name, *lastWritten_))) held = profile.name;
            }
        }
    }
    // The host and the page hear only of a real change, however often this is called.
    if (held == held_) return;
    held_ = held;
    if (host_) host_->FollowingShown(held_);
    emit changed();
}

void ProfileFollowing::WatchFiles() {
    const QString folder = Q(library_.Folder());
    // The watcher can only take a path that exists.
    QDir().mkpath(folder);
    if (!watcher_.directories().contains(folder)) watcher_.addPath(folder);
    const QString rules = Q(RulesFilePath(library_.Folder()));
    // A rules file that does not exist yet is noticed through the folder's watch when it is
    // created, and is added then.
    if (QFileInfo::exists(rules) && !watcher_.files().contains(rules)) watcher_.addPath(rules);
}

}  // namespace zx
