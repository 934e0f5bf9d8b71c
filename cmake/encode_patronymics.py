#!/usr/bin/env python3
"""Checks data/patronymics.txt and writes it as a C++ table.

Each line: a man's name, the son's forms and the daughter's forms, separated
by tabs; several forms are separated by ", ", the usual first. Lines starting
with # are comments. Fails, naming the file and line, on a line of another
shape, a name given twice, or a form that is no patronymic.
"""
import argparse
import re

from cp1251text import encode_lines, fail

WORD = re.compile(r"^[А-ЯЁ][а-яё]+(-[А-ЯЁ][а-яё]+)?$")


def c_string(text):
    return '"' + "".join(ch if 32 <= ord(ch) < 127 and ch not in '"\\?' else
                         "".join("\\%03o" % b for b in ch.encode("utf-8")) for ch in text) + '"'


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--source", required=True)
    ap.add_argument("--out", required=True)
    a = ap.parse_args()
    with open(a.source, encoding="utf-8") as f:
        text = f.read()
    encode_lines(a.source, text.rstrip("\n"))
    rows, seen = [], set()
    for no, line in enumerate(text.split("\n"), 1):
        if not line.strip() or line.startswith("#"):
            continue
        parts = line.split("\t")
        where = f"{a.source}:{no}"
        if len(parts) != 3:
            fail(f"{where}: expected a name, the son's and the daughter's forms, separated by tabs")
        name, son, daughter = parts
        if not WORD.match(name):
            fail(f"{where}: \"{name}\" is not a name")
        if name in seen:
            fail(f"{where}: \"{name}\" is given twice")
        seen.add(name)
        sons, daughters = son.split(", "), daughter.split(", ")
        if len(sons) != len(daughters):
            fail(f"{where}: the son and the daughter need as many forms")
        for s in sons:
            if not WORD.match(s) or not s.endswith("ич"):
                fail(f"{where}: \"{s}\" is not a son's patronymic")
        for d in daughters:
            if not WORD.match(d) or not d.endswith("на"):
                fail(f"{where}: \"{d}\" is not a daughter's patronymic")
        rows.append((name, son, daughter))
    with open(a.out + ".tmp", "w", encoding="ascii") as f:
        f.write("// Generated from data/patronymics.txt by cmake/encode_patronymics.py. Do not edit.\n")
        f.write('#include "catalogue/PatronymicData.h"\n\nnamespace catalogue::data {\n\n')
        f.write("const PatronymicException kPatronymicExceptions[] = {\n")
        for name, son, daughter in rows:
            f.write(f"    {{{c_string(name)}, {c_string(son)}, {c_string(daughter)}}},\n")
        if not rows:
            f.write("    {nullptr, nullptr, nullptr},\n")
        f.write("};\n")
        f.write(f"const int kPatronymicExceptionCount = {len(rows)};\n\n}} // namespace catalogue::data\n")
    import os
    os.replace(a.out + ".tmp", a.out)


if __name__ == "__main__":
    main()
