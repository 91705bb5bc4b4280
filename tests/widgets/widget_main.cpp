// Widget tests run inside one QApplication on the offscreen platform.
#include <QApplication>

#include <gtest/gtest.h>

#include "resources/skin/skin_resources.h"
#include "ui/skin/page_accessible.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zx::InitSkinResources();
    zx::InstallPageAccessibility();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
