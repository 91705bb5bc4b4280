"""What the tests through the Linux accessibility bus share: the private network namespace, the
private D-Bus session and Xvfb display they run in, and their waits.

A test calls enter_private_session(argv, run) from its main: it exits 77 (ctest's skip) only when a
program or module it needs is not installed, or no network namespace can be made; otherwise `run`
is called with the program's path inside the session.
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


def walk(pyatspi, node, lines, depth=0):
    """Every accessible under `node`, depth first; a line for each goes to `lines`."""
    found = []
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        showing = child.getState().contains(pyatspi.STATE_SHOWING)
        lines.append("%s%s \"%s\"%s" % ("  " * depth, child.getRoleName(), child.name, "" if showing else " (not showing)"))
        found.append(child)
        found += walk(pyatspi, child, lines, depth + 1)
    return found



def tool_env(display, work):
    """The environment the tool runs in: the display, the bridge on, the simulated receiver and
    settings of its own."""
    return dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                ZEPHYRIX_SIM_STATE=os.path.join(work, "receiver.bin"), ZEPHYRIX_SIM_PAD="150",
                XDG_DATA_HOME=os.path.join(work, "data"), XDG_CONFIG_HOME=os.path.join(work, "config"))


def pump():
    """Hands the events that came in to the listeners."""
    from gi.repository import GLib
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def stop(tool, xvfb, work):
    """Ends the tool and the display, and removes the tool's work folder."""
    tool.terminate()
    try:
        tool.wait(DEADLINE_S)
    except subprocess.TimeoutExpired:
        tool.kill()
    xvfb.terminate()
    xvfb.wait()
    shutil.rmtree(work, ignore_errors=True)


def tool_app(pyatspi, tool):
    """The tool's application on the bus, or None while it is not there yet."""
    if tool.poll() is not None:
        # Status 0 at once: a running tool of this user was asked to come forward instead.
        fail("the tool ended with status %d" % tool.returncode)
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == tool.pid:
            return app
    return None


def enter_private_session(argv, run, usage):
    if len(argv) != 2:
        print(usage)
        return 2
    if importlib.util.find_spec("pyatspi") is None and os.path.exists(SYSTEM_PYTHON) \
            and os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON):
        os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON] + argv)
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
            os.execvpe("unshare", ["unshare", flags, "--", sys.executable] + argv,
                       dict(os.environ, **{NETWORK_MARK: "1"}))
        # The session's accessibility bus puts its socket in the runtime directory: a private one.
        with tempfile.TemporaryDirectory(prefix="zx-atspi-run-") as runtime:
            env = dict(os.environ, XDG_RUNTIME_DIR=runtime, **{SESSION_MARK: "1"})
            env.pop("DBUS_SESSION_BUS_ADDRESS", None)
            return subprocess.call(["dbus-run-session", "--", sys.executable] + argv, env=env)
    return run(argv[1])


