// The embedded skin: every image the pages load is there, at 1x and at 2x, with its size and
// kind, full-page layers are stored as what they show with their place on the page, each layer
// keeps to the area repainted for it (one that spilled over would leave stale pixels after a
// partial repaint), the 2x set is the 1x one drawn with twice the pixels, the label highlight is
// the flat colour the PC page copies, under which its label texts read, and the window icon comes
// drawn in each of its sizes. Which pictures there are is the picture list's to say
// (resources/skin/pictures.txt).

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "pc/pc_layout.h"
#include "profiles/profiles_layout.h"
#include "ps3/ps3_layout.h"
#include "resources/skin/picture_list.h"
#include "resources/skin/skin_files.h"
#include "resources/skin/skin_resources.h"
#include "resources/windows/ico_writer.h"
#include "ui/skin/page_geometry.h"

namespace zx {
namespace {

constexpr int kScales[] = {1, 2};

// "<name>.png" at 1x, "<name>@2x.png" at 2x.
std::string FileName(const std::string& name, int scale) {
    return name + (scale == 1 ? "" : "@" + std::to_string(scale) + "x") + ".png";
}
QString SkinPath(const std::string& name, int scale = 1) {
    return QStringLiteral(":/skin/") + QString::fromStdString(FileName(name, scale));
}

const PictureList& Pictures() {
    static const PictureList list = ReadPictureList(ZX_SKIN_LIST);
    return list;
}

// A page picture the pages load by their image tables: every one but the label highlight.
bool InImageTables(const SkinPicture& picture) {
    return picture.iconSize == 0 && picture.name != pc::kSelectionHighlightPicture;
}

std::vector<std::string> TablePictures() {
    std::vector<std::string> names;
    for (const SkinPicture& picture : Pictures().pictures)
        if (InImageTables(picture)) names.push_back(picture.name);
    return names;
}

std::vector<SkinPicture> WindowIcons() {
    std::vector<SkinPicture> icons;
    for (const SkinPicture& picture : Pictures().pictures)
        if (picture.iconSize != 0) icons.push_back(picture);
    return icons;
}

QString IconPath(const SkinPicture& icon) { return QStringLiteral(":/skin/%1.png").arg(QString::fromStdString(icon.name)); }

struct Kind {
    int width;
    int height;
    bool alpha;
};

Kind ExpectedKind(const std::string& name) {
    if (name == "ps3_background" || name == "pc_background" || name == profiles::kBackgroundPicture)
        return {800, 600, false};
    if (name == "pc_save" || name == "pc_reset" || name == "pc_exit") return {82, 28, true};
    if (name == "pc_load_profile" || name == "pc_save_as_profile") return {123, 35, true};
    if (name.rfind("ps3_icon_", 0) == 0) return {29, 29, true};  // PS3 button icons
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

const SkinFile& OwnFile(const std::string& name, int scale = 1) {
    static const SkinFile none{"", nullptr, 0, 0, 0, 0, 0, 1, 0};
    const SkinFile* file = FindSkinFile(FileName(name, scale));
    EXPECT_NE(file, nullptr) << FileName(name, scale);
    return file ? *file : none;
}

bool IsFullPageLayer(const std::string& name) {
    const Kind kind = ExpectedKind(name);
    return kind.alpha && kind.width == kPageWidth && kind.height == kPageHeight;
}

class SkinResources : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitSkinResources(); }
    void SetUp() override { ASSERT_EQ(Pictures().error, ""); }
};

// The list names what the pages load, no more: every picture of the image tables, the Profiles
// background and the label highlight as page pictures, and the window icon's sizes smallest first.
TEST_F(SkinResources, ThePictureListNamesWhatThePagesLoad) {
    std::set<std::string> loaded(pc::PcImages.begin(), pc::PcImages.end());
    loaded.insert(ps3::Ps3Images.begin(), ps3::Ps3Images.end());
    loaded.insert(profiles::kBackgroundPicture);
    EXPECT_EQ(loaded.size(), pc::PcImages.size() + ps3::Ps3Images.size() + 1);  // no picture in two places
    const std::vector<std::string> names = TablePictures();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), loaded);
    std::vector<std::string> others;
    for (const SkinPicture& picture : Pictures().pictures)
        if (picture.iconSize == 0 && !InImageTables(picture)) others.push_back(picture.name);
    EXPECT_EQ(others, std::vector<std::string>{pc::kSelectionHighlightPicture});
    // From the title bar's 16 pixels up to the 256 that a Windows icon holds at most.
    const std::vector<SkinPicture> icons = WindowIcons();
    ASSERT_GE(icons.size(), 2u);
    EXPECT_EQ(icons.front().iconSize, 16);
    EXPECT_EQ(icons.back().iconSize, 256);
    for (std::size_t i = 1; i < icons.size(); ++i) EXPECT_LT(icons[i - 1].iconSize, icons[i].iconSize) << icons[i].name;
}

TEST_F(SkinResources, EveryTablePictureIsAnEightBitPngOfItsSizeAndKindInBothSets) {
    for (int scale : kScales) {
        for (const std::string& name : TablePictures()) {
            SCOPED_TRACE(FileName(name, scale));
            const SkinFile& own = OwnFile(name, scale);
            const Kind kind = ExpectedKind(name);
            // Places and sizes are page pixels in both sets; the PNG has `scale` pixels to each.
            EXPECT_EQ(own.width, kind.width);
            EXPECT_EQ(own.height, kind.height);
            EXPECT_EQ(own.scale, scale);
            QFile file(SkinPath(name, scale));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray png = file.readAll();
            // Signature, then the IHDR chunk: width, height, bit depth, colour type (2 RGB, 6 RGBA).
            ASSERT_GE(png.size(), 26);
            ASSERT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
            ASSERT_EQ(png.mid(12, 4), QByteArray("IHDR"));
            const auto* bytes = reinterpret_cast<const unsigned char*>(png.constData());
            const int width = bytes[16] << 24 | bytes[17] << 16 | bytes[18] << 8 | bytes[19];
            const int height = bytes[20] << 24 | bytes[21] << 16 | bytes[22] << 8 | bytes[23];
            ASSERT_EQ(width % scale, 0);
            ASSERT_EQ(height % scale, 0);
            const QRect stored(own.left, own.top, width / scale, height / scale);
            if (IsFullPageLayer(name)) {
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
}

// A 2x layer is cut on whole page pixels: it may keep one transparent pixel row or column of its
// own at an edge, never more.
TEST_F(SkinResources, FullPageLayersAreStoredAsWhatTheyShow) {
    for (int scale : kScales) {
        int layers = 0;
        for (const std::string& name : TablePictures()) {
            if (!IsFullPageLayer(name)) continue;
            SCOPED_TRACE(FileName(name, scale));
            ++layers;
            const QImage layer(SkinPath(name, scale));
            ASSERT_FALSE(layer.isNull());
            const QRect shown = ShownBounds(layer);
            EXPECT_TRUE(layer.rect().contains(shown));
            EXPECT_LE(shown.left() - layer.rect().left(), scale - 1);
            EXPECT_LE(shown.top() - layer.rect().top(), scale - 1);
            EXPECT_LE(layer.rect().right() - shown.right(), scale - 1);
            EXPECT_LE(layer.rect().bottom() - shown.bottom(), scale - 1);
            EXPECT_LT(layer.width() * layer.height(), kPageWidth * kPageHeight * scale * scale / 4);
        }
        EXPECT_EQ(layers, static_cast<int>(kPs3PositionCount + ps3::SensitivityRects.size() +
                                           ps3::FiringRects.size() + ps3::kCommandCount));
    }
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
    for (int i = 0; i < ps3::kCommandCount; ++i) cases.push_back({ps3::kCommandSlot + i, ps3::Commands[i].rect});

    for (int scale : kScales) {
        for (const Case& c : cases) {
            const std::string name = ps3::Ps3Images[c.slot];
            SCOPED_TRACE(FileName(name, scale));
            const SkinFile& own = OwnFile(name, scale);
            const QRect shown = ShownBounds(QImage(SkinPath(name, scale))).translated(own.left * scale, own.top * scale);
            ASSERT_FALSE(shown.isEmpty());
            const QRect area = ToQRect(c.area);
            EXPECT_TRUE(QRect(area.topLeft() * scale, area.size() * scale).contains(shown));
        }
    }
}

// The whole picture a file stands for, at its own scale: a layer put back in its place.
QImage Whole(const std::string& name, int scale) {
    const SkinFile& own = OwnFile(name, scale);
    QImage whole(own.width * scale, own.height * scale, QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    // Pixel for pixel: Qt's reader gives an "@2x" file a device pixel ratio of its own.
    QImage stored(SkinPath(name, scale));
    stored.setDevicePixelRatio(1);
    QPainter painter(&whole);
    painter.drawImage(QPoint(own.left, own.top) * scale, stored);
    return whole;
}

// The mean difference per channel, alpha included, of two pictures of one size (0 to 255).
double MeanDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) +
                   std::abs(qAlpha(p) - qAlpha(q));
        }
    return sum / (4.0 * x.width() * x.height());
}

// Drawn from the same tables, the 2x picture brought down to the page's pixels is the 1x one
// but for the finer antialiasing of its edges and texts; where they differed in place or colour
// (a layer cut elsewhere, a shape moved) it would not be.
TEST_F(SkinResources, TheTwoTimesSetIsTheOneTimesSetWithTwiceThePixels) {
    for (const std::string& name : TablePictures()) {
        SCOPED_TRACE(name);
        const QImage one = Whole(name, 1);
        const QImage two = Whole(name, 2);
        ASSERT_EQ(two.size(), one.size() * 2);
        const QImage down = two.scaled(one.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double difference = MeanDifference(down, one);
        // A full page over the whole of it; a small picture (icon, button) has more edge per pixel.
        EXPECT_LT(difference, one.width() * one.height() >= kPageWidth * kPageHeight ? 1.5 : 6.0);
    }
}

QImage LabelHighlight(int scale) {
    return QImage(SkinPath(pc::kSelectionHighlightPicture, scale));
}

// The page draws the same colour when the bitmap is missing.
TEST_F(SkinResources, LabelHighlightIsOneFlatColourInBothSets) {
    for (int scale : kScales) {
        const QImage bitmap = LabelHighlight(scale);
        ASSERT_FALSE(bitmap.isNull());
        ASSERT_EQ(bitmap.width(), pc::SelectionHighlightSize.width * scale);
        ASSERT_EQ(bitmap.height(), pc::SelectionHighlightSize.height * scale);
        const pc::Rgb c = pc::kSelectionHighlightColour;
        const QRgb flat = qRgb(c.red, c.green, c.blue);
        for (int y = 0; y < bitmap.height(); ++y)
            for (int x = 0; x < bitmap.width(); ++x) ASSERT_EQ(bitmap.pixel(x, y), flat) << x << "," << y;
    }
}

// Relative luminance of an sRGB colour, as the contrast ratio of readable text is reckoned.
double Luminance(QRgb colour) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A hovered or just-set label is drawn white on the highlight: 4.5:1 at least, what text of the
// labels' size needs to be read. The capture's red can have that on nothing but near black; it
// keeps at least 3:1 (what large text needs), while the hint and the "???" tell the capture too.
TEST_F(SkinResources, LabelTextsReadOnTheHighlight) {
    const QRgb white = qRgb(255, 255, 255), captureRed = qRgb(255, 0, 0);
    for (int scale : kScales) {
        SCOPED_TRACE(scale);
        const QImage bitmap = LabelHighlight(scale);
        ASSERT_FALSE(bitmap.isNull());
        double leastWhite = 21, leastRed = 21;
        for (int y = 0; y < bitmap.height(); ++y)
            for (int x = 0; x < bitmap.width(); ++x) {
                leastWhite = std::min(leastWhite, Contrast(white, bitmap.pixel(x, y)));
                leastRed = std::min(leastRed, Contrast(captureRed, bitmap.pixel(x, y)));
            }
        EXPECT_GE(leastWhite, 4.5);
        EXPECT_GE(leastRed, 3.0);
    }
}

// Each size is drawn at that size: its frame's outer edge lies on a whole pixel, where one brought
// down from the large icon would start with a half-covered pixel.
TEST_F(SkinResources, TheWindowIconIsDrawnInEachOfItsSizes) {
    const std::vector<SkinPicture> icons = WindowIcons();
    ASSERT_GE(icons.size(), 2u);
    for (const SkinPicture& s : icons) {
        SCOPED_TRACE(s.iconSize);
        const int size = s.iconSize;
        const QImage icon = QImage(IconPath(s)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.size(), QSize(size, size));
        int x = 0;
        while (x < size && qAlpha(icon.pixel(x, size / 2)) == 0) ++x;
        ASSERT_LT(x, size / 4);
        EXPECT_EQ(qAlpha(icon.pixel(x, size / 2)), 255);
        EXPECT_EQ(qAlpha(icon.pixel(size - 1 - x, size / 2)), 255);
    }
    const int smallest = icons.front().iconSize;
    const QImage small = QImage(IconPath(icons.front()));
    const QImage brought = QImage(IconPath(icons.back()))
                               .scaled(smallest, smallest, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_ARGB32);
    int x = 0;
    while (qAlpha(brought.pixel(x, smallest / 2)) == 0) ++x;
    EXPECT_LT(qAlpha(brought.pixel(x, smallest / 2)), 255) << "the large icon brought down has a soft edge";
    EXPECT_NE(small.convertToFormat(QImage::Format_ARGB32), brought);
}

// The Windows icon carries every size, smallest first, each PNG as it is.
TEST_F(SkinResources, TheWindowsIconCarriesEverySize) {
    const std::vector<SkinPicture> icons = WindowIcons();
    std::vector<std::vector<uint8_t>> pngs;
    for (const SkinPicture& s : icons) {
        QFile file(IconPath(s));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << s.name;
        const QByteArray bytes = file.readAll();
        pngs.emplace_back(bytes.begin(), bytes.end());
    }
    const std::vector<uint8_t> ico = IcoFromPngs(pngs);
    ASSERT_GE(ico.size(), 6u + 16u * pngs.size());
    const auto le16 = [&ico](std::size_t at) { return ico[at] | ico[at + 1] << 8; };
    const auto le32 = [&](std::size_t at) { return uint32_t(le16(at)) | uint32_t(le16(at + 2)) << 16; };
    EXPECT_EQ(le16(2), 1);  // an icon
    ASSERT_EQ(static_cast<std::size_t>(le16(4)), pngs.size());  // one image each
    for (std::size_t i = 0; i < pngs.size(); ++i) {
        SCOPED_TRACE(icons[i].iconSize);
        const std::size_t entry = 6 + 16 * i;
        EXPECT_EQ(ico[entry], icons[i].iconSize % 256);  // 0 stands for 256
        EXPECT_EQ(ico[entry + 1], icons[i].iconSize % 256);
        const uint32_t size = le32(entry + 8), offset = le32(entry + 12);
        ASSERT_EQ(size, pngs[i].size());
        ASSERT_LE(offset + size, ico.size());
        EXPECT_EQ(std::vector<uint8_t>(ico.begin() + offset, ico.begin() + offset + size), pngs[i]);
    }
}

}  // namespace
}  // namespace zx

namespace zx {
namespace {

TEST_F(SkinResources, TheProgramsOwnCopyHoldsTheSameFilesFoundByName) {
    std::vector<std::string> names;
    for (const SkinPicture& picture : Pictures().pictures) {
        names.push_back(picture.name + ".png");
        if (picture.iconSize == 0) names.push_back(picture.name + "@2x.png");
    }
    EXPECT_EQ(kSkinFileCount, names.size());
    for (const std::string& name : names) {
        const SkinFile* file = FindSkinFile(name);
        ASSERT_NE(file, nullptr) << name;
        EXPECT_EQ(file->scale, name.find("@2x") == std::string::npos ? 1 : 2) << name;
        QFile resource(QStringLiteral(":/skin/") + QString::fromStdString(name));
        ASSERT_TRUE(resource.open(QIODevice::ReadOnly)) << name;
        const QByteArray own(reinterpret_cast<const char*>(file->data), static_cast<qsizetype>(file->size));
        const QByteArray whole = resource.readAll();
        if (file->upperBand == 0) {
            EXPECT_EQ(own, whole) << name;
            continue;
        }
        // A picture kept in two bands: the page backgrounds only, halved by rows.
        const QImage picture = QImage::fromData(whole, "PNG");
        const QImage upper = QImage::fromData(own.left(static_cast<qsizetype>(file->upperBand)), "PNG");
        const QImage lower = QImage::fromData(own.mid(static_cast<qsizetype>(file->upperBand)), "PNG");
        EXPECT_TRUE(name.rfind("ps3_background", 0) == 0 || name.rfind("pc_background", 0) == 0 ||
                    name.rfind(profiles::kBackgroundPicture, 0) == 0)
            << name;
        ASSERT_FALSE(picture.isNull()) << name;
        EXPECT_EQ(upper.height(), picture.height() / 2) << name;
        EXPECT_EQ(upper.convertToFormat(QImage::Format_RGB32), picture.copy(0, 0, picture.width(), upper.height()))
            << name;
        EXPECT_EQ(lower.convertToFormat(QImage::Format_RGB32),
                  picture.copy(0, upper.height(), picture.width(), picture.height() - upper.height()))
            << name;
    }
    for (const char* missing : {"", "pc_.png", "pc_backgroun.png", "pc_backgrounds.png", "zzz.png", "pc_background.pn",
                                "pc_background@3x.png", "window_icon_256@2x.png"})
        EXPECT_EQ(FindSkinFile(missing), nullptr) << missing;
}

}  // namespace
}  // namespace zx
