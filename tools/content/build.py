#!/usr/bin/env python3
"""Turn the UTF-8 masters in this folder into the shipped data files.

The program reads its word lists as GBK text with CR LF line ends, so the
masters (kept in UTF-8 with LF so they diff and edit well) are converted
here. Every line, the last included, gets CR LF and nothing follows it.
Run from anywhere: python3 tools/content/build.py
"""
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
DATA = HERE.parent.parent / "data"

# master file -> path inside the program folder
FILES = {
    "rich.txt": "rich.bat",
    "900.txt": "900.bat",
    "1qian.txt": "1qian.bat",
    "abc.txt": "book/其它/abc.txt",
    "yingyu-duanyu.txt": "英语短语.bat",
    "maib.txt": "maib.bat",
    "ipcon.txt": "ipcon.bat",
}


def convert(src: pathlib.Path, dst: pathlib.Path) -> None:
    text = src.read_text(encoding="utf-8")
    lines = text.split("\n")
    # A trailing newline in the master is the end of the last line, not a
    # blank line of its own.
    if lines and lines[-1] == "":
        lines.pop()
    for n, line in enumerate(lines, 1):
        if "\r" in line:
            sys.exit(f"{src.name}:{n}: carriage return inside a line")
        try:
            line.encode("gbk")
        except UnicodeEncodeError as e:
            sys.exit(f"{src.name}:{n}: not encodable in GBK: {e}")
    data = "".join(line + "\r\n" for line in lines).encode("gbk")
    dst.parent.mkdir(parents=True, exist_ok=True)
    dst.write_bytes(data)


def main() -> None:
    for master, target in FILES.items():
        src = HERE / master
        if src.exists():
            convert(src, DATA / target)
            print(f"{master} -> data/{target}")


if __name__ == "__main__":
    main()
