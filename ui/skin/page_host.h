// What a page asks of the window that holds it: to show the other page, and to end the program
// (EXIT), which the window weighs for both pages. The pages know the window only through this.
#pragma once

namespace zx {

class PageHost {
public:
    virtual ~PageHost() = default;
    virtual void ShowPcPage() = 0;
    virtual void ShowPs3Page() = 0;
    // EXIT: the window's exit flow; the program ends, or goes on as it was.
    virtual void RequestExit() = 0;
    // F1: the box that lists the keys the tool takes.
    virtual void ShowKeyboardHelp() = 0;
};

}  // namespace zx
