"""The model of the matching rules: on a small glossary against counts
worked out by hand from the rules, and on the shipped edition against the
program's own search (gv_search_counts, named by GV_SEARCH_COUNTS)."""
import os
import pathlib
import subprocess
import unittest

from gvtools import matching
from gvtools.matching import Options

SNIPPETS = pathlib.Path(__file__).parent / "snippets"
ROOT = pathlib.Path(__file__).resolve().parents[2]


class SmallGlossary(unittest.TestCase):
    def test_counts_by_the_rules(self):
        glossary = SNIPPETS / "glossary.tsv"
        cases = [  # text, options, count
            ("alarm", Options(), 4),  # not the comment line nor the short line
            ("alarm", Options(whole=True), 3),  # "firealarm" is no whole word; "fire-alarm" and "alarm," are
            ("fire alarm", Options(whole=True), 2),  # "fire-alarm" reads "fire alarm"
            ("  \tfire alarm\r\n", Options(), 1),  # trimmed; "fire-alarm" is not "fire alarm" without whole words
            ("smoke", Options(), 1),
            ("smoke", Options(case=True), 0),
            ("Smoke", Options(case=True), 1),
            ("barriere", Options(), 1),
            ("barriere", Options(accents=False), 0),
            ("barrière", Options(accents=False), 1),
            ("oeil", Options(), 1),  # Œ lower-cased, then folded to two letters
            ("brand", Options(lang2=False), 0),
            ("brand", Options(lang1=False), 3),
            ("alarm brand", Options(), 0),  # a comma stays a comma without whole words
            ("alarm brand", Options(whole=True), 1),
            ("m  b", Options(), 1),  # the terms are joined, each wrapped in spaces
            ("   ", Options(), 0),
        ]
        for text, options, expected in cases:
            with self.subTest(text=text, options=options):
                self.assertEqual(matching.count(glossary, text, options), expected)

    def test_a_pair_by_its_term_and_what_its_terms_hold(self):
        glossary = SNIPPETS / "glossary.tsv"
        self.assertTrue(matching.pair_holds(glossary, 2, "rookmelder", "detector"))  # case-blind
        self.assertTrue(matching.pair_holds(glossary, 1, "Smoke Detector", "rook"))
        self.assertFalse(matching.pair_holds(glossary, 1, "rookmelder", "detector"))  # the other column
        self.assertFalse(matching.pair_holds(glossary, 2, "slagboom", "detector"))

    def test_the_count_stops_at_the_limit(self):
        self.assertEqual(matching.count(ROOT / "data/edition/glossary.tsv", "e", Options()), matching.LIMIT)
        self.assertGreater(matching.found(ROOT / "data/edition/glossary.tsv", "e", Options()), matching.LIMIT)


@unittest.skipUnless(os.environ.get("GV_SEARCH_COUNTS"), "GV_SEARCH_COUNTS names no search program")
class AgainstTheProgram(unittest.TestCase):
    """The searches the scripted runs make, and more, on the shipped edition."""

    TEXTS = ["detector", "alarm", "ARC", "arc", "barriere", "barrière", "fire alarm", "fire-alarm", "inbraak",
             "Detector", "addressable detector", "ing", "toegang", "deur", "camera", "  rook\t"]
    OPTIONS = [Options(), Options(whole=True), Options(case=True), Options(accents=False),
               Options(lang1=False), Options(lang2=False), Options(whole=True, case=True, accents=False)]

    def test_same_counts_as_the_program(self):
        cases = [(t, o) for t in self.TEXTS for o in self.OPTIONS]
        lines = "".join(f"{int(o.whole)} {int(o.case)} {int(o.accents)} {int(o.lang1)} {int(o.lang2)}\t{t}\n"
                        for t, o in cases)
        answer = subprocess.run([os.environ["GV_SEARCH_COUNTS"]], input=lines, capture_output=True, text=True,
                                check=True).stdout.splitlines()
        self.assertEqual(len(answer), len(cases))
        glossary = ROOT / "data/edition/glossary.tsv"
        for (text, options), line in zip(cases, answer):
            label, box = line.split("\t")
            with self.subTest(text=text, options=options, label=label, box=box):
                expected = matching.count(glossary, text, options)
                self.assertEqual(label, matching.count_text(expected))
                # Too many: the list stops at its limit and says so.
                self.assertEqual(bool(box), matching.found(glossary, text, options) >= matching.LIMIT)


if __name__ == "__main__":
    unittest.main()
