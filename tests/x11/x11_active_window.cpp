// The window manager's part for a script on a private X display ($DISPLAY): the root's
// _NET_SUPPORTED lists _NET_ACTIVE_WINDOW, then one command a line on standard input:
//   front NAME   a window whose WM_CLASS instance is NAME (made once, mapped) becomes the root's
//                _NET_ACTIVE_WINDOW
// Each command, and the start, is answered with "ok" once the server has done it; a line it does
// not know, with "error ..." on standard output. It ends at the end of its input.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <string>

namespace {

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// Once a reply is back, the server has done everything asked before it.
void Sync(xcb_connection_t* c) { std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); }

void Answer(const std::string& line) { std::cout << line << std::endl; }

}  // namespace

int main() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "x11_active_window: no X display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t active = Atom(c, "_NET_ACTIVE_WINDOW");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, Atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 32, 1, &active);
    Sync(c);
    Answer("ok");

    std::map<std::string, xcb_window_t> windows;
    for (std::string line; std::getline(std::cin, line);) {
        const std::string verb = "front ";
        if (line.rfind(verb, 0) != 0 || line.size() == verb.size()) {
            Answer("error: not a command: " + line);
            continue;
        }
        const std::string name = line.substr(verb.size());
        auto found = windows.find(name);
        if (found == windows.end()) {
            const xcb_window_t window = xcb_generate_id(c);
            xcb_create_window(c, XCB_COPY_FROM_PARENT, window, root, 0, 0, 10, 10, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                              XCB_COPY_FROM_PARENT, 0, nullptr);
            const std::string wmClass = name + '\0' + name + '\0';
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                                static_cast<uint32_t>(wmClass.size()), wmClass.data());
            xcb_map_window(c, window);
            found = windows.emplace(name, window).first;
        }
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, active, XCB_ATOM_WINDOW, 32, 1, &found->second);
        Sync(c);
        Answer(xcb_connection_has_error(c) ? "error: the X connection was lost" : "ok");
    }
    xcb_disconnect(c);
    return 0;
}
