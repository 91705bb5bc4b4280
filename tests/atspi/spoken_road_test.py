#!/usr/bin/env python3
"""The keyboard road of each page as a screen reader speaks it.

The tool runs as in page_tree_test.py (private display, D-Bus session and network namespace). A
listener records what the bus tells, one line per thing a reader would say: a focus as the
role and name of what took it, a name change as the new name with its role, a description change
of the focused item as its new text. Each page's road is typed with xdotool and its lines must be
exactly the expected ones.

Usage: spoken_road_test.py <Zephyrix_Config>
Exits 77 (ctest's skip) as page_tree_test.py does.
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_session import enter_private_session, fail, stop, pump, start_xvfb, tool_app, tool_env, wait_for  # noqa: E402

MAIN_WINDOW = "^Zephyrix Pro Setup Utility$"
BOX_WINDOW = "^Zephyrix_Config$"


def run(program):
    import pyatspi

    heard = []

    def hear(event):
        try:
            source = event.source
            role = source.getRoleName()
            if event.type.startswith("object:state-changed:focused"):
                if event.detail1 == 1:
                    heard.append(("focus", role, source.name))
            elif event.type.startswith("object:property-change:accessible-name"):
                # Read when the step is over: each step waits for its lines before the next key.
                heard.append(("name", role, source.name))
            elif event.type.startswith("object:property-change:accessible-description"):
                heard.append(("description", role, source.description))
        except Exception:
            pass  # what is gone already (the closed box's button) is not read

    # Listening before the tool starts: Qt's bridge sends only the events someone listens for.
    for kind in ("object:state-changed:focused", "object:property-change:accessible-name",
                 "object:property-change:accessible-description"):
        pyatspi.Registry.registerEventListener(hear, kind)

    work = tempfile.mkdtemp(prefix="zx-atspi-")
    xvfb, display = start_xvfb()
    env = tool_env(display, work)
    tool = subprocess.Popen([program], env=env)

    def xdo(*args):
        return subprocess.run(["xdotool"] + list(args), env=env, stdout=subprocess.PIPE,
                              universal_newlines=True).stdout.split()

    def keys(*names):
        subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "40"] + list(names), env=env, check=True)

    def window(name):
        found = xdo("search", "--onlyvisible", "--name", name)
        return found[0] if found else None

    def answer_box():
        box = wait_for("message box", lambda: window(BOX_WINDOW), pump)
        xdo("windowfocus", "--sync", box)
        keys("space")
        wait_for("message box closed", lambda: window(BOX_WINDOW) is None, pump)

    try:
        app = wait_for("application of the tool on the accessibility bus", lambda: tool_app(pyatspi, tool), pump)
        main = wait_for("main window", lambda: window(MAIN_WINDOW), pump)
        # The connection has read the receiver once the PC page's gauge reads its pad.
        wait_for("connected tool", lambda: any(
            n.getRoleName() == "progress bar" and n.queryValue().currentValue == 100
            for n in find_all(pyatspi, app)), pump)
        xdo("windowfocus", "--sync", main)
        pump()
        del heard[:]

        roads = []
        for name, road in (("PC", PC_ROAD), ("PS3", PS3_ROAD)):
            xdo("windowfocus", "--sync", main)
            spoken = []
            for step, expected in road:
                for key in step:
                    if key == "BOX":
                        answer_box()
                    elif key == "CTRL_A":
                        subprocess.run(["xdotool", "keydown", "Control_L", "key", "a", "keyup", "Control_L"],
                                       env=env, check=True)
                    else:
                        keys(key)
                # A step is over once as many lines came as it should say; the next key waits.
                wait_for("%d lines after a step of the %s road" % (len(expected), name),
                         lambda: len(heard) >= len(expected), pump,
                         lambda: "heard:\n" + "\n".join(map(str, spoken + heard)))
                spoken += heard[:len(expected)]
                del heard[:len(expected)]
            roads.append((name, spoken))
        for name, lines in roads:
            print("--- %s road, as spoken:" % name)
            for line in lines:
                print("    %r," % (line,))
        ok = True
        for (name, lines), road in zip(roads, (PC_ROAD, PS3_ROAD)):
            expected = [line for _, step_lines in road for line in step_lines]
            if lines != expected:
                ok = False
                print("FAILED: the %s road was spoken otherwise than expected" % name)
                for i in range(max(len(lines), len(expected))):
                    a = lines[i] if i < len(lines) else None
                    b = expected[i] if i < len(expected) else None
                    if a != b:
                        print("  first difference at line %d: heard %r, expected %r" % (i, a, b))
                        break
        if not ok:
            return 1
        print("PASSED", flush=True)
        return 0
    finally:
        stop(tool, xvfb, work)


def find_all(pyatspi, node):
    found = []
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            found.append(child)
            found += find_all(pyatspi, child)
    return found


# Each road as steps: the keys typed (BOX: Space on the message box, once it is up; CTRL_A: left
# Ctrl held while A is typed) and the lines a reader says for them.
PC_SELECT = "Click on the lable to define the button."
PC_CAPTURE = ("Press a key or two-key combination; then Click or Press ENTER to define; ESC to escape without change, "
              "BACKSPACE to clear.")
PS3_IDLE = "Click and Drag a button to be defined to a key on the device."
KEY_CARRY = "Arrow keys: choose a key position. Space or Enter: drop. Esc: put back."
SAVE_HINT = "Save the current settings to the hardware."


def focus(name, role="push button"):
    return ("focus", role, name)


def hint(text):
    return ("name", "status bar", text)


def tabs(names):
    return [(["Tab"], [focus(name)]) for name in names]


PC_ROAD = (
    [(["Tab"], [hint(PC_SELECT), focus("Select: E")]),
     (["Tab"], [focus("Dpad UP: 1")]),
     (["Return"], [hint(PC_CAPTURE), ("description", "push button", PC_CAPTURE),
                   ("name", "push button", "Dpad UP: press a key")]),
     (["CTRL_A"], [("name", "push button", "Dpad UP: Ctrl(left) + A")] * 2),
     (["Return"], [("name", "push button", "Dpad UP: Ctrl(left) + A"), hint(PC_SELECT),
                   ("description", "push button", PC_SELECT)])]
    + tabs(["Dpad Left: 2", "Dpad Down: 3", "Dpad Right: 4", "PS: F", "Joystick Up: W", "Joystick Down: S",
            "Joystick Left: A", "Joystick Right: D", "Joystick Press: T", "L1: Space", "L2: Shift(left)", "Start: Q",
            "Motion Right: R", "Motion Down: R", "Circle: L", "Cross: X", "Square: Z", "Triangle: C", "Motion Up: R",
            "Motion Left: R"])
    # Leaving the labels shows the page's own hint for a moment, then the button's.
    + [(["Tab"], [hint("Load the settings from file.")] * 2 + [focus("Load Profile")]),
       (["Tab"], [hint("Save the current settings to file."), focus("Save As Profile")]),
       (["Tab"], [hint(SAVE_HINT), focus("SAVE")]),
       (["space"], [("name", "label", "The new PC settings have been saved in your Zephyrix sucessfully!"),
                    ("name", "push button", "OK"), focus("OK")]),
       (["BOX"], [])]
)

PS3_ROAD = (
    # The window has the keyboard again: the PC page and its focused item, then the PS3 page.
    [(["ctrl+Tab"], [focus("PC Setup", "panel"), focus("SAVE"), focus("PS3 Setup", "panel")]),
     (["Tab"], [hint(PS3_IDLE), focus("Mouse circle button: Circle")])]
    + tabs(["Wheel press: R3", "Mouse upper front button: R2", "Mouse lower front button: R1"])
    + [(["space"], [hint(KEY_CARRY), ("description", "push button", KEY_CARRY),
                    ("name", "notification", "R1 picked up")]),
       (["Right"], [("name", "notification", "over Mouse triangle button: Triangle")]),
       # The old target's description is read once the focus has gone on: it has none then.
       (["space"], [hint(PS3_IDLE), ("description", "push button", ""),
                    ("name", "push button", "R1, on Mouse triangle button"), ("name", "push button", "Triangle"),
                    ("name", "push button", "Mouse lower front button: none"),
                    ("name", "push button", "Mouse triangle button: R1"),
                    ("name", "notification", "R1 dropped on Mouse triangle button"),
                    focus("Mouse triangle button: R1")])]
    + tabs(["Mouse square button: Square", "Mouse cross button: Cross", "D-pad right: Right", "D-pad up: Up",
            "Upper trigger: L1", "D-pad left: Left", "D-pad down: Down", "Lower trigger: L2", "Joystick press: L3"])
    + [(["Tab"], [focus("Sensitivity Mid", "radio button")]),
       (["Tab"], [focus("Firing speed 5 times/Sec", "radio button")]),
       (["Tab"], [hint("Clear all the current settings."), focus("Reset")]),
       (["Tab"], [hint("Reload the settings from device."), focus("Reload")]),
       (["Tab"], [hint("Restore the factory default settings."), focus("Default")]),
       (["Tab"], [hint(SAVE_HINT), focus("SAVE")]),
       (["space"], [("name", "label", "Button mapping hasn't Completed!"), ("name", "push button", "OK"),
                    focus("OK")]),
       (["BOX"], [])]
)


def main():
    return enter_private_session(sys.argv, run, __doc__)


if __name__ == "__main__":
    sys.exit(main())
