// What a page asks of the window that holds it: to bring a page forward, to end the program
// (EXIT), which the window weighs for every page, to load a file whose sections go to every page,
// and the keyboard help. The pages know the window, and each other, only through this.
#pragma once

#include <optional>

namespace zx {

// A page's place in the window's page table, which is also the tabs' order.
using PageId = int;

class PageHost {
public:
    virtual ~PageHost() = default;
    // Brings the page forward; nothing when it is already in front.
    virtual void ShowPage(PageId page) = 0;
    // Ctrl+Tab and Ctrl+Shift+Tab: the next or the previous page, round the set.
    virtual void ShowNextPage(bool backwards) = 0;
    // The page whose tab holds the point, in page pixels; nothing off the tabs and on the tab of
    // the page in front (the one the pointer is on).
    virtual std::optional<PageId> PageAtTab(int x, int y) const = 0;
    // EXIT: the window's exit flow; the program ends, or goes on as it was.
    virtual void RequestExit() = 0;
    // F1: the box that lists the keys the tool takes.
    virtual void ShowKeyboardHelp() = 0;
    // The window menu, its corner at a point of the screen (what a right click opens).
    virtual void ShowWindowMenu(int globalX, int globalY) = 0;
    // Load Profile: asks for a profile or settings file and hands every page its section.
    virtual void LoadProfile() = 0;
};

}  // namespace zx
