#!/usr/bin/env python3
"""Checks the name documents in data/documents against the catalogue.

Usage: scripts/check-documents.py [--strict] [--max-shared N] [--quiet] [NAME ...]
Without names every catalogue name is checked and a missing document is an
error; with names only those are checked. Sentences of ten words or more that
stand in two documents are reported across all existing documents.

Errors (the exit code fails on them): the layout, sizes and characters; an
old-style date whose new-style date is not thirteen days later; a name said
to be in the calendar without an ИМЕНИНЫ section; an origin abbreviation in
line 3 outside the fixed set; Latin letters in the body other than Roman
numerals.

Reported, failing only with --strict or above --max-shared: runs of six or
more words shared by two documents once the names are replaced by a
placeholder, and the formula (paragraph openings repeated across the corpus,
profession lists, a closing "В семье X" verdict).

Figures, with a ratchet in the strict run (each may only improve): the quoted
line 3 count, the corpus's total and median size, form pairs of one name
(FORM_GROUPS) whose line 3 disagree, and documents sharing a short "not in the calendar" sentence word for word.
Documents under MIN_BYTES are listed, and fail the strict run with STRICT_SMALL.
"""
import argparse
import collections
import datetime
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TRAILING_BLANK = {"Ариадна", "Арина", "Данута", "Илзе", "Лариса"}
ORIGINS = {
    "греч.", "лат.", "др.-евр.", "араб.", "тюрк.", "перс.", "слав.", "ст.-слав.",
    "др.-рус.", "др.-герм.", "др.-англ.", "сканд.", "нем.", "франц.", "англ.",
    "итал.", "исп.", "польск.", "литов.", "латыш.", "груз.", "арм.", "тат.",
    "казах.", "кирг.", "монг.", "санскр.", "кельт.", "арам.",
    # Languages the fixed set lacks; each one added here is needed by some name.
    "егип.", "фин.", "эст.", "венг.", "чеш.", "болг.", "серб.", "укр.", "ирл.",
    "осет.", "азерб.", "узб.", "башк.", "гот.", "финик.", "шотл.", "валл.",
    "др.-сканд.", "баск.", "аккад.", "сов.", "кабард.", "чечен.", "адыг.", "якут.", "бурят.", "калм.",
}
MIN_BYTES = 700
STRICT_SMALL = True  # documents under MIN_BYTES fail the strict run
# Forms of one name: line 3 of each must agree on meaning and origin.
FORM_GROUPS = [
    ("Аким", "Яким"), ("Елизавета", "Элиза", "Эльза", "Элизабет", "Изабелла", "Альжбета"),
    ("Ярослав", "Ярослава"), ("Емельян", "Эмилия", "Эмиль"),
    ("Кристина", "Христина", "Христя", "Кристиан", "Христиан"), ("Клавдий", "Клавдия"),
    ("Юлий", "Юлия", "Джулия", "Июлия", "Джульетта"), ("Юлиан", "Юлиана", "Ульян", "Ульяна"),
    ("Иван", "Ион", "Жан", "Ян", "Иоанна", "Иванна", "Жанна", "Яна", "Юханна"),
    ("Евгений", "Евгения"), ("Александр", "Александра"), ("Валентин", "Валентина"),
    ("Виктор", "Виктория"), ("Валерий", "Валерия"), ("Виталий", "Виталия"),
    ("Владислав", "Владислава"), ("Станислав", "Станислава"), ("Мирослав", "Мирослава"),
    ("Ростислав", "Ростислава"), ("Чеслав", "Чеслава"), ("Богдан", "Богдана"),
    ("Борислав", "Борислава"), ("Бронислав", "Бронислава"), ("Ефим", "Юхим"),
    ("Афанасий", "Афанасия"), ("Исидор", "Исидора"), ("Денис", "Дионисия"),
    ("Альберт", "Альберта"), ("Альфред", "Альфреда"), ("Альбин", "Альбина"),
    ("Бенедикт", "Бенедикта", "Венедикт"), ("Вильгельм", "Вильгельмина", "Вилли"),
    ("Адриан", "Адриана"), ("Гавриил", "Габриель", "Габриэлла"), ("Дарья", "Дариа"),
    ("Донат", "Донатос"), ("Евлампий", "Евлампия"), ("Анастасия", "Анастас"),
    ("Антон", "Антонина"), ("Захар", "Захария"),
    ("Елена", "Гелена"), ("Ирина", "Ирена", "Арина"), ("Дорофей", "Доротея"),
    ("Август", "Августа"), ("Дамир", "Дамира"), ("Азиз", "Азиза"), ("Агния", "Агнесса"),
    ("Агафон", "Агата"), ("Павел", "Павла", "Паула", "Паулина"), ("Леонид", "Леонида"),
    ("Северин", "Северина"), ("Серафим", "Серафима"), ("Устин", "Устина", "Юстина"),
    ("Фёдор", "Теодор", "Феодора", "Теодора"), ("Руслан", "Руслана"), ("Роберт", "Роберта"),
    ("Филипп", "Филиппина"), ("Кирилл", "Кирилла"), ("Клемент", "Климентина", "Клим"),
    ("Камилл", "Камилла"), ("Карл", "Каролина"), ("Михаил", "Михалина"),
    ("Эрнест", "Эрнестина"), ("Генрих", "Генриетта", "Гарри"),
    ("Георгий", "Егор", "Юрий", "Жорж", "Иржи", "Георгина"), ("Иосиф", "Осип", "Юзефа", "Жозефина"),
    ("Андрей", "Анжей"), ("Григорий", "Грегор"), ("Викентий", "Винсент"), ("Даниил", "Даниэла"),
    ("Мария", "Марьям"), ("Ольга", "Эльга"), ("Лев", "Леон"), ("Екатерина", "Катарина"),
    ("Франц", "Франсуаза"), ("Степан", "Стефания"), ("Анна", "Анита"),
]
# Ratchets: the strict run fails when a figure grows beyond its level at the last revision.
MIN_QUOTED = 801
# The whole corpus in Windows-1251 with CRLF, as the book counts it: its total and its median.
MIN_TOTAL = 1608679
MIN_MEDIAN = 1501
MAX_FORM_MISMATCHES = 0
MAX_STOCK = 0
STOCK = re.compile(r"(?:святц|календар)\w*", re.I)
MONTHS = ("января февраля марта апреля мая июня июля августа сентября октября "
          "ноября декабря").split()
DATE = r"(\d{1,2}) (" + "|".join(MONTHS) + r")\b"
# Roman numerals are the only Latin the body may hold.
LATIN_ALLOWED = re.compile(r"[IVXLCDM]+")
CALENDAR = re.compile(
    r"святц\w*|(?:православн|церковн)\w*\s+календар\w*|"
    r"\bЦерковь\s+(?:\w+\s+)?(?:чтит|почитает|вспоминает|прославляет)|"
    r"православн\w*(?:\s+\w+){0,3}\s+(?:чтит\w*|почита\w*)")
# Negated claims, a male form's saint, the Western and Armenian churches' saints, and movable
# feasts (which have no fixed date) are not claims of an Orthodox name day.
NEGATION = re.compile(
    r"\b(?:нет|не|ни|отсутству\w*|без|вне)\b|соответств|католи|западн|на западе|"
    r"армянск|в польше|польск|во франции|воскресен|недел|мужск\w* (?:имя|форм|пар)", re.I)
OPENING_LIMIT = 5  # paragraphs per two-word opening across the corpus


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


def to_day(day, month):
    """Day of a leap year, or None for an impossible date."""
    try:
        return datetime.date(2000, MONTHS.index(month) + 1, int(day)).timetuple().tm_yday
    except ValueError:
        return None


def new_style(day, month):
    """The new-style day of a Julian church date (20th and 21st centuries)."""
    if month == "февраля" and day == "29":
        return to_day("13", "марта")
    try:
        d = datetime.date(2001, MONTHS.index(month) + 1, int(day))
    except ValueError:
        return None
    d += datetime.timedelta(days=13)
    return to_day(str(d.day), MONTHS[d.month - 1])


def old_style_errors(body):
    """Old-style dates must be followed (or preceded) by the new style, 13 days on."""
    errs = []
    for sent in re.split(r"(?<=[.!?;])\s+", body):
        for m in re.finditer(DATE + r"\s+по старому стилю", sent):
            want = new_style(m.group(1), m.group(2))
            new = re.match(r"[,)]?\s*(?:то есть|\(|—|или|а)?\s*(?:по новому стилю\s*)?[—(]?\s*"
                           + DATE, sent[m.end():])
            if not new:
                new = re.search(DATE + r"\s*\(\s*$", sent[: m.start()])
            if not new or want is None:
                continue
            got = to_day(new.group(1), new.group(2))
            if got != want:
                errs.append(f"{m.group(1)} {m.group(2)} old style is not "
                            f"{new.group(1)} {new.group(2)} new style")
    return errs


def name_days(lines):
    """The date lines of the ИМЕНИНЫ section, or None without one."""
    if "ИМЕНИНЫ:" not in lines:
        return None
    i = lines.index("ИМЕНИНЫ:") + 1
    out = []
    while i < len(lines) and lines[i]:
        out.append(lines[i])
        i += 1
    return out


def calendar_claims(body):
    for sent in re.split(r"(?<=[.!?;])\s+|\n", body):
        if CALENDAR.search(sent) and not NEGATION.search(sent):
            yield sent.strip()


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
    m = re.match(r'^"[^"]+" \(([^()]+)\)$', l3)
    abbrs = [a.strip() for a in m.group(1).split(",")] if m else \
        [a for a in re.findall(r"\(([а-яё.-]+\.)\)", l3)]
    for a in abbrs:
        if a not in ORIGINS:
            errs.append(f"line 3: origin ({a}) is not one of the fixed abbreviations")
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
    prose = "\n".join(body)
    for where, text in (("line 3", l3), ("the body", prose)):
        for w in sorted(set(re.findall(r"[A-Za-z]+", text))):
            if not LATIN_ALLOWED.fullmatch(w):
                errs.append(f"Latin letters in {where}: {w}")
    errs += old_style_errors(prose)
    days = name_days(body)
    if days is None:
        for s in calendar_claims(prose):
            errs.append(f"said to be in the calendar but no ИМЕНИНЫ: {s[:90]}")
            break
    else:
        if not days:
            errs.append("ИМЕНИНЫ without a date")
        # A long list closes with how many more days the calendar window shows.
        if days and re.fullmatch(r"Ещё \d+ (дата|даты|дат) — в окне «Календарь именин»\.", days[-1]):
            days = days[:-1]
        for d in days:
            dm = re.fullmatch(DATE, d)
            if not dm or to_day(dm.group(1), dm.group(2)) is None:
                errs.append(f"name day {d!r} is not a date like '16 февраля'")
        if len(set(days)) != len(days):
            errs.append("a name day stands twice")
    if len(raw) < 400 or len(raw) > 5730:
        errs.append(f"size {len(raw)} bytes outside 400..5730")
    return errs


def meaning(l3):
    """(meaning, origins) of a quoted line 3, or None for a sentence or an empty line."""
    m = re.match(r'^"([^"]+)" \(([^()]+)\)$', l3)
    if not m:
        return None
    return m.group(1), tuple(sorted(a.strip() for a in m.group(2).split(",")))


def word_stems(text):
    # Three letters keep a male and a female form of one word together (малый, малая).
    return {w[:3] for w in re.findall(r"[а-яё]+", text.lower().replace("ё", "е")) if len(w) >= 3}


def form_mismatches(third_lines):
    """Pairs of forms of one name whose line 3 disagree: origin, meaning, or quoted against not."""
    out = []
    for group in FORM_GROUPS:
        have = [n for n in group if n in third_lines]
        for i, a in enumerate(have):
            for b in have[i + 1:]:
                ma, mb = meaning(third_lines[a]), meaning(third_lines[b])
                if ma is None and mb is None:
                    continue
                if ma is None or mb is None:
                    out.append((a, b, "one line 3 is quoted, the other is not"))
                elif ma[1] != mb[1]:
                    out.append((a, b, f"origin ({', '.join(ma[1])}) against ({', '.join(mb[1])})"))
                elif not word_stems(ma[0]) & word_stems(mb[0]):
                    out.append((a, b, f"meaning \"{ma[0]}\" against \"{mb[0]}\""))
    return out


def stock_sentences(texts):
    """Short "not in the calendar" sentences standing word for word in more than one document."""
    where = collections.defaultdict(set)
    for name, body in texts.items():
        for sent in re.split(r"(?<=[.!?…])\s+|\n", body):
            sent = sent.strip()
            if STOCK.search(sent) and NEGATION.search(sent) and len(re.findall(r"\w+", sent)) < 10:
                where[sent.lower()].add(name)
    return {s: sorted(n) for s, n in where.items() if len(n) > 1}


def name_stems(first_line, name):
    """Stems of the name and its variants on line 1; their forms become X."""
    stems = set()
    for n in re.findall(r"[А-Яа-яЁё]+", first_line) + [name]:
        n = n.lower()
        if len(n) > 4 and n[-1] in "аяоеийьы":
            n = n[:-1]
        if len(n) >= 3:
            stems.add(n)
    return stems


def paragraphs(lines):
    """Prose paragraphs of a body: no labels, name days or short list lines."""
    out, skip = [], False
    for line in lines:
        if re.fullmatch(r"[А-ЯЁ ]+:", line):
            skip = line == "ИМЕНИНЫ:"
            continue
        if not line:
            skip = False
            continue
        if not skip:
            out.append(line)
    return out


def masked_words(par, stems):
    # The conventional way of giving a church date is not a template.
    par = re.sub(r"по старому стилю,? то есть", "", par)
    words = re.findall(r"[а-яёa-z0-9]+(?:-[а-яёa-z0-9]+)*", par.lower())
    return ["X" if any(w.startswith(s) for s in stems) else w for w in words]


def shared_runs(docs, n=6):
    """For each document, the runs of n or more words another document also has."""
    where = collections.defaultdict(set)
    seqs = {}
    for name, pars in docs.items():
        seqs[name] = [masked_words(p, s) for p, s in pars]
        for ws in seqs[name]:
            for i in range(len(ws) - n + 1):
                where[tuple(ws[i:i + n])].add(name)
    runs = {}
    for name, pars in seqs.items():
        found = []
        for ws in pars:
            i = 0
            while i <= len(ws) - n:
                others = where[tuple(ws[i:i + n])] - {name}
                if not others:
                    i += 1
                    continue
                j = i
                while j + 1 <= len(ws) - n and where[tuple(ws[j + 1:j + 1 + n])] - {name}:
                    j += 1
                found.append((" ".join(ws[i:j + n]), sorted(others)[0]))
                i = j + n
        if found:
            runs[name] = found
    return runs


PERSON = re.compile(r"\w+(?:ович|евич|ич|овна|евна|ична|инична)|[ivxl]+")

PROFESSIONS = re.compile(
    r"(?:подход|подойд|подходящ)\w*[^.;]*?(?:\w+,\s+){3,}\w+", re.I)


def formula(docs_lines):
    """Counts of the formula: repeated openings, profession lists, closing verdicts."""
    openings = collections.Counter()
    users = collections.defaultdict(list)
    professions, verdicts = [], []
    for name, (stems, lines) in docs_lines.items():
        pars = paragraphs(lines)
        for p in pars:
            ws = masked_words(p, stems)[:2]
            # A paragraph opening with a person's name and patronymic, or a
            # monarch's number, is about that person, not a template.
            raw = masked_words(p, set())[:2]
            if len(ws) == 2 and not PERSON.fullmatch(raw[1]):
                openings[" ".join(ws)] += 1
                users[" ".join(ws)].append(name)
        if any(PROFESSIONS.search(p) for p in pars):
            professions.append(name)
        if pars and re.match(r"(В семье|В браке)\b", pars[-1]):
            verdicts.append(name)
    return openings, users, professions, verdicts


def main():
    ap = argparse.ArgumentParser(description="Checks the name documents.")
    ap.add_argument("names", nargs="*", help="check only these names")
    ap.add_argument("--strict", action="store_true",
                    help="fail on shared runs and on the formula too")
    ap.add_argument("--max-shared", type=int, default=None,
                    help="fail when more documents than this share a run of six words "
                         "(default: report only; 0 with --strict)")
    ap.add_argument("--quiet", action="store_true",
                    help="print only the counts of the reported findings")
    args = ap.parse_args()
    names = catalogue()
    wanted = args.names or list(names)
    docdir = os.path.join(ROOT, "data", "documents")
    bad = 0
    for n in wanted:
        if n not in names:
            print(f"{n}: not a catalogue name")
            bad += 1
            continue
        path = os.path.join(docdir, n + ".txt")
        if not os.path.exists(path):
            if not args.names:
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
    seen, sizes, docs, docs_lines, third, bodies, small = {}, [], {}, {}, {}, {}, []
    for fn in sorted(os.listdir(docdir)):
        if not fn.endswith(".txt"):
            continue
        with open(os.path.join(docdir, fn), encoding="utf-8") as f:
            t = f.read()
        sizes.append(len(t.rstrip("\n").replace("\n", "\r\n").encode("cp1251", "replace")))
        if sizes[-1] < MIN_BYTES:
            small.append((fn[:-4], sizes[-1]))
        for s in set(sentences(t)):
            if s in seen and seen[s] != fn:
                print(f"{fn}: sentence also in {seen[s]}: {s}")
                bad += 1
            seen.setdefault(s, fn)
        lines = t.rstrip("\n").split("\n")
        stems = name_stems(lines[0], fn[:-4])
        docs[fn[:-4]] = [(p, stems) for p in paragraphs(lines[5:])]
        docs_lines[fn[:-4]] = (stems, lines[5:])
        third[fn[:-4]] = lines[2] if len(lines) > 2 else ""
        bodies[fn[:-4]] = "\n".join(lines[5:])
    if sizes:
        med = sorted(sizes)[len(sizes) // 2] if len(sizes) % 2 else \
            sum(sorted(sizes)[len(sizes) // 2 - 1:len(sizes) // 2 + 1]) // 2
        print(f"{len(sizes)} documents, bytes min {min(sizes)} avg {sum(sizes) // len(sizes)} "
              f"median {med} max {max(sizes)} total {sum(sizes)}; under 1000: "
              f"{sum(1 for z in sizes if z < 1000)}")
    shown = set(args.names) if args.names else set(docs)
    if not args.quiet:
        for n, z in small:
            if n in shown:
                print(f"{n}: {z} bytes, under {MIN_BYTES}")
    quoted = sum(1 for l in third.values() if meaning(l))
    sentence = sorted(n for n, l in third.items() if l and not meaning(l))
    empty = sorted(n for n, l in third.items() if not l)
    if args.names and not args.quiet:
        for n in sorted(shown & set(sentence)):
            print(f"{n}: line 3 is a sentence")
        for n in sorted(shown & set(empty)):
            print(f"{n}: line 3 is empty")
    mism = form_mismatches(third)
    if not args.quiet:
        for a, b, why in mism:
            if a in shown or b in shown:
                print(f"{a} / {b}: forms of one name disagree in line 3: {why}")
    stock = stock_sentences(bodies)
    stock_docs = sorted({n for ns in stock.values() for n in ns})
    if not args.quiet:
        for sent, ns in sorted(stock.items(), key=lambda x: -len(x[1])):
            if shown & set(ns):
                print(f"stock sentence in {len(ns)} documents: {sent} ({', '.join(ns[:6])}"
                      f"{', …' if len(ns) > 6 else ''})")
    print(f"line 3: {quoted} quoted, {len(sentence)} sentences, {len(empty)} empty; "
          f"{len(small)} documents under {MIN_BYTES} bytes; {len(mism)} disagreeing form pairs; "
          f"{len(stock_docs)} documents share a stock calendar sentence")

    runs = shared_runs(docs)
    for name in sorted(runs):
        if name in shown and not args.quiet:
            text, other = runs[name][0]
            print(f"{name}: shares {len(runs[name])} run(s) of six words or more, "
                  f"e.g. with {other}: {text}")
    openings, users, professions, verdicts = formula(docs_lines)
    common = [(o, c) for o, c in openings.most_common() if c > OPENING_LIMIT]
    if args.names and not args.quiet:
        for o, c in common:
            for name in sorted(set(users[o]) & shown):
                print(f"{name}: a paragraph opens with \"{o}\" ({c} in all documents)")
        for name in sorted(set(professions) & shown):
            print(f"{name}: lists professions")
        for name in sorted(set(verdicts) & shown):
            print(f"{name}: closes with the family verdict")
    if not args.quiet:
        for o, c in common[:15]:
            print(f"formula: {c} paragraphs open with \"{o}\"")
    print(f"shared runs: {len(runs)} documents share runs of six words or more "
          f"({sum(len(r) for r in runs.values())} runs)")
    print(f"formula: {len(common)} two-word openings used more than {OPENING_LIMIT} times "
          f"({sum(c for _, c in common)} paragraphs); profession lists in "
          f"{len(professions)} documents; closing \"В семье/В браке\" in {len(verdicts)}")
    limit = args.max_shared if args.max_shared is not None else (0 if args.strict else None)
    if limit is not None and len(runs) > limit:
        print(f"FAIL: {len(runs)} documents share runs, more than {limit}")
        bad += 1
    if args.strict:
        if STRICT_SMALL and small:
            print(f"FAIL: {len(small)} documents under {MIN_BYTES} bytes")
            bad += 1
        if quoted < MIN_QUOTED:
            print(f"FAIL: {quoted} quoted line 3, fewer than {MIN_QUOTED}")
            bad += 1
        if not args.names and sizes and sum(sizes) < MIN_TOTAL:
            print(f"FAIL: the documents hold {sum(sizes)} bytes, fewer than {MIN_TOTAL}")
            bad += 1
        if not args.names and sizes and med < MIN_MEDIAN:
            print(f"FAIL: the median document holds {med} bytes, fewer than {MIN_MEDIAN}")
            bad += 1
        if len(mism) > MAX_FORM_MISMATCHES:
            print(f"FAIL: {len(mism)} disagreeing form pairs, more than {MAX_FORM_MISMATCHES}")
            bad += 1
        if len(stock_docs) > MAX_STOCK:
            print(f"FAIL: {len(stock_docs)} documents share a stock sentence, more than {MAX_STOCK}")
            bad += 1
        if common:
            print(f"FAIL: {len(common)} paragraph openings stand more than {OPENING_LIMIT} times")
            bad += 1
        if len(professions) * 2 > len(docs):
            print(f"FAIL: profession lists in more than half the documents")
            bad += 1
        if verdicts:
            print(f"FAIL: {len(verdicts)} documents close with the family verdict")
            bad += 1
    print("OK" if not bad else f"{bad} problems")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
