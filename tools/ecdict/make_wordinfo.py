#!/usr/bin/env python3
"""Build data/wordinfo.txt, the word information beside the dictionary.

For every key of data/tmai.bat that ECDICT knows, one line holds the
dictionary's phonetic transcription (ECDICT's old symbols mapped to today's
IPA), its exam tags, its Collins stars and its Oxford 3000 mark.  The
program finds a key by binary search over the file, so the lines are sorted
by the UTF-8 bytes of their keys.

Usage:
    python3 make_wordinfo.py path/to/ecdict.sqlite [--tmai data/tmai.bat]
                             [-o data/wordinfo.txt]

The output depends on the database and tmai.bat only.
"""

import argparse
import os
import re
import sqlite3
import sys

from make_tmai import clean_key

HEADER = "#worvel-wordinfo 1"

# ECDICT's exam tags in the order a learner meets the exams; anything else
# in the tag field is left out.
TAG_ORDER = ["zk", "gk", "cet4", "cet6", "ky", "toefl", "ielts", "gre"]

# --- phonetic transcriptions --------------------------------------------------
#
# ECDICT mixes three notations: most entries use the symbols of older Chinese
# dictionaries (Cyrillic ә for the schwa, ' and . or , for stress, i and u
# for both the short and the long vowel, ei/ai/әu/ɒ: for eɪ/aɪ/əʊ/ɔː), a
# few thousand use today's IPA, and about a hundred come from an American
# source (ɚ, o and e for the diphthongs of "go" and "day", i for the vowel
# of "see").  Some entries were damaged on the way (^ for ɡ, \\ for ɜ,
# j for ʊ).  Each symbol is mapped deliberately; a result that still holds
# anything outside the inventory below is dropped, so the program falls
# back to the speech engine's transcription rather than show a wrong one.

VOWEL_CHARS = set("aeiouæɑɒɔəɚɛɜɝɪʊʌ")

# What a finished transcription may consist of, longest first.
BRITISH_SYMBOLS = [
    "tʃ", "dʒ", "iː", "ɑː", "ɔː", "uː", "ɜː", "eɪ", "aɪ", "ɔɪ", "əʊ", "aʊ",
    "ɪə", "eə", "ʊə", "(r)", "(ə)",
    "p", "b", "t", "d", "k", "ɡ", "m", "n", "ŋ", "f", "v", "θ", "ð", "s", "z",
    "ʃ", "ʒ", "h", "l", "r", "w", "j", "x",
    "ɪ", "e", "æ", "ʌ", "ɒ", "ʊ", "ə", "i", "u",
    "ˈ", "ˌ", " ",
]
AMERICAN_SYMBOLS = [
    "tʃ", "dʒ", "iː", "ɑː", "ɔː", "uː", "ɜː", "eɪ", "aɪ", "ɔɪ", "oʊ", "aʊ",
    "(r)", "(ə)",
    "p", "b", "t", "d", "k", "ɡ", "m", "n", "ŋ", "f", "v", "θ", "ð", "s", "z",
    "ʃ", "ʒ", "h", "l", "r", "w", "j", "x",
    "ɪ", "e", "æ", "ʌ", "ɑ", "ɔ", "ʊ", "ə", "ɚ", "ɝ", "i", "u",
    "ˈ", "ˌ", " ",
]

# Characters mapped one to one before anything else.
CHAR_MAP = {
    "\u04d9": "ə",   # Cyrillic schwa
    "\u0275": "ə",   # barred o, a stray schwa
    ":": "ː", "\u02d0": "ː",
    "'": "ˈ", "\u00b4": "ˈ", "\u02c8": "ˈ",
    "g": "ɡ", "^": "ɡ",   # ^ is a damaged ɡ (God '^ɔd, exactly i^'zæktli)
    "c": "k",
    "y": "i",          # a typo for i (simultaneously ...'teiniәsly)
    "\u03b5": "ɛ", "\u0454": "ɛ",   # Greek epsilon, Ukrainian ie
    "\ue143": "ɪ",     # a private-use glyph standing for ɪ
    "\u00a0": " ", "\uff08": "(", "\uff09": ")", "\uff1b": ";", "\uff0c": ",",
    "\u2019": "", "[": "", "]": "", "/": "",
}


# What marks a transcription from the American source: r-coloured vowels,
# the diphthong of "go" written oʊ, an r after a vowel before a consonant,
# and a short ɑ (hɑrd, 'ɑksə,daɪz).
AMERICAN_RE = re.compile(r"[ɚɝ]|oʊ|[ɑɔ]r(?![aeiouæɑɒɔəәɛɜɪʊʌ])|ɑ(?![:ːʊ])")


def _split_variants(raw):
    """The complete variants of a raw transcription, each with its stress
    dots and commas turned into ˌ.  Partial variants ("-ni'z-") and the
    American alternatives after "(?@)" are left out."""
    s = raw.split("(?@)")[0]
    s = "".join(CHAR_MAP.get(ch, ch) for ch in s)
    s = re.sub(r"\\+ː?", "ɜː", s)            # \\: is a damaged ɜː
    s = re.sub(r"\?(?=ə)", "ɛ", s)            # ?ә is a damaged ɛә
    s = re.sub(r"\((?:for|[a-z]+\.)[^)]*\)", "", s)   # (for n.) notes
    s = s.replace("(e)", "(ə)").replace("ə(ː)", "ə").replace("(ː)", "ː")
    s = re.sub(r"\(([^()rə]{1,2})\)", r"\1", s)   # fren(d)li: the full form
    variants = []
    for part in s.split(";"):
        for piece in _split_on_marks(part):
            piece = re.sub(r"\s+", " ", piece).strip()
            if not piece or piece.startswith("-") or piece.endswith("-"):
                continue
            piece = piece.replace("-", "")
            if piece not in variants:
                variants.append(piece)
    return variants


def _split_on_marks(part):
    """Splits at commas and dots that separate variants; the others mark a
    secondary stress.  A comma is a separator before a space, a stress mark,
    a hyphen or the end; a dot also when its word has no primary stress
    (liv.laiv) or a primary on both sides (ә'bju:s.ә'bju:z)."""
    pieces, current = [], []
    words_start = 0
    for i, ch in enumerate(part):
        if ch == " ":
            words_start = i + 1
        if ch not in ",.":
            current.append(ch)
            continue
        nxt = part[i + 1] if i + 1 < len(part) else ""
        end = re.search(r"[ ,.]|$", part[i + 1:]).start() + i + 1
        word_before = part[words_start:i]
        word_after = part[i + 1:end]
        # A trailing hyphen makes the rest a partial variant: 'i'vɔn,i:-'.
        separator = nxt in ("", " ", "-", "ˈ", ",", ".") or word_after.endswith("-")
        if ch == "." and not separator:
            before, after = "ˈ" in word_before, "ˈ" in word_after
            separator = (before and after) or not (before or after)
        if separator:
            pieces.append("".join(current))
            current = []
            words_start = i + 1
        else:
            current.append("ˌ")
    pieces.append("".join(current))
    return pieces


def _is_vowel_at(s, i):
    """True when a vowel follows position i, stress marks skipped."""
    while i < len(s) and s[i] in "ˈˌ":
        i += 1
    return i < len(s) and s[i] in VOWEL_CHARS


def _first_vowel_of_syllable(s, i):
    """True when the vowel at i is the first vowel after the last stress
    mark of its word (or the first of an unmarked word): the stressed
    syllable, where old "iә" is the diphthong of "idea"."""
    j = i - 1
    while j >= 0 and s[j] not in " ˈˌ":
        if s[j] in VOWEL_CHARS or s[j] == "ː":
            return False
        j -= 1
    return True


def _repair_j(v):
    """ECDICT's damaged entries hold j for ʊ (down 'dajn, Uruguayan
    jjәrә'^waiәn); a real j always comes before a vowel."""
    v = v.replace("jj", "jʊ")
    return re.sub(r"j(?![aeiouæɑɒɔəɛɜɪʊʌː])", "ʊ", v)


def _diphthongs(v, goat):
    for old, new in (("ei", "eɪ"), ("ai", "aɪ"), ("ɔi", "ɔɪ"), ("ɒi", "ɔɪ"),
                     ("oi", "ɔɪ"), ("əu", "əʊ"), ("ou", goat), ("au", "aʊ"),
                     ("ɑʊ", "aʊ"), ("aː", "ɑː")):
        v = v.replace(old, new)
    return v


def _british(v):
    v = v.replace("ɒː", "ɔː").replace("əː", "ɜː").replace("ʌː", "ɜː")
    v = v.replace("ɛə", "eə").replace("ɛ", "e")
    v = _diphthongs(_repair_j(v), "əʊ")
    out = []
    for i, ch in enumerate(v):
        nxt = v[i + 1] if i + 1 < len(v) else ""
        if ch in "iu" and nxt != "ː":
            if nxt == "ə" and _first_vowel_of_syllable(v, i):
                out.append("ɪ" if ch == "i" else "ʊ")        # idea, tour
            elif nxt in ("", " ", ")") or _is_vowel_at(v, i + 1):
                out.append(ch)                              # happy, actual
            else:
                out.append("ɪ" if ch == "i" else "ʊ")        # sit, put
        elif ch == "ɔ" and nxt not in ("ː", "ɪ"):
            out.append("ɒ")                                 # old ɔ of "hot"
        else:
            out.append(ch)
    v = "".join(out)
    v = re.sub(r"(^|[ ˈˌ])hw", r"\1w", v)       # which: hw is no longer taught
    # Today's learners' dictionaries write -tion and -sion with a syllabic n.
    v = re.sub(r"(?<![td])([ʃʒ])ən(?![aeiouæɑɒɔəɛɜɪʊʌː])", r"\1n", v)
    return v


def _american(v):
    v = _diphthongs(_repair_j(v), "oʊ")
    out = []
    for i, ch in enumerate(v):
        nxt = v[i + 1] if i + 1 < len(v) else ""
        if ch == "e" and nxt not in ("ɪ", "ə", "r", "ː"):
            out.append("eɪ")      # the American source's e is the vowel of day
        elif ch == "o" and nxt != "ʊ":
            out.append("oʊ")
        elif ch == "ɛ":
            out.append("e")
        elif ch == "i" and nxt != "ː":
            out.append("i" if nxt in ("", " ") else "iː")
        elif ch == "u" and nxt != "ː":
            out.append("uː")
        else:
            out.append(ch)
    return "".join(out)


def _valid(v, symbols):
    i = 0
    while i < len(v):
        for sym in symbols:
            if v.startswith(sym, i):
                if sym == "j" and not _is_vowel_at(v, i + 1):
                    return False     # a j before a consonant is a damaged ʊ
                if sym in "ˈˌ" and (i + 1 >= len(v) or v[i + 1] in " ˈˌ"):
                    return False
                i += len(sym)
                break
        else:
            return False
    return True


BRITISH_FINAL_VOWEL = re.compile(r"(ə|ɜː|ɑː|ɔː)$")


def _linking_r(v, key):
    """Today's British transcriptions write the r of a word spelled with a
    final r or re as (r): it is heard before a vowel (water /ˈwɔːtə(r)/)."""
    words, spelled = v.split(" "), key.lower().split(" ")
    if len(words) != len(spelled):
        return v
    for i, (w, s) in enumerate(zip(words, spelled)):
        if re.search(r"[aeiouy]re?$|rre?$", s) and s.endswith(("r", "re")) \
                and BRITISH_FINAL_VOWEL.search(w):
            words[i] = w + "(r)"
    return " ".join(words)


def transcription(raw, key=""):
    """(british, american) IPA of an ECDICT phonetic field; either may be
    empty.  Variants are joined with ", "; key is the word they spell."""
    if not raw or not raw.strip():
        return "", ""
    american = bool(AMERICAN_RE.search(raw))
    convert = _american if american else _british
    symbols = AMERICAN_SYMBOLS if american else BRITISH_SYMBOLS
    done = []
    for v in _split_variants(raw):
        v = convert(v)
        if not american:
            v = _linking_r(v, key)
        if _valid(v, symbols) and v not in done:
            done.append(v)
    text = ", ".join(done)
    return ("", text) if american else (text, "")


# --- rows and keys --------------------------------------------------------------


def tmai_keys(path):
    with open(path, "rb") as f:
        lines = f.read().decode("gb18030").split("\r\n")
    return lines[0:len(lines) - 1:2]


def load_rows(db_path):
    con = sqlite3.connect(db_path)
    try:
        return con.execute("SELECT word, phonetic, tag, collins, oxford "
                           "FROM stardict").fetchall()
    finally:
        con.close()


def row_finder(rows):
    """A function key -> the ECDICT row that key was made from, or None.

    ECDICT holds each spelling once regardless of case.  A key matches its
    row exactly, as the lower-case alias of a capitalised word (Monday ->
    monday), as the sentence-case alias of a lower-case phrase (thank you ->
    Thank you), or through the dictionary's own key cleaning (naïve ->
    naive, be afraid of... -> be afraid of); never a different word that
    differs in case only (US is not us)."""
    by_lower = {}
    cleaned = {}
    for row in sorted(rows, key=lambda r: r[0]):
        by_lower.setdefault(row[0].lower(), row)
        key = clean_key(row[0].strip())
        if key and key != row[0]:
            cleaned.setdefault(key, row)

    def find(key):
        row = by_lower.get(key.lower())
        if row:
            word = row[0]
            if key == word or key == word.lower():
                return row
            if " " in key and word[:1].islower() and key == word[:1].upper() + word[1:]:
                return row
        return cleaned.get(key)

    return find


def tags_of(field):
    have = set((field or "").split())
    return " ".join(t for t in TAG_ORDER if t in have)


def info_line(key, row):
    """The file's line for key (without LF), or None when it has nothing."""
    _word, phonetic, tag, collins, oxford = row
    british, american = transcription(phonetic or "", key)
    tags = tags_of(tag)
    stars = str(collins) if collins and 1 <= collins <= 5 else ""
    ox = "1" if oxford == 1 else ""
    if not (british or american or tags or stars or ox):
        return None
    fields = [key, british, american, tags, stars, ox]
    for f in fields:
        if "\t" in f or "\n" in f or "\r" in f:
            raise ValueError("bad field for key %r" % key)
    return "\t".join(fields)


def build(rows, keys):
    find = row_finder(rows)
    lines = {}
    for key in keys:
        row = find(key)
        if row:
            line = info_line(key, row)
            if line:
                lines[key.encode("utf-8")] = line
    body = "\n".join(lines[k] for k in sorted(lines))
    return (HEADER + "\n" + body + "\n").encode("utf-8"), len(lines)


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    data = os.path.normpath(os.path.join(here, "..", "..", "data"))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("sqlite", help="path to ECDICT's ecdict.sqlite")
    ap.add_argument("--tmai", default=os.path.join(data, "tmai.bat"),
                    help="the dictionary whose keys are used (default: %(default)s)")
    ap.add_argument("-o", "--output", default=os.path.join(data, "wordinfo.txt"),
                    help="output file (default: %(default)s)")
    args = ap.parse_args(argv)
    if not os.path.isfile(args.sqlite):
        ap.error("no such file: %s" % args.sqlite)
    out, count = build(load_rows(args.sqlite), tmai_keys(args.tmai))
    tmp = args.output + ".tmp"
    with open(tmp, "wb") as f:
        f.write(out)
    os.replace(tmp, args.output)
    print("%s: %d keys, %d bytes" % (args.output, count, len(out)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
