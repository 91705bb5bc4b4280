// What a page asks of the window that holds it: to show the other page, to end the dialog, and
// the PS3 settings that the PC page's exit question also covers. The pages know the window only
// through this.
#pragma once

namespace zx {

class Ps3Settings;

class PageHost {
public:
    virtual ~PageHost() = default;
    virtual void ShowPcPage() = 0;
    virtual void ShowPs3Page() = 0;
    // Ends the main window's modal run with this result.
    virtual void EndDialog(int result) = 0;
    virtual Ps3Settings& Ps3Model() = 0;
};

}  // namespace zx
