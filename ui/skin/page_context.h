// The services the main window and its pages work with. The application fills it with the real
// backends; widget tests fill it with the simulated receiver and recording fakes.
#pragma once

#include <QSettings>

#include <string>

#include "device/device_state.h"
#include "device/report_transport.h"
#include "platform/fs/file_system.h"
#include "platform/receiver/receiver_port.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/front_window.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/qt/qt_ui_dispatcher.h"
#include "ui/skin/skin.h"

namespace zx {

struct PageContext {
    DeviceState& state;
    ReceiverPort& port;
    ReportTransport& transport;
    MessageBoxes& boxes;
    FileDialogs& dialogs;
    FileSystem& files;
    QtUiDispatcher& ui;
    SkinSource skin;
    // Which program is in front, for following the game; none: following cannot run.
    FrontWindowSource* frontWindow = nullptr;
    // Where the profiles and their rules live; empty: the user's configuration folder.
    std::string profilesFolder;
    // The user's own settings (the language chosen, the folder last used); none: not kept.
    QSettings* userSettings = nullptr;
};

}  // namespace zx
