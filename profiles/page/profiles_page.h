// The Profiles page: the profile library, the rules that pick a profile for the program in
// front, following on or off, start at sign-in, and what following did; a tray icon while the
// desktop has a tray. Qt's own views and buttons stand in the panels the skin draws.
#pragma once

#include <QPointer>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "profiles/page/profile_following.h"
#include "settings_file/settings_file.h"
#include "ui/skin/page_context.h"
#include "ui/skin/page_host.h"
#include "ui/skin/settings_area.h"
#include "ui/skin/skin_page.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QSystemTrayIcon;
class QTableWidget;

namespace zx {

struct ConnectionRead;

class ProfilesPage : public SkinPage {
    Q_OBJECT
public:
    ProfilesPage(PageHost& host, PageContext& context, QWidget* parent);
    ~ProfilesPage() override;

    bool SetUp() override;

    // What the window's page table asks of the page: it keeps no settings of its own.
    static std::vector<SkinSource::File> Pictures();
    // The words it writes over its pictures.
    static std::vector<PageWord> Words();
    std::vector<PageWord> PageWords() const override { return Words(); }
    void TakeFile(const SettingsParts&) {}
    void PutShown(ReceiverSettings&) const {}
    void TakeRead(const ConnectionRead&) {}
    std::optional<SettingsArea> Settings() { return std::nullopt; }
    // The window's following services: following starts.
    void Attach(FollowingHost& host);

    ProfileFollowing& Following() { return following_; }

    // What the page's buttons do once they have their answers (the dialogs ask for them).
    // False with the reason shown in the state line.
    bool SaveShownAs(const std::string& name);
    bool SaveReceiversAs(const std::string& name);
    bool ApplyProfile(const std::string& name);
    bool RenameProfile(const std::string& from, const std::string& to);
    bool DeleteProfile(const std::string& name);
    bool AddRule(const ProgramRule& rule);
    bool RemoveRule(int row);
    bool SetFollowing(bool on);
    bool SetDefaultProfile(const std::optional<std::string>& name);
    bool SetStartAtSignIn(bool on);
    // "Pick a window": after the countdown, the program in front becomes a rule's program; the
    // page then asks for its profile. `seconds` of 0 takes it at once.
    void PickWindow(int seconds);
    const std::optional<FrontProgram>& Picked() const { return picked_; }

    // The tray icon, where the desktop has a tray; its menu and tooltip, made in any case.
    QSystemTrayIcon* Tray() const { return tray_; }
    QMenu* TrayMenu() const { return trayMenu_; }
    QString TrayToolTip() const;
    // While following runs and a tray holds the program, closing the window keeps it running.
    bool HoldsProgramOpen() const override;
    void WindowHidden() override;

    // The bottom line: what the last action did, and what following does now; the labels.
    QString SaidLine() const;
    QString StateLine() const;
    QString HeldLine() const;
    QString WritesLine() const;

    void WindowStateChanged() override { following_.Recheck(); }

protected:
    void Compose(QPainter& painter) override;
    PageRect MeterArea() const override { return {}; }
    void RunCommand(int) override {}
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Refresh();
    // Its views, buttons and boxes: Qt widgets whose making (with their style sheet) costs more
    // than the window's first paint; made before the page first shows, or by the warm-up after
    // the window's first paint, whichever comes first.
    void MakeWidgets();
    void MakeReady() override { MakeWidgets(); }
    // The widgets' fixed texts in the language in use.
    void Retranslate();
    void changeEvent(QEvent* event) override;
    void Say(const QString& text);
    void AskSaveShown();
    void AskSaveReceivers();
    void AskRename();
    void AskAddRule(bool folder);
    void AskProfileForPicked();
    std::optional<std::string> SelectedProfile() const;
    void MakeTray();
    void RefreshTray();
    void FillTrayMenu();

    PageContext& context_;
    ProfileFollowing following_;
    FollowingHost* host_ = nullptr;
    bool setUp_ = false;
    QListWidget* library_ = nullptr;
    QTableWidget* rules_ = nullptr;
    QCheckBox* follow_ = nullptr;
    QCheckBox* signIn_ = nullptr;
    QComboBox* default_ = nullptr;
    QLabel* held_ = nullptr;
    QLabel* writes_ = nullptr;
    QLabel* state_ = nullptr;
    QString said_;
    bool refreshing_ = false;
    std::optional<FrontProgram> picked_;
    int countdown_ = 0;
    QSystemTrayIcon* tray_ = nullptr;
    QMenu* trayMenu_ = nullptr;
    bool trayNoticeGiven_ = false;
};

}  // namespace zx
