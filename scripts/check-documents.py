#!/usr/bin/env python3
"""Checks the name documents in data/documents against the catalogue.

Usage: scripts/check-documents.py [NAME ...]
Without names every catalogue name is checked and a missing document is an
error; with names only those are checked. Sentences of ten words or more that
stand in two documents are reported across all existing documents.
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TRAILING_BLANK = {"Ариадна", "Арина", "Данута", "Илзе", "Лариса"}


def catalogue():
    names, root = {}, None
    with open(os.path.join(ROOT, "data", "catalogue.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line.startswith("\t"):
                root = line
            elif line.startswith("\t\t"):
                names[line[2:]] = root
    return names


def sentences(text):
    for part in re.split(r"(?<=[.!?…])\s+|\n", text):
        words = re.findall(r"[\w-]+", part.lower())
        if len(words) >= 10:
            yield " ".join(words)


def check(name, root, text):
    errs = []
    try:
        raw = text.rstrip("\n").replace("\n", "\r\n").encode("cp1251")
    except UnicodeEncodeError as e:
        line = text[: e.start].count("\n") + 1
        return [f"line {line}: character {text[e.start]!r} is not in Windows-1251"]
    if "\r" in text or "\t" in text.split("\n", 1)[-1]:
        errs.append("carriage return or tab in the text")
    lines = text.rstrip("\n").split("\n")
    if len(lines) < 6:
        return errs + ["fewer than six lines"]
    if not lines[0].startswith(name):
        errs.append(f"line 1 does not begin with {name}")
    gender = "Женское" if root == "Женские" else "Мужское"
    want = gender + (" " if name in TRAILING_BLANK else "")
    if lines[1] != want:
        errs.append(f"line 2 is {lines[1]!r}, expected {want!r}")
    l3 = lines[2]
    if l3 and not (l3.startswith('"') and re.match(r'^"[^"]+" \([^()]+\)$', l3)) and not l3.endswith("."):
        errs.append(f'line 3 is neither "meaning" (orig.) nor a sentence: {l3!r}')
    if lines[3] or lines[4]:
        errs.append("lines 4 and 5 must be empty")
    body = lines[5:]
    if not body[0]:
        errs.append("body begins with an empty line")
    for i, l in enumerate(body):
        if len(l) > 625:
            errs.append(f"line {i + 6} longer than 625 characters ({len(l)})")
        if l != l.strip():
            errs.append(f"line {i + 6} has leading or trailing blanks")
        if not l and i + 1 < len(body) and not body[i + 1]:
            errs.append(f"two empty lines in a row at line {i + 6}")
    if not body[-1]:
        errs.append("ends with an empty line")
    if len(raw) < 400 or len(raw) > 5730:
        errs.append(f"size {len(raw)} bytes outside 400..5730")
    return errs


def main():
    names = catalogue()
    wanted = sys.argv[1:] or list(names)
    docdir = os.path.join(ROOT, "data", "documents")
    bad = 0
    for n in wanted:
        if n not in names:
            print(f"{n}: not a catalogue name")
            bad += 1
            continue
        path = os.path.join(docdir, n + ".txt")
        if not os.path.exists(path):
            if not sys.argv[1:]:
                print(f"{n}: no document")
                bad += 1
            continue
        with open(path, encoding="utf-8") as f:
            for e in check(n, names[n], f.read()):
                print(f"{n}: {e}")
                bad += 1
    for fn in os.listdir(docdir):
        if fn.endswith(".txt") and fn[:-4] not in names:
            print(f"{fn}: no catalogue name")
            bad += 1
    seen, sizes = {}, []
    for fn in sorted(os.listdir(docdir)):
        if not fn.endswith(".txt"):
            continue
        with open(os.path.join(docdir, fn), encoding="utf-8") as f:
            t = f.read()
        sizes.append(len(t.rstrip("\n").replace("\n", "\r\n").encode("cp1251", "replace")))
        for s in set(sentences(t)):
            if s in seen and seen[s] != fn:
                print(f"{fn}: sentence also in {seen[s]}: {s}")
                bad += 1
            seen.setdefault(s, fn)
    if sizes:
        print(f"{len(sizes)} documents, bytes min {min(sizes)} avg {sum(sizes) // len(sizes)} max {max(sizes)} total {sum(sizes)}")
    print("OK" if not bad else f"{bad} problems")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
