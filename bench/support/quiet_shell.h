// The shell for benchmarks: the simulated receiver unplugged, message boxes and file dialogs that
// answer nothing, the pages set up. Needs a QApplication.
#pragma once

#include <memory>

#include "platform/fs/std_file_system.h"
#include "platform/receiver/sim/sim_receiver.h"
#include "app/main_window.h"

namespace zx::bench {

struct NoBoxes : MessageBoxes {
    void ShowOk(const std::string&) override {}
    BoxAnswer AskYesNoCancel(const std::string&) override { return BoxAnswer::Cancel; }
    BoxAnswer AskYesNo(const std::string&) override { return BoxAnswer::No; }
};

struct NoDialogs : FileDialogs {
    std::optional<std::string> AskOpenPath(const FileDialogOptions&) override { return std::nullopt; }
    std::optional<SaveChoice> AskSavePath(const FileDialogOptions&) override { return std::nullopt; }
};

struct QuietShell {
    QuietShell() {
        SimOptions options;
        options.plugged = false;
        sim = std::make_unique<SimReceiver>(options);
        transport = std::make_unique<ReportTransport>(*sim, state);
        context = std::make_unique<PageContext>(
            PageContext{state, *sim, *transport, boxes, dialogs, files, ui, SkinSource{}});
        main = std::make_unique<MainWindow>(*context);
        main->SetUp();
    }
    ~QuietShell() { main.reset(); }

    DeviceState state;
    NoBoxes boxes;
    NoDialogs dialogs;
    StdFileSystem files;
    QtUiDispatcher ui;
    std::unique_ptr<SimReceiver> sim;
    std::unique_ptr<ReportTransport> transport;
    std::unique_ptr<PageContext> context;
    std::unique_ptr<MainWindow> main;
};

}  // namespace zx::bench
