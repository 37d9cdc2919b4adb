"""Turn one ECDICT translation field into one clean explanation line.

ECDICT's Chinese senses carry a lot that a learner should not have to read
past: subject tags in every kind of bracket ("[医]", "【音乐】", "〔军〕"),
HTML and entities, notes such as "( perceive的过去式和过去分词 )", the empty
part-of-speech markers "un." and "na.", traditional characters, and
half-width punctuation inside Chinese text.  `clean_explanation` removes all
of that with the rules of the table `SENSE_RULES`, applied in order to each
sense (one source line), then keeps the ordinary senses, joins them and caps
the length.  The inflection notes it takes out are handed back, so the
caller can lead the explanation with them ("go的过去式；...").
"""

import html
import re

# Senses are joined with a full-width semicolon; inside a sense the items
# are separated by full-width commas.
SENSE_SEPARATOR = "\uff1b"  # ；
ITEM_SEPARATOR = "\uff0c"   # ，

MAX_EXPLANATION_CHARS = 200

# Chinese text: ideographs, CJK and full-width punctuation.
CJK = "\u2e80-\u2fff\u3000-\u303f\u3400-\u4dbf\u4e00-\u9fff\uf900-\ufaff\uff00-\uffef\u2026\u2014\u201c\u201d"
CJK_CHAR_RE = re.compile("[%s]" % CJK)
HANZI_RE = re.compile("[\u3400-\u4dbf\u4e00-\u9fff]")

# Usage labels: they say how a sense is used, not which field it is from, so
# the sense stays an ordinary one and the label is kept, in one style,
# 〈...〉.  The value is the label as shown.
USAGE_LABELS = {
    "口": "口语", "口语": "口语", "非正": "非正式", "非正式": "非正式",
    "正": "正式", "正式": "正式",
    "俚": "俚语", "俚语": "俚语", "美俚": "美俚", "英俚": "英俚",
    "澳俚": "澳俚", "主澳俚": "澳俚", "美国俚语": "美俚",
    "美": "美", "美国": "美", "美国英语": "美", "主美": "美",
    "美口": "美口语", "美国口语": "美口语",
    "英": "英", "英国": "英", "英国英语": "英", "主英": "英",
    "主英国英语": "英", "英口": "英口语", "澳": "澳", "澳口": "澳口语",
    "苏格兰英语": "苏格兰", "苏": "苏格兰", "苏格兰": "苏格兰",
    "方": "方言", "方言": "方言", "英方": "英方言", "美方": "美方言",
    "英国方言": "英方言",
    "古": "古", "古语": "古", "旧": "旧", "废": "废", "罕": "罕",
    "诗": "诗", "书": "书面语", "喻": "比喻", "比喻": "比喻", "谑": "谑",
    "婉": "委婉", "委婉语": "委婉",
    "贬": "贬", "蔑": "贬", "蔑语": "贬", "轻蔑语": "贬",
    "粗": "粗俗", "粗俗语": "粗俗", "俗": "粗俗", "禁忌语": "粗俗",
    "总称": "总称", "单复同": "单复同", "复": "复数", "复数": "复数",
    "常用复数": "常用复数", "用作单": "用作单数", "用作单或复": "单复同",
    "网络用语": "网络用语",
}

# Subject fields met in the middle of a sense; at the start of a sense any
# short label of Chinese characters is taken as a field.
SUBJECT_LABELS = {
    "医", "计", "化", "法", "经", "机", "电", "建", "植", "动", "语", "体",
    "宗", "物", "生", "鱼", "鸟", "天", "军", "音", "数", "律", "核", "心",
    "昆", "乐", "哲", "解", "气", "纺", "空", "微", "矿", "史", "商", "农",
    "财", "药", "冶", "烹", "剂", "摄", "印刷", "商标", "网络", "植物",
    "动物", "昆虫", "鸟类", "鱼类", "电影", "地名", "人名", "姓氏", "棒球",
    "足球", "板球", "橄榄球", "美式足球", "音乐", "军事", "宗教", "历史",
    "基督教", "天主教", "医学", "病理学", "航海学", "建筑学", "解剖学",
    "地质", "地质学", "物理学", "化学", "生物", "生物学", "植物学",
    "语言学", "心理", "会计", "航空", "计算机", "电脑", "体育",
}

# Notes that name the word a form belongs to: "go的过去式", "( apes的名词复数 )".
# Each wording maps to the kinds of form, in ECDICT's letters.
NOTE_KINDS = [
    ("动词过去式或过去分词形式", "pd"), ("过去式或过去分词形式", "pd"),
    ("过去式和过去分词形式", "pd"), ("过去式及过去分词形式", "pd"),
    ("过去式与过去分词形式", "pd"), ("过去式和过去分词", "pd"),
    ("过去式及过去分词", "pd"), ("过去式与过去分词", "pd"),
    ("过去式、过去分词", "pd"), ("过去时和过去分词", "pd"),
    ("过去分词形式", "d"), ("过去分词", "d"),
    ("过去式形式", "p"), ("过去形式", "p"), ("过去式", "p"), ("过去时", "p"),
    ("现在分词形式", "i"), ("现在分词", "i"), ("ing形式", "i"),
    ("名词复数", "s"), ("复数形式", "s"), ("复数", "s"),
    ("第三人称单数现在式", "3"), ("第三人称单数形式", "3"),
    ("第三人称单数", "3"), ("单数第三人称", "3"), ("现在式第三人称", "3"),
    ("三单形式", "3"), ("单三形式", "3"), ("第三人称", "3"),
    ("形容词比较级", "r"), ("比较级形式", "r"), ("比较级", "r"),
    ("最高级", "t"),
]
NOTE_RE = re.compile(
    r"[\(（]?\s*(?:为)?([A-Za-z][A-Za-z'\-]*)\s*的\s*(%s)\s*[\)）]?"
    % "|".join(re.escape(w) for w, _k in NOTE_KINDS))
NOTE_KIND_OF = dict(NOTE_KINDS)

# What each kind letter is called in a lead-in.
KIND_NAMES = {
    "p": "过去式", "d": "过去分词", "i": "现在分词", "3": "第三人称单数",
    "s": "复数", "r": "比较级", "t": "最高级",
}
KIND_ORDER = "pdi3srt"


def kinds_text(kinds):
    """'pd' -> 过去式和过去分词, 'i3' -> 现在分词、第三人称单数."""
    kinds = "".join(k for k in KIND_ORDER if k in kinds)
    names = []
    if "p" in kinds and "d" in kinds:
        names.append("过去式和过去分词")
        kinds = kinds.replace("p", "").replace("d", "")
    names += [KIND_NAMES[k] for k in kinds]
    return "、".join(names)


# Variant characters that OpenCC leaves alone but a mainland reader would
# not write.
VARIANTS = {
    "砲": "炮", "燄": "焰", "姪": "侄", "碁": "棋", "痺": "痹", "吶": "呐",
    "榖": "谷", "菸": "烟", "牠": "它", "裏": "里", "麪": "面",
    "苧": "苎", "劵": "券",
}


class _Sense:
    """What the rules learn about one sense while cleaning it."""

    def __init__(self):
        self.notes = []      # (lemma, kinds)
        self.field = False   # opened with a subject tag


def _note(m, sense):
    sense.notes.append((m.group(1), NOTE_KIND_OF[m.group(2)]))
    return SENSE_SEPARATOR


def _at_start(m):
    """True if only a part-of-speech marker stands before the match."""
    return re.fullmatch(r"\s*(?:[A-Za-z]+\.\s*(?:&\s*[A-Za-z]+\.\s*)?)?",
                        m.string[:m.start()]) is not None


def _label(m, sense):
    content = m.group(2).strip()
    parts = [p for p in re.split(r"[、,，\s]+", content) if p]
    if parts and all(p in USAGE_LABELS for p in parts):
        shown = []
        for p in parts:
            if USAGE_LABELS[p] not in shown:
                shown.append(USAGE_LABELS[p])
        return "〈%s〉" % "、".join(shown)
    if re.fullmatch(r"[\u4e00-\u9fff]{1,8}", content) and (
            content in SUBJECT_LABELS or _at_start(m)):
        if _at_start(m):
            sense.field = True
        return " "
    # Anything else in brackets is part of the sense ("相貌[脾气]").
    return "（%s）" % content if content else ""


def _paren(m, sense):
    inner = m.group(1)
    return "（%s）" % inner.strip() if CJK_CHAR_RE.search(inner) else m.group(0)


def _punct(full):
    def repl(m, sense):
        before = m.string[:m.start()].rstrip()
        after = m.string[m.end():].lstrip()
        near = (before and CJK_CHAR_RE.match(before[-1])) or \
               (after and CJK_CHAR_RE.match(after[0]))
        return full if near else m.group(0)
    return repl


def _rule(name, pattern, replacement):
    return (name, re.compile(pattern), replacement)


# The cleaning, one row per kind of noise, applied in this order to every
# sense.  A replacement is a string or a function (match, _Sense) -> str.
SENSE_RULES = [
    _rule("variant character", "[%s]" % "".join(VARIANTS),
          lambda m, s: VARIANTS[m.group(0)]),
    _rule("html line break", r"<br\s*/?>", SENSE_SEPARATOR),
    _rule("html tag", r"</?[A-Za-z][A-Za-z0-9]*(?:\s[^<>]*)?/?>", SENSE_SEPARATOR),
    _rule("html entity", r"&(?:#[0-9]+|#[xX][0-9a-fA-F]+|[A-Za-z][A-Za-z0-9]*);",
          lambda m, s: html.unescape(m.group(0))),
    _rule("inflection note", NOTE_RE.pattern, _note),
    _rule("empty part-of-speech marker", r"(?:^|(?<=[\s；;，,]))(?:un|na)\.\s*", " "),
    _rule("adjective marker", r"(?:^|(?<=[；;]))(\s*)a\.(?=\s|[\u4e00-\u9fff])", r"\1adj."),
    _rule("bracket label", r"([\[【〔［<＜])([^\[\]【】〔〕［］<>＜＞]{0,40})[\]】〕］>＞]", _label),
    _rule("stray bracket", r"[\[\]【】〔〕［］<>＜＞]", " "),
    _rule("ellipsis", r"\.{3,}|。{3,}", "…"),
    # Twice, so that a pair holding another pair is reached too.
    _rule("parentheses around Chinese", r"\(([^()]*)\)", _paren),
    _rule("outer parentheses around Chinese", r"\(([^()]*)\)", _paren),
    _rule("comma in Chinese", r"\s*,\s*", _punct(ITEM_SEPARATOR)),
    _rule("semicolon in Chinese", r"\s*;\s*", _punct(SENSE_SEPARATOR)),
    _rule("colon in Chinese", r"\s*:\s*", _punct("：")),
    _rule("question mark after Chinese", r"(?<=[\u4e00-\u9fff])\?", "？"),
    _rule("exclamation mark after Chinese", r"(?<=[\u4e00-\u9fff])!", "！"),
    _rule("space beside Chinese", r"(?<=[%s])\s+(?=[%s])" % (CJK, CJK), ""),
    _rule("space before punctuation", r"\s+(?=[，；：、）。！？])|(?<=[，；：、（])\s+", ""),
    _rule("repeated separator", r"[；，、\s]*；[；，、\s]*", SENSE_SEPARATOR),
    _rule("repeated comma", r"[，、\s]*，[，、\s]*", ITEM_SEPARATOR),
    _rule("empty parentheses", r"（\s*）|\(\s*\)", ""),
    _rule("marker before a separator", r"(?<![A-Za-z])([A-Za-z]+\.)\s*[；，]\s*", r"\1 "),
    _rule("runs of spaces", r"\s{2,}", " "),
]

# A sense that is left with no letter or character of its own.
_EMPTY_SENSE_RE = re.compile(r"^[\s；，、。.,;:：\-（）()]*$")
# A sense that is nothing but a part-of-speech marker.
_POS_ONLY_RE = re.compile(r"^(?:[A-Za-z]+\.\s*)+(?:&\s*[A-Za-z]+\.\s*)?$")


def clean_sense(text):
    """Clean one sense; returns (text, _Sense)."""
    sense = _Sense()
    for _name, pattern, repl in SENSE_RULES:
        if callable(repl):
            text = pattern.sub(lambda m: repl(m, sense), text)
        else:
            text = pattern.sub(repl, text)
    text = text.strip(" ；，、,;")
    if _EMPTY_SENSE_RE.match(text) or _POS_ONLY_RE.match(text):
        text = ""
    return text, sense


def cap(senses, limit=MAX_EXPLANATION_CHARS):
    """Join senses, stopping before the sense that would pass the limit; a
    single over-long sense is cut at its last item boundary."""
    kept = []
    for s in senses:
        if len(SENSE_SEPARATOR.join(kept + [s])) <= limit:
            kept.append(s)
            continue
        if not kept:
            head = s[:limit]
            best = max(head.rfind(c) for c in "，；、,;")
            if best >= limit // 4:
                head = head[:best]
            kept.append(head.rstrip(" ，；、,;"))
        break
    return SENSE_SEPARATOR.join(kept)


def clean_explanation(translation, to_simplified=None, limit=MAX_EXPLANATION_CHARS):
    """One explanation line from an ECDICT translation field.

    Returns (explanation, notes): notes are the inflection notes taken out,
    as (lemma, kinds) pairs.  Senses that open with a subject tag are kept
    only when there is no ordinary sense.  to_simplified, when given, maps a
    source line to simplified characters before the rules run.
    """
    plain, field, notes = [], [], []
    for raw in re.split(r"[\r\n]+", translation or ""):
        if not raw.strip():
            continue
        if to_simplified is not None:
            raw = to_simplified(raw)
        text, sense = clean_sense(raw)
        for n in sense.notes:
            if n not in notes:
                notes.append(n)
        target = field if sense.field else plain
        if text and text not in plain and text not in field:
            target.append(text)
    return cap(plain or field, limit), notes
