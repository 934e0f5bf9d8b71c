#!/usr/bin/env python3
"""Turns the UTF-8 help sources into Windows-1251 with CR LF for the CHM compiler.

Fails, naming the file and line, on a character that Windows-1251 lacks, and on
anything a plain help page must not hold (scripts, frames, images, outside links).
"""
import argparse
import os
import re

from cp1251text import encode_lines, fail

FORBIDDEN = [
    (re.compile(r"<\s*script", re.I), "a script"),
    (re.compile(r"<\s*i?frame", re.I), "a frame"),
    (re.compile(r"<\s*img", re.I), "an image"),
    (re.compile(r"\b(?:https?|ftp|mailto):", re.I), "an outside link"),
]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--src", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("files", nargs="+")
    a = ap.parse_args()
    os.makedirs(a.out, exist_ok=True)
    for name in a.files:
        path = os.path.join(a.src, name)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        lines = text.rstrip("\n").split("\n")
        for no, line in enumerate(lines, 1):
            for rx, what in FORBIDDEN:
                if rx.search(line):
                    fail(f"{path}:{no}: {what} has no place in a help page")
        data = b"\r\n".join(encode_lines(path, "\n".join(lines))) + b"\r\n"
        target = os.path.join(a.out, name)
        old = None
        if os.path.exists(target):
            with open(target, "rb") as f:
                old = f.read()
        if old != data:
            with open(target, "wb") as f:
                f.write(data)


if __name__ == "__main__":
    main()
