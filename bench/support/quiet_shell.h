// The shell for benchmarks: the simulated receiver (unplugged unless asked), message boxes and file
// dialogs that answer nothing, the pages set up, the profile library in a folder of its own that
// goes with it (never the user's). Needs a QApplication.
#pragma once

#include <QTemporaryDir>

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
    explicit QuietShell(bool plugged = false) {
        SimOptions options;
        options.plugged = plugged;
        sim = std::make_unique<SimReceiver>(options);
        transport = std::make_unique<ReportTransport>(*sim, state);
        context = std::make_unique<PageContext>(
            PageContext{state, *sim, *transport, boxes, dialogs, files, ui, SkinSource{}, nullptr,
                        profiles.filePath(QStringLiteral("profiles")).toStdString()});
        main = std::make_unique<MainWindow>(*context);
        main->SetUp();
    }
    ~QuietShell() { main.reset(); }

    QTemporaryDir profiles;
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
