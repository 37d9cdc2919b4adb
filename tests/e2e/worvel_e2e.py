#!/usr/bin/python3
"""Worvel from the outside, the way a learner uses it.

Starts the real program from a copy of the assembled program folder on an X
server and a session bus of its own, and drives it only as a person would:
mouse and keys through the X server (xdotool), and what is on the screen read
back through the accessibility tree (AT-SPI), which Qt exposes. Nothing of
the program's inside is touched.

The walk: splash, hub, a lookup, the word looked up collected into the word
book, reviewed once and exported, the add-words login and a new word, the new
word found again on both word pages, a book opened from the lists, two tones
played through in the music player, the common commands, a page served from
127.0.0.1 in the web panel, and 退出. Afterwards the program folder must hold
the dictionary two lines longer, the playlist just written, and nothing else
changed.

    worvel_e2e.py --program build/dist [--keep DIR]

Needs Xvfb, xdotool, dbus-daemon, the AT-SPI bus (at-spi2-core) with its
Python binding (python3-pyatspi) and gst-launch-1.0 with an MP3 encoder.
"""

import argparse
import hashlib
import http.server
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

# The add-words login that holds while the program folder has no worvel.ini.
USER, PASSWORD = "quimbly", "morvask"
NEW_KEY, NEW_EXPLANATION = "zephyrine", "端到端测试词"
LOOKED_UP = "hello"
# 123 progress ticks of 100 ms, then the one that closes the hub.
EXIT_SEQUENCE_S = 12.4
# Timers on a loaded machine tick late; more than this is no longer late
# ticking but a sequence that does not end on its own.
EXIT_SLACK_S = 6.0
TONE_SECONDS = 2

started = time.monotonic()


class Failure(Exception):
    pass


def say(text):
    print(f"[{time.monotonic() - started:6.1f}s] {text}", flush=True)


# --- A display and a session bus of our own ---------------------------------


class Desktop:
    """Xvfb and a session bus that nothing else on the machine shares, so
    tests running beside this one cannot take its clicks."""

    def __init__(self, scratch, screen="1280x1024"):
        self.scratch = scratch
        self.screen = screen
        self.procs = []

    def __enter__(self):
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{self.screen}x24",
             "-nolisten", "tcp"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        self.procs.append(xvfb)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise Failure("Xvfb did not start")
        os.environ["DISPLAY"] = ":" + number

        bus = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
            start_new_session=True)
        self.procs.append(bus)
        address = bus.stdout.readline().strip()
        if not address:
            raise Failure("the session bus did not start")
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
        say(f"display {os.environ['DISPLAY']}, private session bus")
        return self

    def __exit__(self, *exc):
        for proc in reversed(self.procs):
            # The bus started the accessibility bus launcher in its group.
            try:
                os.killpg(proc.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(proc.pid, signal.SIGKILL)
                proc.wait()


# --- Mouse and keys ---------------------------------------------------------


def xdo(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)


def centre(acc):
    import pyatspi

    ext = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    if ext.width <= 0 or ext.height <= 0:
        raise Failure(f"{describe(acc)} has no place on the screen")
    return ext.x + ext.width // 2, ext.y + ext.height // 2


def click(acc, double=False):
    x, y = centre(acc)
    if double:
        xdo("mousemove", x, y, "click", "--repeat", 2, "--delay", 80, 1)
    else:
        xdo("mousemove", x, y, "click", 1)


def type_into(field, text, check=True):
    """Clicks into a box, selects what it holds and types over it, and reads
    it back as a person would look: xdotool types characters that are not
    on the keyboard map by remapping a spare key for each, and now and then
    one of them is lost."""
    delay = 40 if text.isascii() else 120
    for _ in range(3):
        click(field)
        xdo("key", "ctrl+a")
        xdo("type", "--delay", delay, text)
        if not check:
            return
        time.sleep(0.2)
        if text_of(field) == text:
            return
    raise Failure(f"typed {text!r} into {describe(field)}, it shows {text_of(field)!r}")


def key(name):
    xdo("key", name)


# --- Reading the screen -----------------------------------------------------


def describe(acc):
    try:
        return f"{acc.getRoleName()} {acc.name!r}"
    except Exception:  # noqa: BLE001 - a vanished object
        return "(gone)"


def kids(acc):
    return [acc.getChildAtIndex(i) for i in range(acc.childCount)]


def walk(acc, hidden=True):
    """acc and everything inside it, depth first; without hidden, nothing
    inside a control that is not on the screen (a closed drop-down list of
    600 entries costs a bus call each)."""
    yield acc
    if hidden or showing(acc):
        for child in kids(acc):
            yield from walk(child, hidden)


def showing(acc):
    import pyatspi

    return acc.getState().contains(pyatspi.STATE_SHOWING)


def text_of(acc):
    t = acc.queryText()
    return t.getText(0, t.characterCount)


class Screen:
    def __init__(self, pid):
        import pyatspi

        self.pyatspi = pyatspi
        self.pid = pid

    def app(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for acc in kids(desktop):
            try:
                if acc.get_process_id() == self.pid:
                    return acc
            except Exception:  # noqa: BLE001 - an application that just left
                continue
        return None

    def windows(self):
        app = self.app()
        return kids(app) if app is not None else []

    def dump(self):
        lines = []

        def visit(acc, depth):
            if depth > 1 and not showing(acc):
                return
            extra = ""
            try:
                extra = f" text={text_of(acc)[:60]!r}"
            except Exception:  # noqa: BLE001 - no text interface
                pass
            lines.append("  " * depth + describe(acc) + extra)
            for child in kids(acc):
                visit(child, depth + 1)

        for window in self.windows():
            visit(window, 0)
        return "\n".join(lines)


def wait_for(what, probe, timeout=30.0):
    """Polls probe until it gives something other than None or False."""
    deadline = time.monotonic() + timeout
    last_error = None
    while time.monotonic() < deadline:
        try:
            value = probe()
            if value is not None and value is not False:
                return value
        except Failure:
            raise
        except Exception as error:  # noqa: BLE001 - objects come and go
            last_error = error
        time.sleep(0.1)
    raise Failure(f"waited {timeout:.0f}s for {what}" + (f" ({last_error})" if last_error else ""))


def first(root, role=None, name=None, prefix=None, visible=True):
    for acc in walk(root, hidden=not visible):
        if role is not None and acc.getRoleName() != role:
            continue
        if name is not None and acc.name != name:
            continue
        if prefix is not None and not acc.name.startswith(prefix):
            continue
        if visible and not showing(acc):
            continue
        return acc
    return None


def after_label(root, label, role="text"):
    """The first control of a role after a caption, in the order the window
    lists its controls: the box a caption stands before."""
    seen = False
    for acc in walk(root, hidden=False):
        if not seen:
            seen = acc.getRoleName() == "label" and acc.name == label
        elif acc.getRoleName() == role and showing(acc):
            return acc
    raise Failure(f"no {role} after the caption {label!r}")


# --- The files --------------------------------------------------------------


def gbk_lines(path):
    return path.read_bytes().decode("gb18030").split("\r\n")


def snapshot(folder):
    out = {}
    for path in sorted(folder.rglob("*")):
        if path.is_file() or path.is_symlink():
            out[str(path.relative_to(folder))] = hashlib.sha256(path.read_bytes()).hexdigest()
    return out


def explanation_in(dictionary, word):
    lines = gbk_lines(dictionary)
    for i in range(0, len(lines) - 1, 2):
        if lines[i] == word:
            return lines[i + 1]
    raise Failure(f"{word!r} is not in the shipped dictionary")


def make_tone(path, frequency):
    buffers = TONE_SECONDS * 44100 // 1024
    subprocess.run(
        ["gst-launch-1.0", "-q", "audiotestsrc", "wave=sine", f"freq={frequency}",
         f"num-buffers={buffers}", "!", "audioconvert", "!", "lamemp3enc", "!",
         "filesink", f"location={path}"],
        check=True)


class Pages(http.server.SimpleHTTPRequestHandler):
    served = []

    def do_GET(self):  # noqa: N802 - the base class's name
        Pages.served.append(self.path)
        super().do_GET()

    def log_message(self, *args):
        pass


# --- The walk ---------------------------------------------------------------


class Walk:
    def __init__(self, program, scratch):
        self.program = program
        self.scratch = scratch

    def run(self):
        home = self.scratch / "home"
        shelf = home / "书架"
        shelf.mkdir(parents=True)
        book_lines = ["Lesson One", "第一课：你好", "Hello, how are you?"]
        (shelf / "第一课.txt").write_bytes("\r\n".join(book_lines).encode("gb18030") + b"\r\n")
        music = self.scratch / "音乐"
        music.mkdir()
        tones = [music / "tone-a.mp3", music / "tone-b.mp3"]
        make_tone(tones[0], 440)
        make_tone(tones[1], 660)
        www = self.scratch / "www"
        www.mkdir()
        (www / "e2e.html").write_text(
            "<html><head><title>Worvel E2E</title></head>"
            "<body><h1>A page from 127.0.0.1</h1></body></html>", encoding="utf-8")
        server = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), lambda *a: Pages(*a, directory=str(www)))
        threading.Thread(target=server.serve_forever, daemon=True).start()
        self.port = server.server_address[1]

        before = snapshot(self.program)
        dictionary = self.program / "tmai.bat"
        dictionary_before = dictionary.read_bytes()
        expected_hello = explanation_in(dictionary, LOOKED_UP)
        commands = [line for line in gbk_lines(self.program / "book" / "其它" / "abc.txt") if line]

        # The accessibility bus must be up before the program starts, or Qt
        # does not offer its windows on it.
        import pyatspi

        pyatspi.Registry.getDesktop(0)

        env = program_env(self.scratch, home)
        self.log = open(self.scratch / "worvel.log", "wb")
        say("starting Worvel")
        self.proc = subprocess.Popen([str(self.program / "Worvel")], cwd=self.scratch, env=env,
                                     stdout=self.log, stderr=subprocess.STDOUT)
        self.screen = Screen(self.proc.pid)
        try:
            self.splash_and_hub()
            self.look_up(LOOKED_UP, expected_hello)
            self.word_book(LOOKED_UP, expected_hello)
            self.add_word()
            self.look_up(NEW_KEY, NEW_EXPLANATION)
            self.chinese_english()
            self.read_book(book_lines)
            self.play_music(tones)
            self.common_commands(commands)
            self.web_page()
            self.exit()
        except BaseException:
            self.report()
            raise
        finally:
            if self.proc.poll() is None:
                self.proc.kill()
                self.proc.wait()
            server.shutdown()
            self.log.close()

        self.check_files(before, dictionary_before, tones)

    def report(self):
        try:
            if self.proc.poll() is None:
                sys.stderr.write("--- what the screen showed\n" + self.screen.dump() + "\n")
        except Exception as error:  # noqa: BLE001 - a report must not hide the failure
            sys.stderr.write(f"(no accessibility tree: {error})\n")
        self.log.flush()
        tail = (self.scratch / "worvel.log").read_bytes()[-3000:].decode("utf-8", "replace")
        sys.stderr.write("--- Worvel's output\n" + tail + "\n")

    def alive(self):
        if self.proc.poll() is not None:
            raise Failure(f"Worvel ended early with exit code {self.proc.returncode}")

    # Top-level windows: the hub is the frame with the panel buttons, panels
    # are windows of their own named by their caption.
    def hub(self):
        self.alive()
        for window in self.screen.windows():
            if window.getRoleName() == "frame" and first(window, "push button", "英汉查询"):
                return window
        return None

    def panel(self, caption=None, holding=None):
        self.alive()
        for window in self.screen.windows():
            if caption is not None and window.name != caption:
                continue
            if holding is not None and not first(window, name=holding):
                continue
            if showing(window):
                return window
        return None

    def open_panel(self, button, caption):
        hub = wait_for("the hub", self.hub)
        click(first(hub, "push button", button))
        return wait_for(f"the panel {caption}", lambda: self.panel(caption))

    def dismiss(self, text):
        box = wait_for(f"the box {text!r}", lambda: next(
            (w for w in self.screen.windows() if w.getRoleName() in ("alert", "dialog")
             and first(w, "label", text)), None))
        click(first(box, "push button", "确定"))
        wait_for(f"the box {text!r} to close",
                 lambda: all(first(w, "label", text) is None for w in self.screen.windows()))

    # --- the steps ---

    def splash_and_hub(self):
        splash = wait_for("the splash", lambda: self.panel(holding="loading···"))
        say(f"splash: {describe(splash)}")
        wait_for("the hub", self.hub, timeout=40)
        wait_for("the splash to go", lambda: self.panel(holding="loading···") is None)
        say("hub shown, splash gone")

    def look_up(self, word, explanation):
        page = self.open_panel("英汉查询", "英汉查询页")
        type_into(after_label(page, "查询:"), word)
        key("Return")
        wait_for(f"the explanation of {word!r}", lambda: after_label(page, "解释：", "label").name == explanation)
        say(f"looked up {word!r}: {explanation}")

    def word_book(self, word, explanation):
        page = self.open_panel("英汉查询", "英汉查询页")
        click(first(page, "push button", "加入生词本"))
        hub = wait_for("the hub", self.hub)
        click(first(hub, "menu item", "窗口(w)"))
        click(wait_for("生词本 with one word due",
                       lambda: first(hub, "menu item", "生词本（今天 1 个）")))
        book = wait_for("the word book", lambda: self.panel("生词本"))
        wait_for(f"{word!r} in the list", lambda: first(book, name=word))
        click(first(book, "push button", "开始复习（1）"))
        review = wait_for("the review window", lambda: self.panel("复习生词"))
        wait_for(f"{word!r} to review", lambda: first(review, "label", word))
        click(first(review, "push button", "显示答案（空格）"))
        wait_for("the answer", lambda: first(review, "label", prefix=explanation))
        click(first(review, "push button", "简单（4）"))
        wait_for("the end of today's review", lambda: first(review, "label", "今天的复习完成了"))
        key("Escape")
        wait_for("the review window to close", lambda: self.panel("复习生词") is None)
        say(f"collected {word!r} and reviewed it once")

        exported = self.scratch / "生词本导出.txt"
        # 导出's first item, by its key in the window.
        click(first(book, "table cell", word))
        key("ctrl+e")
        dialog = wait_for("the save dialog", lambda: self.panel("导出为 Anki 文本文件"))
        type_into(after_label(dialog, "文件名称(N)："), str(exported))
        key("Return")
        wait_for("the export's file", lambda: exported.is_file())
        text = exported.read_text(encoding="utf-8")
        rows = [line.split("\t") for line in text.splitlines() if line and not line.startswith("#")]
        if "#separator:tab" not in text or len(rows) != 1 or rows[0][0] != word:
            raise Failure(f"the exported word book reads {text!r}")
        say(f"exported the word book: {exported.name}")
        click(first(book, "push button", "关闭"))
        wait_for("the word book to close", lambda: self.panel("生词本") is None)

    def add_word(self):
        page = self.open_panel("英汉查询", "英汉查询页")
        type_into(after_label(page, "用户名："), USER)
        type_into(after_label(page, "密 码：", "password text"), PASSWORD, check=False)
        click(first(page, "push button", "登录"))
        wait_for("the add controls", lambda: first(page, "label", "单词/词组："))
        type_into(after_label(page, "单词/词组："), NEW_KEY)
        type_into(after_label(page, "解 释："), NEW_EXPLANATION)
        click(first(page, "push button", "添加"))
        self.dismiss("添加成功")
        say(f"added {NEW_KEY!r}")

    def chinese_english(self):
        page = self.open_panel("汉英查询", "汉英查询")
        type_into(after_label(page, "查   询："), NEW_EXPLANATION[:3])
        key("Return")
        wait_for("one result", lambda: first(page, "label", "共查询到：1 条"))
        results = after_label(page, "查询结果：", "combo box")
        found = [item.name for item in walk(results) if item.getRoleName() == "list item"]
        if len(found) != 1 or NEW_KEY not in found[0] or NEW_EXPLANATION not in found[0]:
            raise Failure(f"the Chinese–English page found {found}")
        say(f"Chinese–English: {found[0]!r}")

    def read_book(self, lines):
        page = self.open_panel("电子书库", "电子书库")
        folders = first(page, "list")
        click(wait_for("the shelf in the folder list", lambda: first(folders, "list item", "书架")),
              double=True)
        files = [acc for acc in kids(page) if acc.getRoleName() == "list"][1]
        click(wait_for("the book in the file list", lambda: first(files, "list item", "第一课.txt")))
        click(first(page, "push button", "open"))
        wait_for("加载完成", lambda: first(page, "label", "加载完成"))
        shown = text_of(first(page, "text"))
        # Each line of the book is a line of the pane.
        if shown != "\n".join(lines):
            raise Failure(f"the reader shows {shown!r}")
        say(f"book read: {shown!r}")

    def play_music(self, tones):
        player = self.open_panel("music尽听", "music尽听")
        playlist = first(player, "list")
        for tone in tones:
            click(first(player, "menu item", "文件(f)"))
            click(wait_for("添加文件", lambda: first(player, "menu item", "添加文件")))
            dialog = wait_for("the open dialog", lambda: self.panel("打开"))
            type_into(after_label(dialog, "文件名称(N)："), str(tone))
            key("Return")
            wait_for(f"{tone.name} in the playlist",
                     lambda: first(playlist, "list item", str(tone)))
        click(first(playlist, "list item", str(tones[0])), double=True)

        # The now-playing line and the position under the buttons, as a
        # listener watches them: each tone must be heard for a second and
        # the player must fall silent after the last.
        labels = [acc for acc in kids(kids(player)[1]) if acc.getRoleName() == "label"]
        position = labels[labels.index(next(a for a in labels if a.name == "快速定位:")) - 1]
        heard, silent_after_last = [], False
        deadline = time.monotonic() + 10 * TONE_SECONDS + 20
        while time.monotonic() < deadline:
            self.alive()
            now = first(player, "label", prefix="正在播放：", visible=False)
            state = (now.name if now else "", position.name)
            # A tone counts as heard once its position has passed a second;
            # on a loaded machine one look can miss the second it showed
            # 00:01 and see 00:02.
            if state[0] and state[1] not in ("", "00:00") and (state[0], "00:01") not in heard:
                heard.append((state[0], "00:01"))
            if len(heard) == 2 and state[1] == "" and state[0].endswith(tones[1].name):
                silent_after_last = True
                break
            time.sleep(0.05)
        expected = [("正在播放：" + tone.name, "00:01") for tone in tones]
        if heard != expected or not silent_after_last:
            raise Failure(f"the player played {heard}, silent afterwards: {silent_after_last}")
        say("both tones played through")
        click(first(player, "push button", "关闭"))
        wait_for("the player to close", lambda: self.panel("music尽听") is None)

    def common_commands(self, lines):
        page = self.open_panel("运行/系统", "运行/系统")
        box = after_label(page, "常用命令集：", "combo box")
        click(box)
        listed = wait_for("the open command list", lambda: [
            item.name for item in walk(box) if item.getRoleName() == "list item" and showing(item)])
        key("Escape")
        expected = lines[:1] + lines[2:]
        if listed != expected or box.name != lines[2]:
            raise Failure(f"common commands {listed} with {box.name!r} chosen")
        say(f"{len(listed)} common commands, {box.name!r} chosen")

    def web_page(self):
        click(first(self.hub(), "push button", "网络资源"))
        page = wait_for("the web panel", lambda: self.panel(holding="打开 http://"), timeout=60)
        address = f"127.0.0.1:{self.port}/e2e.html"
        type_into(after_label(page, "打开 http://"), address)
        key("Return")
        wait_for("the page's title in the caption",
                 lambda: self.panel(holding="打开 http://").name.startswith("Worvel E2E"), timeout=60)
        if "/e2e.html" not in Pages.served:
            raise Failure(f"the test server was asked for {Pages.served}")
        say(f"web panel shows {self.panel(holding='打开 http://').name!r}")

    def exit(self):
        click(first(self.hub(), "push button", "退出"))
        clicked = time.monotonic()
        wait_for("the farewell", lambda: self.proc.poll() is not None or first(
            self.hub(), "label", prefix="正在", visible=True))
        try:
            code = self.proc.wait(timeout=EXIT_SEQUENCE_S + EXIT_SLACK_S)
        except subprocess.TimeoutExpired:
            raise Failure(f"Worvel still runs {EXIT_SEQUENCE_S + EXIT_SLACK_S:.1f}s after 退出") from None
        took = time.monotonic() - clicked
        say(f"Worvel ended {took:.1f}s after 退出 with exit code {code}")
        if code != 0:
            raise Failure(f"exit code {code}")

    def check_files(self, before, dictionary_before, tones):
        after = snapshot(self.program)
        dictionary = (self.program / "tmai.bat").read_bytes()
        entry = f"{NEW_KEY}\r\n{NEW_EXPLANATION}\r\n".encode("gb18030")
        if dictionary != dictionary_before + entry:
            raise Failure("the dictionary is not the shipped one plus the new entry "
                          f"({len(dictionary_before)} → {len(dictionary)} bytes)")
        playlist = self.program / "jilu.bat"
        if not playlist.exists():
            raise Failure("jilu.bat was not written")
        written = playlist.read_bytes()
        wanted = "".join(f"{tone}\r\n" for tone in tones).encode("gb18030")
        if written != wanted:
            raise Failure(f"jilu.bat holds {written!r}")
        changed = {name for name in before.keys() | after.keys() if before.get(name) != after.get(name)}
        if changed != {"tmai.bat", "jilu.bat"}:
            raise Failure(f"files changed in the program folder: {sorted(changed)}")
        say("program folder: tmai.bat two lines longer, jilu.bat written, nothing else changed")


def program_env(scratch, home):
    """The environment Worvel runs in: a home, runtime and XDG folders inside
    scratch, the X11 platform, and its accessibility tree on."""
    env = dict(os.environ)
    runtime = scratch / "runtime"
    runtime.mkdir(mode=0o700)
    env.update(HOME=str(home), XDG_RUNTIME_DIR=str(runtime),
               XDG_CACHE_HOME=str(scratch / "cache"),
               XDG_CONFIG_HOME=str(scratch / "config"),
               XDG_DATA_HOME=str(scratch / "data"),
               QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    env["WORVEL_WEB_NO_SANDBOX"] = "1"  # the web panel's opt-in when the run is root
    return env


def run_scenario(description, prefix, scenario, options=None):
    """Parses --program and --keep, checks the tools, and runs scenario(program,
    scratch) in a scratch folder of its own; exits 1 on a Failure. options,
    when given, adds the scenario's own arguments to the parser, and the
    scenario is then called with the parsed arguments as well."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--program", required=True, type=Path, help="the assembled program folder")
    parser.add_argument("--keep", type=Path, help="keep the scratch folder here for a look afterwards")
    if options:
        options(parser)
    args = parser.parse_args()
    if not (args.program / "Worvel").is_file():
        sys.exit(f"no Worvel in {args.program}")
    for tool in ("Xvfb", "xdotool", "dbus-daemon", "gst-launch-1.0"):
        if shutil.which(tool) is None:
            sys.exit(f"{tool} is missing (scripts/install-deps test)")

    if options:
        in_scratch(prefix, args.keep, lambda scratch: scenario(args.program, scratch, args))
    else:
        in_scratch(prefix, args.keep, lambda scratch: scenario(args.program, scratch))


def in_scratch(prefix, keep, call):
    """Runs call(scratch) in a scratch folder of its own, copied to keep
    (when given) and removed afterwards; exits 1 on a Failure."""
    scratch = Path(tempfile.mkdtemp(prefix=prefix))
    try:
        call(scratch)
        say("passed")
    except Failure as failure:
        say(f"FAILED: {failure}")
        sys.exit(1)
    finally:
        if keep:
            shutil.rmtree(keep, ignore_errors=True)
            shutil.copytree(scratch, keep, symlinks=True, dirs_exist_ok=True)
        shutil.rmtree(scratch, ignore_errors=True)


def the_walk(source, scratch):
    program = scratch / "program"
    shutil.copytree(source, program, symlinks=True)
    with Desktop(scratch):
        Walk(program, scratch).run()


if __name__ == "__main__":
    run_scenario(__doc__.splitlines()[0], "worvel-e2e.", the_walk)
