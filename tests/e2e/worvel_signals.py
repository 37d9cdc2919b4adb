#!/usr/bin/python3
"""Worvel ended by a signal keeps what closing it keeps.

Starts the real program the way worvel_e2e.py does (a copy of the program
folder, an X server and a session bus of its own, driven through xdotool and
read back through AT-SPI), opens the music player on a saved playlist, adds
a file through the add-file dialog, and then ends the program with a signal
instead of 退出: SIGTERM (what `kill` and a logout send), SIGHUP (a closed
terminal) and SIGINT (Ctrl-C). Each time jilu.bat must hold the added entry
after the kept one, and the program must end soon, without the 12.4-second
farewell, and by that very signal.

    worvel_signals.py --program build/dist [--keep DIR]
"""

import os
import shutil
import signal
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import worvel_e2e as e2e  # noqa: E402 - found beside this file
from worvel_e2e import Failure, after_label, click, first, key, say, type_into, wait_for  # noqa: E402

# Far below the farewell's 12.4 s, and ample for a loaded machine to save a
# playlist and take the media stack down.
END_S = 8.0
ENDING_SIGNALS = (signal.SIGTERM, signal.SIGHUP, signal.SIGINT)


def default_end_signals():
    """A job started in the background may inherit SIGINT ignored; Worvel
    keeps a signal ignored at start ignored, so give it the usual ones."""
    for number in ENDING_SIGNALS:
        signal.signal(number, signal.SIG_DFL)


class SignalRun(e2e.Walk):
    def __init__(self, program, scratch, number, tones):
        super().__init__(program, scratch)
        self.number = number
        self.tones = tones

    def run(self):
        home = self.scratch / "home"
        home.mkdir(parents=True)
        kept, added = self.tones
        playlist = self.program / "jilu.bat"
        playlist.write_bytes(f"{kept}\r\n".encode("gb18030"))

        import pyatspi

        pyatspi.Registry.getDesktop(0)
        env = e2e.program_env(self.scratch, home)
        self.log = open(self.scratch / "worvel.log", "wb")
        name = signal.Signals(self.number).name
        say(f"starting Worvel, to be ended by {name}")
        self.proc = subprocess.Popen([str(self.program / "Worvel")], cwd=self.scratch, env=env,
                                     stdout=self.log, stderr=subprocess.STDOUT,
                                     preexec_fn=default_end_signals)
        self.screen = e2e.Screen(self.proc.pid)
        try:
            self.splash_and_hub()
            player = self.open_panel("music尽听", "music尽听")
            listed = first(player, "list")
            wait_for("the saved entry in the playlist", lambda: first(listed, "list item", str(kept)))
            self.add_file(player, listed, added)
            self.end_by_signal(name)
        except BaseException:
            self.report()
            raise
        finally:
            if self.proc.poll() is None:
                self.proc.kill()
                self.proc.wait()
            self.log.close()

        written = playlist.read_bytes()
        wanted = f"{kept}\r\n{added}\r\n".encode("gb18030")
        if written != wanted:
            raise Failure(f"after {name} jilu.bat holds {written!r}, not {wanted!r}")
        say(f"{name}: jilu.bat holds the kept and the added entry")

    def add_file(self, player, listed, tone):
        # The full path typed: the dialog's start folder does not matter.
        click(first(player, "menu item", "文件(f)"))
        click(wait_for("添加文件", lambda: first(player, "menu item", "添加文件")))
        dialog = wait_for("the open dialog", lambda: self.panel("打开"))
        type_into(after_label(dialog, "文件名称(N)："), str(tone))
        key("Return")
        wait_for(f"{tone.name} in the playlist", lambda: first(listed, "list item", str(tone)))
        say(f"added {tone.name} to the playlist")

    def end_by_signal(self, name):
        self.alive()
        os.kill(self.proc.pid, self.number)
        sent = time.monotonic()
        try:
            code = self.proc.wait(timeout=END_S)
        except subprocess.TimeoutExpired:
            raise Failure(f"Worvel still runs {END_S:.0f}s after {name}") from None
        say(f"Worvel ended {time.monotonic() - sent:.1f}s after {name}, exit status {code}")
        if code != -self.number:
            raise Failure(f"exit status {code}, not the {name} that ended it")


def scenario(source, scratch):
    music = scratch / "音乐"
    music.mkdir()
    tones = (music / "kept.mp3", music / "added.mp3")
    e2e.make_tone(tones[0], 440)
    e2e.make_tone(tones[1], 660)
    with e2e.Desktop(scratch):
        for number in ENDING_SIGNALS:
            run = scratch / signal.Signals(number).name
            program = run / "program"
            shutil.copytree(source, program, symlinks=True)
            SignalRun(program, run, number, tones).run()


if __name__ == "__main__":
    e2e.run_scenario(__doc__.splitlines()[0], "worvel-signals.", scenario)
