// Screen readers see a page's drawn controls through Qt's accessibility API: the page is one
// accessible widget whose children are its items (SkinPage::Item), by the same index.
#pragma once

#include <QAccessibleWidget>

#include <vector>

namespace zx {

class SkinPage;
class PageItemAccessible;

// Makes every SkinPage answer Qt's accessibility queries with its items. Once per process, before
// the first window is shown; a second call changes nothing.
void InstallPageAccessibility();

class PageAccessible : public QAccessibleWidget {
public:
    explicit PageAccessible(SkinPage* page);
    ~PageAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // The item's interface if a client has been handed it, else null: what nobody has seen
    // needs no news of its changes.
    PageItemAccessible* HandedOut(int index) const;
    // The hint line's or the notice's interface, made at the first ask; null where the page has none.
    QAccessibleInterface* Line(bool notice) const;

private:
    SkinPage* Page() const;
    PageItemAccessible* Made(int index) const;
    // The hint line's and the notice's places after the items; -1 where the page has none.
    // The items, the hint line and the notice line: what the page draws.
    int DrawnChildren() const;
    int HintIndex() const;
    int NoticeIndex() const;

    // Each child's interface, made at the first ask and kept in Qt's cache under a stable id
    // until the page goes; 0 where none was made yet.
    mutable std::vector<QAccessible::Id> children_;
};

}  // namespace zx
