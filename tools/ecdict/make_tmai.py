#!/usr/bin/env python3
"""Build the shipped dictionary tmai.bat from the ECDICT SQLite database.

tmai.bat is read by the lookups as pairs of lines: a key line (the English
word or phrase exactly as the user types it) and an explanation line (the
Chinese explanation).  Every line ends with CR LF, the file is GBK, and the
lookups compare keys exactly, so this script is strict about what it writes:
no blank or duplicate keys, no stray CR or LF inside a line, and only
characters whose GBK bytes are also their GB18030 bytes.

Usage:
    python3 make_tmai.py path/to/ecdict.sqlite [-o path/to/tmai.bat]

The output depends on the database contents only: rows are ranked and sorted
by explicit keys, so the same database always gives the same bytes.
"""

import argparse
import os
import re
import sqlite3
import sys
import unicodedata

# A single word qualifies if it carries any exam tag, a Collins or Oxford
# mark, or a corpus frequency rank within this many words.
WORD_RANK_LIMIT = 30000

# Phrases of this many words are considered.
PHRASE_MIN_WORDS = 2
PHRASE_MAX_WORDS = 6

# Explanations longer than this many characters are cut at a boundary.
MAX_EXPLANATION_CHARS = 200

# Senses are joined with a full-width semicolon: ECDICT itself uses ", "
# inside a sense, so the two levels stay apart.
SENSE_SEPARATOR = "\uff1b"  # ；

# Placeholders that phrase entries use for "somebody" / "something"; they do
# not make a phrase uncommon.
PLACEHOLDER_TOKENS = {
    "sb", "sb.", "sb's", "sb.'s", "sth", "sth.", "sth's", "sth.'s",
    "one's", "oneself", "someone's", "somebody's", "something's",
}

# Inflection kinds in ECDICT's exchange field that give a form of the word
# itself (past, past participle, -ing, third person, plural, comparative,
# superlative); "0" and "1" point back to a lemma and are not forms.
INFLECTION_KINDS = set("pdi3srt")

# Bracketed labels at the start of a sense that are usage or register notes
# rather than subject fields; such senses are ordinary ones.
USAGE_LABELS = {
    "口语", "口", "俚语", "俚", "美国英语", "英国英语", "主英国英语",
    "美国俚语", "美俚", "美国口语", "美口", "古语", "古", "废语", "罕",
    "单复同", "复数", "复", "总称", "英方", "英国方言", "苏格兰英语",
    "方", "方言", "谑", "贬", "婉", "诗", "书", "旧", "喻",
}

# A sense that opens with a bracketed label, optionally after a part of
# speech: "[医] 苹果", "art. [计] 累加器".
LABEL_RE = re.compile(r"^(?:[A-Za-z]+\.\s*)?\[([^\[\]]{1,8})\]")
CJK_LABEL_RE = re.compile(r"^[\u4e00-\u9fff]+$")

# Characters that GBK lacks, mapped to a close GBK spelling.  Anything not
# here is tried through Unicode compatibility and accent folding below.
CHAR_MAP = {
    "\u2022": "\u00b7",  # bullet -> middle dot
    "\u00a0": " ",       # no-break space
    "\u2002": " ", "\u2003": " ", "\u2009": " ", "\u202f": " ",
    "\u200b": "", "\u200c": "", "\u200d": "", "\ufeff": "",
    "\u00a3": "\uffe1",  # pound sign -> full-width pound
    "\u00a5": "\uffe5",  # yen sign -> full-width yen
    "\u00a2": "\uffe0",  # cent sign -> full-width cent
    "\u20ac": "EUR",
    "\u00a9": "(C)", "\u00ae": "(R)", "\u2122": "TM",
    "\u00df": "ss", "\u00e6": "ae", "\u00c6": "AE",
    "\u0153": "oe", "\u0152": "OE", "\u00f8": "o", "\u00d8": "O",
    "\u00f0": "d", "\u00d0": "D", "\u00fe": "th", "\u00de": "Th",
    "\u0142": "l", "\u0141": "L", "\u0131": "i",
    "\u2044": "/",       # fraction slash (from the folding of 1/2 etc.)
    "\u2212": "-",       # minus sign
    "\u2010": "-", "\u2011": "-",
    "\u00b5": "\u03bc",  # micro sign -> Greek mu
    "\u201a": ",", "\u201e": "\u201c",
    "\u2039": "<", "\u203a": ">", "\u00ab": "\u300a", "\u00bb": "\u300b",
}


def is_gbk(ch):
    """True if ch has GBK bytes that GB18030 decodes back to ch."""
    try:
        return ch.encode("gbk") == ch.encode("gb18030")
    except UnicodeEncodeError:
        return False


_char_cache = {}


def gbk_char(ch):
    """Return a GBK spelling for ch, or None when there is none."""
    if ch in _char_cache:
        return _char_cache[ch]
    result = None
    if ch in ("\t", " "):
        result = " "
    elif unicodedata.category(ch) in ("Cc", "Cf", "Co", "Cs", "Cn", "Zl", "Zp"):
        # Controls (including CR, LF and NEL), format characters and the
        # private-use glyphs of some source entries: never part of a line.
        result = CHAR_MAP.get(ch, "")
    elif ch in CHAR_MAP:
        result = CHAR_MAP[ch]
    elif is_gbk(ch):
        result = ch
    else:
        for form in ("NFKC", "NFKD"):
            folded = unicodedata.normalize(form, ch)
            folded = "".join(c for c in folded if not unicodedata.combining(c))
            folded = "".join(CHAR_MAP.get(c, c) for c in folded)
            if folded and all(is_gbk(c) for c in folded):
                result = folded
                break
    _char_cache[ch] = result
    return result


def to_gbk_text(text, strict=False):
    """Map text to characters that encode in GBK.

    Characters without a GBK spelling are dropped, or, when strict is set,
    the whole text is refused (returns None): a key missing a letter would
    be a different word.
    """
    out = []
    for ch in text:
        mapped = gbk_char(ch)
        if mapped is None:
            if strict:
                return None
            continue
        out.append(mapped)
    return re.sub(r" {2,}", " ", "".join(out)).strip()


def frequency_rank(bnc, frq):
    """The better of the two corpus ranks, or None when neither is set."""
    ranks = [r for r in (bnc, frq) if r and r > 0]
    return min(ranks) if ranks else None


def word_qualifies(tag, collins, oxford, rank):
    return bool((tag or "").strip()) or (collins or 0) > 0 \
        or (oxford or 0) > 0 or (rank is not None and rank <= WORD_RANK_LIMIT)


def is_field_sense(sense):
    m = LABEL_RE.match(sense)
    if not m:
        return False
    label = m.group(1).strip()
    return bool(CJK_LABEL_RE.match(label)) and label not in USAGE_LABELS


def cut_sense(sense, limit):
    """Shorten one over-long sense at the last list boundary within limit."""
    head = sense[:limit]
    best = -1
    for sep in (", ", "; ", "\uff0c", "\uff1b", "\u3001", ",", ";"):
        pos = head.rfind(sep)
        if pos > best:
            best = pos
    if best >= limit // 4:
        head = head[:best]
    return head.rstrip(" ,;\uff0c\uff1b\u3001")


def make_explanation(translation):
    """One explanation line from ECDICT's translation field, or "" if none."""
    senses = []
    for raw in re.split(r"[\r\n]+", translation or ""):
        sense = to_gbk_text(raw)
        sense = sense.strip(" ,;\uff0c\uff1b\u3001")
        if sense and sense not in senses:
            senses.append(sense)
    plain = [s for s in senses if not is_field_sense(s)]
    if plain:
        senses = plain
    kept = []
    for sense in senses:
        joined = SENSE_SEPARATOR.join(kept + [sense])
        if len(joined) <= MAX_EXPLANATION_CHARS:
            kept.append(sense)
            continue
        if not kept:
            kept.append(cut_sense(sense, MAX_EXPLANATION_CHARS))
        break
    return SENSE_SEPARATOR.join(kept)


def token_core_parts(token):
    """The word parts of a phrase token that must each be common."""
    parts = []
    for piece in re.split(r"\.\.\.|\u2026|-|/", token):
        piece = piece.strip("\"'()!?,;:.")
        if piece:
            parts.append(piece.lower())
    return parts


def phrase_is_common(words, common):
    for token in words:
        if token.lower() in PLACEHOLDER_TOKENS:
            continue
        parts = token_core_parts(token)
        if not parts:
            return False
        for part in parts:
            if part not in common and part not in PLACEHOLDER_TOKENS:
                return False
    return True


def natural_lower_key(key, lowercase_words):
    """The all-lower-case spelling of a phrase stored with a capital first
    letter only ("See you later"), or None when the capitals look meant
    (names, acronyms, "I", a lone letter such as "A level")."""
    words = key.split(" ")
    first = words[0]
    if len(first) < 2 or not first[0].isupper() or first[1:] != first[1:].lower():
        return None
    for i, w in enumerate(words[1:], 1):
        if w == w.lower() or w.startswith("I'"):
            continue
        # "I" inside a sentence is the pronoun; as the last word it is
        # mostly a regnal number ("Mary I").
        if w == "I" and i < len(words) - 1:
            continue
        return None
    if first.lower().strip("\"'()!?,;:.") not in lowercase_words:
        return None
    lowered = first.lower() + key[len(first):]
    return lowered if lowered != key else None


def clean_key(word):
    key = to_gbk_text(word, strict=True)
    if not key:
        return None
    # A trailing ellipsis marks "something follows"; nobody types it.
    key = re.sub(r"\s*(?:\.\.\.|\u2026)+$", "", key).strip()
    return key or None


def load_rows(db_path):
    con = sqlite3.connect(db_path)
    try:
        cur = con.execute(
            "SELECT word, translation, tag, collins, oxford, bnc, frq, exchange "
            "FROM stardict")
        rows = cur.fetchall()
    finally:
        con.close()
    # Sorting here makes every later tie-break independent of the row order
    # the database happens to return.
    rows.sort(key=lambda r: r[0])
    return rows


def build_entries(rows):
    """Select and shape the entries; returns a list of (key, explanation)."""
    common = set()            # lower-case words a common phrase may use
    lowercase_words = set()   # words ECDICT spells in lower case
    for word, _t, tag, collins, oxford, bnc, frq, exchange in rows:
        if " " in word.strip():
            continue
        if word == word.lower():
            lowercase_words.add(word)
        if not word_qualifies(tag, collins, oxford, frequency_rank(bnc, frq)):
            continue
        common.add(word.lower())
        for item in (exchange or "").split("/"):
            kind, _, form = item.partition(":")
            if kind in INFLECTION_KINDS and form:
                common.add(form.strip().lower())

    # key -> (preference, rank, explanation); lower preference wins a clash.
    chosen = {}

    def offer(key, explanation, preference, rank, source):
        if not key or not explanation:
            return
        candidate = (preference, rank if rank is not None else sys.maxsize,
                     source, explanation)
        if key not in chosen or candidate < chosen[key][0]:
            chosen[key] = (candidate, rank)

    for word, translation, tag, collins, oxford, bnc, frq, _ex in rows:
        words = word.split()
        if not words:
            continue
        rank = frequency_rank(bnc, frq)
        marked = word_qualifies(tag, collins, oxford, rank)
        if len(words) == 1:
            if not marked:
                continue
            key = clean_key(word.strip())
            explanation = make_explanation(translation)
            # A key that had to be folded ("naïve" -> "naive") yields to an
            # entry already spelled that way.
            offer(key, explanation, 0 if key == word.strip() else 1,
                  rank, word)
            continue
        if not PHRASE_MIN_WORDS <= len(words) <= PHRASE_MAX_WORDS:
            continue
        if not phrase_is_common(words, common):
            continue
        explanation = make_explanation(translation)
        if not explanation:
            continue
        # Phrases known only from a subject field ("[化] ...") are technical
        # terms; keep them only when the source marks the phrase itself.
        has_plain = any(not is_field_sense(s)
                        for s in re.split(r"[\r\n]+", translation)
                        if s.strip())
        if not has_plain and not marked:
            continue
        key = clean_key(" ".join(words))
        if not key:
            continue
        exact = key == word.strip()
        offer(key, explanation, 0 if exact else 1, None, word)
        lower = natural_lower_key(key, lowercase_words)
        if lower:
            offer(lower, explanation, 2, None, word)

    # Ranked single words first, most frequent first, so the similar-words
    # list of a lookup starts with the likely ones; then everything else in
    # dictionary order.
    def order(item):
        key, (candidate, rank) = item
        if rank is not None and " " not in key:
            return (0, rank, key.lower(), key)
        return (1, 0, key.lower(), key)

    return [(key, candidate[3]) for key, (candidate, _r)
            in sorted(chosen.items(), key=order)]


def encode_dictionary(entries):
    out = bytearray()
    for key, explanation in entries:
        for line in (key, explanation):
            if not line or "\r" in line or "\n" in line:
                raise ValueError("bad line for key %r" % key)
            out += line.encode("gbk") + b"\r\n"
    return bytes(out)


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    default_out = os.path.normpath(os.path.join(here, "..", "..", "data",
                                                "tmai.bat"))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("sqlite", help="path to ECDICT's ecdict.sqlite")
    ap.add_argument("-o", "--output", default=default_out,
                    help="output file (default: %(default)s)")
    args = ap.parse_args(argv)

    if not os.path.isfile(args.sqlite):
        ap.error("no such file: %s" % args.sqlite)
    entries = build_entries(load_rows(args.sqlite))
    data = encode_dictionary(entries)
    tmp = args.output + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, args.output)
    print("%s: %d entries, %d bytes" % (args.output, len(entries), len(data)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
