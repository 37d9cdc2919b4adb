#!/usr/bin/python3
"""Worvel from a program folder it cannot write, as a system package has it.

Copies the assembled program folder, takes every write permission from it
and runs Worvel as an ordinary user with a fresh home (as "nobody" when the
test runs as root, who would write through the permissions). Driven from
outside like the end-to-end walk: every panel opens; a word is added and
found on both word pages; a voice is chosen and a word spoken; a tone is
added to the music player, which is closed. Afterwards the program folder
is byte for byte what it was, and everything written is in the user's XDG
folders: the dictionary (the shipped one plus the word), the playlist,
worvel.ini with the voice, the spoken word in the cache.

    worvel_readonly.py --program build/dist [--keep DIR]
"""

import os
import shutil
import signal
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import asuser  # noqa: E402
from worvel_e2e import (  # noqa: E402
    LOOKED_UP, NEW_EXPLANATION, NEW_KEY, Desktop, Failure, Screen, Walk, after_label, centre,
    click, explanation_in, first, key, make_tone, program_env, run_scenario, say, snapshot,
    type_into, wait_for, xdo)


class UserSession(Walk):
    """Worvel started as the user, with the walk's steps and a few more."""

    def start(self, executable):
        home = self.scratch / "home"
        home.mkdir(exist_ok=True)
        # A session after another one gets a runtime folder of its own.
        shutil.rmtree(self.scratch / "runtime", ignore_errors=True)
        import pyatspi

        pyatspi.Registry.getDesktop(0)
        self.log = open(self.scratch / "worvel.log", "ab")
        say(f"starting {executable} as uid {os.getuid()}")
        self.proc = subprocess.Popen([str(executable)], cwd=home,
                                     env=program_env(self.scratch, home),
                                     stdout=self.log, stderr=subprocess.STDOUT)
        self.screen = Screen(self.proc.pid)
        self.splash_and_hub()

    def end(self):
        """Ends Worvel as a logout does: every panel's close path runs."""
        self.proc.send_signal(signal.SIGTERM)
        try:
            code = self.proc.wait(timeout=15)
        except subprocess.TimeoutExpired:
            raise Failure("Worvel did not end on SIGTERM") from None
        if code != -signal.SIGTERM:
            raise Failure(f"Worvel ended with {code} on SIGTERM")
        say("Worvel ended on SIGTERM")

    def close(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        self.log.close()

    def choose_voice(self):
        """英式发音 from the menu of a right press on 发音. Qt keeps pop-up
        menus out of the accessibility tree, so the menu is worked with
        keys, and the choice is seen where it is kept."""
        page = self.open_panel("英汉查询", "英汉查询页")
        x, y = centre(first(page, "push button", "发音"))
        ini = self.scratch / "config" / "worvel" / "worvel.ini"
        for _ in range(3):
            xdo("mousemove", x, y, "click", 3)
            time.sleep(0.5)
            key("Down")
            key("Down")
            key("Return")
            try:
                wait_for("the voice in worvel.ini",
                         lambda: ini.exists() and "voice=en-gb" in ini.read_text("utf-8"), timeout=5)
                say("voice: 英式发音")
                return
            except Failure:
                key("Escape")
        raise Failure("英式发音 was not chosen")

    def speak(self):
        page = self.open_panel("英汉查询", "英汉查询页")
        click(first(page, "push button", "发音"))
        say("发音 pressed")

    def add_to_playlist(self, tone):
        player = self.open_panel("music尽听", "music尽听")
        playlist = first(player, "list")
        click(first(player, "menu item", "文件(f)"))
        click(wait_for("添加文件", lambda: first(player, "menu item", "添加文件")))
        dialog = wait_for("the open dialog", lambda: self.panel("打开"))
        type_into(after_label(dialog, "文件名称(N)："), str(tone))
        key("Return")
        wait_for(f"{tone.name} in the playlist", lambda: first(playlist, "list item", str(tone)))
        click(first(player, "push button", "关闭"))
        wait_for("the player to close", lambda: self.panel("music尽听") is None)
        say(f"{tone.name} added to the playlist, player closed")

    def open_others(self):
        for button, caption in (("电子书库", "电子书库"), ("运行/系统", "运行/系统")):
            self.open_panel(button, caption)
            say(f"{caption} open")
        click(first(self.hub(), "push button", "网络资源"))
        wait_for("the web panel", lambda: self.panel(holding="打开 http://"), timeout=60)
        say("网络资源 open")


def drive(program, scratch):
    """The user's part: runs in the user's own process."""
    tone = scratch / "tone.mp3"
    make_tone(tone, 440)
    hello = explanation_in(program / "tmai.bat", LOOKED_UP)
    with Desktop(scratch):
        session = UserSession(program, scratch)
        try:
            session.start(program / "Worvel")
            session.look_up(LOOKED_UP, hello)
            session.choose_voice()
            session.speak()
            session.add_word()
            session.look_up(NEW_KEY, NEW_EXPLANATION)
            session.chinese_english()
            session.add_to_playlist(tone)
            session.open_others()
            session.end()
        except BaseException:
            session.report()
            raise
        finally:
            session.close()


def check_user_files(user, shipped, tone):
    data, config = user / "data" / "worvel", user / "config" / "worvel"
    entry = f"{NEW_KEY}\r\n{NEW_EXPLANATION}\r\n".encode("gb18030")
    dictionary = (data / "tmai.bat").read_bytes() if (data / "tmai.bat").exists() else b""
    if dictionary != shipped + entry:
        raise Failure(f"the user's dictionary is not the shipped one plus the word "
                      f"({len(shipped)} → {len(dictionary)} bytes)")
    playlist = data / "jilu.bat"
    if not playlist.exists() or playlist.read_bytes() != f"{tone}\r\n".encode("gb18030"):
        raise Failure(f"the user's jilu.bat holds {playlist.read_bytes() if playlist.exists() else None!r}")
    ini = config / "worvel.ini"
    if not ini.exists() or "voice=en-gb" not in ini.read_text("utf-8"):
        raise Failure(f"the user's worvel.ini holds {ini.read_text('utf-8') if ini.exists() else None!r}")
    spoken = list((user / "cache" / "worvel" / "speech").glob("en-gb-*.wav"))
    if not spoken:
        raise Failure("no spoken word in the user's cache folder")
    say("user's folders: tmai.bat (shipped + word), jilu.bat, worvel.ini (en-gb), the spoken word")


def the_walk(source, scratch):
    program = scratch / "program"
    shutil.copytree(source, program, symlinks=True)
    # No user file comes with the copy: the user's are made from nothing.
    for name in ("jilu.bat", "worvel.ini"):
        (program / name).unlink(missing_ok=True)
    before = snapshot(program)
    shipped = (program / "tmai.bat").read_bytes()
    user = scratch / "user"
    user.mkdir()
    asuser.make_read_only(program)
    scratch.chmod(0o755)
    asuser.hand_over(user)
    try:
        code = asuser.run_as_user(
            [sys.executable, str(Path(__file__).resolve()), "--drive", str(program), str(user)],
            home=user)
        if code != 0:
            raise Failure(f"the user's part failed ({code})")
        if snapshot(program) != before:
            raise Failure("the read-only program folder changed")
        check_user_files(user, shipped, user / "tone.mp3")
    finally:
        for path in [program, *program.rglob("*")]:
            if not path.is_symlink():
                path.chmod(path.stat().st_mode | 0o200)


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "--drive":
        try:
            drive(Path(sys.argv[2]), Path(sys.argv[3]))
        except Failure as failure:
            say(f"FAILED as the user: {failure}")
            sys.exit(1)
    else:
        run_scenario(__doc__.splitlines()[0], "worvel-readonly.", the_walk)
