/*
 * Shows the profile library, the rules and the state of following, and turns buttons, dialogs and
 * the tray menu into calls on the ProfileFollowing it owns. Actions end in Say, which keeps a
 * message and calls Refresh. Refresh fills the widgets from following_ and also runs on its
 * changed() signal, so the widgets are a view and not the place where settings live. The widgets
 * are made by MakeWidgets after construction, so Refresh, Retranslate and SelectedProfile first
 * check that library_ exists. Attach supplies the host and makes the tray, which works without the
 * widgets.
 */
#include "profiles/page/profiles_page.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTableWidget>
#include <QTimer>

#include "platform/ui/qt/sign_in.h"
#include "profiles/profiles_layout.h"
#include "ui/skin/page_geometry.h"

namespace zx {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The page's Qt parts in the skin's colours: light text on the panels' dark blue.
constexpr const char* kStyle =
    "QListWidget, QTableWidget, QComboBox { background: #0d1c3c; color: white; border: 1px solid #4f6ea8;"
    " selection-background-color: #28344e; }"
    "QHeaderView::section { background: #1e3466; color: white; border: 0; padding: 2px; }"
    "QCheckBox, QLabel { color: white; }"
    "QPushButton { color: white; border: 1px solid #0e1422; border-radius: 5px; padding: 2px 6px;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #566c96, stop:1 #263452); }"
    "QPushButton:pressed { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #96b6e8, stop:1 #6484ba); }"
    "QPushButton:disabled { color: #8a94a8; }";

QString RuleProgram(const ProgramRule& rule) {
    // A free function has no tr() of its own, so the page's translation context is named in full.
    return rule.kind == ProgramRule::Kind::Folder ? Q(rule.program) + QCoreApplication::translate("zx::ProfilesPage", " (folder)") : Q(rule.program);
}

// The property that holds a widget's English text, which Retranslate looks up anew.
constexpr char kSourceText[] = "zxSourceText";

// Only stores the text: the widget stays blank until Retranslate runs. The caller marks the text
// with QT_TR_NOOP, so that it is collected for translation under the page's context.
template <typename W>
W* Worded(W* widget, const char* text) {
    widget->setProperty(kSourceText, QByteArray(text));
    return widget;
}

QPushButton* Button(QWidget* parent, const char* text, const QRect& place) {
    auto* button = Worded(new QPushButton(parent), text);
    button->setGeometry(place);
    return button;
}

}  // namespace

ProfilesPage::ProfilesPage(PageHost& host, PageContext& context, QWidget* parent)
    : SkinPage(parent, &host), context_(context), following_(context.frontWindow, context.profilesFolder) {
    resize(kPageWidth, kPageHeight);
    // Sets just the page's accessible name here, as there are no widgets yet.
    Retranslate();
    connect(&following_, &ProfileFollowing::changed, this, &ProfilesPage::Refresh);
}

void ProfilesPage::MakeWidgets() {
    // The list is the first widget made, and its pointer serves as the sign that all of them
    // exist.
    if (library_) return;
    setStyleSheet(QString::fromLatin1(kStyle));
    QFont font = PageFont();
    font.setPixelSize(13);
    setFont(font);

    library_ = new QListWidget(this);
    library_->setGeometry(ToQRect(profiles::LibraryList));
    const QRect b = ToQRect(profiles::LibraryButtons);
    // Two columns with a gap of 8: a width of 300 gives cells of 146, the second starting at 154.
    // Rows are 30 apart and 26 high. A span other than 1 takes the full width.
    const int half = (b.width() - 8) / 2;
    const auto cell = [&](int row, int column, int span = 1) {
        return QRect(b.left() + column * (half + 8), b.top() + row * 30, span == 1 ? half : b.width(), 26);
    };
    connect(Button(this, QT_TR_NOOP("Apply now"), cell(0, 0)), &QPushButton::clicked, this, [this] {
        if (const auto name = SelectedProfile()) ApplyProfile(*name);
    });
    connect(Button(this, QT_TR_NOOP("Delete"), cell(0, 1)), &QPushButton::clicked, this, [this] {
        if (const auto name = SelectedProfile()) DeleteProfile(*name);
    });
    connect(Button(this, QT_TR_NOOP("Save pages as..."), cell(1, 0)), &QPushButton::clicked, this,
            &ProfilesPage::AskSaveShown);
    connect(Button(this, QT_TR_NOOP("Rename..."), cell(1, 1)), &QPushButton::clicked, this,
            &ProfilesPage::AskRename);
    connect(Button(this, QT_TR_NOOP("Save what the receiver holds as..."), cell(2, 0, 2)), &QPushButton::clicked,
            this, &ProfilesPage::AskSaveReceivers);

    rules_ = new QTableWidget(0, 3, this);
    rules_->setGeometry(ToQRect(profiles::RulesTable));
    rules_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    rules_->verticalHeader()->hide();
    rules_->setSelectionBehavior(QAbstractItemView::SelectRows);
    rules_->setSelectionMode(QAbstractItemView::SingleSelection);
    rules_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QRect r = ToQRect(profiles::RulesButtons);
    // Four cells with three gaps of 8, which make the 24: a width of 424 gives cells of 100,
    // starting at 0, 108, 216 and 324.
    const int quarter = (r.width() - 24) / 4;
    const auto ruleCell = [&](int i) { return QRect(r.left() + i * (quarter + 8), r.top(), quarter, r.height()); };
    connect(Button(this, QT_TR_NOOP("Add program..."), ruleCell(0)), &QPushButton::clicked, this,
            [this] { AskAddRule(false); });
    connect(Button(this, QT_TR_NOOP("Add folder..."), ruleCell(1)), &QPushButton::clicked, this,
            [this] { AskAddRule(true); });
    connect(Button(this, QT_TR_NOOP("Pick a window"), ruleCell(2)), &QPushButton::clicked, this,
            [this] { PickWindow(3); });
    connect(Button(this, QT_TR_NOOP("Remove"), ruleCell(3)), &QPushButton::clicked, this, [this] {
        // The current row is -1 while no rule is selected.
        if (rules_->currentRow() >= 0) RemoveRule(rules_->currentRow());
    });

    const QRect f = ToQRect(profiles::FollowingArea);
    follow_ = Worded(new QCheckBox(this), QT_TR_NOOP("Follow the program in front"));
    follow_->setGeometry(f.left(), f.top(), 230, 24);
    connect(follow_, &QCheckBox::toggled, this, [this](bool on) {
        // toggled also fires when Refresh sets the box; without the check, showing the rules would
        // write them again.
        if (!refreshing_) SetFollowing(on);
    });
    signIn_ = Worded(new QCheckBox(this), QT_TR_NOOP("Start at sign-in"));
    signIn_->setGeometry(f.left() + 240, f.top(), 220, 24);
    connect(signIn_, &QCheckBox::toggled, this, [this](bool on) {
        // Guarded in the same way, or a refresh would change the sign-in setting.
        if (!refreshing_) SetStartAtSignIn(on);
    });
    auto* fallback = Worded(new QLabel(this), QT_TR_NOOP("No rule matches:"));
    fallback->setGeometry(f.left(), f.top() + 30, 120, 24);
    default_ = new QComboBox(this);
    default_->setGeometry(f.left() + 124, f.top() + 30, f.width() - 124, 24);
    connect(default_, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
        if (refreshing_) return;
        // Entry 0 is the line that leaves the receiver alone, which Refresh puts first, and it
        // stands for no default profile. From entry 1 on, the text is the profile's name.
        SetDefaultProfile(index <= 0 ? std::nullopt : std::optional<std::string>(default_->itemText(index).toStdString()));
    });
    held_ = new QLabel(this);
    held_->setGeometry(f.left(), f.top() + 60, f.width(), 22);
    writes_ = new QLabel(this);
    writes_->setGeometry(f.left(), f.top() + 84, f.width(), 22);
    state_ = new QLabel(this);
    state_->setGeometry(ToQRect(profiles::HintRect));
    state_->setWordWrap(true);
    // Gives the buttons, boxes and labels the texts that Worded only stored.
    Retranslate();
    Refresh();
}

void ProfilesPage::Retranslate() {
    setAccessibleName(QCoreApplication::translate("Page", "Profiles"));
    // The constructor calls this before the widgets are made.
    if (!library_) return;
    library_->setAccessibleName(tr("Profile library"));
    rules_->setAccessibleName(tr("Rules"));
    rules_->setHorizontalHeaderLabels({tr("Program or folder"), tr("Title holds"), tr("Profile")});
    default_->setAccessibleName(tr("No rule matches"));
    state_->setAccessibleName(tr("Following"));
    for (QWidget* widget : findChildren<QWidget*>()) {
        const QByteArray source = widget->property(kSourceText).toByteArray();
        // Widgets without the property, such as the list, the table and the labels filled by
        // Refresh, are passed over.
        if (source.isEmpty()) continue;
        // Covers check boxes as well as push buttons, since both derive from QAbstractButton.
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setText(tr(source.constData()));
        if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(tr(source.constData()));
    }
}

void ProfilesPage::changeEvent(QEvent* event) {
    SkinPage::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    Retranslate();
    // Retranslate sets the fixed texts only; the state lines and the first entry of the default
    // box are put together in Refresh.
    Refresh();
    RefreshTray();
}

ProfilesPage::~ProfilesPage() = default;

bool ProfilesPage::SetUp() {
    // If the picture fails to load, setUp_ stays false and the caller is told.
    if (!LoadImages({profiles::kBackgroundPicture}, context_.boxes, context_.skin)) return false;
    ShowSkin();
    setUp_ = true;
    Refresh();
    return true;
}

std::vector<PageWord> ProfilesPage::Words() { return SkinWords(profiles::kBackgroundPicture); }

std::vector<SkinSource::File> ProfilesPage::Pictures() {
    return {{SkinSource::FileOf(profiles::kBackgroundPicture), {}}};
}

void ProfilesPage::Attach(FollowingHost& host) {
    host_ = &host;
    // This may already signal changed() and so run Refresh; RefreshTray does nothing until
    // MakeTray has made the icon.
    following_.Attach(host);
    MakeTray();
    Refresh();
}

void ProfilesPage::Compose(QPainter& painter) {
    // The background is drawn first, as it would cover the words.
    if (const SkinImage* background = Image(0)) background->DrawFullPage(painter);
    DrawWords(painter);
}

void ProfilesPage::keyPressEvent(QKeyEvent* event) {
    // A key the page does not answer is ignored, so Qt offers it to the parent widget.
    if (!AnswerPageKey(PageKeyOf(*event))) event->ignore();
}

// Gives nothing while the widgets are not made or no entry is selected, so callers need just one
// check.
std::optional<std::string> ProfilesPage::SelectedProfile() const {
    if (!library_) return std::nullopt;
    const QListWidgetItem* item = library_->currentItem();
    if (!item) return std::nullopt;
    return item->text().toStdString();
}

// The message stays until the next one replaces it; an empty text clears it and leaves the state
// line alone.
void ProfilesPage::Say(const QString& text) {
    said_ = text;
    Refresh();
}

QString ProfilesPage::StateLine() const { return following_.StateText(); }

QString ProfilesPage::SaidLine() const { return said_; }

QString ProfilesPage::HeldLine() const {
    const auto& held = following_.HeldProfile();
    return tr("The receiver holds: ") +
           (held ? Q(*held) : tr("no profile of the library"));
}

QString ProfilesPage::WritesLine() const {
    return tr("Switches written by following: %1").arg(following_.WriteCount());
}

void ProfilesPage::Refresh() {
    // Taken even before the widgets exist: said_ keeps the message until there is a label to show
    // it.
    for (const std::string& problem : following_.TakeProblems()) said_ = tr("Set aside: ") + Q(problem);
    RefreshTray();
    if (!library_) return;  // none yet: made at the page's first showing, or after the window's first paint
    // From here to the end the check boxes' and the default box's handlers do nothing. Otherwise
    // setting a box would call SetRules, whose changed() signal would start another Refresh inside
    // this one.
    refreshing_ = true;
    const std::vector<std::string> names = following_.Names();
    // Clearing the list loses the selection, so it is remembered by name and looked up again.
    // After a rename or a deletion the old name is not found and is not selected again.
    const QString selected = library_->currentItem() ? library_->currentItem()->text() : QString();
    library_->clear();
    for (const std::string& name : names) library_->addItem(Q(name));
    const QList<QListWidgetItem*> again = library_->findItems(selected, Qt::MatchExactly);
    if (!again.isEmpty()) library_->setCurrentItem(again.front());

    const RuleSet& rules = following_.Rules();
    // Row numbers equal positions in the rule set, which RemoveRule relies on.
    rules_->setRowCount(static_cast<int>(rules.rules.size()));
    for (int row = 0; row < static_cast<int>(rules.rules.size()); ++row) {
        const ProgramRule& rule = rules.rules[static_cast<std::size_t>(row)];
        // The table owns its items and deletes the one that was in the cell before.
        rules_->setItem(row, 0, new QTableWidgetItem(RuleProgram(rule)));
        rules_->setItem(row, 1, new QTableWidgetItem(Q(rule.titleContains)));
        rules_->setItem(row, 2, new QTableWidgetItem(Q(rule.profile)));
    }
    follow_->setChecked(rules.following);
    QString why;
    // CanFollow fills the reason only when it fails, so otherwise the text stays empty and clears
    // an old tool tip.
    follow_->setEnabled(following_.CanFollow(&why));
    follow_->setToolTip(why);
    // Shows what StartsAtSignIn answers, not the startAtSignIn kept in the rules.
    signIn_->setChecked(StartsAtSignIn());
    default_->clear();
    default_->addItem(tr("Leave the receiver as it is"));
    for (const std::string& name : names) default_->addItem(Q(name));
    // With profiles A and B, a default of B is found at 2, after the fixed entry at 0. A name that
    // is not in the list gives -1, which is raised to 0.
    default_->setCurrentIndex(rules.defaultProfile ? std::max(0, default_->findText(Q(*rules.defaultProfile))) : 0);
    held_->setText(HeldLine());
    writes_->setText(WritesLine());
    // What the last action did above what following does now.
    state_->setText(said_.isEmpty() ? StateLine() : said_ + QLatin1Char('\n') + StateLine());
    refreshing_ = false;
}

bool ProfilesPage::SaveShownAs(const std::string& name) {
    if (!host_) return false;
    std::string why;
    // All settings are stored, not a selection of parts, so applying the profile later writes
    // everything the pages show now.
    const bool saved = following_.SaveProfile(name, SettingsParts::Whole(host_->PagesShow()), &why);
    Say(saved ? tr("Saved \"%1\": what the pages show.").arg(Q(name)) : Q(why));
    return saved;
}

bool ProfilesPage::SaveReceiversAs(const std::string& name) {
    // A missing host and a missing receiver both end as nothing held, and get the same answer.
    const std::optional<ReceiverSettings> held = host_ ? host_->ReceiverHolds() : std::nullopt;
    if (!held) {
        Say(tr("No receiver is connected: there is nothing it holds to save."));
        return false;
    }
    std::string why;
    const bool saved = following_.SaveProfile(name, SettingsParts::Whole(*held), &why);
    Say(saved ? tr("Saved \"%1\": what the receiver holds.").arg(Q(name)) : Q(why));
    return saved;
}

// Serves both the page's button and the tray menu. A refusal, for example because of unsaved
// changes, is shown with its reason on the page.
bool ProfilesPage::ApplyProfile(const std::string& name) {
    std::string why;
    const bool applied = following_.ApplyNow(name, &why);
    Say(applied ? tr("The receiver holds \"%1\".").arg(Q(name))
                : tr("\"%1\" was not written: %2.").arg(Q(name), Q(why)));
    return applied;
}

bool ProfilesPage::RenameProfile(const std::string& from, const std::string& to) {
    std::string why;
    const bool renamed = following_.RenameProfile(from, to, &why);
    Say(renamed ? tr("\"%1\" is now \"%2\".").arg(Q(from), Q(to)) : Q(why));
    return renamed;
}

bool ProfilesPage::DeleteProfile(const std::string& name) {
    std::string why;
    const bool removed = following_.RemoveProfile(name, &why);
    Say(removed ? tr("\"%1\" and its rules are gone.").arg(Q(name)) : Q(why));
    return removed;
}

bool ProfilesPage::AddRule(const ProgramRule& rule) {
    // Refused before the rules are touched, so a mistyped or just deleted profile does not get
    // into the rules file through here.
    if (!following_.Library().Has(rule.profile)) {
        Say(tr("No profile is called \"%1\".").arg(Q(rule.profile)));
        return false;
    }
    // The change is made on a copy: if SetRules cannot write the file, the rules in use stay as
    // they are.
    RuleSet rules = following_.Rules();
    // One rule for a program (or folder) and title: a new one replaces it.
    rules.rules.erase(std::remove_if(rules.rules.begin(), rules.rules.end(),
                                     [&](const ProgramRule& r) {
                                         // All three must agree. A rule for game.exe without a
                                         // title and one for game.exe with the title "Menu" stand
                                         // side by side; adding the first again replaces only that
                                         // one.
                                         return r.kind == rule.kind && IsRuleFor(r, rule.program) &&
                                                r.titleContains == rule.titleContains;
                                     }),
                      rules.rules.end());
    // Put at the end, so a rule that replaces another also moves to the last row.
    rules.rules.push_back(rule);
    std::string why;
    const bool set = following_.SetRules(rules, &why);
    Say(set ? tr("%1 now asks for \"%2\".").arg(RuleProgram(rule), Q(rule.profile)) : Q(why));
    return set;
}

bool ProfilesPage::RemoveRule(int row) {
    RuleSet rules = following_.Rules();
    // The table may have been filled before the rules last changed, so the row is checked against
    // the rules as they are now.
    if (row < 0 || row >= static_cast<int>(rules.rules.size())) return false;
    rules.rules.erase(rules.rules.begin() + row);
    std::string why;
    const bool set = following_.SetRules(rules, &why);
    Say(set ? tr("The rule is gone.") : Q(why));
    return set;
}

bool ProfilesPage::SetFollowing(bool on) {
    RuleSet rules = following_.Rules();
    rules.following = on;
    std::string why;
    const bool set = following_.SetRules(rules, &why);
    // Success needs no message, so the last one is cleared. After a failure, the Refresh in Say
    // puts the check box back to the rules still in force.
    Say(set ? QString() : Q(why));
    return set;
}

bool ProfilesPage::SetDefaultProfile(const std::optional<std::string>& name) {
    RuleSet rules = following_.Rules();
    rules.defaultProfile = name;
    std::string why;
    const bool set = following_.SetRules(rules, &why);
    // As with the check box, a failure sets the selection back to the stored default.
    Say(set ? QString() : Q(why));
    return set;
}

bool ProfilesPage::SetStartAtSignIn(bool on) {
    std::string why;
    // The zx:: is needed: inside the class the plain name means this method, which would hide the
    // free function. The system's setting is changed first, and the rules record it only once that
    // has worked.
    if (!zx::SetStartAtSignIn(on, &why)) {
        // The Refresh in Say also sets the check box back to what StartsAtSignIn answers.
        Say(Q(why));
        return false;
    }
    RuleSet rules = following_.Rules();
    rules.startAtSignIn = on;
    const bool set = following_.SetRules(rules, &why);
    Say(set ? QString() : Q(why));
    return set;
}

// Counts down by calling itself once a second. Started with 3, it shows 3, 2 and 1, and reads the
// window in front on the call with 0, about three seconds after the click. The user needs that
// time to bring the game forward, since the click itself puts this window in front.
void ProfilesPage::PickWindow(int seconds) {
    QString why;
    if (!following_.CanFollow(&why)) {
        Say(why);
        return;
    }
    countdown_ = seconds;
    if (countdown_ > 0) {
        Say(tr("Bring the game's window to the front: taken in %1 s.").arg(countdown_));
        // With the page as context object, Qt drops the pending call if the page is destroyed.
        QTimer::singleShot(1000, this, [this] { PickWindow(countdown_ - 1); });
        return;
    }
    const std::optional<FrontProgram> front = following_.FrontNow();
    // Nothing is known of the front, or one of the program's own windows is there; a rule for that
    // would make no sense, as the Follower ignores our windows.
    if (!front || front->ours) {
        Say(tr("This window was in front: nothing was taken. Pick again with the game in front."));
        return;
    }
    picked_ = front;
    Say(tr("Taken: %1.").arg(Q(front->executableName)));
    AskProfileForPicked();
}

void ProfilesPage::AskProfileForPicked() {
    // Does not open a dialog for a page that is not showing; the program picked stays in picked_.
    if (!picked_ || !isVisible()) return;
    QStringList names;
    for (const std::string& name : following_.Names()) names << Q(name);
    if (names.isEmpty()) {
        Say(tr("Save a profile first: the rule needs one."));
        return;
    }
    bool ok = false;
    // The list cannot be edited, so the answer is one of the names offered. The dialog runs its
    // own event loop, during which the library can change; AddRule therefore checks the name
    // again.
    const QString chosen = QInputDialog::getItem(this, tr("Pick a window"),
                                                 tr("Profile for %1:").arg(Q(picked_->executableName)),
                                                 names, 0, false, &ok);
    if (!ok) return;
    // The rule is made from the file name, not the full path, and with no title text.
    AddRule({ProgramRule::Kind::Program, picked_->executableName, {}, chosen.toStdString()});
}

void ProfilesPage::AskSaveShown() {
    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("Save the pages as"),
                                               tr("Profile name:"), QLineEdit::Normal, {}, &ok);
    // Cancelling and confirming an empty name both leave the library alone.
    if (ok && !name.isEmpty()) SaveShownAs(name.toStdString());
}

void ProfilesPage::AskSaveReceivers() {
    bool ok = false;
    // The receiver is read after the dialog, in SaveReceiversAs, so what is saved is what it holds
    // once the name is confirmed.
    const QString name = QInputDialog::getText(this, tr("Save what the receiver holds as"),
                                               tr("Profile name:"), QLineEdit::Normal, {}, &ok);
    if (ok && !name.isEmpty()) SaveReceiversAs(name.toStdString());
}

void ProfilesPage::AskRename() {
    // Copied before the dialog opens, because a Refresh while it is open may rebuild the list and
    // change the selection.
    const std::optional<std::string> from = SelectedProfile();
    if (!from) return;
    bool ok = false;
    const QString to = QInputDialog::getText(this, tr("Rename"), tr("New name:"),
                                             QLineEdit::Normal, Q(*from), &ok);
    if (ok && !to.isEmpty()) RenameProfile(*from, to.toStdString());
}

void ProfilesPage::AskAddRule(bool folder) {
    QStringList names;
    for (const std::string& name : following_.Names()) names << Q(name);
    // Checked before the first question, so the user does not type a program and then have no
    // profile to choose.
    if (names.isEmpty()) {
        Say(tr("Save a profile first: a rule needs one."));
        return;
    }
    bool ok = false;
    const QString program = QInputDialog::getText(
        this, folder ? tr("Add folder") : tr("Add program"),
        folder ? tr("Every program under the folder:") : tr("The program's file name (game.exe):"),
        QLineEdit::Normal, {}, &ok);
    // Nothing is stored until both questions are answered, so cancelling either one leaves the
    // rules unchanged.
    if (!ok || program.isEmpty()) return;
    const QString profile = QInputDialog::getItem(this, tr("Add rule"), tr("Profile:"), names,
                                                  0, false, &ok);
    if (!ok) return;
    // The title text is left empty, as the dialogs do not ask for one.
    AddRule({folder ? ProgramRule::Kind::Folder : ProgramRule::Kind::Program, program.toStdString(), {},
             profile.toStdString()});
}

// ---- the tray

void ProfilesPage::MakeTray() {
    // The menu is made whether or not the desktop has a tray to show it in; its entries are made
    // as it opens (never anew under an entry being triggered).
    if (!trayMenu_) {
        // The page is the parent because a tray icon does not take ownership of its context menu.
        trayMenu_ = new QMenu(this);
        connect(trayMenu_, &QMenu::aboutToShow, this, &ProfilesPage::FillTrayMenu);
    }
    // A second call does not make a second icon, and without a tray tray_ stays null, which the
    // other tray methods check for.
    if (tray_ || !QSystemTrayIcon::isSystemTrayAvailable()) {
        RefreshTray();
        return;
    }
    tray_ = new QSystemTrayIcon(window()->windowIcon(), this);
    // The window may get its icon, or a different one, after the tray icon was made.
    connect(window(), &QWidget::windowIconChanged, tray_, &QSystemTrayIcon::setIcon);
    tray_->setContextMenu(trayMenu_);
    connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // The context click opens the menu and must not bring up the window as well.
        if (reason != QSystemTrayIcon::Context) {
            // showNormal also restores a minimised window; raising and activating then bring it to
            // the front and give it the keyboard.
            window()->showNormal();
            window()->raise();
            window()->activateWindow();
        }
    });
    tray_->show();
    RefreshTray();
}

QString ProfilesPage::TrayToolTip() const {
    const auto& held = following_.HeldProfile();
    return tr("Zephyrix: ") +
           (held ? tr("profile ") + Q(*held) : tr("no profile of the library"));
}

void ProfilesPage::RefreshTray() {
    if (!tray_) return;
    tray_->setToolTip(TrayToolTip());
    // Fills in an icon the window did not have yet when the tray was made.
    if (tray_->icon().isNull()) tray_->setIcon(window()->windowIcon());
}

// Runs each time the menu is about to open, so names and check marks are current and nothing has
// to update the menu in between.
void ProfilesPage::FillTrayMenu() {
    const auto& held = following_.HeldProfile();
    trayMenu_->clear();
    QMenu* apply = trayMenu_->addMenu(tr("Apply now"));
    for (const std::string& name : following_.Names()) {
        // The name is captured by value: the list it comes from is gone by the time the entry is
        // chosen.
        QAction* action = apply->addAction(Q(name), this, [this, name] { ApplyProfile(name); });
        action->setCheckable(true);
        // Compared with SameProfileName, the same test ProfileFollowing uses for the names of
        // profiles.
        action->setChecked(held && SameProfileName(*held, name));
    }
    // With an empty library the submenu would open on nothing.
    apply->setEnabled(!apply->isEmpty());
    QAction* follow = trayMenu_->addAction(tr("Follow the program in front"), this,
                                           [this](bool on) { SetFollowing(on); });
    follow->setCheckable(true);
    // Needs no refreshing_ guard, unlike the page's check box: the entry reacts to triggered,
    // which setChecked does not send.
    follow->setChecked(following_.Rules().following);
    follow->setEnabled(following_.CanFollow(nullptr));
    trayMenu_->addSeparator();
    trayMenu_->addAction(tr("Open the window"), this, [this] {
        window()->showNormal();
        window()->raise();
        window()->activateWindow();
    });
    trayMenu_->addAction(tr("Exit"), this, [this] {
        // Shown first, so that a question raised on the way out appears over a visible window.
        window()->showNormal();
        RequestExit();
    });
}

// All three are needed: without a visible icon a hidden window could not be opened again from the
// tray, and without active following there is no reason to keep running.
bool ProfilesPage::HoldsProgramOpen() const { return tray_ && tray_->isVisible() && following_.Following(); }

void ProfilesPage::WindowHidden() {
    // Tells the user once, not at each closing. The flag is set only when there is an icon, so a
    // call without one does not use up the notice.
    if (trayNoticeGiven_ || !tray_) return;
    trayNoticeGiven_ = true;
    tray_->showMessage(tr("Zephyrix keeps following the game"),
                       tr("The window is closed; the tray's menu opens it again or exits."));
}

}  // namespace zx
