#!/usr/bin/env python3
"""Writes each document's ИМЕНИНЫ block from the church calendar.

Usage: scripts/namedays.py [--check] [--documents DIR] [--calendar DIR] [NAME ...]

The saints' days of data/calendar (old style) with the church forms of
forms.txt give each catalogue name its name days; the block lists their
new-style dates of a common year in calendar order, one per line, and stands
at the very end of the document (prose that followed it stays, before it).
A name with more than 30 dates lists its principal days (marked * in the
calendar) and closes with a line saying how many more the calendar window
shows. A name without a saint's day loses its block.

With --check nothing is written: the documents whose block differs are
listed and the exit code is 1. The build checks the same rule
(tests: NameDayDocuments), so run this after changing data/calendar.
"""
import argparse
import datetime
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
HEADING = "ИМЕНИНЫ:"
MOST = 30
MONTHS = ["января", "февраля", "марта", "апреля", "мая", "июня", "июля",
          "августа", "сентября", "октября", "ноября", "декабря"]


def new_style(month, day):
    """The new-style day of an old-style day in a common year (2027): the
    old 29 February is kept on the 28th, the new 13 March."""
    if (month, day) == (2, 29):
        day = 28
    civil = datetime.date(2027, month, day) + datetime.timedelta(days=13)
    return civil.month, civil.day


def data_lines(path):
    if not os.path.exists(path):
        return
    with open(path, encoding="utf-8") as f:
        for line in f.read().replace("\r", "").split("\n"):
            if line.strip() and not line.startswith("#"):
                yield line


def read_calendar(folder):
    """{church name: [(month, day, principal)]} and {catalogue name: [church names]}."""
    days = {}
    for month in range(1, 13):
        for line in data_lines(os.path.join(folder, f"{month:02d}.txt")):
            dd, church, _saint = line.split("\t")
            days.setdefault(church, []).append((month, int(dd.lstrip("*")), dd.startswith("*")))
    forms = {}
    for line in data_lines(os.path.join(folder, "forms.txt")):
        name, church = line.split("\t")
        forms.setdefault(name, []).append(church)
    return days, forms


def more_line(more):
    last2, last = more % 100, more % 10
    word = "дат"
    if not 11 <= last2 <= 14:
        word = "дата" if last == 1 else "даты" if 2 <= last <= 4 else "дат"
    return f"Ещё {more} {word} — в окне «Календарь именин»."


def block_of(name, days, forms):
    """The lines of the ИМЕНИНЫ block of a name, without the heading."""
    entries = []
    for church in [name] + [c for c in forms.get(name, []) if c != name]:
        entries += days.get(church, [])
    every = sorted({new_style(m, d) for m, d, _ in entries})
    shown, more = every, 0
    if len(every) > MOST:
        principal = sorted({new_style(m, d) for m, d, p in entries if p})
        shown = (principal or every)[:MOST]
        more = len(every) - len(shown)
    lines = [f"{d} {MONTHS[m - 1]}" for m, d in shown]
    if more:
        lines.append(more_line(more))
    return lines


def rewrite(text, block):
    """The document with its ИМЕНИНЫ block (wherever it stood) at the end."""
    ending = "\n" if text.endswith("\n") else ""
    lines = text.rstrip("\n").split("\n")
    kept = []
    i = 0
    while i < len(lines):
        if i >= 3 and lines[i] == HEADING:
            j = i + 1
            while j < len(lines) and lines[j]:
                j += 1
            i = j + 1  # the block and the empty line after it
            continue
        kept.append(lines[i])
        i += 1
    while len(kept) > 5 and not kept[-1]:
        kept.pop()
    if block:
        kept += ["", HEADING] + block
    return "\n".join(kept) + ending


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--check", action="store_true", help="list the documents that differ, write nothing")
    ap.add_argument("--documents", default=os.path.join(ROOT, "data", "documents"))
    ap.add_argument("--calendar", default=os.path.join(ROOT, "data", "calendar"))
    ap.add_argument("names", nargs="*")
    args = ap.parse_args()
    days, forms = read_calendar(args.calendar)
    names = args.names or sorted(f[:-4] for f in os.listdir(args.documents) if f.endswith(".txt"))
    differ = []
    for name in names:
        path = os.path.join(args.documents, name + ".txt")
        with open(path, encoding="utf-8", newline="") as f:
            text = f.read()
        new = rewrite(text, block_of(name, days, forms))
        if new != text:
            differ.append(name)
            if not args.check:
                with open(path, "w", encoding="utf-8", newline="") as f:
                    f.write(new)
    if args.check:
        for name in differ:
            print(f"{name}: the ИМЕНИНЫ block differs from data/calendar")
        return 1 if differ else 0
    print(f"{len(differ)} of {len(names)} documents rewritten")
    return 0


if __name__ == "__main__":
    sys.exit(main())
