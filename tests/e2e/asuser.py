"""Running a part of a test as an ordinary user.

A read-only program folder is read-only only for a user who is not root:
root writes through every permission. So when a test runs as root (as CI
does), the part that drives Worvel runs again as "nobody", with the scratch
folder handed over to it; run by anyone else, it runs as that user.
"""

import os
import pwd
import shutil
import subprocess
import sys
from pathlib import Path

STAND_IN = "nobody"


def is_root():
    return os.geteuid() == 0


def stand_in():
    """(uid, gid) of the user the driving part runs as."""
    if not is_root():
        return os.getuid(), os.getgid()
    entry = pwd.getpwnam(STAND_IN)
    return entry.pw_uid, entry.pw_gid


def hand_over(folder):
    """Gives the stand-in user folder and everything in it."""
    if not is_root():
        return
    uid, gid = stand_in()
    for path in [folder, *folder.rglob("*")]:
        os.lchown(path, uid, gid)


def make_read_only(folder):
    """Takes every write permission from folder and what it holds."""
    for path in sorted(folder.rglob("*"), reverse=True) + [folder]:
        if not path.is_symlink():
            path.chmod(path.stat().st_mode & ~0o222)


def x11_socket_folder():
    """Xvfb started by an ordinary user cannot make /tmp/.X11-unix as the
    X server expects it (root's, sticky); make it so first."""
    folder = Path("/tmp/.X11-unix")
    if is_root() and not folder.exists():
        folder.mkdir()
        folder.chmod(0o1777)


def run_as_user(argv, home):
    """Runs argv as the stand-in user with home as its home; returns the
    exit code."""
    env = dict(os.environ, HOME=str(home))
    # The user's runtime folder is the test's own (program_env makes one).
    env.pop("XDG_RUNTIME_DIR", None)
    if not is_root():
        return subprocess.run(argv, env=env, cwd=home).returncode
    if shutil.which("setpriv") is None:
        sys.exit("setpriv is missing (util-linux; scripts/install-deps test)")
    x11_socket_folder()
    uid, gid = stand_in()
    return subprocess.run(
        ["setpriv", f"--reuid={uid}", f"--regid={gid}", "--clear-groups", "--", *argv],
        env=env, cwd=home).returncode
