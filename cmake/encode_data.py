#!/usr/bin/env python3
"""Turns the UTF-8 data sources into Windows-1251 and writes them as a C++ table.

Fails, naming the file and line, on a character that Windows-1251 lacks.
"""
import argparse
import os

from cp1251text import encode_file, encode_lines, fail


def literal(data):
    parts, cur = [], []
    for i, b in enumerate(data):
        c = chr(b)
        if c == "\\" or c == '"':
            cur.append("\\" + c)
        elif 32 <= b < 127 and c != "?":
            cur.append(c)
        else:
            cur.append("\\%03o" % b)
        if len(cur) >= 120 or i == len(data) - 1:
            parts.append('"' + "".join(cur) + '"')
            cur = []
    return "\n        ".join(parts) if parts else '""'


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--catalogue", required=True)
    ap.add_argument("--documents", required=True)
    ap.add_argument("--out", required=True)
    a = ap.parse_args()

    with open(a.catalogue, encoding="utf-8") as f:
        cat_text = f.read().rstrip("\n")
    cat_lines = encode_lines(a.catalogue, cat_text)
    catalogue = b"\n".join(cat_lines)

    docs = {}
    for line in cat_text.split("\n"):
        text = line.strip("\t").split("\t")[0]
        if not line.startswith("\t"):
            word = "женских" if text == "Женские" else "мужских"
            docs[text.upper()] = f"Список {word} имен".encode("cp1251")
        elif not line.startswith("\t\t"):
            docs[text.upper()] = f'Имена на букву "{text}"'.encode("cp1251")

    for fn in sorted(os.listdir(a.documents)):
        if not fn.endswith(".txt"):
            continue
        path = os.path.join(a.documents, fn)
        key = fn[:-4].upper()
        encode_lines(path + " (file name)", key)
        docs[key] = encode_file(path)

    entries = sorted((k.encode("cp1251"), v) for k, v in docs.items())
    with open(a.out + ".tmp", "w", encoding="ascii") as f:
        f.write("// Generated from data/ by cmake/encode_data.py. Do not edit.\n")
        f.write('#include "catalogue/DocumentData.h"\n\n')
        f.write("namespace catalogue::data {\n\n")
        f.write(f"const char kCatalogue[] = {literal(catalogue)};\n")
        f.write(f"const int kCatalogueSize = {len(catalogue)};\n\n")
        f.write("const DocumentEntry kDocuments[] = {\n")
        for k, v in entries:
            f.write(f"    {{{literal(k)}, {len(k)},\n        {literal(v)}, {len(v)}}},\n")
        f.write("};\n")
        f.write(f"const int kDocumentCount = {len(entries)};\n\n")
        f.write("} // namespace catalogue::data\n")
    os.replace(a.out + ".tmp", a.out)


if __name__ == "__main__":
    main()
