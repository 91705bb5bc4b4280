// The pages' drawn controls as a screen reader sees them, through Qt's accessibility API only.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QProcess>
#include <QTest>

#include <memory>
#include <vector>

#include "device/pad_quality.h"
#include "shell_rig.h"
#include "support/private_xvfb.h"
#include "ui/skin/skin_page.h"

namespace zx {
namespace {

using testing::ShellRig;

// A page of five drawn items of its own: a button, two radio buttons, a gauge, a second button.
class ItemPage : public SkinPage {
public:
    ItemPage() : SkinPage(nullptr) {
        setFixedSize(400, 300);
        move(30, 20);
    }

    void Rename(int index, const QString& name) {
        items[index].name = name;
        NotifyItemChanged(index);
    }
    void Choose(int radio) {
        for (int i : {1, 2}) items[i].checked = i == radio;
        for (int i : {1, 2}) NotifyItemChanged(i);
    }
    void Measure(int value) {
        items[3].value = value;
        NotifyItemChanged(3);
    }
    void FocusItem(int index) {
        focusItem_ = index;
        NotifyItemFocused(index);
    }

    std::vector<PageItem> items = {
        {PageItemRole::Button, {10, 10, 110, 30}, QStringLiteral("Dpad Up: A"), true, false, 0},
        {PageItemRole::RadioButton, {10, 40, 60, 60}, QStringLiteral("Scale 1"), true, true, 0},
        {PageItemRole::RadioButton, {70, 40, 120, 60}, QStringLiteral("Scale 2"), true, false, 0},
        {PageItemRole::ProgressBar, {300, 10, 320, 200}, QStringLiteral("Mouse pad quality"), false, false, 42},
        {PageItemRole::Button, {200, 250, 280, 280}, QStringLiteral("Save"), true, false, 0},
    };
    std::vector<int> pressed;

    int ItemCount() const override { return static_cast<int>(items.size()); }
    PageItem Item(int index) const override { return items.at(static_cast<std::size_t>(index)); }
    void PressItem(int index) override { pressed.push_back(index); }

protected:
    void Compose(QPainter&) override {}
    QByteArray CurrentPictureState() const override { return {}; }
    PageRect MeterArea() const override { return items[3].rect; }
    void RunCommand(int) override {}
    void FocusTaken(int) override {}
    int MeterItem() const override { return 3; }
};

QAccessibleInterface* Of(QWidget& page) { return QAccessible::queryAccessibleInterface(&page); }

QPoint Centre(const QRect& r) { return r.center(); }

// Shows the page in an active window with the keyboard on it.
void Focus(QWidget& page) {
    page.show();
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page, 30000));
    page.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.hasFocus(); }, 30000));
}

TEST(PageAccessibility, ItemsAreThePagesChildrenWithRoleNameStateAndPlace) {
    ItemPage page;
    page.show();
    QAccessibleInterface* iface = Of(page);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Pane);
    ASSERT_EQ(iface->childCount(), 5);

    struct Case {
        QAccessible::Role role;
        QString name;
        bool focusable, checkable, checked;
    };
    const Case cases[] = {
        {QAccessible::Button, "Dpad Up: A", true, false, false},
        {QAccessible::RadioButton, "Scale 1", true, true, true},
        {QAccessible::RadioButton, "Scale 2", true, true, false},
        {QAccessible::ProgressBar, "Mouse pad quality", false, false, false},
        {QAccessible::Button, "Save", true, false, false},
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        QAccessibleInterface* child = iface->child(i);
        ASSERT_NE(child, nullptr);
        EXPECT_TRUE(child->isValid());
        EXPECT_EQ(child->role(), cases[i].role);
        EXPECT_EQ(child->text(QAccessible::Name), cases[i].name);
        const QAccessible::State s = child->state();
        EXPECT_EQ(bool(s.focusable), cases[i].focusable);
        EXPECT_EQ(bool(s.checkable), cases[i].checkable);
        EXPECT_EQ(bool(s.checked), cases[i].checked);
        EXPECT_FALSE(s.invisible);
        const PageRect r = page.items[i].rect;
        EXPECT_EQ(child->rect(), QRect(page.mapToGlobal(QPoint(r.left, r.top)), QSize(r.Width(), r.Height())));
        // The same interface, under the same id, at every ask; it knows its place both ways.
        EXPECT_EQ(iface->child(i), child);
        EXPECT_EQ(QAccessible::accessibleInterface(QAccessible::uniqueId(child)), child);
        EXPECT_EQ(iface->indexOfChild(child), i);
        EXPECT_EQ(child->parent(), iface);
        EXPECT_EQ(iface->childAt(Centre(child->rect()).x(), Centre(child->rect()).y()), child);
    }
    EXPECT_EQ(iface->child(5), nullptr);
    EXPECT_EQ(iface->child(-1), nullptr);
    EXPECT_EQ(iface->indexOfChild(iface), -1);
    const QPoint bare = page.mapToGlobal(QPoint(200, 150));
    EXPECT_EQ(iface->childAt(bare.x(), bare.y()), nullptr);

    // A name is read from the page at every ask.
    page.items[0].name = QStringLiteral("Dpad Up: B");
    EXPECT_EQ(iface->child(0)->text(QAccessible::Name), "Dpad Up: B");
    // The page not shown: neither are its items.
    page.hide();
    EXPECT_TRUE(iface->child(0)->state().invisible);
}

TEST(PageAccessibility, PressIsWhatEnterOnTheItemDoesAndTheGaugeShowsItsValue) {
    ItemPage page;
    QAccessibleInterface* iface = Of(page);
    for (int i : {0, 1, 2, 4}) {
        SCOPED_TRACE(i);
        QAccessibleActionInterface* action = iface->child(i)->actionInterface();
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        EXPECT_EQ(iface->child(i)->valueInterface(), nullptr);
        page.pressed.clear();
        action->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !page.pressed.empty(); }, 30000));
        EXPECT_EQ(page.pressed, std::vector<int>{i});
    }

    QAccessibleInterface* gauge = iface->child(3);
    EXPECT_EQ(gauge->actionInterface(), nullptr);
    QAccessibleValueInterface* value = gauge->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 42);
    EXPECT_EQ(gauge->text(QAccessible::Value), "42");
    // The meter's whole range: averages 0 and 255.
    EXPECT_EQ(value->minimumValue().toInt(), -50);
    EXPECT_EQ(value->maximumValue().toInt(), 188);
    EXPECT_TRUE(gauge->state().readOnly);
    page.items[3].value = -7;
    EXPECT_EQ(value->currentValue().toInt(), -7);
}

TEST(PageAccessibility, FocusChildFollowsTheKeyboardFocusItem) {
    ItemPage page;
    QAccessibleInterface* iface = Of(page);
    // Without the keyboard no item is focused, whatever the page's mark.
    page.FocusItem(2);
    EXPECT_FALSE(iface->child(2)->state().focused);
    EXPECT_NE(iface->focusChild(), iface->child(2));

    Focus(page);
    EXPECT_EQ(iface->focusChild(), iface->child(2));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(bool(iface->child(i)->state().focused), i == 2) << i;
    page.FocusItem(4);
    EXPECT_EQ(iface->focusChild(), iface->child(4));
    EXPECT_TRUE(iface->child(4)->state().focused);
    EXPECT_FALSE(iface->child(2)->state().focused);
    // No item: the page itself holds the focus.
    page.FocusItem(-1);
    EXPECT_EQ(iface->focusChild(), iface);
}

TEST(PageAccessibility, ItemInterfacesGoWithThePage) {
    auto page = std::make_unique<ItemPage>();
    QAccessibleInterface* iface = Of(*page);
    std::vector<QAccessible::Id> ids;
    for (int i = 0; i < iface->childCount(); ++i) ids.push_back(QAccessible::uniqueId(iface->child(i)));
    const QAccessible::Id pageId = QAccessible::uniqueId(iface);
    page.reset();
    EXPECT_EQ(QAccessible::accessibleInterface(pageId), nullptr);
    for (QAccessible::Id id : ids) EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);
}

// --- The real pages ---

void StartConnected(ShellRig& rig) {
    rig.Start();
    ASSERT_TRUE(rig.WaitConnected());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.state.PcLabelsStale; }, 30000));
}

int ChildNamed(QAccessibleInterface* page, const QString& prefix) {
    for (int i = 0; i < page->childCount(); ++i)
        if (page->child(i)->text(QAccessible::Name).startsWith(prefix)) return i;
    return -1;
}

TEST(PageAccessibility, BothPagesShowEveryItemInsideThePage) {
    ShellRig rig;
    StartConnected(rig);
    for (SkinPage* page : std::initializer_list<SkinPage*>{&rig.main->PcPage(), &rig.main->Ps3Page()}) {
        SCOPED_TRACE(page->metaObject()->className());
        QAccessibleInterface* iface = Of(*page);
        ASSERT_NE(iface, nullptr);
        ASSERT_EQ(iface->childCount(), page->ItemCount());
        EXPECT_GT(iface->childCount(), 0);
        const QRect area(page->mapToGlobal(QPoint(0, 0)), page->size());
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface* child = iface->child(i);
            EXPECT_FALSE(child->text(QAccessible::Name).isEmpty()) << i;
            EXPECT_TRUE(area.contains(child->rect())) << i;
            EXPECT_EQ(bool(child->state().invisible), !page->isVisible()) << i;
            EXPECT_EQ(child->role() == QAccessible::ProgressBar, child->valueInterface() != nullptr) << i;
        }
    }
}

TEST(PageAccessibility, ThePcLabelIsPressedAndRenamedByItsCapture) {
    ShellRig rig;
    StartConnected(rig);
    CBtnConfigDlg& pc = rig.main->PcPage();
    QAccessibleInterface* iface = Of(pc);
    const int label = ChildNamed(iface, QStringLiteral("Dpad Up: "));
    ASSERT_GE(label, 0);
    QAccessibleInterface* dpadUp = iface->child(label);
    EXPECT_EQ(dpadUp->role(), QAccessible::Button);

    dpadUp->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(QTest::qWaitFor([&] { return pc.CaptureActive(); }, 30000));
    QWindow* window = rig.main->windowHandle();
    QTest::keyPress(window, Qt::Key_Control);
    QTest::keyPress(window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyRelease(window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyRelease(window, Qt::Key_Control);
    EXPECT_EQ(dpadUp->text(QAccessible::Name), "Dpad Up: Ctrl(left) + A");

    // The gauge reads the meter the receiver feeds.
    const int gauge = ChildNamed(iface, QStringLiteral("Mouse pad quality"));
    ASSERT_GE(gauge, 0);
    QAccessibleValueInterface* value = iface->child(gauge)->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return value->currentValue().toInt() == 100; }, 30000));
}

TEST(PageAccessibility, APs3ScaleStepIsCheckedByItsPress) {
    ShellRig rig;
    StartConnected(rig);
    rig.main->ShowPage(CMainDlg::kPs3Page);
    CKeydefDlg& ps3 = rig.main->Ps3Page();
    QAccessibleInterface* iface = Of(ps3);
    const auto checked = [&](const QString& name) {
        const int i = ChildNamed(iface, name);
        return i >= 0 && iface->child(i)->state().checked;
    };
    // One step checked in each scale: the one not yet checked is pressed.
    const QString step = checked(QStringLiteral("Sensitivity Low")) ? QStringLiteral("Sensitivity High")
                                                                       : QStringLiteral("Sensitivity Low");
    const int radio = ChildNamed(iface, step);
    ASSERT_GE(radio, 0);
    QAccessibleInterface* item = iface->child(radio);
    EXPECT_EQ(item->role(), QAccessible::RadioButton);
    EXPECT_TRUE(item->state().checkable);
    EXPECT_FALSE(item->state().checked);
    const auto checkedCount = [&](const QString& scale) {
        int n = 0;
        for (int i = 0; i < iface->childCount(); ++i)
            n += iface->child(i)->text(QAccessible::Name).startsWith(scale) && iface->child(i)->state().checked;
        return n;
    };
    EXPECT_EQ(checkedCount(QStringLiteral("Sensitivity ")), 1);
    EXPECT_EQ(checkedCount(QStringLiteral("Firing speed ")), 1);

    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(QTest::qWaitFor([&] { return item->state().checked; }, 30000));
    EXPECT_EQ(checkedCount(QStringLiteral("Sensitivity ")), 1);
}

// --- Events, through the platform's bridge ---
// Qt hands accessibility events on only while the platform's bridge is active, and the offscreen
// platform has none. This test runs again on xcb against a private Xvfb, in a private D-Bus
// session whose accessibility bus turns Qt's Linux bridge on; there a recording handler takes
// the bridge's place.

struct Heard {
    QAccessible::Event type;
    QAccessible::Id id;
    bool checkedChanged;
    int value;
};
std::vector<Heard> gHeard;

void Record(QAccessibleEvent* event) {
    Heard h{event->type(), event->uniqueId(), false, 0};
    if (event->type() == QAccessible::StateChanged)
        h.checkedChanged = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().checked;
    if (event->type() == QAccessible::ValueChanged)
        h.value = static_cast<QAccessibleValueChangeEvent*>(event)->value().toInt();
    gHeard.push_back(h);
}

// What the page's items were told since the last call.
std::vector<Heard> HeardOf(QAccessibleInterface* page) {
    std::vector<Heard> ours;
    for (const Heard& h : gHeard) {
        QAccessibleInterface* of = QAccessible::accessibleInterface(h.id);
        if (of && page->indexOfChild(of) >= 0) ours.push_back(h);
    }
    gHeard.clear();
    return ours;
}

void EventChecks() {
    // A desktop session starts the accessibility bus at login; in this one, the first call to it
    // does. Qt's bridge sees it come and connects.
    ASSERT_EQ(QProcess::execute(QStringLiteral("dbus-send"),
                                {QStringLiteral("--session"), QStringLiteral("--dest=org.a11y.Bus"),
                                 QStringLiteral("--print-reply"), QStringLiteral("/org/a11y/bus"),
                                 QStringLiteral("org.a11y.Bus.GetAddress")}),
              0);
    ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 30000)) << "the bridge never came up";
    struct Restore {
        QAccessible::UpdateHandler old = QAccessible::installUpdateHandler(Record);
        ~Restore() { QAccessible::installUpdateHandler(old); }
    } restore;

    ItemPage page;
    Focus(page);
    QAccessibleInterface* iface = Of(page);
    const auto idOf = [&](int i) { return QAccessible::uniqueId(iface->child(i)); };
    // What a reader has read: all but the second button.
    for (int i = 0; i < 4; ++i) iface->child(i);
    gHeard.clear();

    page.Rename(0, QStringLiteral("Dpad Up: B"));
    std::vector<Heard> heard = HeardOf(iface);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].type, QAccessible::NameChanged);
    EXPECT_EQ(heard[0].id, idOf(0));
    // The same name again is no news.
    page.Rename(0, QStringLiteral("Dpad Up: B"));
    EXPECT_TRUE(HeardOf(iface).empty());

    page.Choose(2);
    heard = HeardOf(iface);
    ASSERT_EQ(heard.size(), 2u);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(heard[k].type, QAccessible::StateChanged);
        EXPECT_EQ(heard[k].id, idOf(k + 1));
        EXPECT_TRUE(heard[k].checkedChanged);
    }

    page.Measure(100);
    heard = HeardOf(iface);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].type, QAccessible::ValueChanged);
    EXPECT_EQ(heard[0].id, idOf(3));
    EXPECT_EQ(heard[0].value, 100);

    // Keyboard focus moves to the button no one has read yet: it is made and told, once the
    // event at hand is over.
    page.FocusItem(4);
    heard.clear();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const Heard& h : HeardOf(iface)) heard.push_back(h);
            return !heard.empty();
        },
        30000));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].type, QAccessible::Focus);
    EXPECT_EQ(heard[0].id, idOf(4));
    EXPECT_EQ(iface->focusChild(), iface->child(4));
}

TEST(PageAccessibility, EventsReachTheBridge) {
    testing::PrivateDisplay display("800x600x24", {"dbus-send", "/usr/share/dbus-1/services/org.a11y.Bus.service"});
    display.sessionBus = true;
    display.env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    // Under ThreadSanitizer: the child asks for the accessibility bus through a QProcess, whose
    // fork it must survive.
    display.env.insert(QStringLiteral("TSAN_OPTIONS"), testing::WithOption("TSAN_OPTIONS", "die_after_fork=0"));
    if (testing::RunsOnPrivateDisplay(display)) EventChecks();
}

}  // namespace
}  // namespace zx
