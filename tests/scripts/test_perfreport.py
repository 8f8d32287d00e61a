"""The performance report's writer on a recorded run: a benchmark's JSON as
Google Benchmark writes it, the probes' and the idle measure's lines."""
import json
import pathlib
import shutil
import tempfile
import unittest

from gvtools import perfreport

SNIPPETS = pathlib.Path(__file__).parent / "snippets"
CIPHER_BASES = ["EditionTexts", "DecryptThis", "Cast256Block", "Cast256Buffer", "Sha1Phrase", "KeySetup"]


def median(name, cpu_ns):
    return {"name": name + "_median", "run_name": name, "run_type": "aggregate", "aggregate_name": "median",
            "cpu_time": cpu_ns, "real_time": cpu_ns, "time_unit": "ns"}


class Report(unittest.TestCase):
    def setUp(self):
        self.work = pathlib.Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.work)
        w = self.work
        (w / "info.json").write_text(json.dumps({k: k.upper() for k in (
            "date", "cpu", "nproc", "memory", "load_before", "load_after", "compiler", "qt", "flags")}))
        # Ours takes 100 ns everywhere; crypto++ 1000 ns, but the chained
        # block only 90 ns in the first run and 110 ns in the second.
        for run, block in ((1, 90.0), (2, 110.0)):
            rows = []
            for base in CIPHER_BASES:
                rows += [median(f"BM_{base}_Ours", 100.0),
                         median(f"BM_{base}_CryptoPP", block if base == "Cast256Block" else 1000.0)]
            (w / f"cipher-{run}.json").write_text(json.dumps({"benchmarks": rows}))
        shutil.copy(SNIPPETS / "window-bench.json", w / "window.json")
        (w / "startup.txt").write_text("250\n240\n300\n")
        (w / "startup-bare.txt").write_text("200\n210\n")
        (w / "idle-viewer.txt").write_text("cpu_ms=130.0 hwm_kib=40000\ncpu_ms=110.0 hwm_kib=41000\n")
        (w / "idle-bare.txt").write_text("cpu_ms=100.0 hwm_kib=40000\ncpu_ms=100.0 hwm_kib=40000\n")
        for name, kib in (("rss-idle", 40960), ("rss-fire", 41984), ("rss-ing", 43008)):
            (w / name).mkdir()
            (w / name / "rss").write_text(f"{kib}\n")
        (w / "waits").mkdir()
        (w / "waits" / "letter.txt").write_text(
            "cpu_ms=2.0 wall_ms=40 frame_cpu_ms=1.5/0.5 frame_kpx=10/2\n"
            "cpu_ms=4.0 wall_ms=60 frame_cpu_ms=3.0/1.0 frame_kpx=12/2\n"
            "cpu_ms=3.0 wall_ms=50 frame_cpu_ms=3.0 frame_kpx=12\n")
        (w / "waits" / "search.txt").write_text("cpu_ms=7.0 wall_ms=90\ncpu_ms=5.0 wall_ms=80\n")
        (w / "waits" / "hwm").write_text("46592\n")
        self.report = w / "BENCHMARKS.md"

    def row(self, text, start):
        return next(l for l in text.split("\n") if l.startswith(start))

    def test_ratios_and_verdicts(self):
        text = perfreport.write_report(self.work, self.report)
        # Median of the runs' ratios (100/90, 100/110): 1.01 misses "≤ 1.0".
        block = self.row(text, "| CAST-256, one 16-byte block")
        self.assertIn("| 1.01 | ≤ 1.0 | **missed** | 1.11, 0.91 |", block)
        self.assertIn("| 0.10 | ≤ 0.2 | met |", self.row(text, "| the edition's 4400 texts"))
        # 6.0 ms against 5.0 ms of bare decipherment; a "us" time converted.
        self.assertIn("| 131 | 6.00 ms | 6.10 ms | 5.00 ms | 1.20 | ≤ 1.5 | met | 3.4 % |",
                      self.row(text, "| full search \"alarm\", no options"))
        self.assertIn("| 2000 | 5.00 ms | 5.20 ms |", self.row(text, "| list all entries"))
        # Start-up: median 120 ms CPU against 100 ms is 1.20, at the goal.
        self.assertIn("| 120.0 ms | 100.0 ms | 1.20 | ≤ 1.2 | met |", self.row(text, "| process CPU, start to idle"))
        # 6.0 ms of process CPU for a search against 5.0 ms bare: 1.20 ≤ 1.3.
        self.assertIn("| 2 | 6.0 ms | 85 ms (fastest 80) | 5.00 ms | 1.20 | ≤ 1.3 | met |",
                      self.row(text, "| full search \"alarm\": Enter"))
        # 45.5 MiB of peak memory misses at most 45 MiB.
        self.assertIn("| 45.5 MiB | ≤ 45 MiB | **missed** |", self.row(text, "| peak resident set (VmHWM)"))

    def test_goals_missed_and_close_are_named(self):
        text = perfreport.write_report(self.work, self.report)
        goals = text.split("## Goals")[1]
        self.assertIn("- **Missed:** CAST-256, one 16-byte block, chained: 1.01 against a goal of at most 1.0. "
                      "Our block and crypto++'s", goals)
        self.assertIn("- **Missed:** peak resident set (MiB): 45.50 against a goal of at most 45.", goals)
        # A ratio of a time in microseconds to one in milliseconds: 1.00.
        self.assertNotIn("list all entries", goals)
        self.assertIn("Close to its goal: start-up process CPU against a bare Qt window, 1.20 against at most 1.2.",
                      goals)

    def test_frames_of_the_count_seen_most(self):
        text = perfreport.write_report(self.work, self.report)
        self.assertIn("| letter group \"s\" (the largest, 247 entries) | 2 (2 of 3) | 2.2 ms / 0.8 ms | 11 kpx / 2 kpx |",
                      text)

    def test_the_notes_kept_from_run_to_run_survive(self):
        self.report.write_text("# Benchmarks\nold figures\n\n## Notes kept from run to run\n\nA note.\n")
        perfreport.write_report(self.work, self.report)
        written = self.report.read_text()
        self.assertNotIn("old figures", written)
        self.assertTrue(written.endswith("\n## Notes kept from run to run\n\nA note.\n"))

    def test_median_of_fields(self):
        self.assertEqual(perfreport.median_text(perfreport.fields(self.work / "waits" / "letter.txt", "cpu_ms")), "3")
        self.assertEqual(perfreport.median_text(perfreport.fields(self.work / "waits" / "search.txt", "wall_ms")), "85")


if __name__ == "__main__":
    unittest.main()
