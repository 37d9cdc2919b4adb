#!/usr/bin/env python3
"""Tests of the word-information generator: ECDICT's transcriptions in
their three notations and their damaged forms, the keys rows are found by,
and the file's order and fields.

    python3 -m unittest discover -s tools/ecdict
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import make_wordinfo as m  # noqa: E402


class Transcription(unittest.TestCase):
    CASES = [
        # (what the row proves, key, ECDICT's field, British, American)
        ("old schwa, stress and diphthongs", "hello", "hә'lәu", "həˈləʊ", ""),
        ("a dot before the word is a secondary stress; -tion gets a syllabic n",
         "information", ".infә'meiʃәn", "ˌɪnfəˈmeɪʃn", ""),
        ("a dot inside the word is a secondary stress too", "aftermarket",
         "'ɑ:ftә.mɑ:kit", "ˈɑːftəˌmɑːkɪt", ""),
        ("a comma before the word is a secondary stress", "aberdeen", ",æbә'di:n",
         "ˌæbəˈdiːn", ""),
        ("short i and u are ɪ and ʊ; long ones keep their length", "good", "gud",
         "ɡʊd", ""),
        ("final i is the i of happy", "happy", "'hæpi", "ˈhæpi", ""),
        ("i before a vowel is the i of happy", "piano", "pi'ænәu", "piˈænəʊ", ""),
        ("iә in a stressed syllable is ɪə, later it is i + ə", "period", "'piәriәd",
         "ˈpɪəriəd", ""),
        ("uә after the stressed vowel is u + ə", "actual", "'æktʃuәl", "ˈæktʃuəl", ""),
        ("old ɒ: and ә: are ɔː and ɜː", "bird", "bә:d", "bɜːd", ""),
        ("old ɔ alone is the vowel of hot", "john", "dʒɔn", "dʒɒn", ""),
        ("ɒi and ou are ɔɪ and əʊ", "boy", "bɒi", "bɔɪ", ""),
        ("є and ε before ә are eə, with a linking r for a final r", "there", "ðєә",
         "ðeə(r)", ""),
        ("a final re is linked too, old ɒ: mapped", "more", "mɒ:", "mɔː(r)", ""),
        ("no linking r for a plural", "waters", "'wɒ:tәz", "ˈwɔːtəz", ""),
        ("hw is taught as w today", "which", "hwitʃ", "wɪtʃ", ""),
        ("-tʃən and -dʒən keep their schwa", "question", "'kwestʃәn", "ˈkwestʃən", ""),
        ("two variants split at a dot", "live", "liv.laiv", "lɪv, laɪv", ""),
        ("two variants split at a dot and a space", "minute", "'minit. mai'nju:t",
         "ˈmɪnɪt, maɪˈnjuːt", ""),
        ("two stressed variants joined by a dot", "abuse", "ә'bju:s.ә'bju:z",
         "əˈbjuːs, əˈbjuːz", ""),
        ("a partial variant is left out", "realise", "'riәlaiz,'ri:-", "ˈrɪəlaɪz", ""),
        ("a comma before a partial variant splits", "yvonne", "i'vɔn,i:-", "ɪˈvɒn", ""),
        ("the American alternative after (?@) is left out", "decor",
         "'deikɔ:(r); (?@) dei'kɔ:r", "ˈdeɪkɔː(r)", ""),
        ("notes in parentheses are dropped", "addicting",
         "'ædɪkt (for n.); əˈdɪkt (for v.)", "ˈædɪkt, əˈdɪkt", ""),
        ("today's IPA passes unchanged", "privatisation", "ˌpraɪvətaɪ'zeɪʃən",
         "ˌpraɪvətaɪˈzeɪʃn", ""),
        ("an optional length is written out, an optional schwa kept", "interlope",
         ",intә(:)'lәup", "ˌɪntəˈləʊp", ""),
        ("^ is a damaged ɡ", "exactly", "i^'zæktli", "ɪɡˈzæktli", ""),
        ("\\\\ is a damaged ɜ", "bert", "b\\\\:t", "bɜːt", ""),
        ("j before a consonant is a damaged ʊ", "down", "'dajn", "ˈdaʊn", ""),
        ("jj is j and a damaged ʊ", "ovulation", ",ɔvjj'leiʃәn,,әj-", "ˌɒvjʊˈleɪʃn", ""),
        ("fullwidth separators and a private-use ɪ", "amphitheatres",
         "ˈæmf\ue143θ\ue143ətəz", "ˈæmfɪθɪətəz", ""),
        ("the American source keeps its r and marks itself", "orphans", "'ɔrfən",
         "", "ˈɔrfən"),
        ("the American source's e, o and i are eɪ, oʊ and iː", "center of flotation",
         "ˈsɛntɚ ʌv floˈteʃən", "", "ˈsentɚ ʌv floʊˈteɪʃən"),
        ("a transcription left with a stray symbol is dropped", "dioxins",
         "da'ɪɒksɪnz", "", ""),
        ("a partial transcription alone is dropped", "impeccably", "\u00a0-bli", "", ""),
        ("empty", "x", "", "", ""),
    ]

    def test_cases(self):
        for name, key, raw, british, american in self.CASES:
            with self.subTest(name):
                self.assertEqual(m.transcription(raw, key), (british, american))


class Keys(unittest.TestCase):
    ROWS = [
        # word, phonetic, tag, collins, oxford
        ("Monday", "'mʌndi", "zk gk", 4, 1),
        ("us", "ʌs", "zk", 5, 1),
        ("thank you", "θæŋk ju:", "", None, 1),
        ("naïve", "nai'i:v", "cet6", 1, None),
        ("be afraid of...", "", "", None, None),
        ("went", "went", "", None, None),
    ]

    def test_rows_found_by_key(self):
        find = m.row_finder(self.ROWS)
        for key, word in [("Monday", "Monday"), ("monday", "Monday"),
                          ("Thank you", "thank you"), ("naive", "naïve"),
                          ("be afraid of", "be afraid of..."), ("went", "went")]:
            with self.subTest(key):
                self.assertEqual(find(key)[0], word)
        for key in ["US", "Went", "MONDAY", "thank You", "naïve!"]:
            with self.subTest(key):
                self.assertIsNone(find(key))

    def test_file(self):
        out, count = m.build(self.ROWS, ["us", "Monday", "monday", "US", "be afraid of",
                                         "went", "Thank you", "zebra"])
        lines = out.decode("utf-8").split("\n")
        self.assertEqual(lines[0], m.HEADER)
        self.assertEqual(lines[-1], "")
        body = lines[1:-1]
        self.assertEqual(count, len(body))
        # Sorted by UTF-8 bytes: capitals before small letters.
        keys = [line.split("\t")[0] for line in body]
        self.assertEqual(keys, ["Monday", "Thank you", "monday", "us", "went"])
        self.assertEqual(body[0], "Monday\tˈmʌndi\t\tzk gk\t4\t1")
        self.assertEqual(body[1], "Thank you\tθæŋk juː\t\t\t\t1")
        self.assertEqual(body[4], "went\twent\t\t\t\t")
        for line in body:
            self.assertEqual(line.count("\t"), 5)

    def test_tags_in_exam_order(self):
        self.assertEqual(m.tags_of("gre ielts zk cet4 xyz gk"), "zk gk cet4 ielts gre")
        self.assertEqual(m.tags_of(None), "")


if __name__ == "__main__":
    unittest.main()
