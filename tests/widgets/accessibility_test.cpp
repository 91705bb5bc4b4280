// The pages' drawn controls as a screen reader sees them, through Qt's accessibility API only.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QProcess>
#include <QTest>

#include <memory>
#include <vector>

#include "device/pad_quality.h"
#include "pc/key_capture.h"
#include "pc/pc_commands.h"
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
        {PageItemRole::Button, {10, 10, 110, 30}, QStringLiteral("Dpad UP: A"), true, false, 0},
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
        {QAccessible::Button, "Dpad UP: A", true, false, false},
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
    page.items[0].name = QStringLiteral("Dpad UP: B");
    EXPECT_EQ(iface->child(0)->text(QAccessible::Name), "Dpad UP: B");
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.PcModel().PcLabelsStale(); }, 30000));
}

int ChildNamed(QAccessibleInterface* page, const QString& prefix) {
    for (int i = 0; i < page->childCount(); ++i)
        if (page->child(i)->text(QAccessible::Name).startsWith(prefix)) return i;
    return -1;
}

TEST(PageAccessibility, BothPagesShowEveryItemInsideThePage) {
    ShellRig rig;
    StartConnected(rig);
    for (SkinPage* page : std::initializer_list<SkinPage*>{&rig.main->PageOf<PcPage>(), &rig.main->PageOf<Ps3Page>()}) {
        SCOPED_TRACE(page->metaObject()->className());
        QAccessibleInterface* iface = Of(*page);
        ASSERT_NE(iface, nullptr);
        // The items, then the hint line, then (on a page that tells any) the notice.
        ASSERT_EQ(iface->childCount(), page->ItemCount() + 1 + (page->TellsNotices() ? 1 : 0));
        EXPECT_GT(page->ItemCount(), 0);
        const QRect area(page->mapToGlobal(QPoint(0, 0)), page->size());
        for (int i = 0; i < page->ItemCount(); ++i) {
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
    PcPage& pc = rig.main->PageOf<PcPage>();
    QAccessibleInterface* iface = Of(pc);
    const int label = ChildNamed(iface, QStringLiteral("Dpad UP: "));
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
    EXPECT_EQ(dpadUp->text(QAccessible::Name), "Dpad UP: Ctrl(left) + A");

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
    rig.main->ShowPage(MainWindow::kPs3Page);
    Ps3Page& ps3 = rig.main->PageOf<Ps3Page>();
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

// --- The hint line, the capture's name, the carry's notices, the Tab stops ---

struct KeysRig : ShellRig {
    void Open() {
        StartConnected(*this);
        window = main->windowHandle();
        ASSERT_NE(window, nullptr);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(window, key, mods); }
    // Tabs until the focused item's name begins with `name`; false after a whole round without it.
    bool TabTo(const SkinPage& page, const QString& name) {
        for (int i = 0; i <= page.ItemCount(); ++i) {
            if (page.FocusedItem() >= 0 && page.Item(page.FocusedItem()).name.startsWith(name)) return true;
            Key(Qt::Key_Tab);
        }
        return false;
    }
    // The names of the items Tab stops at, once round the page from the focused one.
    std::vector<QString> TabRound(const SkinPage& page) {
        std::vector<QString> stops;
        Key(Qt::Key_Tab);
        const int first = page.FocusedItem();
        do {
            stops.push_back(page.Item(page.FocusedItem()).name);
            Key(Qt::Key_Tab);
        } while (page.FocusedItem() != first && stops.size() <= static_cast<std::size_t>(page.ItemCount()));
        return stops;
    }
    void ToPs3() {
        Key(Qt::Key_Tab, Qt::ControlModifier);
        ASSERT_TRUE(main->PageOf<Ps3Page>().isVisible());
        ASSERT_TRUE(QTest::qWaitFor([&] { return main->PageOf<Ps3Page>().hasFocus(); }, 30000));
    }
    QWindow* window = nullptr;
};

QString Latin(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<int>(text.size())); }

TEST(PageAccessibility, TheHintLineIsAStatusBarAfterTheItemsAndTheFocusedItemsDescription) {
    KeysRig rig;
    rig.Open();
    struct Case {
        bool ps3;
        QString focus;  // the item Tab goes to
        QString hint;   // the hint it shows
    };
    const Case cases[] = {
        {false, "Dpad UP:", SelectHintText},
        {false, "SAVE", Latin(pc::Commands[pc::kSaveCommand].hint)},
        {true, "Mouse lower front button:", ps3::DefaultHint},
        {true, "Reset", ps3::Commands[ps3::kResetCommand].hint},
        {true, "Mouse upper front button:", ps3::DefaultHint},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focus.toStdString());
        if (c.ps3 && !rig.main->PageOf<Ps3Page>().isVisible()) rig.ToPs3();
        SkinPage& page = c.ps3 ? static_cast<SkinPage&>(rig.main->PageOf<Ps3Page>()) : rig.main->PageOf<PcPage>();
        QAccessibleInterface* iface = Of(page);
        ASSERT_TRUE(rig.TabTo(page, c.focus));
        EXPECT_EQ(page.HintText(), c.hint);

        const int at = page.ItemCount();
        ASSERT_EQ(iface->childCount(), at + 1 + (page.TellsNotices() ? 1 : 0));
        QAccessibleInterface* hint = iface->child(at);
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->role(), QAccessible::StatusBar);
        EXPECT_EQ(hint->text(QAccessible::Name), c.hint);
        EXPECT_FALSE(hint->state().focusable);
        EXPECT_FALSE(hint->state().invisible);
        EXPECT_EQ(iface->indexOfChild(hint), at);
        EXPECT_EQ(hint->parent(), iface);
        EXPECT_EQ(iface->child(at), hint);
        const PageRect r = page.HintArea();
        EXPECT_EQ(hint->rect(), QRect(page.mapToGlobal(QPoint(r.left, r.top)), QSize(r.Width(), r.Height())));
        EXPECT_EQ(iface->childAt(hint->rect().center().x(), hint->rect().center().y()), hint);

        QAccessibleInterface* focused = iface->focusChild();
        ASSERT_EQ(focused, iface->child(page.FocusedItem()));
        EXPECT_EQ(focused->text(QAccessible::Description), c.hint);
        // Only the focused item shows the hint.
        EXPECT_TRUE(iface->child(page.ItemCount() - 1)->text(QAccessible::Description).isEmpty());  // the gauge
    }
    // The PS3 page tells notices; its notice follows the hint line and is nowhere on the page.
    QAccessibleInterface* ps3 = Of(rig.main->PageOf<Ps3Page>());
    QAccessibleInterface* notice = ps3->child(rig.main->PageOf<Ps3Page>().ItemCount() + 1);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->role(), QAccessible::Notification);
    EXPECT_EQ(ps3->indexOfChild(notice), ps3->childCount() - 1);
    EXPECT_FALSE(notice->state().focusable);
    EXPECT_EQ(ps3->child(ps3->childCount()), nullptr);
}

TEST(PageAccessibility, ACapturingLabelAsksForAKeyAndEndsWithWhatItKept) {
    struct Case {
        std::vector<Qt::Key> keys;  // after the capture started
        QString ends;               // the label's name after Enter (or the key that ends it)
    };
    const Case cases[] = {
        {{Qt::Key_Escape}, "Dpad Left: 2"},
        {{Qt::Key_Backspace}, "Dpad Left: none"},
        {{Qt::Key_F5, Qt::Key_Return}, "Dpad Left: F5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ends.toStdString());
        KeysRig rig;
        rig.Open();
        PcPage& pc = rig.main->PageOf<PcPage>();
        ASSERT_TRUE(rig.TabTo(pc, QStringLiteral("Dpad Left: 2")));
        QAccessibleInterface* label = Of(pc)->child(pc.FocusedItem());
        rig.Key(Qt::Key_Return);
        ASSERT_TRUE(pc.CaptureActive());
        EXPECT_EQ(label->text(QAccessible::Name), "Dpad Left: press a key");
        EXPECT_EQ(label->text(QAccessible::Description), CaptureHintText);
        for (Qt::Key key : c.keys) rig.Key(key);
        EXPECT_FALSE(pc.CaptureActive());
        EXPECT_EQ(label->text(QAccessible::Name), c.ends);
    }
}

TEST(PageAccessibility, TheKeyboardCarryTellsWhatHappensAndItsHintNamesItsKeys) {
    KeysRig rig;
    rig.Open();
    rig.ToPs3();
    Ps3Page& ps3 = rig.main->PageOf<Ps3Page>();
    QAccessibleInterface* iface = Of(ps3);
    QAccessibleInterface* notice = iface->child(ps3.ItemCount() + 1);
    ASSERT_TRUE(rig.TabTo(ps3, QStringLiteral("Mouse lower front button: R1")));
    QAccessibleInterface* focused = iface->child(ps3.FocusedItem());
    struct Step {
        Qt::Key key;
        QString notice;
        bool carrying;
    };
    const Step steps[] = {
        {Qt::Key_Space, "R1 picked up", true},
        {Qt::Key_Right, "over Mouse triangle button: Triangle", true},
        {Qt::Key_Left, "over D-pad right: Right", true},
        {Qt::Key_Left, "over Mouse lower front button: empty", true},
        {Qt::Key_Escape, "R1 put back", false},
        {Qt::Key_Space, "R1 picked up", true},
        {Qt::Key_Right, "over Mouse triangle button: Triangle", true},
        {Qt::Key_Return, "R1 dropped on Mouse triangle button", false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.notice.toStdString());
        rig.Key(step.key);
        EXPECT_EQ(ps3.KeyCarry(), step.carrying);
        EXPECT_EQ(notice->text(QAccessible::Name), step.notice);
        EXPECT_EQ(ps3.HintText(), step.carrying ? QString(ps3::KeyCarryHint) : QString(ps3::DefaultHint));
        focused = iface->child(ps3.FocusedItem());
        EXPECT_EQ(focused->text(QAccessible::Description), ps3.HintText()) << "never a stale hint";
    }
    EXPECT_EQ(focused->text(QAccessible::Name), "Mouse triangle button: R1");
}

TEST(PageAccessibility, ArrowKeysCarryAnIconTheWayTheyPointOnTheScreen) {
    KeysRig rig;
    rig.Open();
    rig.ToPs3();
    Ps3Page& ps3 = rig.main->PageOf<Ps3Page>();
    // Pick up R1 from its key position (7), then step by the arrows; each row is the position
    // the target stands on after the key, as the layout shows them.
    ASSERT_TRUE(rig.TabTo(ps3, QStringLiteral("Mouse lower front button")));
    rig.Key(Qt::Key_Space);
    ASSERT_EQ(ps3.Drag().HoverOverlay, 7);
    struct Move {
        Qt::Key key;
        int to;
    };
    const Move moves[] = {
        {Qt::Key_Right, 11},  // the same row of mouse buttons
        {Qt::Key_Left, 6},    // the D-pad's right key, nearer, its row overlapping
        {Qt::Key_Up, 7},      // none above in its column: the nearest up and aside
        {Qt::Key_Up, 8},      // the mouse's front buttons, one above the other
        {Qt::Key_Up, 13},     // the wheel above them
        {Qt::Key_Up, 12},     // the circle button, the highest of all
        {Qt::Key_Up, 12},     // nothing further up: the target stays
        {Qt::Key_Down, 10},   // the cross button below it
        {Qt::Key_Left, 9},
    };
    for (const Move& m : moves) {
        rig.Key(m.key);
        EXPECT_EQ(ps3.Drag().HoverOverlay, m.to) << "after key " << m.key;
    }
    // From every key position each arrow goes ahead, or stays where nothing lies ahead.
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
        const int dx = key == Qt::Key_Right ? 1 : key == Qt::Key_Left ? -1 : 0;
        const int dy = key == Qt::Key_Down ? 1 : key == Qt::Key_Up ? -1 : 0;
        for (int i = 0; i < 14; ++i) {
            const int from = ps3.Drag().HoverOverlay;
            rig.Key(key);
            const int to = ps3.Drag().HoverOverlay;
            const PagePoint a = PositionRects[from].Centre(), b = PositionRects[to].Centre();
            bool anyAhead = false;
            for (const PageRect& r : PositionRects)
                anyAhead = anyAhead || (r.Centre().x - a.x) * dx + (r.Centre().y - a.y) * dy > 0;
            if (anyAhead) EXPECT_GT((b.x - a.x) * dx + (b.y - a.y) * dy, 0) << from << " -> " << to;
            else EXPECT_EQ(to, from);
            // Tab still goes along the list, so that every position comes round.
            rig.Key(Qt::Key_Tab);
        }
    }
    rig.Key(Qt::Key_Escape);
    EXPECT_EQ(ps3.Model().Ps3Block(), FactoryPs3Block);
}

TEST(PageAccessibility, EachScaleIsOneTabStopAndAnIconOnAKeyPositionIsNone) {
    KeysRig rig;
    rig.Open();
    // The PC page: its 22 labels and 5 commands, as before.
    EXPECT_EQ(rig.TabRound(rig.main->PageOf<PcPage>()).size(), 22u + 5u);
    rig.ToPs3();
    Ps3Page& ps3 = rig.main->PageOf<Ps3Page>();
    // Connected, every icon stands on a key position: the positions, one stop per scale, the
    // commands.
    std::vector<QString> stops = rig.TabRound(ps3);
    EXPECT_EQ(stops.size(), 14u + 2u + 5u);
    const auto count = [&](const QString& prefix) {
        return std::count_if(stops.begin(), stops.end(), [&](const QString& n) { return n.startsWith(prefix); });
    };
    EXPECT_EQ(count(QStringLiteral("Sensitivity ")), 1);
    EXPECT_EQ(count(QStringLiteral("Firing speed ")), 1);
    EXPECT_EQ(count(QStringLiteral("R1")), 0) << "R1 is told by its key position";
    EXPECT_EQ(count(QStringLiteral("Mouse lower front button: R1")), 1);

    // Tab lands on the checked step; the arrows move and choose within the scale, up to its ends.
    struct Case {
        QString tabTo;
        std::vector<Qt::Key> keys;
        QString checked;
    };
    const Case cases[] = {
        {"Sensitivity Mid", {Qt::Key_Up}, "Sensitivity High"},
        {"Sensitivity High", {Qt::Key_Up, Qt::Key_Up}, "Sensitivity High"},
        {"Sensitivity High", {Qt::Key_Down, Qt::Key_Right}, "Sensitivity Low"},
        {"Sensitivity Low", {Qt::Key_Left}, "Sensitivity Mid"},
        {"Firing speed ", {Qt::Key_Down}, ""},  // the step below the checked one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tabTo.toStdString());
        ASSERT_TRUE(rig.TabTo(ps3, c.tabTo));
        const int from = ps3.FocusedItem();
        EXPECT_TRUE(ps3.Item(from).checked);
        for (Qt::Key key : c.keys) rig.Key(key);
        const PageItem now = ps3.Item(ps3.FocusedItem());
        EXPECT_TRUE(now.checked);
        if (!c.checked.isEmpty()) EXPECT_EQ(now.name, c.checked);
        else EXPECT_EQ(ps3.FocusedItem(), from + 1);
        int checkedInScale = 0;
        for (int i = 0; i < ps3.ItemCount(); ++i)
            checkedInScale += ps3.Item(i).checked && ps3.Item(i).name.left(8) == now.name.left(8);
        EXPECT_EQ(checkedInScale, 1);
    }

    // After Reset every icon is in the palette, where each is a Tab stop of its own.
    ASSERT_TRUE(rig.TabTo(ps3, QStringLiteral("Reset")));
    rig.Key(Qt::Key_Space);
    stops = rig.TabRound(ps3);
    EXPECT_EQ(stops.size(), 14u + 14u + 2u + 5u);
    EXPECT_EQ(count(QStringLiteral("R1")), 1);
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

    page.Rename(0, QStringLiteral("Dpad UP: B"));
    std::vector<Heard> heard = HeardOf(iface);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].type, QAccessible::NameChanged);
    EXPECT_EQ(heard[0].id, idOf(0));
    // The same name again is no news.
    page.Rename(0, QStringLiteral("Dpad UP: B"));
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
