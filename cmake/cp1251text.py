"""Shared by the data scripts: UTF-8 source text to Windows-1251 lines."""
import sys


def fail(message):
    sys.stderr.write(message + "\n")
    sys.exit(1)


def encode_lines(path, text):
    """The lines of text as Windows-1251 bytes; stops the build, naming the
    file and line, at a character the code page lacks."""
    out = []
    for no, line in enumerate(text.split("\n"), 1):
        try:
            out.append(line.encode("cp1251"))
        except UnicodeEncodeError as e:
            ch = line[e.start]
            fail(f"{path}:{no}: character {ch!r} (U+{ord(ch):04X}) is not in Windows-1251")
    return out


def encode_file(path):
    """A whole UTF-8 file as Windows-1251 with CR LF and no final line end."""
    with open(path, encoding="utf-8") as f:
        text = f.read().rstrip("\n")
    return b"\r\n".join(encode_lines(path, text))
