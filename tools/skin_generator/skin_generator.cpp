// Draws the skin of both pages, the label highlight and the window icon. Every box, button, scale
// and key position is drawn from the layout tables the pages hit-test with, so moving a rectangle
// there moves the artwork with it.
//
//   zx_skin_generator <picture list> <output directory>
//
// Writes each page picture as <name>.png drawn at 1x and <name>@2x.png drawn at 2x (twice the
// pixels, from the same tables: nothing is scaled up), the window icon at 16, 32, 48 and 256
// pixels (window_icon_<size>.png), and skin_files.cpp: the same files as arrays with each
// picture's place in its page (resources/skin/skin_files.h). Full-page layers are written cropped
// to what they show. The picture list (resources/skin/pictures.txt) must name exactly the
// pictures drawn: the build expects its files from it.
//
// The drawing is split by job: sheet.* (the drawing kit), pc_art.*, ps3_art.*, window_icon.*,
// png_files.* (the PNG writer and the program's copy) and picture_check.* (the list check).

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "pc/pc_layout.h"
#include "profiles/profiles_layout.h"
#include "ps3/ps3_layout.h"
#include "resources/skin/picture_list.h"
#include "tools/skin_generator/pc_art.h"
#include "tools/skin_generator/picture_check.h"
#include "tools/skin_generator/png_files.h"
#include "tools/skin_generator/ps3_art.h"
#include "tools/skin_generator/profiles_art.h"
#include "tools/skin_generator/window_icon.h"

namespace {

using namespace zx::art;

// One picture the generator draws: its name in the picture list, how it is drawn, and its pixel
// size when it is a window icon (drawn once, at that size); 0 for a page picture, drawn at 1x
// and 2x.
struct Drawing {
    std::string name;
    std::function<QImage(Pass&)> draw;
    int iconSize = 0;
};

// Every picture, named by the tables the pages load them by.
std::vector<Drawing> Drawings(const Ps3Device& device) {
    namespace pc = zx::pc;
    namespace ps3 = zx::ps3;
    std::vector<Drawing> drawings;
    for (int i = 0; i < pc::kCommandCount; ++i)
        drawings.push_back({pc::Commands[i].picture, [i](Pass& pass) { return PcButton(i, pass); }});
    drawings.push_back({pc::kBackgroundPicture, [](Pass& pass) { return PcBackground(pass); }});
    drawings.push_back({pc::kSelectionHighlightPicture, [](Pass& pass) { return SelectionHighlight(pass); }});

    for (int k = 0; k < static_cast<int>(zx::kPs3PositionCount); ++k)
        drawings.push_back({ps3::Ps3Images[ps3::kHighlightSlot + k],
                            [&device, k](Pass& pass) { return Ps3Highlight(device, k, pass); }});
    drawings.push_back(
        {ps3::Ps3Images[ps3::kBackgroundSlot], [&device](Pass& pass) { return Ps3Background(device, pass); }});
    for (int code = 0; code < static_cast<int>(zx::kPs3ButtonCount); ++code)
        drawings.push_back({ps3::Ps3Images[ps3::kIconSlot + code], [code](Pass& pass) { return Ps3Icon(code, pass); }});
    for (int j = 0; j < static_cast<int>(ps3::SensitivityRects.size()); ++j)
        drawings.push_back({ps3::Ps3Images[ps3::kKnobSlot + j], [j](Pass& pass) { return Ps3Knob(j, pass); }});
    for (int i = 0; i < static_cast<int>(ps3::FiringRects.size()); ++i)
        drawings.push_back({ps3::Ps3Images[ps3::kStepSlot + i], [i](Pass& pass) { return Ps3FiringStep(i, pass); }});
    for (int i = 0; i < ps3::kCommandCount; ++i)
        drawings.push_back({ps3::Commands[i].picture, [i](Pass& pass) { return Ps3Command(i, pass); }});

    drawings.push_back({zx::profiles::kBackgroundPicture, [](Pass& pass) { return ProfilesBackground(pass); }});

    for (int size : kWindowIconSizes)
        drawings.push_back({WindowIconName(size).toStdString(), [size](Pass& pass) { return WindowIcon(size, pass); }, size});
    return drawings;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <picture list> <output directory>\n", argv[0]);
        return 2;
    }
    const zx::PictureList list = zx::ReadPictureList(argv[1]);
    if (!list.error.empty()) {
        std::fprintf(stderr, "%s\n", list.error.c_str());
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[2]);
        return 1;
    }
    if (const std::string_view label = UncaptionedLabel(); !label.empty()) {
        std::fprintf(stderr, "label %.*s has no caption\n", static_cast<int>(label.size()), label.data());
        return 1;
    }

    const Ps3Device device = MakePs3Device();
    const std::vector<Drawing> drawings = Drawings(device);
    std::set<std::string> names;
    for (const Drawing& d : drawings) {
        if (!names.insert(d.name).second) {
            std::fprintf(stderr, "the image tables give the name %s to two pictures\n", d.name.c_str());
            return 1;
        }
    }

    // Every page picture at 1x and at 2x, from the same tables; the texts are checked once.
    std::vector<QString> problems, sameAgain;
    bool ok = true;
    std::vector<SkinFileData> files;
    std::vector<PictureCaption> captions;
    std::map<std::string, int> drawn;  // name, icon size
    for (const Drawing& d : drawings) {
        const QString name = QString::fromStdString(d.name);
        drawn[d.name] = d.iconSize;
        // A window icon comes in pixel sizes rather than scales, each drawn at its size.
        for (int scale : d.iconSize != 0 ? std::vector<int>{1} : std::vector<int>{1, 2}) {
            std::vector<DrawnCaption> drawnCaptions;
            Pass pass{scale, scale == 1 ? problems : sameAgain, scale == 1 ? &drawnCaptions : nullptr};
            ok = Write(d.draw(pass), scale, out.filePath(FileName(name, scale)), files) && ok;
            for (const DrawnCaption& c : drawnCaptions) captions.emplace_back(d.name, c);
        }
    }
    for (const QString& problem : problems) std::fprintf(stderr, "warning: %s\n", qPrintable(problem));
    if (!MatchesPictureList(drawn, list)) return 1;
    ok = WriteText(SkinFilesSource(files, captions), out.filePath(QStringLiteral("skin_files.cpp"))) && ok;
    return ok ? 0 : 1;
}
