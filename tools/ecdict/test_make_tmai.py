#!/usr/bin/env python3
"""Tests of the dictionary generator: the cleaning table, inflected forms,
case aliases, offensive labels and the hand-written tables.

    python3 -m unittest discover -s tools/ecdict
"""

import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from cleaning import clean_explanation, kinds_text  # noqa: E402
import make_tmai  # noqa: E402


class CleanExplanation(unittest.TestCase):
    CASES = [
        # (what the row proves, source translation, explanation, notes)
        ("subject tag dropped when ordinary senses exist",
         "n. 消息, 信息\n[计] 信息", "n. 消息，信息", []),
        ("a field sense alone is kept, without its tag",
         "[医] 铒(68号元素)", "铒（68号元素）", []),
        ("web senses are a field too", "na. 四月傻瓜\n[网络] 愚人节", "四月傻瓜", []),
        ("lenticular and tortoise-shell tags", "【植物】龙舌兰科；〔军〕两栖登陆",
         "龙舌兰科；两栖登陆", []),
        ("usage labels kept in one style", "na. 喊叫；〔美国〕大骂", "喊叫；〈美〉大骂", []),
        ("several usage labels in one bracket", "n. [美国俚语、蔑语]阿根廷佬",
         "n. 〈美俚、贬〉阿根廷佬", []),
        ("brackets that are part of the sense become parentheses",
         "相貌[脾气]和父母一样的孩子", "相貌（脾气）和父母一样的孩子", []),
        ("html tags split senses", "n.  野生动物<br />a.  野生动植物的",
         "n. 野生动物；adj. 野生动植物的", []),
        ("entities decoded", "（软件上市前的）&beta;版, 测试版", "（软件上市前的）β版，测试版", []),
        ("un. marker removed", "un. 声浮标；音响浮标", "声浮标；音响浮标", []),
        ("inflection note taken out",
         "v. 回答；回复（answer的过去式）", "v. 回答；回复", [("answer", "p")]),
        ("spaced note in half-width parentheses",
         "n. 猿( ape的名词复数 )\nv. 模仿( ape的第三人称单数 )", "n. 猿；v. 模仿",
         [("ape", "s"), ("ape", "3")]),
        ("a note alone leaves no senses", "go的过去式", "", [("go", "p")]),
        ("note before a part of speech",
         "(sour 的最高级) a. 酸的, 酸臭的", "adj. 酸的，酸臭的", [("sour", "t")]),
        ("half-width punctuation in Chinese text",
         "vt. 以...打赌, 对付; 忍受: 出产(保释金)", "vt. 以…打赌，对付；忍受：出产（保释金）", []),
        ("English inside stays half-width", "n. 拟石蟹(Paralithades camtschatica)",
         "n. 拟石蟹(Paralithades camtschatica)", []),
        ("nested parentheses", "n. 人名；(刚(金))蒙博托", "n. 人名；（刚（金））蒙博托", []),
        ("variant characters", "n. 大砲, 姪子", "n. 大炮，侄子", []),
        ("duplicate senses once", "n. 书\nn. 书", "n. 书", []),
        ("empty translation", "", "", []),
    ]

    def test_cases(self):
        for name, source, explanation, notes in self.CASES:
            with self.subTest(name):
                self.assertEqual(clean_explanation(source), (explanation, notes))

    def test_simplifier_runs_first(self):
        text, _notes = clean_explanation(
            "n. 後來", lambda line: line.translate(str.maketrans("後來", "后来")))
        self.assertEqual(text, "n. 后来")

    def test_length_is_capped_at_a_sense_boundary(self):
        source = "\n".join("n. " + "长" * 60 for _ in range(5))
        text, _notes = clean_explanation(source)
        self.assertLessEqual(len(text), 200)
        self.assertTrue(text.endswith("长"))

    def test_kinds_text(self):
        self.assertEqual(kinds_text("dp"), "过去式和过去分词")
        self.assertEqual(kinds_text("3i"), "现在分词、第三人称单数")


@unittest.skipUnless(shutil.which("opencc"), "opencc is not installed")
class Simplifier(unittest.TestCase):
    def test_traditional_lines_only(self):
        s = make_tmai.Simplifier()
        lines = ["n. 後來, 國家", "n. 北方", "n. 鮰魚"]
        s.prepare(lines)
        self.assertEqual(s("n. 後來, 國家"), "n. 后来, 国家")
        self.assertEqual(s("n. 北方"), "n. 北方")
        # The simplified form lies outside GBK: the fish keeps its name.
        self.assertTrue(all(make_tmai.is_gbk(c) for c in s("n. 鮰魚")))


def row(word, translation, tag="", rank=0, exchange=""):
    """A row of ECDICT's table as load_rows returns it."""
    return (word, translation, tag, 0, 0, rank, rank, exchange)


class BuildEntries(unittest.TestCase):
    ROWS = sorted([
        row("go", "vi. 去, 走\nn. 尝试", "zk", 35, "i:going/p:went/d:gone/3:goes"),
        row("went", "go的过去式", "", 0, "0:go/1:p"),
        row("see", "v. 看见", "zk", 60, "p:saw/d:seen"),
        row("saw", "n. 锯子\nsee的过去式", "zk", 900, "0:see/1:p"),
        row("woman", "n. 女人", "zk", 200, "s:women"),
        row("women", "pl. 女人", "", 0, "0:woman/1:s"),
        row("North", "n. 北方", "zk", 500),
        row("Monday", "n. 星期一", "zk", 600, "s:mondays"),
        row("TV", "电视\n[计] 电视", "zk", 700, "s:tvs"),
        row("Er", "[医] 铒", "", 99),
        row("thank you", " 谢谢你"),
        row("How do you do", " 你好"),
        row("how do you do", " 你好"),
        row("MS", "微软公司", "", 5000),
        row("nigger", "n. 黑人", "", 9000, "s:niggers"),
        row("big", "adj. 大的", "zk", 100),
        row("big nigger", "n. 黑人"),
        row("bee balm", " [植物]"),
    ])

    def build(self, overrides=None):
        return dict(make_tmai.build_entries(self.ROWS, overrides or {}))

    def test_forms_lead_to_their_base(self):
        d = self.build()
        self.assertEqual(d["went"], "go的过去式；vi. 去，走；n. 尝试")
        self.assertEqual(d["goes"], "go的第三人称单数；vi. 去，走；n. 尝试")
        self.assertEqual(d["gone"], "go的过去分词；vi. 去，走；n. 尝试")
        # A form with senses of its own keeps them after the lead-in.
        self.assertEqual(d["saw"], "see（看见）的过去式；n. 锯子")
        self.assertEqual(d["women"], "woman（女人）的复数；pl. 女人")

    def test_lower_case_aliases(self):
        d = self.build()
        self.assertEqual(d["north"], d["North"])
        self.assertEqual(d["monday"], "n. 星期一")
        self.assertEqual(d["mondays"], d["Mondays"])
        self.assertEqual(d["tv"], "电视")
        self.assertNotIn("tvs", d)  # acronyms have no forms

    def test_overrides_replace_remove_and_give_sentence_case(self):
        d = self.build({"Er": "int. 呃", "er": "int. 呃", "thank you": "谢谢",
                        "TV": "-", "go": "v. 去，走", "Ms": "n. 女士",
                        "how do you do": "你好（初次见面）"})
        self.assertEqual(d["Er"], "int. 呃")
        self.assertEqual(d["Thank you"], "谢谢")
        self.assertNotIn("TV", d)
        self.assertNotIn("tv", d)  # a removed key gives no alias
        self.assertEqual(d["went"], "go的过去式；v. 去，走")
        # The hand-written entry outranks the source's other spellings.
        self.assertEqual(d["ms"], "n. 女士")
        self.assertEqual(d["How do you do"], "你好（初次见面）")

    def test_offensive_words_are_labelled_first(self):
        d = self.build()
        for key in ("nigger", "niggers", "big nigger"):
            self.assertTrue(d[key].startswith("〈侮辱性〉"), key)
        self.assertFalse(d["go"].startswith("〈"))

    def test_no_empty_explanation(self):
        d = self.build()
        self.assertNotIn("bee balm", d)
        self.assertTrue(all(d.values()))

    def test_same_rows_same_bytes(self):
        a = make_tmai.encode_dictionary(make_tmai.build_entries(self.ROWS))
        b = make_tmai.encode_dictionary(make_tmai.build_entries(list(reversed(self.ROWS))))
        self.assertEqual(a, b)


class PhrasalVerbs(unittest.TestCase):
    ROWS = sorted(BuildEntries.ROWS + [
        row("give", "v. 给", "zk", 50, "p:gave/d:given"),
        row("up", "adv. 向上", "zk", 40),
        row("give up", "放弃；投降；把…让给"),
        row("log", "n. 日志；原木", "zk", 3000),
        row("in", "prep. 在…里", "zk", 10),
    ])

    def build(self, phrasal, overrides=None):
        return dict(make_tmai.build_entries(self.ROWS, overrides or {},
                                            phrasal_verbs=phrasal))

    def test_main_senses_first_then_the_source_s_others(self):
        cases = [
            # (what the row proves, main senses, the source's, explanation)
            ("the source's senses that are not given follow",
             "放弃，停止（做某事）；戒除", "放弃；投降；把…让给",
             "放弃，停止（做某事）；戒除；投降；把…让给"),
            ("an item said inside a longer one is not repeated",
             "结果是，原来是；出席", "结果是，打扫", "结果是，原来是；出席；打扫"),
            ("bracketed notes do not make an item new",
             "关掉（灯）", "关掉（电器），熄灭", "关掉（灯）；熄灭"),
            ("no source entry: the main senses alone", "登录（系统、网站）", "",
             "登录（系统、网站）"),
            ("the whole is capped at a sense boundary", "长" * 190, "短短；" + "多" * 20,
             "长" * 190 + "；短短"),
        ]
        for name, main, generated, explanation in cases:
            with self.subTest(name):
                self.assertEqual(make_tmai.lead_with(main, generated), explanation)

    def test_applied_to_the_dictionary(self):
        d = self.build({"give up": "放弃，停止（做某事）", "log in": "登录"})
        self.assertEqual(d["give up"], "放弃，停止（做某事）；投降；把…让给")
        # A verb the source lacks is added, without a sentence-case key.
        self.assertEqual(d["log in"], "登录")
        self.assertNotIn("Give up", d)
        self.assertNotIn("gave up", d)

    def test_a_verb_in_both_tables_is_refused(self):
        with self.assertRaises(ValueError):
            self.build({"give up": "放弃"}, {"give up": "放弃"})


class Labels(unittest.TestCase):
    def test_offensive_label(self):
        table = [("nigger", "〈侮辱性〉"), ("Niggers", "〈侮辱性〉"),
                 ("fucking", "〈冒犯〉"), ("motherfucker", "〈冒犯〉"),
                 ("shit", "〈冒犯〉"), ("spice", None), ("Japan", None),
                 ("chink", None), ("wetbacks", "〈侮辱性〉"), ("go on", None),
                 ("spices", None), ("japes", None), ("niggard", None),
                 ("pissed off", "〈冒犯〉")]
        for key, label in table:
            with self.subTest(key):
                self.assertEqual(make_tmai.offensive_label(key), label)


class Overrides(unittest.TestCase):
    def write(self, text):
        fd, path = tempfile.mkstemp(suffix=".txt")
        with os.fdopen(fd, "w", encoding="utf-8") as f:
            f.write(text)
        self.addCleanup(os.remove, path)
        return path

    def test_reads_keys_and_comments(self):
        path = self.write("# note\n\nhello\tint. 你好\nST\t-\n")
        self.assertEqual(make_tmai.read_overrides(path), {"hello": "int. 你好", "ST": "-"})

    def test_rejects_bad_lines(self):
        for text in ("hello int. 你好\n", "a\tx\na\ty\n", "a\tɪ\n"):
            with self.subTest(text):
                with self.assertRaises(ValueError):
                    make_tmai.read_overrides(self.write(text))

    def test_phrasal_verbs_are_phrases_with_senses(self):
        for text in ("give\t放弃\n", "give up\t-\n", "Give up\t放弃\n",
                     "give up\t" + "长" * 201 + "\n"):
            with self.subTest(text):
                with self.assertRaises(ValueError):
                    make_tmai.read_phrasal_verbs(self.write(text))

    def test_shipped_phrasal_verbs(self):
        here = os.path.dirname(os.path.abspath(__file__))
        content = os.path.join(here, "..", "content")
        verbs = make_tmai.read_phrasal_verbs(os.path.join(content, "phrasal-verbs.txt"))
        overrides = make_tmai.read_overrides(os.path.join(content, "tmai-overrides.txt"))
        self.assertEqual(len(verbs), 300)
        self.assertFalse(set(verbs) & set(overrides))
        self.assertIn("carry out", verbs)

    def test_shipped_table_reads(self):
        here = os.path.dirname(os.path.abspath(__file__))
        table = make_tmai.read_overrides(
            os.path.join(here, "..", "content", "tmai-overrides.txt"))
        self.assertGreater(len(table), 700)
        self.assertIn("thank you", table)


if __name__ == "__main__":
    unittest.main()
