#!/usr/bin/python3
"""The Debian package, installed, used, upgraded and removed in a throw-away
root.

Builds worvel_<version>.deb twice from the build (scripts/package
--from-build, a lower and a higher version), checks the first with lintian
(no error) and, as scripts/package does, its metainfo and menu entry. Then
installs it with dpkg into a root folder of its own (dpkg --root: never the
machine's own /usr) and runs the installed /usr/bin/worvel as an ordinary
user with a fresh home ("nobody" when the test runs as root): it starts, a
word is looked up and one added. The higher version is installed over it;
Worvel started again finds the added word, and the user's dictionary is the
new shipped one with the word once at its end. Removing the package leaves
nothing of the program behind and the user's files alone.

    worvel_package.py --build build [--keep DIR]
"""

import argparse
import hashlib
import shutil
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
sys.path.insert(0, str(HERE.parent / "e2e"))

import asuser  # noqa: E402
from worvel_e2e import (  # noqa: E402
    LOOKED_UP, NEW_EXPLANATION, NEW_KEY, Desktop, Failure, explanation_in, in_scratch, say)
from worvel_readonly import UserSession  # noqa: E402

VERSIONS = ("1.0+test1", "1.0+test2")
PROGRAM = Path("usr/lib/worvel")


def run(*argv, **kwargs):
    say("$ " + " ".join(map(str, argv)))
    result = subprocess.run(list(map(str, argv)), text=True, capture_output=True, **kwargs)
    if result.returncode != 0:
        raise Failure(f"{argv[0]} failed ({result.returncode}):\n{result.stdout}{result.stderr}")
    return result.stdout


def build_packages(build, out):
    debs = []
    for i, version in enumerate(VERSIONS):
        # lintian once: the second package is the same but for its version.
        extra = [] if i == 0 else ["--no-lintian"]
        log = run("bash", ROOT / "scripts" / "package", "--from-build", build,
                  "--version", version, "--output", out, *extra)
        if i == 0:
            lint = [line for line in log.splitlines() if line[:3] in ("E: ", "W: ")]
            say("lintian: " + ("; ".join(lint) if lint else "clean"))
        debs.append(next(out.glob(f"worvel_{version}_*.deb")))
    return debs


def dpkg(root, *args):
    # A root of its own: its own package database, no maintainer scripts
    # run outside it, and the machine's packages unknown to it.
    force = ["--force-depends"] + ([] if asuser.is_root() else ["--force-not-root"])
    return run("dpkg", f"--root={root}", "--log=/dev/null", *force, *args)


def make_root(root):
    admin = root / "var" / "lib" / "dpkg"
    for sub in ("info", "updates", "triggers"):
        (admin / sub).mkdir(parents=True)
    for name in ("status", "available"):
        (admin / name).touch()


def installed_version(root):
    return run("dpkg-query", f"--admindir={root}/var/lib/dpkg", "-W", "-f=${Version}",
               "worvel").strip()


def digest(folder):
    return {str(p.relative_to(folder)): hashlib.sha256(p.read_bytes()).hexdigest()
            for p in sorted(folder.rglob("*")) if p.is_file()}


def entries(dictionary):
    lines = dictionary.decode("gb18030").split("\r\n")
    return [lines[i] for i in range(0, len(lines) - 1, 2)]


def user_part(phase, root, scratch):
    """Runs in the user's process: phase 1 looks up and adds, phase 2 looks
    the added word up after the upgrade."""
    program = root / PROGRAM
    with Desktop(scratch):
        session = UserSession(program, scratch)
        try:
            session.start(root / "usr" / "bin" / "worvel")
            if phase == "1":
                session.look_up(LOOKED_UP, explanation_in(program / "tmai.bat", LOOKED_UP))
                session.add_word()
            session.look_up(NEW_KEY, NEW_EXPLANATION)
            session.end()
        except BaseException:
            session.report()
            raise
        finally:
            session.close()


def as_user(phase, root, user):
    code = asuser.run_as_user(
        [sys.executable, str(Path(__file__).resolve()), "--user-part", phase, str(root), str(user)],
        home=user)
    if code != 0:
        raise Failure(f"the user's part {phase} failed ({code})")


def check_dictionary(root, user):
    shipped = (root / PROGRAM / "tmai.bat").read_bytes()
    mine = user / "data" / "worvel" / "tmai.bat"
    if not mine.exists():
        raise Failure("no dictionary in the user's data folder")
    words = entries(mine.read_bytes())
    if words.count(NEW_KEY) != 1:
        raise Failure(f"{NEW_KEY!r} is {words.count(NEW_KEY)} times in the user's dictionary")
    entry = f"{NEW_KEY}\r\n{NEW_EXPLANATION}\r\n".encode("gb18030")
    if mine.read_bytes() != shipped + entry:
        raise Failure("the user's dictionary is not the shipped one plus the word")


def scenario(build, scratch):
    debs = build_packages(build, scratch / "debs")
    root = scratch / "root"
    make_root(root)
    dpkg(root, "-i", debs[0])
    shipped = digest(root / PROGRAM)
    if not (root / "usr" / "bin" / "worvel").resolve().samefile(root / PROGRAM / "Worvel"):
        raise Failure("/usr/bin/worvel does not lead to the program")
    say(f"installed {installed_version(root)} into {root}")

    user = scratch / "user"
    user.mkdir()
    scratch.chmod(0o755)
    asuser.hand_over(user)
    as_user("1", root, user)
    if digest(root / PROGRAM) != shipped:
        raise Failure("the installed program folder changed")
    check_dictionary(root, user)
    say("the word is in the user's dictionary; the installed files are untouched")

    dpkg(root, "-i", debs[1])
    if installed_version(root) != VERSIONS[1]:
        raise Failure(f"upgraded to {installed_version(root)}, not {VERSIONS[1]}")
    say(f"upgraded to {VERSIONS[1]}")
    as_user("2", root, user)
    check_dictionary(root, user)
    say("after the upgrade the word is found, once")

    dpkg(root, "-r", "worvel")
    left = [str(p.relative_to(root)) for p in (root / "usr").rglob("*")
            if p.is_file() or p.is_symlink()]
    if left:
        raise Failure(f"removing the package left {left[:10]}")
    if not (user / "data" / "worvel" / "tmai.bat").exists():
        raise Failure("removing the package took the user's dictionary")
    say("removed: no file of the program left, the user's files kept")


def main():
    if len(sys.argv) == 5 and sys.argv[1] == "--user-part":
        try:
            user_part(sys.argv[2], Path(sys.argv[3]), Path(sys.argv[4]))
        except Failure as failure:
            say(f"FAILED as the user: {failure}")
            sys.exit(1)
        return
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True, type=Path, help="a configured, built tree")
    parser.add_argument("--keep", type=Path, help="keep the scratch folder here")
    args = parser.parse_args()
    for tool in ("dpkg", "dpkg-shlibdeps", "lintian", "appstreamcli", "desktop-file-validate",
                 "Xvfb", "xdotool", "dbus-daemon"):
        if shutil.which(tool) is None:
            sys.exit(f"{tool} is missing (scripts/install-deps test)")
    build = args.build.resolve()
    in_scratch("worvel-package.", args.keep, lambda scratch: scenario(build, scratch))


if __name__ == "__main__":
    main()
