// The window's pages, in tab order: everything the window, the start-up warm-up and the exit flow
// need of a page. A new page is its folders and one line in ProgramPages().
#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "device/connect.h"
#include "profiles/following_host.h"
#include "settings_file/settings_file.h"
#include "ui/skin/page_context.h"
#include "ui/skin/page_host.h"
#include "ui/skin/settings_area.h"
#include "ui/skin/skin_page.h"

namespace zx {

struct PageKind {
    PageRect tab;  // brings the page forward
    std::function<std::unique_ptr<SkinPage>(PageHost&, PageContext&, QWidget* parent)> make;
    // Its pictures as the start-up warm-up decodes them.
    std::function<std::vector<SkinSource::File>()> pictures;
    // The words it writes over its pictures; start-up draws the first page's beside the window's
    // making.
    std::function<std::vector<PageWord>()> words;
    // Takes its section of a settings file or profile as unsaved edits; a file without one
    // changes nothing.
    std::function<void(SkinPage&, const SettingsParts&)> takeFile;
    // Puts what it shows into an export of all settings.
    std::function<void(const SkinPage&, ReceiverSettings&)> putShown;
    // Takes its part of what a connection read.
    std::function<void(SkinPage&, const ConnectionRead&)> takeRead;
    // Its settings as the exit flow and the title's modified marker weigh them; none for a page
    // that keeps no settings.
    std::function<std::optional<SettingsArea>(SkinPage&)> settings;
    // Puts what the receiver is known to hold of its settings (nothing for a page without any).
    std::function<void(const SkinPage&, ReceiverSettings&)> putHeld;
    // Writes its part of a profile into the receiver, verified and without a word; true when
    // nothing failed (a page without settings has nothing to write).
    std::function<bool(SkinPage&, const SettingsParts&)> writeParts;
    // Meets the window's services that only some pages use (following the game).
    std::function<void(SkinPage&, FollowingHost&)> attach;
};

namespace page_table_detail {
template <class P, class = void>
struct KeepsReceiverSettings : std::false_type {};
template <class P>
struct KeepsReceiverSettings<P, std::void_t<decltype(std::declval<P&>().WriteParts(std::declval<const SettingsParts&>()))>>
    : std::true_type {};
template <class P, class = void>
struct HasWords : std::false_type {};
template <class P>
struct HasWords<P, std::void_t<decltype(P::Words())>> : std::true_type {};
template <class P, class = void>
struct Attaches : std::false_type {};
template <class P>
struct Attaches<P, std::void_t<decltype(std::declval<P&>().Attach(std::declval<FollowingHost&>()))>> : std::true_type {};
}  // namespace page_table_detail

// A page type P that answers the table's questions with members of the same names (TakeFile,
// PutShown, TakeRead, Settings) and a static Pictures(); PutHeld and WriteParts where it keeps
// settings in the receiver, Attach where it uses the window's following.
template <class P>
PageKind PageKindOf(PageRect tab) {
    return PageKind{
        tab,
        [](PageHost& host, PageContext& context, QWidget* parent) -> std::unique_ptr<SkinPage> {
            return std::make_unique<P>(host, context, parent);
        },
        [] { return P::Pictures(); },
        [] {
            if constexpr (page_table_detail::HasWords<P>::value) return P::Words();
            return std::vector<PageWord>{};
        },
        [](SkinPage& page, const SettingsParts& settings) { static_cast<P&>(page).TakeFile(settings); },
        [](const SkinPage& page, ReceiverSettings& settings) { static_cast<const P&>(page).PutShown(settings); },
        [](SkinPage& page, const ConnectionRead& read) { static_cast<P&>(page).TakeRead(read); },
        [](SkinPage& page) { return static_cast<P&>(page).Settings(); },
        [](const SkinPage& page, ReceiverSettings& settings) {
            if constexpr (page_table_detail::KeepsReceiverSettings<P>::value)
                static_cast<const P&>(page).PutHeld(settings);
        },
        [](SkinPage& page, const SettingsParts& settings) {
            if constexpr (page_table_detail::KeepsReceiverSettings<P>::value)
                return static_cast<P&>(page).WriteParts(settings);
            return true;
        },
        [](SkinPage& page, FollowingHost& host) {
            if constexpr (page_table_detail::Attaches<P>::value) static_cast<P&>(page).Attach(host);
        },
    };
}

// The program's pages: PC Setup, then PS3 Setup.
std::vector<PageKind> ProgramPages();
// The pictures start-up decodes: the first page's (shown first), or those of every other page.
std::vector<SkinSource::File> PicturesFrom(const std::vector<PageKind>& pages, bool first);

}  // namespace zx
