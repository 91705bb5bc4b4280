// Widget tests run inside one QApplication on the offscreen platform.
#include <QApplication>

#include <gtest/gtest.h>

#ifdef ZX_HAVE_SKIN
#include "resources/skin/skin_resources.h"
#endif

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
#ifdef ZX_HAVE_SKIN
    zx::InitSkinResources();
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
