#!/usr/bin/env python3
"""Build the shipped dictionary tmai.bat from the ECDICT SQLite database.

tmai.bat is read by the lookups as pairs of lines: a key line (the English
word or phrase exactly as the user types it) and an explanation line (the
Chinese explanation).  Every line ends with CR LF, the file is GBK, and the
lookups compare keys exactly, so this script is strict about what it writes:
no blank or duplicate keys, no stray CR or LF inside a line, and only
characters whose GBK bytes are also their GB18030 bytes.

Besides ECDICT's words and phrases the file holds the inflected forms of
every word, lower-case keys for capitalised words, sentence-case keys for
everyday phrases and the hand-written entries of
tools/content/tmai-overrides.txt; the common phrasal verbs of
tools/content/phrasal-verbs.txt carry their main senses first;
explanations are cleaned by cleaning.py.

Usage:
    python3 make_tmai.py path/to/ecdict.sqlite [-o path/to/tmai.bat]
                         [--overrides FILE] [--phrasal-verbs FILE]
                         [--opencc PROGRAM]

The output depends on the database, the hand-written tables and the OpenCC
version only: rows are ranked and sorted by explicit keys, so the same
inputs always give the same bytes.
"""

import argparse
import os
import re
import sqlite3
import subprocess
import sys
import unicodedata

from cleaning import (ITEM_SEPARATOR, MAX_EXPLANATION_CHARS, SENSE_SEPARATOR, cap,
                      clean_explanation, kinds_text)

# A single word qualifies if it carries any exam tag, a Collins or Oxford
# mark, or a corpus frequency rank within this many words.
WORD_RANK_LIMIT = 30000

# Phrases of this many words are considered.
PHRASE_MIN_WORDS = 2
PHRASE_MAX_WORDS = 6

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


# The OpenCC whose conversion the shipped file was made with; another
# version may convert a few characters differently.
OPENCC_VERSION = "1.1.5"   # Debian 12's opencc 1.1.6+ds1-1 reports 1.1.5


def _gb2312_hanzi(ch):
    try:
        b = ch.encode("gb2312")
    except UnicodeEncodeError:
        return False
    return len(b) == 2


class Simplifier:
    """Traditional to simplified characters with OpenCC's t2s conversion.

    Only lines holding a Chinese character outside GB2312 are converted (a
    line of GB2312 characters is simplified already), all in one run of the
    opencc program.  A character that OpenCC would turn into one GBK lacks
    is left as it was.
    """

    def __init__(self, command="opencc"):
        self.command = command
        self.table = {}

    @staticmethod
    def needs(line):
        return any(("\u4e00" <= ch <= "\u9fff" or "\u3400" <= ch <= "\u4dbf")
                   and not _gb2312_hanzi(ch) for ch in line)

    def check_version(self):
        out = subprocess.run([self.command, "--version"], capture_output=True,
                             text=True, check=False).stdout
        m = re.search(r"Version:\s*(\S+)", out)
        return m.group(1) if m else None

    def prepare(self, lines):
        todo = sorted({l for l in lines if l not in self.table and self.needs(l)})
        if not todo:
            return
        text = "\n".join(todo) + "\n"
        res = subprocess.run([self.command, "-c", "t2s.json"],
                             input=text.encode("utf-8"), capture_output=True,
                             check=True)
        out = res.stdout.decode("utf-8").split("\n")
        for src, dst in zip(todo, out):
            if len(dst) == len(src):
                # Keep the source character wherever the converted one is
                # not in GBK.
                dst = "".join(d if is_gbk(d) or not is_gbk(s) else s
                              for s, d in zip(src, dst))
            elif not all(is_gbk(c) for c in dst):
                dst = src
            self.table[src] = dst

    def __call__(self, line):
        return self.table.get(line, line)


# Words whose every use is a slur or obscene: their entries, and the entries
# of phrases and forms built on them, open with a label so that a learner
# who looks one up is warned.  Words that are ordinary in other senses
# (chink, coon, faggot, bitch, cock, spastic ...) carry the label on the
# offensive sense in the override table instead.  "prefix": forms such as
# fucking; otherwise only the word and its -s plural.
INSULT = "〈侮辱性〉"
OFFENSIVE = "〈冒犯〉"
OFFENSIVE_WORDS = {
    "nigger": (INSULT, True), "nigga": (INSULT, False), "kike": (INSULT, False),
    "wetback": (INSULT, False), "paki": (INSULT, False), "wop": (INSULT, False),
    "dago": (INSULT, False), "chinaman": (INSULT, False),
    "chinamen": (INSULT, False), "redskin": (INSULT, False),
    "towelhead": (INSULT, False), "raghead": (INSULT, False),
    "honky": (INSULT, False), "honkie": (INSULT, False),
    "darky": (INSULT, False), "darkie": (INSULT, False), "sambo": (INSULT, False),
    "yid": (INSULT, False), "kraut": (INSULT, False), "gringo": (INSULT, False),
    "half-breed": (INSULT, False), "polack": (INSULT, False),
    "jigaboo": (INSULT, False), "pickaninny": (INSULT, False),
    "wog": (INSULT, False), "gook": (INSULT, False), "spic": (INSULT, False),
    "jap": (INSULT, False), "squaw": (INSULT, False),
    "fuck": (OFFENSIVE, True), "motherfuck": (OFFENSIVE, True),
    "cunt": (OFFENSIVE, True), "asshole": (OFFENSIVE, True),
    "arsehole": (OFFENSIVE, True), "twat": (OFFENSIVE, False),
    "wanker": (OFFENSIVE, False), "whore": (OFFENSIVE, False),
    "slut": (OFFENSIVE, False), "shit": (OFFENSIVE, False),
    "shitty": (OFFENSIVE, False), "bullshit": (OFFENSIVE, False),
    "piss": (OFFENSIVE, True),
    "bollocks": (OFFENSIVE, False), "dickhead": (OFFENSIVE, False),
}
LABELS = (INSULT, OFFENSIVE)


def offensive_label(key):
    """The label a key's explanation must open with, or None."""
    for token in re.split(r"[\s/]+", key.lower()):
        token = token.strip("\"'()!?,;:.")
        # Only the plain -s plural: stripping more would take spices and
        # japes for slurs.
        for stem in (token, token[:-1] if token.endswith("s") else token):
            hit = OFFENSIVE_WORDS.get(stem)
            if hit:
                return hit[0]
        for word, (label, prefix) in OFFENSIVE_WORDS.items():
            if prefix and token.startswith(word):
                return label
    return None


def read_overrides(path):
    """The hand-written table: key TAB explanation, one line per key; an
    explanation of "-" removes the key.  Returns an ordered dict."""
    table = {}
    if not path or not os.path.exists(path):
        return table
    with open(path, encoding="utf-8") as f:
        for no, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            key, tab, text = line.partition("\t")
            key, text = key.strip(), text.strip()
            if not tab or not key or not text:
                raise ValueError("%s:%d: expected key<TAB>explanation" % (path, no))
            if key in table:
                raise ValueError("%s:%d: %r given twice" % (path, no, key))
            for part in (key, text):
                if any(not is_gbk(c) for c in part):
                    raise ValueError("%s:%d: a character GBK lacks" % (path, no))
            table[key] = text
    return table


def read_phrasal_verbs(path):
    """The hand-written main senses of common phrasal verbs: key TAB senses,
    like the override table, but every key a phrase of two or more
    lower-case words and nothing removed.  Returns an ordered dict."""
    table = read_overrides(path)
    for key, text in table.items():
        if not re.fullmatch(r"[a-z]+(?: [a-z]+)+", key):
            raise ValueError("%s: %r is not a phrasal verb" % (path, key))
        if text == "-" or len(text) > MAX_EXPLANATION_CHARS:
            raise ValueError("%s: %r needs senses of at most %d characters"
                             % (path, key, MAX_EXPLANATION_CHARS))
    return table


def _core(item):
    """An item without its bracketed notes and spaces: what it means."""
    return re.sub(r"（[^（）]*）|〈[^〈〉]*〉|\s", "", item)


def lead_with(main, generated):
    """main senses first, then those of the generated explanation that main
    does not already give (item by item), capped at a sense boundary."""
    said_items = {_core(i) for s in main.split(SENSE_SEPARATOR)
                  for i in s.split(ITEM_SEPARATOR)}
    said = _core(main)
    senses = main.split(SENSE_SEPARATOR)
    for sense in (generated or "").split(SENSE_SEPARATOR):
        items = [i for i in sense.split(ITEM_SEPARATOR)
                 if _core(i) and _core(i) not in said_items
                 and not (len(_core(i)) >= 2 and _core(i) in said)]
        if items:
            senses.append(ITEM_SEPARATOR.join(items))
            said_items.update(_core(i) for i in items)
    return cap(senses)


def gist(explanation, max_chars=8):
    """The first few items of an explanation's first sense: 去，走."""
    first = explanation.split(SENSE_SEPARATOR)[0]
    first = re.sub(r"^(?:〈[^〉]*〉)*\s*(?:[A-Za-z]+\.\s*(?:&\s*[A-Za-z]+\.\s*)?)?"
                   r"(?:〈[^〉]*〉)*", "", first).strip()
    items = [i for i in first.split(ITEM_SEPARATOR) if i]
    kept = []
    for item in items[:3]:
        if kept and len(ITEM_SEPARATOR.join(kept + [item])) > max_chars:
            break
        kept.append(item)
    return ITEM_SEPARATOR.join(kept)


def form_key(form, base):
    """The key of an inflected form, in the case of its base word."""
    form = form.strip()
    if not re.fullmatch(r"[A-Za-z][A-Za-z'\-]*", form):
        return None
    if base[0].isupper() and base[1:] == base[1:].lower() and form == form.lower():
        form = form[0].upper() + form[1:]
    return form


def _likely_kinds(kinds, explanation):
    """ECDICT lists -s forms as both plural and third person; keep the one
    that the base word's parts of speech allow."""
    if "3" in kinds and "s" in kinds and explanation:
        noun = re.search(r"(?:^|；)(?:〈[^〉]*〉)*n\.", explanation)
        verb = re.search(r"(?:^|；)(?:〈[^〉]*〉)*v[ti]?\.", explanation)
        if noun and not verb:
            kinds = kinds.replace("3", "")
        elif verb and not noun:
            kinds = kinds.replace("s", "")
    return kinds


def explain_form(lemmas, own, explanations):
    """The explanation of an inflected form.

    lemmas: [(lemma, kinds)] most frequent first; own: the form's own senses
    ("" if it has none); explanations: key -> explanation of the lemmas.
    With one lemma and no senses of its own the learner is led straight to
    the base word (go的过去式；v. 去，走…); otherwise each base word is named
    with its gist, and the form's own senses follow.
    """
    lemmas = [(l, _likely_kinds(k, explanations.get(l, ""))) for l, k in lemmas]
    if len(lemmas) == 1 and not own and lemmas[0][0] in explanations:
        lemma, kinds = lemmas[0]
        head = "%s的%s" % (lemma, kinds_text(kinds))
        return cap([head] + explanations[lemma].split(SENSE_SEPARATOR))
    heads = []
    for lemma, kinds in lemmas:
        g = gist(explanations[lemma]) if lemma in explanations else ""
        heads.append("%s%s的%s" % (lemma, "（%s）" % g if g else "",
                                   kinds_text(kinds)))
    rest = own.split(SENSE_SEPARATOR) if own else []
    return cap(heads + rest)


def build_entries(rows, overrides=None, simplifier=None, phrasal_verbs=None):
    """Select and shape the entries; returns a list of (key, explanation)."""
    overrides = overrides or {}
    phrasal_verbs = phrasal_verbs or {}
    both = sorted(set(overrides) & set(phrasal_verbs))
    if both:
        raise ValueError("given in both hand-written tables: %s" % ", ".join(both))
    by_word = {r[0]: r for r in rows}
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

    # Which rows give entries, before any cleaning: (key, row, preference,
    # rank, also offer a lower-case key).
    picked = []
    for row in rows:
        word, translation, tag, collins, oxford, bnc, frq, _ex = row
        words = word.split()
        if not words:
            continue
        rank = frequency_rank(bnc, frq)
        marked = word_qualifies(tag, collins, oxford, rank)
        if len(words) == 1:
            if not marked:
                continue
            key = clean_key(word.strip())
            # A key that had to be folded ("naïve" -> "naive") yields to an
            # entry already spelled that way.
            picked.append((key, row, 0 if key == word.strip() else 1, rank, False))
            continue
        if not PHRASE_MIN_WORDS <= len(words) <= PHRASE_MAX_WORDS:
            continue
        if not phrase_is_common(words, common):
            continue
        # Phrases known only from a subject field ("[化] ...") are technical
        # terms; keep them only when the source marks the phrase itself.
        has_plain = any(not is_field_sense(s)
                        for s in re.split(r"[\r\n]+", translation or "")
                        if s.strip())
        if not has_plain and not marked:
            continue
        key = clean_key(" ".join(words))
        if not key:
            continue
        picked.append((key, row, 0 if key == word.strip() else 1, None, True))

    # Inflected forms of the single-word keys, from both sides of ECDICT's
    # exchange field: the base word lists its forms, a form names its base.
    single = {key: row for key, row, _p, _r, _ph in picked
              if key and " " not in key}
    lemmas_of = {}   # form key -> {lemma: kinds}

    def link(form, lemma, kinds):
        if form and form != lemma and lemma in single:
            d = lemmas_of.setdefault(form, {})
            d[lemma] = "".join(sorted(set(d.get(lemma, "") + kinds)))

    for key, row in single.items():
        exchange = row[7] or ""
        items = [i.partition(":") for i in exchange.split("/") if i]
        fields = {k: v for k, _s, v in items}
        is_form = "0" in fields
        if is_form:
            link(key, fields["0"].strip(), "".join(
                k for k in fields.get("1", "") if k in INFLECTION_KINDS))
            continue
        if key.isupper() and len(key) > 1:
            continue   # acronyms: ECDICT's "forms" of them are noise
        for kind, _s, form in items:
            if kind in INFLECTION_KINDS:
                link(form_key(form, key), key, kind)

    simplifier = simplifier or (lambda line: line)
    if hasattr(simplifier, "prepare"):
        lines = []
        for _k, row, _p, _r, _ph in picked:
            lines += re.split(r"[\r\n]+", row[1] or "")
        for form in lemmas_of:
            if form in by_word:
                lines += re.split(r"[\r\n]+", by_word[form][1] or "")
        simplifier.prepare(to_gbk_text(line) for line in lines)

    cleaned = {}

    def clean(row):
        if row[0] not in cleaned:
            text, notes = clean_explanation(
                row[1], lambda line: simplifier(to_gbk_text(line)))
            cleaned[row[0]] = (to_gbk_text(text), notes)
        return cleaned[row[0]]

    # key -> [candidate, rank, notes]; lower candidate wins a clash.
    chosen = {}

    def offer(key, explanation, preference, rank, source, notes=()):
        if not key or not explanation:
            return
        candidate = (preference, rank if rank is not None else sys.maxsize,
                     source, explanation)
        if key not in chosen or candidate < chosen[key][0]:
            chosen[key] = [candidate, rank, list(notes)]

    for key, row, preference, rank, phrase in picked:
        explanation, notes = clean(row)
        if not phrase:
            if not explanation and not notes:
                continue
            offer(key, explanation or "-", preference, rank, row[0], notes)
            continue
        offer(key, explanation, preference, None, row[0])
        lower = natural_lower_key(key, lowercase_words)
        if lower:
            offer(lower, explanation, 2, None, row[0])

    entries = {k: v[0][3] for k, v in chosen.items()}
    ranks = {k: v[1] for k, v in chosen.items()}
    notes_of = {k: v[2] for k, v in chosen.items()}
    final = set()
    for key, text in overrides.items():
        if text == "-":
            entries.pop(key, None)
            continue
        entries[key] = text
        final.add(key)
    # The common phrasal verbs: their main senses first, the source's other
    # senses after them; a verb the source lacks is added.
    for key, text in phrasal_verbs.items():
        entries[key] = lead_with(text, entries.get(key, ""))
        final.add(key)

    # Forms: a form with senses of its own keeps them after the lead-in.
    base_text = {k: entries[k] for k in single if k in entries and entries[k] != "-"}
    for form in sorted(set(lemmas_of) | {k for k, n in notes_of.items() if n}):
        if form in final:
            continue
        if form in entries:
            own, notes = entries[form], notes_of.get(form, [])
        elif form in by_word:
            own, notes = clean(by_word[form])
        else:
            own, notes = "", []
        own = "" if own == "-" else own
        found = dict(lemmas_of.get(form, {}))
        for lemma, kinds in notes:
            if lemma == form:
                continue
            found[lemma] = "".join(sorted(set(found.get(lemma, "") + kinds)))
        found = {l: k for l, k in found.items() if k}
        if not found:
            if own:
                entries[form] = own
            continue
        order = sorted(found.items(), key=lambda lk: (
            ranks.get(lk[0]) or sys.maxsize, lk[0] not in base_text, lk[0]))
        entries[form] = explain_form(order, own, base_text)
    entries = {k: v for k, v in entries.items() if v and v != "-"}

    # Case aliases.  A learner types words in lower case: every key spelled
    # with capitals (North, Monday, English, TV, PM) also gets its
    # lower-case key unless that key already has an entry of its own; and
    # the everyday phrases of the hand-written table also get the
    # sentence-case key a sentence starts with (Thank you).
    # When several spellings share a lower-case key (MS, Ms), the
    # hand-written one wins, then the more frequent one.
    def alias_order(key):
        return (key not in final, ranks.get(key) or sys.maxsize, key)

    for key in sorted(entries, key=alias_order):
        if " " in key:
            continue
        lower = key.lower()
        if lower != key and lower not in entries:
            entries[lower] = entries[key]
    for key in overrides:
        if " " in key and key[0].islower() and key in entries:
            upper = key[0].upper() + key[1:]
            if upper not in final:
                entries[upper] = entries[key]

    for key, text in entries.items():
        label = offensive_label(key)
        if label and not text.startswith(LABELS):
            entries[key] = label + text

    # Ranked single words first, most frequent first, so the similar-words
    # list of a lookup starts with the likely ones; then everything else in
    # dictionary order.
    def order(key):
        rank = ranks.get(key)
        if rank is not None and " " not in key:
            return (0, rank, key.lower(), key)
        return (1, 0, key.lower(), key)

    return [(key, entries[key]) for key in sorted(entries, key=order)]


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
    default_overrides = os.path.normpath(os.path.join(
        here, "..", "content", "tmai-overrides.txt"))
    default_phrasal = os.path.normpath(os.path.join(
        here, "..", "content", "phrasal-verbs.txt"))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("sqlite", help="path to ECDICT's ecdict.sqlite")
    ap.add_argument("-o", "--output", default=default_out,
                    help="output file (default: %(default)s)")
    ap.add_argument("--overrides", default=default_overrides,
                    help="hand-written entries (default: %(default)s)")
    ap.add_argument("--phrasal-verbs", default=default_phrasal,
                    help="main senses of phrasal verbs (default: %(default)s)")
    ap.add_argument("--opencc", default="opencc",
                    help="the opencc program (default: %(default)s)")
    args = ap.parse_args(argv)

    if not os.path.isfile(args.sqlite):
        ap.error("no such file: %s" % args.sqlite)
    simplifier = Simplifier(args.opencc)
    try:
        version = simplifier.check_version()
    except OSError:
        version = None
    if version != OPENCC_VERSION:
        ap.error("needs OpenCC %s (Debian 12: apt-get install opencc), found %s"
                 % (OPENCC_VERSION, version or "none"))
    entries = build_entries(load_rows(args.sqlite),
                            read_overrides(args.overrides), simplifier,
                            read_phrasal_verbs(args.phrasal_verbs))
    data = encode_dictionary(entries)
    tmp = args.output + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, args.output)
    print("%s: %d entries, %d bytes" % (args.output, len(entries), len(data)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
