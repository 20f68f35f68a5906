"""Drives the built program as a person does and reads it back as a screen
reader does.

A Desktop is an X server (Xvfb) with the accessibility bus; a WaylandDesktop
is a headless Wayland compositor (sway) with the same bus. A Program is one
run of kestrinrenamer on either. On X, input goes through XTest (xdotool), so
Qt gets the same events as from a real keyboard and mouse; under Wayland keys
go through the compositor's virtual-keyboard protocol (wtype), as a real
keyboard's do, and the compositor focuses and sizes the windows (swaymsg).
What the windows show is read over AT-SPI (pyatspi). Nothing here sleeps for
a fixed time to let the program catch up: every step waits for a condition,
with a time-out.
"""

import itertools
import json
import os
import pathlib
import pwd
import shutil
import signal
import subprocess
import tempfile
import time
import xml.etree.ElementTree as ET

# pyatspi is imported once the accessibility bus is up (Desktop.start).
pyatspi = None

TIMEOUT = 10.0  # seconds; the longest any one step may take


class Timeout(AssertionError):
    pass


def wait_for(condition, what, timeout=TIMEOUT, interval=0.02):
    """Polls condition() until it returns something true and returns that.

    Errors from the accessibility bus while a window is being built or torn
    down count as "not yet"."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = condition()
            if value:
                return value
        except Exception as error:  # noqa: BLE001 - a window in flux
            last_error = error
        if time.monotonic() > deadline:
            detail = f" (last error: {last_error!r})" if last_error else ""
            raise Timeout(f"timed out after {timeout:.0f} s waiting for {what}{detail}")
        time.sleep(interval)


def xdotool(*args, check=True):
    result = subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True,
                            timeout=TIMEOUT + 5)
    if check and result.returncode != 0:
        raise RuntimeError(f"xdotool {' '.join(map(str, args))}: {result.stderr.strip()}")
    return result.stdout.strip()


class Desktop:
    """An X server of its own with the accessibility bus on the session bus
    that this process runs in (dbus-run-session)."""

    wayland = False
    platform = "xcb"  # the program's Qt platform here

    def __init__(self):
        self.processes = []
        self.runtime = tempfile.mkdtemp(prefix="kestrin-e2e-runtime-")
        os.chmod(self.runtime, 0o700)

    def start(self):
        global pyatspi
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        self.processes.append(xvfb)
        with os.fdopen(read_end) as displayfd:
            number = displayfd.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        os.environ["DISPLAY"] = ":" + number
        os.environ["XDG_RUNTIME_DIR"] = self.runtime
        os.environ.pop("WAYLAND_DISPLAY", None)
        self.processes.append(subprocess.Popen(
            ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        wait_for(self._bus_is_up, "the accessibility bus")
        import pyatspi as module
        pyatspi = module

    @staticmethod
    def _bus_is_up():
        return subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
             "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
            capture_output=True).returncode == 0

    def stop(self):
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
        shutil.rmtree(self.runtime, ignore_errors=True)


class WaylandDesktop(Desktop):
    """sway on a headless output, run as a throwaway user of its own (sway
    refuses root), with the accessibility bus of this session. The program
    and the tools stay this process's user and reach the compositor through
    the socket's full path.

    A virtual keyboard is kept for the whole session: the compositor offers
    a keyboard to the windows only while one exists, so a keyboard made anew
    for each key would reach a window only after its first keys had gone."""

    wayland = True
    platform = "wayland"

    CONFIG = (
        "xwayland disable\n"
        "output HEADLESS-1 resolution 1280x1024\n"
        # sway tiles; the program's windows keep the sizes they ask for.
        "for_window [app_id=\".*\"] floating enable\n"
    )

    def __init__(self):
        super().__init__()
        self.user = None
        self.compositor_runtime = None

    def start(self):
        global pyatspi
        self.user = f"kestrin-e2e-{os.getpid()}"
        subprocess.run(["useradd", "--system", "--no-create-home", "--home-dir", "/nonexistent",
                        "--shell", "/usr/sbin/nologin", self.user], check=True)
        entry = pwd.getpwnam(self.user)
        self.compositor_runtime = tempfile.mkdtemp(prefix="kestrin-e2e-sway-")
        os.chown(self.compositor_runtime, entry.pw_uid, entry.pw_gid)
        os.chmod(self.compositor_runtime, 0o700)
        config = os.path.join(self.compositor_runtime, "config")
        with open(config, "w") as f:
            f.write(self.CONFIG)
        os.chown(config, entry.pw_uid, entry.pw_gid)
        env = {"PATH": "/usr/bin:/bin", "XDG_RUNTIME_DIR": self.compositor_runtime,
               "WLR_BACKENDS": "headless", "WLR_LIBINPUT_NO_DEVICES": "1",
               "WLR_RENDERER": "pixman", "HOME": self.compositor_runtime}
        self.log = tempfile.TemporaryFile()
        self.processes.append(subprocess.Popen(
            ["setpriv", f"--reuid={entry.pw_uid}", f"--regid={entry.pw_gid}", "--clear-groups",
             "sway", "-c", config], env=env, stdout=self.log, stderr=subprocess.STDOUT))
        socket = os.path.join(self.compositor_runtime, "wayland-1")
        wait_for(lambda: os.path.exists(socket), "the compositor's socket")
        ipc = wait_for(lambda: next((os.path.join(self.compositor_runtime, n)
                                     for n in os.listdir(self.compositor_runtime)
                                     if n.startswith("sway-ipc.")), None),
                       "the compositor's command socket")
        os.environ.pop("DISPLAY", None)
        os.environ["WAYLAND_DISPLAY"] = socket
        os.environ["SWAYSOCK"] = ipc
        os.environ["XDG_RUNTIME_DIR"] = self.runtime
        wait_for(lambda: sway("-t", "get_outputs", check=False), "the compositor to answer")
        # The keyboard of the session: it types nothing and lasts until the end.
        self.processes.append(subprocess.Popen(["wtype", "-s", str(10 ** 9)]))
        wait_for(lambda: sway_keyboards() > 0, "the virtual keyboard")
        self.processes.append(subprocess.Popen(
            ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        wait_for(self._bus_is_up, "the accessibility bus")
        import pyatspi as module
        pyatspi = module

    def stop(self):
        super().stop()
        if self.compositor_runtime:
            shutil.rmtree(self.compositor_runtime, ignore_errors=True)
        if self.user:
            subprocess.run(["userdel", self.user], stderr=subprocess.DEVNULL)


def sway(*args, check=True):
    """A command to the compositor; its answer, parsed."""
    result = subprocess.run(["swaymsg", "-r", *map(str, args)], capture_output=True, text=True,
                            timeout=TIMEOUT + 5)
    if check and result.returncode != 0:
        raise RuntimeError(f"swaymsg {' '.join(map(str, args))}: "
                           f"{(result.stderr or result.stdout).strip()}")
    return json.loads(result.stdout) if result.returncode == 0 and result.stdout else None


def sway_keyboards():
    return sum(1 for device in sway("-t", "get_inputs") or [] if device.get("type") == "keyboard")


def sway_windows(node=None):
    """Every window the compositor shows, from its tree."""
    node = sway("-t", "get_tree") if node is None else node
    for child in itertools.chain(node.get("nodes", []), node.get("floating_nodes", [])):
        if child.get("pid") and child.get("type") in ("con", "floating_con"):
            yield child
        yield from sway_windows(child)


WTYPE_MODIFIERS = {"ctrl": "ctrl", "alt": "alt", "shift": "shift", "super": "logo"}


def wtype_key(combination):
    """An xdotool key name ("alt+a", "shift+Tab", "Return") as wtype's arguments."""
    *modifiers, key = combination.split("+")
    mods = [WTYPE_MODIFIERS[m.lower()] for m in modifiers]
    return ([a for m in mods for a in ("-M", m)] + ["-k", key] +
            [a for m in reversed(mods) for a in ("-m", m)])


def wtype(*args, text=None):
    result = subprocess.run(["wtype", *args], input=text, capture_output=True, text=True,
                            timeout=TIMEOUT + 5)
    if result.returncode != 0:
        raise RuntimeError(f"wtype {' '.join(args)}: {result.stderr.strip()}")


def states(accessible):
    return {pyatspi.stateToString(s) for s in accessible.getState().getStates()}


def children(accessible):
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            yield child


def descendants(accessible, into_lists=True):
    for child in children(accessible):
        yield child
        if into_lists or child.getRoleName() != "list":
            yield from descendants(child, into_lists)


def text_of(accessible):
    """What an editable box holds; a combo box's is in its text child."""
    if accessible.getRoleName() == "combo box":
        accessible = next(c for c in children(accessible) if c.getRoleName() == "text")
    return accessible.queryText().getText(0, -1)


def extents(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


LONGEST_LIST_SHOWN = 60


def describe(accessible, depth=0, out=None):
    """The tree below accessible as a screen reader sees it, one line each."""
    out = [] if out is None else out
    try:
        role, name = accessible.getRoleName(), accessible.name
        line = f"{'  ' * depth}[{role}] {name!r}"
        if role == "text":
            line += f" text={text_of(accessible)!r}"
        if accessible.description:
            line += f" description={accessible.description!r}"
        have = states(accessible)
        marks = have & {"focused", "checked", "active", "showing", "selected"}
        if "enabled" not in have:
            marks.add("disabled")
        if marks:
            line += " (" + ", ".join(sorted(marks)) + ")"
        out.append(line)
        # A combo box's drop-down rows repeat what the box offers; the
        # numbering boxes have twenty each.
        if role == "list" and accessible.parent.getRoleName() == "combo box":
            rows = [c.name for c in children(accessible)]
            out.append(f"{'  ' * (depth + 1)}rows: {rows!r}")
            return out
        shown = LONGEST_LIST_SHOWN if role == "list" else accessible.childCount
        for i, child in enumerate(children(accessible)):
            if i == shown:
                out.append(f"{'  ' * (depth + 1)}... {accessible.childCount - shown} more rows")
                break
            describe(child, depth + 1, out)
    except Exception as error:  # noqa: BLE001 - a window closing under us
        out.append(f"{'  ' * depth}<gone: {error!r}>")
    return out


# Where the main window's controls are, as a screen reader finds them. Lists,
# buttons and line edits carry the accessible names the window gives them;
# Qt names a combo box after its text, so those are found as the n-th combo
# box of the frame that labels them.
CONTROLS = {
    "txtPathIn": dict(role="combo box", frame="Input files"),
    "filesIn": dict(role="list", name="Input file list"),
    "txtPathOut": dict(role="combo box", frame="Preview of the new names"),
    "filesOut": dict(role="list", name="New names"),
    "txtFormat": dict(role="combo box", frame="Name format"),
    "Command1": dict(role="push button", name="Preview"),
    "txtStart": dict(role="text", name="Start"),
    "cboStep": dict(role="combo box", frame="Numbering", nth=0),
    "cboNumLen": dict(role="combo box", frame="Numbering", nth=1),
    "Command2": dict(role="push button", name="Rename"),
    "fraIn": dict(role="panel", name="Input files"),
    "lblBrowIn": dict(role="label", name="Browse for the input folder"),
}

# The main window's tab order, which wraps around.
TAB_ORDER = ["txtPathIn", "filesIn", "txtPathOut", "filesOut", "Command1", "txtStart",
             "cboStep", "cboNumLen", "Command2", "txtFormat"]

MAIN_TITLE = "KestrinRenamer"
# A screen reader names the progress window by its title.
PROGRESS_TITLES = ("Copying files ... ", "Moving files ... ")


class Translation:
    """The program's texts in one language, read from its Linguist file, as
    a screen reader hears them; English, or a text the file lacks, as it is."""

    FOLDER = pathlib.Path(__file__).resolve().parents[2] / "translations"

    def __init__(self, language=None):
        self.texts = {}
        if language is None:
            return
        root = ET.parse(self.FOLDER / f"kestrinrenamer_{language}.ts").getroot()
        for context in root.iter("context"):
            for message in context.iter("message"):
                translation = message.find("translation")
                forms = [f.text for f in translation.iter("numerusform")] or [translation.text]
                self.texts[(context.findtext("name"), message.findtext("source"))] = forms[0]

    def __call__(self, context, text):
        return self.texts.get((context, text)) or text


class Program:
    """One run of the program, started in folder cwd, on screen (a Desktop
    or a WaylandDesktop), in a language of its translations (its file's
    name: "de", "ar") or in English."""

    def __init__(self, executable, cwd, screen, language=None, locale=None):
        self.wayland = screen.wayland
        self.tr = Translation(language)
        env = dict(os.environ, QT_QPA_PLATFORM=screen.platform,
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        if language is not None:
            env.pop("LC_ALL", None)
            env.pop("LC_MESSAGES", None)
            env.update(LANGUAGE=language, LANG=f"{locale or language}.UTF-8")
        self.log = tempfile.TemporaryFile()
        self.process = subprocess.Popen([executable], cwd=cwd, env=env,
                                        stdout=self.log, stderr=subprocess.STDOUT)
        self._controls = {}
        try:
            self.window = self.x_window(MAIN_TITLE)
            self.app = wait_for(self._find_app, "the program on the accessibility bus")
            self.frame = wait_for(lambda: self.top_level(MAIN_TITLE), "the main window's frame")
            wait_for(lambda: self.control("filesIn"), "the main window's controls")
            self.activate()
        except BaseException as error:
            printed = self.printed()
            self.quit()
            raise Timeout(f"the program did not come up: {error}\nit printed:\n{printed}")

    # -- finding things --------------------------------------------------

    def _find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            try:
                if app.get_process_id() == self.process.pid:
                    return app
            except Exception:  # noqa: BLE001 - an application going away
                continue
        return None

    def top_levels(self):
        return list(children(self.app))

    def top_level(self, name):
        """The showing window of that accessible name (a frame, dialog or alert)."""
        for window in self.top_levels():
            if window.name == name and "showing" in states(window):
                return window
        return None

    def control(self, key):
        if key in self._controls:
            return self._controls[key]
        wanted = CONTROLS[key]
        name = self.tr("kestrin::MainWindow", wanted.get("name") or wanted["frame"])
        found = None
        if "frame" in wanted:
            frame = next((a for a in descendants(self.frame, into_lists=False)
                          if a.getRoleName() == "panel" and a.name == name), None)
            if frame is not None:
                boxes = [c for c in children(frame) if c.getRoleName() == wanted["role"]]
                if len(boxes) > wanted.get("nth", 0):
                    found = boxes[wanted.get("nth", 0)]
        else:
            found = next((a for a in descendants(self.frame, into_lists=False)
                          if a.getRoleName() == wanted["role"] and a.name == name), None)
        if found is not None:
            self._controls[key] = found
        return found

    def text(self, key):
        return text_of(self.control(key))

    def rows(self, key):
        """The rows of a list, or of a combo box's drop-down list, in order."""
        control = self.control(key)
        if control.getRoleName() == "combo box":
            control = next(c for c in children(control) if c.getRoleName() == "list")
        return [row.name for row in children(control)]

    def focused_control(self):
        for key in TAB_ORDER:
            if "focused" in states(self.control(key)):
                return key
        return None

    def menu_item(self, *path):
        item = next(c for c in children(self.frame) if c.getRoleName() == "menu bar")
        for name in path:
            item = next(a for a in descendants(item)
                        if a.getRoleName() == "menu item" and a.name == name)
        return item

    def caption(self, key):
        """The caption of a frame, which a screen reader reads as its description."""
        return self.control(key).description

    # -- input -----------------------------------------------------------

    def activate(self, title=MAIN_TITLE):
        """Gives the keyboard to the window of that title (the main window by
        default) and waits until Qt has made it the active window; with no
        window manager, nothing else does when a dialog closes."""
        window = self.window if title == MAIN_TITLE else self.x_window(title)
        accessible = wait_for(lambda: self.top_level(title), f"window {title!r}")

        def active():
            # Qt marks a dialog active; in the main window, a control has the focus.
            if title == MAIN_TITLE:
                return self.focused_control() is not None
            return "active" in states(accessible)
        if active():
            return
        if self.wayland:
            sway(f"[con_id={window}]", "focus")
        else:
            xdotool("windowfocus", "--sync", window)
        wait_for(active, f"window {title!r} to be active")

    def x_window(self, title):
        """The window of that title: an X window, or under Wayland the
        compositor's container of it."""
        if self.wayland:
            return wait_for(lambda: next((w["id"] for w in sway_windows()
                                          if w["pid"] == self.process.pid and w["name"] == title),
                                         None), f"window {title!r} in the compositor")
        pattern = "^" + "".join("\\" + c if c in ".()[]*+?^$|\\" else c for c in title) + "$"
        return wait_for(lambda: xdotool("search", "--all", "--onlyvisible", "--pid",
                                        self.process.pid, "--name", pattern,
                                        check=False).split(),
                        f"X window {title!r}")[0]

    def key(self, *keys):
        if self.wayland:
            for key in keys:
                wtype(*wtype_key(key))
        else:
            xdotool("key", "--clearmodifiers", *keys)

    def type(self, text):
        if self.wayland:
            wtype("-d", "8", "-", text=text)
        else:
            xdotool("type", "--clearmodifiers", "--delay", 8, "--", text)

    def focus(self, key):
        """Moves the focus to a control of the main window with Tab or
        Shift+Tab, whichever is shorter, one control at a time."""
        self.activate()
        current = wait_for(self.focused_control, "a focused control")
        here, there = TAB_ORDER.index(current), TAB_ORDER.index(key)
        forward = (there - here) % len(TAB_ORDER)
        step, keyname = (1, "Tab") if forward <= len(TAB_ORDER) // 2 else (-1, "shift+Tab")
        while current != key:
            expected = TAB_ORDER[(TAB_ORDER.index(current) + step) % len(TAB_ORDER)]
            self.key(keyname)
            current = wait_for(lambda: self.focused_control() == expected and expected,
                               f"the focus to move on to {expected}")

    def fill(self, key, text, enter=False):
        """Focuses a box, replaces what it holds with text, and waits until
        the box shows it (so every key has been handled)."""
        self.focus(key)
        self.key("ctrl+a")
        if text:
            self.type(text)
        else:
            self.key("BackSpace")
        wait_for(lambda: self.text(key) == text, f"{key} to show {text!r}")
        if enter:
            self.key("Return")

    def press(self, key):
        """A push button of the main window, from the keyboard."""
        self.focus(key)
        self.key("space")

    def click(self, accessible, button=1):
        """A click in the middle of what accessible shows."""
        if self.wayland:
            raise NotImplementedError("no pointer under the headless compositor")
        x, y, w, h = extents(accessible)
        x, y = x + w // 2, y + h // 2
        # mousemove --sync never returns when the pointer is already there.
        xdotool("mousemove", x, y)
        wait_for(lambda: xdotool("getmouselocation").split()[:2] == [f"x:{x}", f"y:{y}"],
                 f"the pointer to reach {x},{y}")
        xdotool("click", button)

    def choose_from_menu(self, menu, open_key, item_key):
        """Opens a menu of the menu bar with its Alt key and chooses an item
        with its letter."""
        self.activate()
        first = next(c for c in descendants(self.menu_item(menu))
                     if c.getRoleName() == "menu item")
        self.key(open_key)
        wait_for(lambda: "showing" in states(first), f"the {menu} menu to open")
        self.key(item_key)
        wait_for(lambda: "showing" not in states(first), f"the {menu} menu to close")

    # -- message boxes and other windows ---------------------------------

    def message(self, timeout=TIMEOUT):
        """Waits for a message box and returns its title and its text."""
        box = wait_for(lambda: next((w for w in self.top_levels()
                                     if w.getRoleName() in ("alert", "dialog")
                                     and "showing" in states(w)), None),
                       "a message box", timeout)
        labels = [c.name for c in children(box) if c.getRoleName() == "label" and c.name]
        return box.name, "\n".join(labels)

    def dismiss(self, title, keyname="Return"):
        """Closes the window of that title from the keyboard and gives the
        keyboard back to the main window."""
        self.activate(title)
        self.key(keyname)
        wait_for(lambda: self.top_level(title) is None, f"window {title!r} to close")
        self.activate()

    def progress_window(self):
        """The progress window while it shows, else None."""
        for title in PROGRESS_TITLES:
            window = self.top_level(self.tr("kestrin::ProgressWindow", title))
            if window is not None:
                return window
        return None

    def no_message(self):
        return not any(w.getRoleName() in ("alert", "dialog") and "showing" in states(w)
                       for w in self.top_levels())

    def resize(self, width, height):
        if self.wayland:
            # The compositor's size holds its border: the window gets what is inside.
            before = extents(self.frame)[2:]
            sway(f"[con_id={self.window}]", "resize", "set", width, height)

            def inside():
                rect = next(w["window_rect"] for w in sway_windows() if w["id"] == self.window)
                return (rect["width"], rect["height"])
            wait_for(lambda: extents(self.frame)[2:] == inside() != before,
                     f"the main window to be about {width}x{height}")
            return
        xdotool("windowsize", "--sync", self.window, width, height)
        wait_for(lambda: extents(self.frame)[2:] == (width, height),
                 f"the main window to be {width}x{height}")

    # -- the end ---------------------------------------------------------

    def alive(self):
        return self.process.poll() is None

    def describe(self):
        """Everything the program's windows show a screen reader."""
        try:
            lines = []
            for window in self.top_levels():
                lines += describe(window)
            return "\n".join(lines)
        except Exception as error:  # noqa: BLE001
            return f"<the windows could not be read: {error!r}>"

    def printed(self):
        """What the program has printed."""
        self.log.seek(0)
        return self.log.read().decode(errors="replace")

    def quit(self):
        if self.alive():
            self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.log.close()
