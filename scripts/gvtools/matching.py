"""A model of the full search's matching rules, written apart from the
program: the count a search shows, from the glossary source (TSV).

A term pair matches when the search text (control characters and spaces
trimmed) occurs in its searched terms, each wrapped in spaces and joined;
with whole words the text is wrapped in spaces too and the terms' hyphens,
underscores and comma-spaces count as spaces; unless case sensitive both
sides are lower-cased; ignoring accents folds accented letters to plain
ones. The count shown stops at the list's limit.

Usage: python3 -m gvtools.matching GLOSSARY TEXT WHOLE CASE ACCENTS LANG1 LANG2
       (the options 1 or 0 each) prints the count;
       python3 -m gvtools.matching pair GLOSSARY COLUMN TERM TEXT
       exits 0 when a pair has TERM as its term in COLUMN (1 or 2) and its
       terms, lower-cased, hold TEXT.
"""
import sys
from dataclasses import dataclass

LIMIT = 2000  # rows a search lists at most
FOLD = {ord(k): v for k, v in {**dict(zip("ÅÀåâáàãçÉÈèéêëÎîìíïñôóöÙùû", "AAaaaaacEEeeeeIiiiinoooUuu")),
                                "æ": "ae", "œ": "oe", "š": "s"}.items()}
TRIMMED = "".join(map(chr, range(33)))


@dataclass(frozen=True)
class Options:
    whole: bool = False
    case: bool = False
    accents: bool = True
    lang1: bool = True
    lang2: bool = True


def pairs(path):
    """The glossary's term pairs: comment lines and short lines left out."""
    with open(path, encoding="utf-8") as source:
        for line in source:
            cols = line.rstrip("\n").split("\t")
            if not line.startswith("#") and len(cols) >= 2:
                yield cols[0], cols[1]


def prepare(text, o):
    if not o.case:
        # Only one-to-one lower-casing: the program keeps a letter's length.
        text = "".join(c.lower() if len(c.lower()) == 1 else c for c in text)
    return text.translate(FOLD) if o.accents else text


def needle_of(text, o):
    needle = text.strip(TRIMMED)
    return prepare(f" {needle} " if o.whole else needle, o) if needle else ""


def haystack_of(term1, term2, o):
    hay = (f" {term1} " if o.lang1 else "") + (f" {term2} " if o.lang2 else "")
    if o.whole:
        hay = hay.replace("-", " ").replace("_", " ").replace(", ", " ")
    return prepare(hay, o)


def matches(term1, term2, text, o):
    needle = needle_of(text, o)
    return bool(needle) and needle in haystack_of(term1, term2, o)


def found(glossary, text, o):
    """How many pairs match, before the limit."""
    return sum(matches(a, b, text, o) for a, b in pairs(glossary))


def count(glossary, text, o):
    """The count the window shows."""
    return min(found(glossary, text, o), LIMIT)


def count_text(n):
    """The count label of n matches."""
    return "1 match" if n == 1 else f"{n} matches"


def pair_holds(glossary, column, term, text):
    return any((a, b)[column - 1] == term and text in f"{a} {b}".lower() for a, b in pairs(glossary))


def main(argv):
    if len(argv) == 6 and argv[1] == "pair":
        return 0 if pair_holds(argv[2], int(argv[3]), argv[4], argv[5]) else 1
    if len(argv) != 8:
        print(__doc__.split("Usage: ")[1], file=sys.stderr)
        return 2
    flags = [a == "1" for a in argv[3:]]
    print(count(argv[1], argv[2], Options(*flags)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
