#!/usr/bin/env python3
"""Turns the UTF-8 letter texts into Windows-1251 with CR LF and writes the
resource list from which rcc packs letters.dll, each text named by its letter.

Fails, naming the file and line, on a missing letter or a character that
Windows-1251 lacks.
"""
import argparse
import os

from cp1251text import encode_file, fail

LETTERS = "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--letters", required=True)
    ap.add_argument("--work", required=True)
    a = ap.parse_args()

    os.makedirs(a.work, exist_ok=True)
    entries = []
    for letter in LETTERS:
        path = os.path.join(a.letters, letter + ".txt")
        if not os.path.isfile(path):
            fail(f"{path}: the text of the letter {letter} is missing")
        # Plain ASCII file names in the work folder; the alias names the resource.
        out = f"{ord(letter):04X}.txt"
        with open(os.path.join(a.work, out), "wb") as f:
            f.write(encode_file(path))
        entries.append(f'        <file alias="{letter}">{out}</file>')

    qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n    <qresource prefix=\"/\">\n"
    qrc += "\n".join(entries) + "\n    </qresource>\n</RCC>\n"
    target = os.path.join(a.work, "letters.qrc")
    with open(target + ".tmp", "w", encoding="utf-8") as f:
        f.write(qrc)
    os.replace(target + ".tmp", target)


if __name__ == "__main__":
    main()
