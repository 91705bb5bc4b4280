// What every page shares: each paint composes only its invalid region straight onto the window,
// whose backing store is the one buffer that keeps the pixels, and the background is never erased.
#pragma once

#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "device/pad_quality.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/page_command.h"
#include "ui/skin/page_words.h"
#include "platform/ui/page_rect.h"
#include "ui/skin/page_history.h"
#include "ui/skin/page_host.h"
#include "ui/skin/skin.h"

namespace zx {

// One of a page's drawn controls as the keyboard and assistive technology see it.
enum class PageItemRole { Button, ProgressBar, RadioButton };

struct PageItem {
    PageItemRole role = PageItemRole::Button;
    PageRect rect;       // page pixels
    QString name;        // what a screen reader reads
    bool focusable = true;
    bool checked = false;  // a radio button's state
    int value = 0;         // a progress bar's value
};

// The items of one kind in a page's item list: `count` items from index `first`.
struct ItemRange {
    int first = 0;
    int count = 0;
    constexpr int End() const { return first + count; }
    constexpr bool Holds(int index) const { return index >= first && index < End(); }
    // The index within the range.
    constexpr int Within(int index) const { return index - first; }
    // The range that follows this one.
    constexpr ItemRange Then(int items) const { return {End(), items}; }
};

// A key every page answers alike, however it reached the page (a keyboard filter's virtual key,
// a Qt key event).
enum class PageKey { Other, Tab, Enter, Space, Z, Y, F1, F10, Menu };
struct PageKeyPress {
    PageKey key = PageKey::Other;
    bool ctrl = false;
    bool shift = false;
    bool repeat = false;
};

// The one translation of a key to the pages' shared keys: a virtual-key code with the modifiers
// held and whether it repeats.
PageKeyPress PageKeyOf(uint8_t virtualKey, bool ctrl, bool shift, bool repeat);
// A Qt key event, turned into its virtual-key code by the keyboard layer first.
PageKeyPress PageKeyOf(const QKeyEvent& event);

class SkinPage : public QWidget {
    Q_OBJECT
public:
    // Without a host the page switches to no other page and asks for no exit or help.
    explicit SkinPage(QWidget* parent, PageHost* host = nullptr);
    ~SkinPage() override;

    // Finds the images in list order; at the first failure the loader has spoken and the rest
    // of the page's set-up must not run. Set-up does not wait for decoding: the source's prefetch
    // does it in the background, and a first draw waits only for its own image. Once everything
    // is decoded, a hidden page composes itself once, so that its first paint finds its texts
    // laid out and its scaled pictures made.
    bool LoadImages(const std::vector<const char*>& pictures, MessageBoxes& boxes, const SkinSource& source);
    // The page's set-up once the window holds it; false when it stopped early (the page has
    // said why, or ended itself).
    virtual bool SetUp() { return true; }
    // The whole page composed now, as a paint composes it, in the device pixels of the page's
    // screen: what tests look at. Null while the page shows no skin.
    const QImage& ComposedPicture();
    // What ComposeInto has composed so far, as it stands.
    const QImage& LastComposed() const { return composed_; }
    const SkinImage* Image(std::size_t slot) const { return slot < images_.size() ? &images_[slot] : nullptr; }

    // A new meter value from the worker; repaints only the meter, and only when the value changed.
    void ShowPadQuality(int value);
    // The receiver went away: the meter as without one (marker at 0, no number).
    void ClearPadQuality();
    const PadQualityMeter& Meter() const { return meter_; }

    // Composes the page within `region` into an image of its own, as a paint composes it (what
    // a benchmark times).
    void ComposeInto(const QRegion& region);

    // Repaints a page area now (the window system's UpdateWindow after an invalidation).
    void RepaintNow(const PageRect& area);
    void RepaintNow();

    // The words it writes over its pictures: its type's static Words() (the page table's too).
    virtual std::vector<PageWord> PageWords() const { return {}; }
    // Words drawn elsewhere for its first paint (start-up draws the first page's on a thread of
    // its own while the window is made).
    void TakeWords(WordImages words) { words_ = std::move(words); }
    // What a page makes ready that need not hold up the window's first paint: called before the
    // page shows, and for a hidden page once every picture is decoded after that first paint.
    virtual void MakeReady() {}

    // The command button held down (drawn pressed until its command is over); -1 for none.
    int HeldCommand() const { return pressedCommand_; }

    // The page's drawn controls in reading order (the keyboard's focus order among the focusable
    // ones); the same items, by the same index, that assistive technology is shown.
    virtual int ItemCount() const { return 0; }
    virtual PageItem Item(int) const { return {}; }
    // What Enter or Space on the focused item does, and an accessible "press".
    virtual void PressItem(int) {}
    // The item holding keyboard focus, -1 for none; the mark is drawn only once Tab was used.
    int FocusedItem() const { return focusItem_; }
    bool FocusMarkShown() const { return focusMarkShown_; }
    // Tab and Shift+Tab: the next or previous Tab stop, round the page; shows the mark.
    void MoveFocus(bool forward);
    // Whether Tab stops at the item: a focusable item unless the page groups it with others (a
    // scale's steps are one stop).
    virtual bool TabStop(int index) const { return Item(index).focusable; }

    // The hint line, shown to assistive technology as a status bar after the items; a page whose
    // hint area is empty has none. The focused item's description is the hint it shows.
    virtual QString HintText() const { return {}; }
    virtual PageRect HintArea() const { return {}; }
    // What the page last told of its keyboard work (an icon picked up, moved, dropped), shown
    // to assistive technology as a notification after the hint line, on pages that tell any.
    virtual bool TellsNotices() const { return false; }
    const QString& Notice() const { return notice_; }

    // An edit under way (a capture, a carry) comes to its end, as before a file is loaded or the
    // exit weighs what the page holds.
    virtual void SettleEdit() {}
    // The receiver's connection is complete, or it went: without one the meter shows no value.
    virtual void ReceiverConnected(bool connected);
    // What the window weighs may have changed: a page's settings, the connection, an open box.
    virtual void WindowStateChanged() {}
    // Whether closing the window keeps the program running (hidden), and the news that it did.
    virtual bool HoldsProgramOpen() const { return false; }
    virtual void WindowHidden() {}

    // Undo and redo of the page's changes since the last load; false when there was none, or
    // while an edit is under way (EditUnderWay).
    bool Undo();
    bool Redo();
    const QUndoStack& History() const;

    // ---- Screens of any pixel density: what is composed has the device pixels of the page's
    // screen (its page pixels times the device pixel ratio); composing, hit tests and every
    // rectangle stay in page pixels.
    // The skin set the page draws with: SkinSource::ScaleFor its device pixel ratio.
    int SkinScale() const { return skinScale_; }
    // Takes the set for the page's device pixel ratio now, and repaints the whole page when the
    // ratio changed. Runs when the window moves to another screen or its screen
    // changes density.
    void FollowDeviceRatio();

protected:
    // A picture of the skin outside the page's image list, in the set the page draws with.
    SkinImage SkinPicture(const QString& file) const;

private:
    class ScreenWatch;
    // Goes first in the page's teardown: the QWidget part still sends events (the hide) after
    // the page itself is gone.
    ScreenWatch* screenWatch_ = nullptr;
    // True when the ratio or the set changed since the last paint.
    bool TakeDeviceRatio();
    void FirstPainted();
    bool skinShown_ = false;
    qreal paintedRatio_ = 0;
    QImage composed_;  // ComposeInto's only
    std::vector<const char*> imagePictures_;
    SkinSource source_;
    int skinScale_ = 1;

signals:
    // Once, after the page's first paint has reached the screen: work that can wait goes after it.
    void firstPainted();
    // The page's settings, or what the receiver is known to hold of them, may have changed.
    void settingsChanged();

protected:
    // The page's set-up is done: paints compose the skin from now on.
    void ShowSkin();
    void WarmUp();
    void paintEvent(QPaintEvent* event) override;
    // Draws the page onto the window (or an image of ComposeInto); the painter is clipped to the
    // invalid region.
    virtual void Compose(QPainter& painter) = 0;
    virtual PageRect MeterArea() const = 0;
    // Runs the page's command by button index.
    virtual void RunCommand(int index) = 0;

    // The page's history, set once by the page.
    void SetHistory(UndoSteps& history) { history_ = &history; }
    // A capture or a carry: undo and redo wait for its end.
    virtual bool EditUnderWay() const { return false; }
    // The keys every page answers alike: Tab and Shift+Tab move focus, Enter and Space press the
    // focused item, Ctrl+Tab and Ctrl+Shift+Tab bring the next or previous page forward, Ctrl+Z
    // undoes, Ctrl+Y and Ctrl+Shift+Z redo, F1 shows the keyboard help, the menu key and
    // Shift+F10 open the window menu at the focused item. A held key's repeats are taken and do
    // nothing. True when the key was the page's.
    bool AnswerPageKey(const PageKeyPress& press);
    // The page is about to leave the front: what it was in the middle of ends.
    virtual void LeavingPage() {}
    // A release at the point: true when it was on another page's tab, which is now in front.
    bool SwitchPageAt(const QPoint& p);
    void SwitchToNextPage(bool backwards);
    // EXIT and F1, as the window answers them.
    void RequestExit();
    void ShowKeyboardHelp();
    // The window menu (About, Export all settings..., the keyboard help) at the focused item.
    void ShowWindowMenu();
    // Load Profile, as the window answers it: every page takes its section of the file.
    void LoadProfileOnPages();

    // Marks an area for repainting; it is painted at the next UpdateNow or when the event loop
    // gets to it. The page never erases, so erasing and non-erasing requests are alike.
    void Invalidate(const PageRect& area);
    // Paints every area marked so far, now.
    void UpdateNow();
    // A press on a command button: it is held, and `repaint` shows it pressed.
    void HoldCommand(int command, const PageRect& repaint);
    // The release: the held command runs with its button still drawn pressed, then `repaint`
    // shows it raised again.
    void RunHeldCommand(const PageRect& repaint);
    // The button is let go without its command.
    void DropHeldCommand(const PageRect& repaint);
    // A press and release on the button at once (Enter or Space on it, a reader's press).
    void PressCommand(int command, const PageRect& repaint);
    // The gauge as assistive technology sees it.
    PageItem GaugeItem(const PageRect& bar) const;
    // Text drawn straight onto the skin, as the transparent controls of the page would. A one-line
    // text wider than its box is fitted to it (FitLine), never cut at both ends; a wrapped one is
    // fitted by its wrapping.
    void DrawText(QPainter& painter, const PageRect& area, const QString& text, int flags,
                  const QColor& color = Qt::white);
    // Writes the page's words (PageWords) over what is composed, in the language in use, the
    // held command's caption pressed in with its button; draws them anew first where the
    // language or the pixel ratio changed.
    void DrawWords(QPainter& painter);

    // Tells assistive technology that an item's name or state changed, or that it took focus.
    void NotifyItemChanged(int index);
    void NotifyItemFocused(int index);
    // The item's name is news even when its text is what was told last (a capture's end that
    // keeps the key it showed).
    void NotifyItemRenamed(int index);
    // The hint line shows another text: its name and the focused item's description changed.
    void NotifyHintChanged();
    // Tells the notice: its name becomes the text, told even when the same text comes again.
    void TellNotice(const QString& text);
    // Gives the item keyboard focus (-1: none), repainting the mark's old and new places.
    void SetFocusItem(int index);
    // What the page does when an item takes focus: the hint a pointer on it would show.
    virtual void FocusTaken(int) {}
    // The language changed: the page looks its held texts up again; the drawn ones follow at the
    // repaint that comes after.
    virtual void LanguageChanged() {}
    void changeEvent(QEvent* event) override;
    // The gauge's item, told when the meter changes; -1 for none.
    virtual int MeterItem() const { return -1; }
    // The mark's place, after the focused item may have moved (a dropped icon).
    void InvalidateFocusMark();
    // Pointer use, told by the pointer handlers: a press, or a move to another point than the
    // last one seen (the window system repeats that point when a page appears under a resting
    // pointer). It hides the mark until the next Tab and lets the focused item go, so that what
    // the pointer chooses holds. True when the keyboard had the say until then.
    bool TakePointer(const QPoint& p, bool press);
    // The focus mark, drawn last, over whatever the item shows.
    void DrawFocusMark(QPainter& painter) const;
    // Keys reach keyPressEvent, Tab included: the page has no child widgets to move focus among.
    bool event(QEvent* event) override;
    // A reader coming back to the page lands on its focused item, not on the page.
    void focusInEvent(QFocusEvent* event) override;

    std::vector<SkinImage> images_;
    WordImages words_;
    PadQualityMeter meter_;
    bool painted_ = false;
    // The pages' texts' font, made once rather than at every paint.
    const QFont pageFont_ = PageFont();
    int pressedCommand_ = -1;
    int focusItem_ = -1;
    bool focusMarkShown_ = false;
    std::optional<QPoint> lastPointer_;

private:
    PageHost* host_ = nullptr;
    UndoSteps* history_ = nullptr;
    QString notice_;
    bool takingFocus_ = false;  // within FocusTaken
    QRegion pending_;
    // One-line texts as fitted to boxes of a width: the labels are drawn at every compose, and
    // measuring them there would cost more than the rest of their drawing.
    QHash<std::pair<QString, int>, FittedLine> fittedLines_;
};

}  // namespace zx
