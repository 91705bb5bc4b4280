#!/usr/bin/env python3
"""The PC page through the Linux accessibility bus, as a screen reader reads it.

The program runs on a private Xvfb display inside a private D-Bus session, where Qt's AT-SPI
bridge serves it, all in a private network namespace: the program's per-user instance name and
keyboard-filter lock are abstract sockets, which belong to the namespace, so a copy the user runs
meanwhile neither takes the start over nor is disturbed. With pyatspi the test finds the tool's
application, lists its tree, reads the PC page's items, presses the "Dpad UP" label (which starts
a key capture), types a key on the display and hears the label's new name.

Usage: page_tree_test.py <Zephyrix_Config>
Exits 77 (ctest's skip) only when a program or module it needs is not installed, or no network
namespace can be made.
"""
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_session import enter_private_session, fail, stop, start_xvfb, tool_app, tool_env, wait_for, walk  # noqa: E402


def run(program):
    # Imported only here, in the private session; the first run merely checks that it is there.
    import pyatspi
    from gi.repository import Atspi, GLib

    def pump():
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    renamed = []
    # Listening before the tool starts: Qt's bridge sends only the events someone listens for.
    pyatspi.Registry.registerEventListener(lambda event: renamed.append(event.source),
                                           "object:property-change:accessible-name")

    work = tempfile.mkdtemp(prefix="zx-atspi-")
    xvfb, display = start_xvfb()
    env = tool_env(display, work)
    tool = subprocess.Popen([program], env=env)
    try:
        app = wait_for("application of the tool on the accessibility bus", lambda: tool_app(pyatspi, tool), pump)

        def gauge_read():
            # The meter shows the receiver's pad once the tool is connected and has read its keys.
            if tool.poll() is not None:
                fail("the tool ended with status %d" % tool.returncode)
            lines = []
            try:
                for node in walk(pyatspi, app, lines):
                    if node.getRole() == pyatspi.ROLE_PROGRESS_BAR and node.getState().contains(pyatspi.STATE_SHOWING):
                        Atspi.Accessible.clear_cache(node)
                        seen[:] = [node.queryValue().currentValue] + lines
                        if seen[0] == 100:
                            return node, lines
            except GLib.Error as error:
                # While the tool starts, its windows come and go under the walk.
                print("tree changed while read: %s" % error.message, flush=True)
            return None

        seen = []  # the gauge's last value and the tree it was read in, for a failure's report
        gauge, lines = wait_for("connected PC page (its gauge at 100)", gauge_read, pump,
                                lambda: "gauge last at %s in:\n%s" % (seen[0], "\n".join(seen[1:])) if seen else "")
        print("\n".join(lines), flush=True)

        value = gauge.queryValue()
        if gauge.name != "Mouse pad quality" or (value.minimumValue, value.maximumValue) != (-50, 188):
            fail("gauge \"%s\" from %s to %s" % (gauge.name, value.minimumValue, value.maximumValue))
        page = gauge.parent
        items = [page.getChildAtIndex(i) for i in range(page.childCount)]
        # Each label is a button named "<control>: <key>"; the commands are buttons too.
        labels = [n for n in items if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and ": " in n.name]
        if not labels or len(labels) == len(items) - 1:
            fail("%d labels among the PC page's %d items" % (len(labels), len(items)))
        for node in items:
            if not node.getState().contains(pyatspi.STATE_SHOWING):
                fail("\"%s\" is on the page shown but not showing" % node.name)
        dpad_up = next((n for n in labels if n.name.startswith("Dpad UP: ")), None)
        if dpad_up is None:
            fail("label named \"Dpad UP: ...\"")
        if page.getIndexInParent() < 0 or dpad_up.getIndexInParent() != items.index(dpad_up):
            fail("the tree's places do not agree with its children")
        extents = dpad_up.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        if extents.width <= 0 or extents.height <= 0:
            fail("Dpad UP label has no size on screen")

        # Press, as a reader's user would; the capture that starts takes the next key typed.
        before = dpad_up.name
        key, expected = ("b", "Dpad UP: B") if before == "Dpad UP: A" else ("a", "Dpad UP: A")
        action = dpad_up.queryAction()
        names = [action.getName(i).lower() for i in range(action.nActions)]
        if "press" not in names:
            fail("press action on the label; it has %s" % names)
        print("pressing \"%s\"" % before, flush=True)
        action.doAction(names.index("press"))

        def renamed_by_key():
            # A key typed before the capture starts is not the page's and changes nothing; each
            # round types it again until the label takes it.
            subprocess.run(["xdotool", "key", key], env=env, check=True)
            round_end = time.monotonic() + 1
            while time.monotonic() < round_end:
                pump()
                Atspi.Accessible.clear_cache(dpad_up)
                if dpad_up.name == expected:
                    return True
                time.sleep(0.05)
            return False

        wait_for("new name \"%s\" for the label" % expected, renamed_by_key, pump)
        print("renamed \"%s\"" % dpad_up.name, flush=True)
        wait_for("name-change event from the label",
                 lambda: dpad_up in renamed, pump)
        print("PASSED", flush=True)
        return 0
    finally:
        stop(tool, xvfb, work)


def main():
    return enter_private_session(sys.argv, run, __doc__)


if __name__ == "__main__":
    sys.exit(main())
