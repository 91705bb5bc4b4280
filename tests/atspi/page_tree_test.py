#!/usr/bin/env python3
"""The PC page through the Linux accessibility bus, as a screen reader reads it.

The program runs on a private Xvfb display inside a private D-Bus session, where Qt's AT-SPI
bridge serves it, all in a private network namespace: the program's per-user instance name and
keyboard-filter lock are abstract sockets, which belong to the namespace, so a copy the user runs
meanwhile neither takes the start over nor is disturbed. With pyatspi the test finds the tool's
application, lists its tree, reads the PC page's items, presses the "Dpad Up" label (which starts
a key capture), types a key on the display and hears the label's new name.

Usage: page_tree_test.py <Zephyrix_Config>
Exits 77 (ctest's skip) only when a program or module it needs is not installed, or no network
namespace can be made.
"""
import importlib.util
import os
import select
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
DEADLINE_S = 30
SESSION_MARK = "ZX_ATSPI_SESSION"
NETWORK_MARK = "ZX_PRIVATE_NETWORK"
# Debian's python3-pyatspi serves Debian's own interpreter, which another python3 on PATH may hide.
SYSTEM_PYTHON = "/usr/bin/python3"


def missing_tools():
    missing = [tool for tool in ("Xvfb", "dbus-run-session", "xdotool", "unshare", "flock") if not shutil.which(tool)]
    if not os.path.exists("/usr/share/dbus-1/services/org.a11y.Bus.service"):
        missing.append("at-spi2-core")
    if importlib.util.find_spec("pyatspi") is None:
        missing.append("python3-pyatspi")
    return missing


def private_network_flags():
    """unshare's flags that make a network namespace here: -n where allowed (root), else -rn
    through a user namespace; None and the refusal where neither is."""
    refused = ""
    for flags in ("-n", "-rn"):
        probe = subprocess.run(["unshare", flags, "true"], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                               universal_newlines=True)
        if probe.returncode == 0:
            return flags, ""
        refused = probe.stderr.strip()
    return None, refused


def fail(message):
    print("FAILED: " + message, flush=True)
    sys.exit(1)


def wait_for(what, poll, pump=lambda: None, report=lambda: ""):
    """Polls `poll` until it gives something true, or fails naming `what` (and what `report` says)
    after the deadline."""
    end = time.monotonic() + DEADLINE_S
    while time.monotonic() < end:
        pump()
        value = poll()
        if value:
            return value
        time.sleep(0.05)
    print(report(), flush=True)
    fail("no " + what + " within %d s" % DEADLINE_S)


def start_xvfb():
    # On a display number of its own (see the helper); -noreset keeps the server from starting
    # afresh, and refusing connections meanwhile, whenever its last client leaves.
    helper = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "xvfb_display.sh")
    xvfb = subprocess.Popen(["bash", helper, "-displayfd", "1", "-nolisten", "tcp", "-noreset",
                             "-screen", "0", "1024x768x24"], stdout=subprocess.PIPE)
    # -displayfd: the server names its display once it accepts clients.
    line = b""
    end = time.monotonic() + DEADLINE_S
    while not line.endswith(b"\n") and time.monotonic() < end:
        ready, _, _ = select.select([xvfb.stdout], [], [], max(end - time.monotonic(), 0))
        if not ready:
            break
        chunk = os.read(xvfb.stdout.fileno(), 64)
        if not chunk:
            break
        line += chunk
    if not line.endswith(b"\n"):
        xvfb.kill()
        fail("display named by Xvfb")
    return xvfb, ":" + line.decode().strip()


def walk(node, lines, depth=0):
    """Every accessible under `node`, depth first; a line for each goes to `lines`."""
    found = []
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        showing = child.getState().contains(pyatspi.STATE_SHOWING)
        lines.append("%s%s \"%s\"%s" % ("  " * depth, child.getRoleName(), child.name, "" if showing else " (not showing)"))
        found.append(child)
        found += walk(child, lines, depth + 1)
    return found


def run(program):
    # Imported only here, in the private session; the first run merely checks that it is there.
    global pyatspi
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
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               ZEPHYRIX_SIM_STATE=os.path.join(work, "receiver.bin"), ZEPHYRIX_SIM_PAD="150",
               XDG_DATA_HOME=os.path.join(work, "data"), XDG_CONFIG_HOME=os.path.join(work, "config"))
    tool = subprocess.Popen([program], env=env)
    try:
        desktop = pyatspi.Registry.getDesktop(0)

        def tool_app():
            if tool.poll() is not None:
                # Status 0 at once: a running tool of this user was asked to come forward instead.
                fail("the tool ended with status %d" % tool.returncode)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.get_process_id() == tool.pid:
                    return app
            return None

        app = wait_for("application of the tool on the accessibility bus", tool_app, pump)

        def gauge_read():
            # The meter shows the receiver's pad once the tool is connected and has read its keys.
            if tool.poll() is not None:
                fail("the tool ended with status %d" % tool.returncode)
            lines = []
            try:
                for node in walk(app, lines):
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
        dpad_up = next((n for n in labels if n.name.startswith("Dpad Up: ")), None)
        if dpad_up is None:
            fail("label named \"Dpad Up: ...\"")
        if page.getIndexInParent() < 0 or dpad_up.getIndexInParent() != items.index(dpad_up):
            fail("the tree's places do not agree with its children")
        extents = dpad_up.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        if extents.width <= 0 or extents.height <= 0:
            fail("Dpad Up label has no size on screen")

        # Press, as a reader's user would; the capture that starts takes the next key typed.
        before = dpad_up.name
        key, expected = ("b", "Dpad Up: B") if before == "Dpad Up: A" else ("a", "Dpad Up: A")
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
        tool.terminate()
        try:
            tool.wait(DEADLINE_S)
        except subprocess.TimeoutExpired:
            tool.kill()
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    if importlib.util.find_spec("pyatspi") is None and os.path.exists(SYSTEM_PYTHON) \
            and os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON):
        os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON] + sys.argv)
    if os.environ.get(SESSION_MARK) != "1":
        missing = missing_tools()
        if missing:
            print("skipped: needs " + ", ".join(missing))
            return SKIP
        # X and D-Bus may use abstract sockets too: the display, both buses, the tool and this
        # driver all live in the one namespace.
        if os.environ.get(NETWORK_MARK) != "1":
            flags, refused = private_network_flags()
            if flags is None:
                print("skipped: no private network namespace can be made: " + refused)
                return SKIP
            sys.stdout.flush()
            os.execvpe("unshare", ["unshare", flags, "--", sys.executable] + sys.argv,
                       dict(os.environ, **{NETWORK_MARK: "1"}))
        # The session's accessibility bus puts its socket in the runtime directory: a private one.
        with tempfile.TemporaryDirectory(prefix="zx-atspi-run-") as runtime:
            env = dict(os.environ, XDG_RUNTIME_DIR=runtime, **{SESSION_MARK: "1"})
            env.pop("DBUS_SESSION_BUS_ADDRESS", None)
            return subprocess.call(["dbus-run-session", "--", sys.executable] + sys.argv, env=env)
    return run(sys.argv[1])


if __name__ == "__main__":
    sys.exit(main())
