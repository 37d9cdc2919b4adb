#!/usr/bin/python3
"""Worvel's windows where they belong, with and without a window manager.

Starts the real program on an X server of its own (see worvel_e2e.py), once
with no window manager and once under openbox, started here on that server.
It presses the hub's buttons and keys as a person does, and reads every
window back from the X server with xwininfo and xprop: a window's frame is
its ancestor just below the root, the decorated frame under a window manager
and the window itself without one.

The table it checks: the hub's frame at its home place, shrunk to the corner
and restored; each panel's frame top-left where the hub puts it (its left
edge, 1800 twips below its top, the music player 1760) on the panel's first
opening, when its button is pressed again, when it is opened anew after it
was unloaded, and after the hub was shrunk and restored; the web panel also
while the hub sits shrunk in the corner. And a hub brought to the front (a
click into it, a click on its title bar, the window manager's activation)
never covers the panel it opened.

    worvel_desktop.py --program build/dist [--wm none|openbox|both]
        [--screen 1280x1024] [--scale 1] [--shots DIR] [--keep DIR]

--shots DIR saves what the screen shows after each panel's first opening
(each window with its frame, as the X server holds it) as PNG files.
Needs, beside what worvel_e2e.py needs: openbox, xwininfo and xprop
(x11-utils), and for --shots xwd (x11-apps) and netpbm.
"""

import math
import os
import re
import shutil
import signal
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import worvel_e2e as e2e  # noqa: E402 - found beside this file
from worvel_e2e import Failure, first, say, showing, wait_for  # noqa: E402

TWIPS_PER_PIXEL = 15
HOME = (1000, 1000)  # the hub's home place, twips
START_SIZE = (13545, 9680)
RESTORED_SIZE = (13545, 9660)
SHRUNK = (0, 0, 3000, 700)
PICTURE_TOP = 1080  # Picture1's top in the hub's client area
DROP, MUSIC_DROP = 720, 680

# Hub button, the panel's window name, how to find its window (a control
# only it holds), and how it is unloaded again (its own 关闭, or a switch).
PANELS = [
    ("英汉查询", "Form1", "解释：", "关闭"),
    ("汉英查询", "Form6", "查询结果：", "关闭"),
    ("网络资源", "Form3", "打开 http://", "switch"),
    ("电子书库", "Form4", "背景颜色", "关闭"),
    ("运行/系统", "Form5", "常用命令集：", "关闭"),
    ("music尽听", "Form7", "快速定位:", "关闭"),
]


def px(twips):
    # As the program converts: 15 twips a pixel, halves away from zero.
    return int(math.floor(twips / TWIPS_PER_PIXEL + 0.5))


def run(*args):
    return subprocess.run([str(a) for a in args], check=True, capture_output=True,
                          text=True).stdout


# --- The X server's own view -------------------------------------------------


def xinfo(window, *options):
    return run("xwininfo", *options, "-id", hex(window))


def field(text, name):
    match = re.search(rf"^\s*{re.escape(name)}:\s*(-?\d+)", text, re.M)
    if not match:
        raise Failure(f"xwininfo gave no {name!r}")
    return int(match.group(1))


def parent_and_root(window):
    text = xinfo(window, "-children")
    root = int(re.search(r"Root window id: (0x[0-9a-f]+)", text).group(1), 16)
    parent = int(re.search(r"Parent window id: (0x[0-9a-f]+)", text).group(1), 16)
    return parent, root


def frame_of(window):
    """The window's ancestor just below the root: what the window manager
    stacks and moves (the window itself when nothing framed it)."""
    while True:
        parent, root = parent_and_root(window)
        if parent == root:
            return window
        window = parent


def outer(window):
    """(left, top, width, height) of the window's frame, device pixels."""
    text = xinfo(frame_of(window))
    return (field(text, "Absolute upper-left X"), field(text, "Absolute upper-left Y"),
            field(text, "Width"), field(text, "Height"))


def client(window):
    text = xinfo(window)
    return (field(text, "Absolute upper-left X"), field(text, "Absolute upper-left Y"),
            field(text, "Width"), field(text, "Height"))


def stacking():
    """The root's children, bottom first (xwininfo lists the top first)."""
    text = run("xwininfo", "-root", "-children")
    return [int(m, 16) for m in reversed(re.findall(r"^\s+(0x[0-9a-f]+)", text, re.M))]


def viewable(window):
    return "IsViewable" in xinfo(window)


def window_name(window):
    text = subprocess.run(["xprop", "-id", hex(window), "_NET_WM_NAME"], capture_output=True,
                          text=True, env=dict(os.environ, LC_ALL="C.UTF-8")).stdout
    match = re.search(r'= "(.*)"$', text.strip())
    return match.group(1) if match else None


def windows_of(pid, name):
    """Our mapped client windows named exactly name."""
    found = subprocess.run(["xdotool", "search", "--pid", str(pid)], capture_output=True,
                           text=True).stdout.split()
    return [int(w) for w in found if window_name(int(w)) == name and viewable(int(w))]


def transient_for(window):
    text = run("xprop", "-id", hex(window), "WM_TRANSIENT_FOR")
    match = re.search(r"window id # (0x[0-9a-f]+)", text)
    return int(match.group(1), 16) if match else None


def skips_taskbar(window):
    return "_NET_WM_STATE_SKIP_TASKBAR" in run("xprop", "-id", hex(window), "_NET_WM_STATE")


# --- The window manager --------------------------------------------------------


def start_openbox(scratch):
    """openbox with its stock configuration on our display; waits until it
    manages the screen."""
    config = scratch / "openbox-config"
    config.mkdir(exist_ok=True)
    env = dict(os.environ, XDG_CONFIG_HOME=str(config))
    log = open(scratch / "openbox.log", "wb")
    proc = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=log,
                            stderr=subprocess.STDOUT, start_new_session=True)

    def managing():
        if proc.poll() is not None:
            raise Failure(f"openbox ended at once (exit code {proc.returncode})")
        out = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                             capture_output=True, text=True).stdout
        return "window id #" in out

    wait_for("openbox to manage the screen", managing, timeout=20)
    return proc


# --- The walk ------------------------------------------------------------------


class Placement(e2e.Walk):
    def __init__(self, program, scratch, wm, scale, shots):
        super().__init__(program, scratch)
        self.wm = wm
        self.scale = scale
        self.shots = shots
        self.rows = []
        self.faults = []

    # Device pixels of a logical position in twips.
    def expect(self, twips):
        return px(twips) * self.scale

    def run(self):
        home = self.scratch / "home"
        home.mkdir(parents=True)
        import pyatspi

        pyatspi.Registry.getDesktop(0)
        env = e2e.program_env(self.scratch, home)
        if self.scale != 1:
            env["QT_SCALE_FACTOR"] = str(self.scale)
        self.log = open(self.scratch / "worvel.log", "wb")
        say(f"starting Worvel ({self.wm or 'no window manager'}, scale {self.scale})")
        self.proc = subprocess.Popen([str(self.program / "Worvel")], cwd=self.scratch, env=env,
                                     stdout=self.log, stderr=subprocess.STDOUT)
        self.screen = e2e.Screen(self.proc.pid)
        try:
            self.walk()
        except BaseException:
            self.print_table()
            self.report()
            raise
        finally:
            if self.proc.poll() is None:
                self.proc.send_signal(signal.SIGTERM)
                try:
                    self.proc.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    self.proc.kill()
                    self.proc.wait()
            self.log.close()
        self.print_table()
        if self.faults:
            raise Failure(f"{len(self.faults)} of {len(self.rows)} checks failed:\n  " +
                          "\n  ".join(self.faults))

    # --- finding windows ---

    def x_window(self, acc):
        """The X window of an accessible top-level window, by its caption
        (None while the two disagree: the web panel's caption follows its
        page)."""
        found = windows_of(self.proc.pid, acc.name)
        return found[0] if len(found) == 1 else None

    def hub(self):
        # The one window with 退出: panels carry the other captions too.
        self.alive()
        for window in self.screen.windows():
            if showing(window) and first(window, "push button", "退出"):
                return window
        return None

    def hub_window(self):
        hub = wait_for("the hub", self.hub, timeout=40)
        wait_for("the splash to go", lambda: self.panel(holding="loading···") is None)
        return hub, wait_for("the hub's X window", lambda: self.x_window(hub))

    def panel_window(self, holding):
        acc = wait_for(f"the panel holding {holding!r}",
                       lambda: self.panel(holding=holding), timeout=60)
        return acc, wait_for(f"the X window of {acc.name!r}", lambda: self.x_window(acc))

    # --- pressing ---

    def click_in(self, window_acc, x_window, acc):
        """A click on acc, placed by where it sits in its window (as the
        program lays it out) and where the X server has that window."""
        import pyatspi

        w = window_acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        a = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        if a.width <= 0 or w.width <= 0:
            raise Failure(f"{e2e.describe(acc)} is not on the screen")
        # The accessibility tree may count in logical pixels.
        ratio = client(x_window)[2] / w.width
        x = round((a.x - w.x + a.width / 2) * ratio)
        y = round((a.y - w.y + a.height / 2) * ratio)
        e2e.xdo("mousemove", "--window", x_window, x, y, "click", 1)

    def press(self, caption):
        hub, xhub = self.hub_window()
        self.click_in(hub, xhub, first(hub, "push button", caption))

    def hub_key(self, keys):
        """A click into the hub where nothing answers a click, then the keys:
        the band below the buttons and above the strip's line, or, with the
        hub shrunk to its bars, the empty end of its menu bar."""
        import pyatspi

        hub, xhub = self.hub_window()
        _, _, width, height = client(xhub)
        if height < 100 * self.scale:
            x, y = width - 8 * self.scale, 6 * self.scale
        else:
            button = first(hub, "push button", "英汉查询")
            w = hub.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            b = button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            ratio = width / w.width
            below = b.y - w.y + b.height + px(1080 - 975) / 2
            x, y = round((b.x - w.x + b.width * 2.5) * ratio), round(below * ratio)
        e2e.xdo("mousemove", "--window", xhub, x, y, "click", 1)
        time.sleep(0.3)
        e2e.xdo("key", keys)

    # --- checking ---

    def check(self, what, got, want, tolerance=0):
        ok = all(abs(g - w) <= tolerance for g, w in zip(got, want))
        return self.verdict(what, got, want, ok)

    def verdict(self, what, got, want, ok=None):
        ok = got == want if ok is None else ok
        self.rows.append((what, got, want, ok))
        if not ok:
            self.faults.append(f"{what}: {got}, wanted {want}")
        return ok

    def settled(self, window, want, what, size=False):
        """Waits a moment for the window to reach want, then records where
        it is: a window that first lands elsewhere and moves later fails
        only if it never arrives, but the table shows the place it kept."""
        # Frame corners at a scale factor fall inside the logical pixel.
        tol = self.scale - 1
        deadline = time.monotonic() + 5
        got = outer(window)
        while time.monotonic() < deadline:
            got = outer(window)
            part = got if size else got[:2]
            if all(abs(g - w) <= tol for g, w in zip(part, want)):
                break
            time.sleep(0.1)
        # Still there a little later: nothing moved it afterwards.
        time.sleep(0.3)
        got = outer(window)
        return self.check(what, got if size else got[:2], want, tol)

    def hub_at(self, left, top, width, height, what):
        hub, xhub = self.hub_window()
        want = (self.expect(left), self.expect(top), self.expect(width), self.expect(height))
        self.settled(xhub, want, f"hub {what}", size=True)
        return xhub

    def panel_at(self, name, holding, hub_twips, what, music):
        acc, xpanel = self.panel_window(holding)
        left, top = hub_twips
        want = (self.expect(left),
                self.expect(top + PICTURE_TOP + (MUSIC_DROP if music else DROP)))
        self.settled(xpanel, want, f"{name} {what}")
        return acc, xpanel

    def above_hub(self, name, xpanel):
        """The hub brought to the front three ways; the panel stays on top."""
        hub, xhub = self.hub_window()
        ways = [("a click into the hub", lambda: self.hub_key("shift"))]
        if self.wm:
            hx, hy, _, _ = outer(xhub)
            cx, cy, _, _ = client(xhub)
            ways.append(("a click on the hub's title bar", lambda: e2e.xdo(
                "mousemove", hx + 100 * self.scale, (hy + cy) // 2, "click", 1)))
            ways.append(("the window manager's activation", lambda: e2e.xdo(
                "windowactivate", "--sync", xhub)))
        for how, do in ways:
            do()
            time.sleep(0.5)
            order = stacking()
            above = order.index(frame_of(xpanel)) > order.index(frame_of(xhub))
            self.verdict(f"{name} above the hub after {how}", above, True)

    def unload(self, name, acc, xpanel, how):
        if how == "switch":
            self.press("英汉查询")  # the web panel has no 关闭 of its own
        else:
            self.click_in(acc, xpanel, first(acc, "push button", how))
        wait_for(f"{name} to go", lambda: not viewable(xpanel) if self.exists(xpanel) else True)

    @staticmethod
    def exists(window):
        return subprocess.run(["xwininfo", "-id", hex(window)], capture_output=True).returncode == 0

    def walk(self):
        self.hub_window()
        xhub = self.hub_at(*HOME, *START_SIZE, "at its home place")
        self.verdict("hub in the task bar", not skips_taskbar(xhub), True)

        for caption, name, holding, close in PANELS:
            music = name == "Form7"
            self.press(caption)
            acc, xpanel = self.panel_at(name, holding, HOME, "first opening", music)
            if self.wm:
                self.verdict(f"{name} transient for the hub", transient_for(xpanel) == xhub, True)
            if self.shots:
                self.shoot(name)
            self.above_hub(name, xpanel)

            self.press(caption)
            self.panel_at(name, holding, HOME, "its button pressed again", music)

            self.unload(name, acc, xpanel, close)
            self.press(caption)
            acc, xpanel = self.panel_at(name, holding, HOME, "opened anew", music)

            # 最小化 unloads every panel; 还原 brings the hub back alone.
            self.hub_key("ctrl+m")
            self.hub_at(*SHRUNK, "shrunk")
            wait_for("every panel to go", lambda: not self.exists(xpanel) or not viewable(xpanel))
            self.hub_key("ctrl+h")
            self.hub_at(*HOME, *RESTORED_SIZE, "restored")
            self.press(caption)
            acc, xpanel = self.panel_at(name, holding, HOME, "after the hub was restored", music)
            self.unload(name, acc, xpanel, close)
            if name == "Form3":
                wait_for("the English–Chinese page", lambda: self.panel(holding="解释："))
                self.hub_key("ctrl+m")
                self.hub_at(*SHRUNK, "shrunk")
                self.studio_menu()
                self.panel_at(name, holding, SHRUNK[:2], "opened while the hub is shrunk", False)
                self.hub_key("ctrl+h")
                self.hub_at(*HOME, *RESTORED_SIZE, "restored")
                # Kept above the hub, it would cover the hub's buttons where it was.
                self.panel_at(name, holding, HOME, "carried along by the restore", False)

    def studio_menu(self):
        """联系 → Zanq工作室: the one way to a panel while the hub's buttons
        are out of sight."""
        import pyatspi

        hub, xhub = self.hub_window()
        self.click_in(hub, xhub, first(hub, "menu item", "联系(l)"))

        def item():
            for window in [hub, *self.screen.windows()]:
                found = first(window, "menu item", "Zanq工作室")
                if found is not None:
                    return found
            return None

        item = wait_for("the menu item Zanq工作室", item)
        ext = item.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        # A pop-up menu has no frame: the toolkit knows its place exactly.
        w = hub.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        ratio = client(xhub)[2] / w.width
        e2e.xdo("mousemove", round((ext.x + ext.width / 2) * ratio),
                round((ext.y + ext.height / 2) * ratio), "click", 1)

    # --- the record ---

    def print_table(self):
        label = self.wm or "no window manager"
        say(f"placement under {label}, scale {self.scale} (device pixels: got / wanted)")
        for what, got, want, ok in self.rows:
            print(f"    {'ok  ' if ok else 'FAIL'} {what:<52} {got} / {want}", flush=True)

    @staticmethod
    def paste(window, canvas, work):
        text = xinfo(window)
        if "IsViewable" not in text or field(text, "Width") < 8:
            return
        piece = work / f"{window:x}.pnm"
        xwd = subprocess.run(["xwd", "-id", hex(window), "-silent"], capture_output=True)
        if xwd.returncode != 0:
            return
        with open(piece, "wb") as out:
            subprocess.run(["xwdtopnm"], input=xwd.stdout, stdout=out, stderr=subprocess.DEVNULL,
                           check=True)
        pasted = work / "pasted.ppm"
        with open(pasted, "wb") as out:
            subprocess.run(["pnmpaste", "-replace", str(piece),
                            str(field(text, "Absolute upper-left X")),
                            str(field(text, "Absolute upper-left Y")), str(canvas)],
                           stdout=out, stderr=subprocess.DEVNULL, check=True)
        pasted.replace(canvas)

    def shoot(self, name):
        """The screen as it stands: every mapped top-level frame, pasted in
        stacking order (a capture of the root shows nothing under some
        window managers, one of each window shows it with its frame)."""
        self.shots.mkdir(parents=True, exist_ok=True)
        size = run("xwininfo", "-root")
        width, height = field(size, "Width"), field(size, "Height")
        work = self.scratch / "shots"
        work.mkdir(exist_ok=True)
        canvas = work / "canvas.ppm"
        with open(canvas, "wb") as out:
            subprocess.run(["ppmmake", "rgb:20/30/38", str(width), str(height)], stdout=out,
                           check=True)
        ours = [int(w) for w in run("xdotool", "search", "--pid", self.proc.pid).split()]
        clients = {}
        for window in ours:
            if viewable(window):
                clients.setdefault(frame_of(window), []).append(window)
        for frame in stacking():
            # A frame, then the window it holds: a capture of the frame alone
            # may leave its client black.
            for window in [frame] + [c for c in clients.get(frame, []) if c != frame]:
                self.paste(window, canvas, work)
        target = self.shots / f"{self.wm or 'nowm'}-{name}.png"
        with open(target, "wb") as out:
            subprocess.run(["pnmtopng"], stdin=open(canvas, "rb"), stdout=out, check=True,
                           stderr=subprocess.DEVNULL)
        say(f"wrote {target}")


def options(parser):
    parser.add_argument("--wm", choices=["none", "openbox", "both"], default="both")
    parser.add_argument("--screen", default="1280x1024", help="WIDTHxHEIGHT of the X server")
    parser.add_argument("--scale", type=int, default=1, help="QT_SCALE_FACTOR for Worvel")
    parser.add_argument("--shots", type=Path, help="save the screen after each first opening")


def placements(source, scratch, args):
    for tool in ("openbox", "xwininfo", "xprop"):
        if shutil.which(tool) is None:
            raise Failure(f"{tool} is missing (scripts/install-deps test)")
    managers = {"none": [None], "openbox": ["openbox"], "both": [None, "openbox"]}[args.wm]
    # One display and one session bus for every run: the accessibility
    # binding keeps to the bus it first met. The run without a window
    # manager comes first; openbox is started for its run.
    with e2e.Desktop(scratch, screen=args.screen):
        for wm in managers:
            run_scratch = scratch / (wm or "nowm")
            program = run_scratch / "program"
            shutil.copytree(source, program, symlinks=True)
            manager = start_openbox(run_scratch) if wm else None
            try:
                Placement(program, run_scratch, wm, args.scale, args.shots).run()
            finally:
                if manager:
                    os.killpg(manager.pid, signal.SIGTERM)
                    manager.wait()

if __name__ == "__main__":
    e2e.run_scenario(__doc__.splitlines()[0], "worvel-desktop.", placements, options)
