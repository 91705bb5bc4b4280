// The embedded skin: every image the pages load is there with its size and kind, full-page layers
// are stored as what they show with their place on the page, each layer keeps to the area
// repainted for it (one that spilled over would leave stale pixels after a partial repaint), and
// the label highlight is the flat grey the PC page copies.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <string>
#include <vector>

#include "pc/pc_layout.h"
#include "ps3/ps3_layout.h"
#include "resources/skin/skin_files.h"
#include "resources/skin/skin_resources.h"
#include "ui/skin/page_geometry.h"

namespace zx {
namespace {

QString SkinPath(int number) { return QStringLiteral(":/skin/%1.png").arg(number); }

std::vector<int> SkinNumbers() {
    std::vector<int> numbers;
    for (int n = 171; n <= 175; ++n) numbers.push_back(n);
    for (int n = 178; n <= 221; ++n) numbers.push_back(n);
    for (int n = 1098; n <= 1100; ++n) numbers.push_back(n);
    return numbers;
}

struct Kind {
    int width;
    int height;
    bool alpha;
};

Kind ExpectedKind(int number) {
    if (number == 192 || number == 221) return {800, 600, false};  // the page backgrounds
    if (number == 171 || number == 173 || number == 175) return {82, 28, true};
    if (number == 172 || number == 174) return {123, 35, true};
    if (number >= 193 && number <= 206) return {29, 29, true};  // PS3 button icons
    return {800, 600, true};
}

// The rectangle holding every pixel that is not fully transparent; empty for a blank image.
QRect ShownBounds(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect ToQRect(const PageRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

const SkinFile& OwnFile(int number) {
    static const SkinFile none{"", nullptr, 0, 0, 0, 0, 0};
    const SkinFile* file = FindSkinFile(std::to_string(number) + ".png");
    EXPECT_NE(file, nullptr) << number;
    return file ? *file : none;
}

bool IsFullPageLayer(int number) {
    const Kind kind = ExpectedKind(number);
    return kind.alpha && kind.width == kPageWidth && kind.height == kPageHeight;
}

class SkinResources : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitSkinResources(); }
};

TEST_F(SkinResources, EveryNumberIsAnEightBitPngOfItsSizeAndKind) {
    for (int number : SkinNumbers()) {
        SCOPED_TRACE(number);
        const SkinFile& own = OwnFile(number);
        const Kind kind = ExpectedKind(number);
        EXPECT_EQ(own.width, kind.width);
        EXPECT_EQ(own.height, kind.height);
        QFile file(SkinPath(number));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray png = file.readAll();
        // Signature, then the IHDR chunk: width, height, bit depth, colour type (2 RGB, 6 RGBA).
        ASSERT_GE(png.size(), 26);
        ASSERT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
        ASSERT_EQ(png.mid(12, 4), QByteArray("IHDR"));
        const auto* bytes = reinterpret_cast<const unsigned char*>(png.constData());
        const int width = bytes[16] << 24 | bytes[17] << 16 | bytes[18] << 8 | bytes[19];
        const int height = bytes[20] << 24 | bytes[21] << 16 | bytes[22] << 8 | bytes[23];
        const QRect stored(own.left, own.top, width, height);
        if (IsFullPageLayer(number)) {
            EXPECT_TRUE(QRect(0, 0, kind.width, kind.height).contains(stored));
        } else {
            EXPECT_EQ(stored, QRect(0, 0, kind.width, kind.height));
        }
        EXPECT_EQ(bytes[24], 8);
        EXPECT_EQ(bytes[25], kind.alpha ? 6 : 2);

        const QImage image = QImage::fromData(png, "PNG");
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.hasAlphaChannel(), kind.alpha);
    }
}

TEST_F(SkinResources, FullPageLayersAreStoredAsWhatTheyShow) {
    int layers = 0;
    for (int number : SkinNumbers()) {
        if (!IsFullPageLayer(number)) continue;
        SCOPED_TRACE(number);
        ++layers;
        const QImage layer(SkinPath(number));
        ASSERT_FALSE(layer.isNull());
        EXPECT_EQ(ShownBounds(layer), layer.rect());
        EXPECT_LT(layer.width() * layer.height(), kPageWidth * kPageHeight / 4);
    }
    EXPECT_EQ(layers, static_cast<int>(kPs3PositionCount + ps3::SensitivityRects.size() + ps3::FiringRects.size() +
                                       ps3::kCommandCount));
}

// The page repaints only these areas when a layer comes or goes, so each layer must stay inside.
TEST_F(SkinResources, Ps3LayersStayInsideTheAreaRepaintedForThem) {
    struct Case {
        int slot;
        PageRect area;
    };
    std::vector<Case> cases;
    for (int k = 0; k < static_cast<int>(kPs3PositionCount); ++k)
        cases.push_back({ps3::kHighlightSlot + k, ps3::HighlightArea});
    for (int j = 0; j < static_cast<int>(ps3::SensitivityRects.size()); ++j)
        cases.push_back({ps3::kKnobSlot + j, ps3::SensitivityRects[j]});
    for (int i = 0; i < static_cast<int>(ps3::FiringRects.size()); ++i)
        cases.push_back({ps3::kStepSlot + i, ps3::FiringRects[i]});
    for (int i = 0; i < ps3::kCommandCount; ++i) cases.push_back({ps3::kCommandSlot + i, ps3::CommandRects[i]});

    for (const Case& c : cases) {
        const int number = ps3::Ps3Images[c.slot];
        SCOPED_TRACE(number);
        const SkinFile& own = OwnFile(number);
        const QRect shown = ShownBounds(QImage(SkinPath(number))).translated(own.left, own.top);
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_TRUE(ToQRect(c.area).contains(shown));
    }
}

TEST_F(SkinResources, LabelHighlightIsFlatLightGrey) {
    const QImage bitmap(QStringLiteral(":/skin/bitmap%1.png").arg(pc::kSelectionHighlightBitmap));
    ASSERT_FALSE(bitmap.isNull());
    ASSERT_EQ(bitmap.width(), pc::SelectionHighlightSize.width);
    ASSERT_EQ(bitmap.height(), pc::SelectionHighlightSize.height);
    const QRgb grey = qRgb(200, 200, 200);
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) ASSERT_EQ(bitmap.pixel(x, y), grey) << x << "," << y;
}

TEST_F(SkinResources, WindowIconIsSquare) {
    const QImage icon(QStringLiteral(":/skin/icon153.png"));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.width(), icon.height());
    EXPECT_GE(icon.width(), 32);
}

}  // namespace
}  // namespace zx

namespace zx {
namespace {

TEST_F(SkinResources, TheProgramsOwnCopyHoldsTheSameFilesFoundByName) {
    std::vector<std::string> names;
    for (int n : SkinNumbers()) names.push_back(std::to_string(n) + ".png");
    names.push_back("bitmap" + std::to_string(pc::kSelectionHighlightBitmap) + ".png");
    names.push_back("icon153.png");
    EXPECT_EQ(kSkinFileCount, names.size());
    for (const std::string& name : names) {
        const SkinFile* file = FindSkinFile(name);
        ASSERT_NE(file, nullptr) << name;
        QFile resource(QStringLiteral(":/skin/") + QString::fromStdString(name));
        ASSERT_TRUE(resource.open(QIODevice::ReadOnly)) << name;
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(file->data), static_cast<qsizetype>(file->size)),
                  resource.readAll())
            << name;
    }
    for (const char* missing : {"", "0.png", "170.png", "176.png", "zzz.png", "221.pn"})
        EXPECT_EQ(FindSkinFile(missing), nullptr) << missing;
}

}  // namespace
}  // namespace zx
