#!/usr/bin/env python3
"""Print 100 glossary pairs drawn at random with a given seed.

Usage: scripts/sample-pairs.py SEED [GLOSSARY]

The output is what a blind reviewer sees: numbered "English<TAB>Dutch" lines,
in the order drawn. The same seed and glossary always give the same sample,
so a round can be checked again; a new round needs a new seed.
"""
import os
import random
import sys

SAMPLE_SIZE = 100


def read_pairs(path):
    pairs = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            english, dutch = line.split("\t")[:2]
            pairs.append((english, dutch))
    return pairs


def main(argv):
    if len(argv) not in (2, 3):
        sys.stderr.write(__doc__)
        return 2
    try:
        seed = int(argv[1])
    except ValueError:
        sys.stderr.write("SEED must be a whole number\n")
        return 2
    default = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "edition", "glossary.tsv")
    pairs = read_pairs(argv[2] if len(argv) == 3 else default)
    sample = random.Random(seed).sample(pairs, min(SAMPLE_SIZE, len(pairs)))
    for number, (english, dutch) in enumerate(sample, 1):
        print(f"{number}. {english}\t{dutch}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
