/*
 * Paints the Profiles page's background in one pass: the shared page frame first, so that it lies
 * beneath, then three titled panels over it.
 */
#include "tools/skin_generator/profiles_art.h"

#include "profiles/profiles_layout.h"
#include "ui/skin/page_geometry.h"

namespace zx::art {

namespace {

void TitledPanel(Sheet& s, const PageRect& rect, const char* title) {
    Panel(s, F(rect));
    // Starts 3 pixels down and is 4 shorter than the title strip, so it ends 1 pixel inside it.
    s.Caption(QRectF(rect.left + 8, rect.top + 3, rect.Width() - 16, profiles::kPanelTitleHeight - 4),
              Qt::AlignLeft | Qt::AlignVCenter, title, 14, true);
}

}  // namespace

QImage ProfilesBackground(Pass& pass) {
    Sheet s(QStringLiteral("Profiles background"), zx::kPageWidth, zx::kPageHeight, true, pass);
    PageFrame(s, ShownTab::Profiles);
    TitledPanel(s, profiles::LibraryPanel, profiles::kLibraryTitle);
    TitledPanel(s, profiles::RulesPanel, profiles::kRulesTitle);
    TitledPanel(s, profiles::FollowingPanel, profiles::kFollowingTitle);
    return s.Finish();
}

}  // namespace zx::art
