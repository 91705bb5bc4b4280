#include "ui/skin/page_accessible.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>

#include "device/pad_quality.h"
#include "ui/skin/skin_page.h"

namespace zx {

namespace {

// By PageItemRole.
constexpr QAccessible::Role kRoles[] = {QAccessible::Button, QAccessible::ProgressBar, QAccessible::RadioButton};

QAccessibleInterface* PageInterface(const QString& /*className*/, QObject* object) {
    if (auto* page = qobject_cast<SkinPage*>(object)) return new PageAccessible(page);
    return nullptr;
}

void Tell(QAccessibleEvent& event) { QAccessible::updateAccessibility(&event); }

}  // namespace

// Something drawn on a page that has no QObject of its own: a leaf under the page's interface.
class PageLeafAccessible : public QAccessibleInterface {
public:
    explicit PageLeafAccessible(SkinPage* page) : page_(page) {}
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        QAccessibleInterface* page = parent();
        return page ? page->window() : nullptr;
    }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(page_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    const SkinPage* Page() const { return page_.data(); }

protected:
    QPointer<SkinPage> page_;
};

// One drawn control. It has no QObject of its own; it asks the page for the item each time, so
// it never shows anything older than the page does.
class PageItemAccessible : public PageLeafAccessible,
                           public QAccessibleActionInterface,
                           public QAccessibleValueInterface {
public:
    PageItemAccessible(SkinPage* page, int index) : PageLeafAccessible(page), index_(index), told_(page->Item(index)) {}

    bool isValid() const override { return page_ && index_ < page_->ItemCount(); }

    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        const PageItem item = Now();
        if (t == QAccessible::Name) return item.name;
        if (t == QAccessible::Description && page_->FocusedItem() == index_) return page_->HintText();
        if (t == QAccessible::Value && item.role == PageItemRole::ProgressBar) return QString::number(item.value);
        return {};
    }

    QRect rect() const override {
        if (!isValid()) return {};
        const PageRect r = Now().rect;
        // Page pixels are the page widget's own coordinates.
        return {page_->mapToGlobal(QPoint(r.left, r.top)), QSize(r.Width(), r.Height())};
    }

    QAccessible::Role role() const override {
        return isValid() ? kRoles[static_cast<int>(Now().role)] : QAccessible::NoRole;
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const PageItem item = Now();
        // Both pages live in the window at once; the one not shown is not there for the user.
        s.invisible = !page_->isVisible();
        s.focusable = item.focusable;
        s.focused = item.focusable && page_->hasFocus() && page_->FocusedItem() == index_;
        if (item.role == PageItemRole::RadioButton) {
            s.checkable = true;
            s.checked = item.checked;
        }
        if (item.role == PageItemRole::ProgressBar) s.readOnly = true;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (!isValid()) return nullptr;
        const bool gauge = Now().role == PageItemRole::ProgressBar;
        if (type == QAccessible::ActionInterface && !gauge) return static_cast<QAccessibleActionInterface*>(this);
        if (type == QAccessible::ValueInterface && gauge) return static_cast<QAccessibleValueInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& name) override {
        if (name != pressAction() || !isValid()) return;
        // Later, as Qt's own buttons click: a command may open a modal dialog, and the reader's
        // call must have returned by then.
        SkinPage* page = page_.data();
        const int index = index_;
        QMetaObject::invokeMethod(
            page,
            [page, index] {
                // Behind an open box of the tool the page takes no press, as it takes no key or
                // click: the box's own loop would run it, and stack another box on top.
                if (QApplication::activeModalWidget() != nullptr) return;
                if (index < page->ItemCount()) page->PressItem(index);
            },
            Qt::QueuedConnection);
    }

    QVariant currentValue() const override { return isValid() ? Now().value : 0; }
    void setCurrentValue(const QVariant&) override {}  // the meter only shows what the receiver measures
    // The meter's range is that of its formula, from an average of 0 to one of 255.
    QVariant maximumValue() const override { return PadQualityFromAverage(255); }
    QVariant minimumValue() const override { return PadQualityFromAverage(0); }
    QVariant minimumStepSize() const override { return 1; }

    // Sends what changed since the last call (or since the interface was made): a new name (or
    // the name anyway), a radio button's check, the gauge's value.
    void TellChanges(bool renamed = false) {
        if (!isValid()) return;
        const PageItem now = Now();
        if (renamed || now.name != told_.name) {
            QAccessibleEvent named(this, QAccessible::NameChanged);
            Tell(named);
        }
        if (now.role == PageItemRole::RadioButton && now.checked != told_.checked) {
            QAccessible::State changed;
            changed.checked = true;
            QAccessibleStateChangeEvent checked(this, changed);
            Tell(checked);
        }
        if (now.role == PageItemRole::ProgressBar && now.value != told_.value) {
            QAccessibleValueChangeEvent value(this, now.value);
            Tell(value);
        }
        told_ = now;
    }

    int Index() const { return index_; }

private:
    PageItem Now() const { return page_->Item(index_); }

    int index_;
    PageItem told_;  // the item as clients last heard of it
};

// The hint line (a status bar) or the notice (a notification) of a page: read from the page at
// every ask, as its items are.
class PageLineAccessible : public PageLeafAccessible {
public:
    PageLineAccessible(SkinPage* page, bool notice) : PageLeafAccessible(page), notice_(notice) {}

    bool isValid() const override { return page_ && (notice_ ? page_->TellsNotices() : !page_->HintArea().IsEmpty()); }

    QString text(QAccessible::Text t) const override {
        if (!isValid() || t != QAccessible::Name) return {};
        return notice_ ? page_->Notice() : page_->HintText();
    }
    QRect rect() const override {
        if (!isValid()) return {};
        // The notice is nowhere on the page: it is heard, not shown.
        if (notice_) return {};
        const PageRect r = page_->HintArea();
        return {page_->mapToGlobal(QPoint(r.left, r.top)), QSize(r.Width(), r.Height())};
    }
    QAccessible::Role role() const override {
        if (!isValid()) return QAccessible::NoRole;
        return notice_ ? QAccessible::Notification : QAccessible::StatusBar;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.invisible = !page_->isVisible();
        s.readOnly = true;
        return s;
    }

    bool IsNotice() const { return notice_; }

private:
    bool notice_;
};

void InstallPageAccessibility() { QAccessible::installFactory(PageInterface); }

PageAccessible::PageAccessible(SkinPage* page) : QAccessibleWidget(page, QAccessible::Pane) {}

PageAccessible::~PageAccessible() {
    // The cache deletes what it holds when the program ends; an id it no longer knows is ignored.
    for (QAccessible::Id id : children_)
        if (id) QAccessible::deleteAccessibleInterface(id);
}

SkinPage* PageAccessible::Page() const { return static_cast<SkinPage*>(widget()); }

int PageAccessible::DrawnChildren() const {
    if (!isValid()) return 0;
    const SkinPage* page = Page();
    return page->ItemCount() + (page->HintArea().IsEmpty() ? 0 : 1) + (page->TellsNotices() ? 1 : 0);
}

// After what the page draws come the Qt widgets a page may hold (views and buttons).
int PageAccessible::childCount() const { return isValid() ? DrawnChildren() + QAccessibleWidget::childCount() : 0; }

int PageAccessible::HintIndex() const { return isValid() && !Page()->HintArea().IsEmpty() ? Page()->ItemCount() : -1; }

int PageAccessible::NoticeIndex() const {
    if (!isValid() || !Page()->TellsNotices()) return -1;
    return Page()->ItemCount() + (Page()->HintArea().IsEmpty() ? 0 : 1);
}

QAccessibleInterface* PageAccessible::Line(bool notice) const {
    const int index = notice ? NoticeIndex() : HintIndex();
    if (index < 0) return nullptr;
    if (index < static_cast<int>(children_.size()) && children_[index]) {
        if (QAccessibleInterface* made = QAccessible::accessibleInterface(children_[index])) return made;
    }
    if (index >= static_cast<int>(children_.size())) children_.resize(index + 1, 0);
    auto* line = new PageLineAccessible(Page(), notice);
    children_[index] = QAccessible::registerAccessibleInterface(line);
    return line;
}

PageItemAccessible* PageAccessible::HandedOut(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size()) || !children_[index]) return nullptr;
    return dynamic_cast<PageItemAccessible*>(QAccessible::accessibleInterface(children_[index]));
}

PageItemAccessible* PageAccessible::Made(int index) const {
    if (index < 0 || !isValid() || index >= Page()->ItemCount()) return nullptr;
    if (PageItemAccessible* shown = HandedOut(index)) return shown;
    if (index >= static_cast<int>(children_.size())) children_.resize(index + 1, 0);
    auto* item = new PageItemAccessible(Page(), index);
    children_[index] = QAccessible::registerAccessibleInterface(item);
    return item;
}

QAccessibleInterface* PageAccessible::child(int index) const {
    if (index >= 0 && index == HintIndex()) return Line(false);
    if (index >= 0 && index == NoticeIndex()) return Line(true);
    if (const int drawn = DrawnChildren(); index >= drawn) return QAccessibleWidget::child(index - drawn);
    return Made(index);
}

int PageAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (const auto* line = dynamic_cast<const PageLineAccessible*>(child)) {
        if (line->Page() != Page() || Line(line->IsNotice()) != child) return -1;
        return line->IsNotice() ? NoticeIndex() : HintIndex();
    }
    const auto* item = dynamic_cast<const PageItemAccessible*>(child);
    if (!item) {
        const int widget = QAccessibleWidget::indexOfChild(child);
        return widget < 0 ? -1 : DrawnChildren() + widget;
    }
    if (item->Page() != Page() || HandedOut(item->Index()) != item) return -1;
    return item->Index();
}

QAccessibleInterface* PageAccessible::childAt(int x, int y) const {
    if (!isValid()) return nullptr;
    const SkinPage* page = Page();
    const QPoint at = page->mapFromGlobal(QPoint(x, y));
    for (int i = 0, n = page->ItemCount(); i < n; ++i)
        if (page->Item(i).rect.Contains(at.x(), at.y())) return Made(i);
    if (HintIndex() >= 0 && page->HintArea().Contains(at.x(), at.y())) return Line(false);
    return QAccessibleWidget::childAt(x, y);
}

QAccessibleInterface* PageAccessible::focusChild() const {
    if (isValid() && Page()->hasFocus()) {
        if (QAccessibleInterface* item = Made(Page()->FocusedItem())) return item;
    }
    return QAccessibleWidget::focusChild();
}

namespace {
// The page's interface while a reader listens; null otherwise, when nobody needs the news.
PageAccessible* Listened(SkinPage* page) {
    if (!QAccessible::isActive()) return nullptr;
    return dynamic_cast<PageAccessible*>(QAccessible::queryAccessibleInterface(page));
}

void TellRenamed(QAccessibleInterface* line) {
    if (!line) return;
    QAccessibleEvent named(line, QAccessible::NameChanged);
    Tell(named);
}
}  // namespace

// SkinPage's side: declared with the page, told here, where the interfaces are.

void SkinPage::NotifyItemChanged(int index) {
    PageAccessible* page = Listened(this);
    if (!page) return;
    if (PageItemAccessible* item = page->HandedOut(index)) item->TellChanges();
}

void SkinPage::NotifyItemRenamed(int index) {
    PageAccessible* page = Listened(this);
    if (!page) return;
    if (PageItemAccessible* item = page->HandedOut(index)) item->TellChanges(true);
}

void SkinPage::NotifyHintChanged() {
    PageAccessible* page = Listened(this);
    if (!page) return;
    TellRenamed(page->Line(false));
    if (PageItemAccessible* item = takingFocus_ ? nullptr : page->HandedOut(FocusedItem())) {
        QAccessibleEvent described(item, QAccessible::DescriptionChanged);
        Tell(described);
    }
}

void SkinPage::TellNotice(const QString& text) {
    notice_ = text;
    if (PageAccessible* page = Listened(this)) TellRenamed(page->Line(true));
}

void SkinPage::NotifyItemFocused(int index) {
    if (!QAccessible::isActive()) return;
    // Told after the event at hand: when the page itself has just taken the keyboard, Qt tells of
    // the page's focus once its focus-in is handled, and the item's focus must come after that.
    QMetaObject::invokeMethod(
        this,
        [this, index] {
            // An item is not focused for the user while its page does not hold the keyboard (its
            // state says the same); nor once the focus has moved on.
            if (!hasFocus() || FocusedItem() != index) return;
            auto* page = dynamic_cast<PageAccessible*>(QAccessible::queryAccessibleInterface(this));
            QAccessibleInterface* item = page ? page->child(index) : nullptr;
            if (!item) return;
            QAccessibleEvent focus(item, QAccessible::Focus);
            Tell(focus);
        },
        Qt::QueuedConnection);
}

}  // namespace zx
