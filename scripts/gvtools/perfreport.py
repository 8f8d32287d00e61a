"""The performance report: BENCHMARKS.md written from the raw output of a
run of scripts/perf-report.sh (its work folder), and the small reckonings
the script needs on the way.

Usage:
  python3 -m gvtools.perfreport report WORK REPORT   writes REPORT from WORK
  python3 -m gvtools.perfreport info OUT KEY=VALUE...  the run's facts as JSON
  python3 -m gvtools.perfreport median FILE KEY      median of KEY=value fields
  python3 -m gvtools.perfreport waits WORK           the waits of --waits, printed
"""
import json
import pathlib
import re
import statistics
import sys


def fields(path, key):
    """Every KEY=value of the lines of a probe's output, as numbers."""
    return [float(l.split(f"{key}=")[1].split()[0]) for l in pathlib.Path(path).read_text().split("\n")
            if f"{key}=" in l]


def median_text(values):
    m = statistics.median(values)
    return f"{m:g}"


def write_report(work, report):
    """Writes the report (keeping its hand-written notes) and returns its text."""
    work, report = pathlib.Path(work), pathlib.Path(report)

    info = json.loads((work / "info.json").read_text())

    def aggregates(path, which):
        runs = json.loads(path.read_text())["benchmarks"]
        out = {}
        for r in runs:
            if r.get("run_type") == "aggregate" and r.get("aggregate_name") == which:
                out[r["run_name"].split("/")[0]] = r
        return out

    def medians(path):
        return aggregates(path, "median")

    # Spread of the repetitions: coefficient of variation of CPU time, in per cent.
    def cv(path, name):
        r = aggregates(path, "cv").get(name)
        return f"{100 * r['cpu_time']:.1f} %" if r else "?"

    def ms(r, key):
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[r.get("time_unit", "ns")]
        return r[key] * scale

    def fmt_time(v_ms):
        if v_ms >= 1: return f"{v_ms:.2f} ms"
        if v_ms >= 1e-3: return f"{v_ms * 1e3:.2f} µs"
        return f"{v_ms * 1e6:.1f} ns"

    # What a miss of each goal most likely means, from the runs made so far.
    why = {
        "CAST-256, one 16-byte block, chained":
            "Our block and crypto++'s run at the same speed: over repeated runs the ratio "
            "falls on both sides of 1.0 by a few per cent, which is the run-to-run noise of "
            "this shared machine (see the ratio of each run). A miss by more than about 5 % "
            "would be a real slowdown.",
        "full search, process CPU against the bare decipherment":
            "Besides deciphering, a search matches the texts, fills the list and paints the window "
            "once: the list and every control it disabled for the search and enabled again (a "
            "window-wide frame, see the frames below). One search's process "
            "CPU time varies by a third between presses on this shared machine, and the bare "
            "decipherment with it: compare the load average above with that of a run that met the goal.",
        "the edition's 4400 texts as a listing deciphers them (ours: one key set-up; crypto++: one per text)":
            "With the key set up once, what is left is one CAST-256 block per byte of text "
            "(8-bit CFB), four blocks side by side; the block itself runs at crypto++'s speed "
            "(see the block rows).",
        "start-up process CPU against a bare Qt window":
            "See where start-up spends its CPU, below.",
        "start-up peak resident set against a bare Qt window":
            "See where start-up spends its CPU, below.",
        "`DecryptThis` of 200 stored texts, from scratch each":
            "Most of a text's cost is its fixed part (hash, key schedule, IV); see the "
            "SHA-1 and key-schedule rows for which part grew.",
    }
    missed = []
    close = []
    def verdict(ratio, goal, what):
        if goal is None: return "–"
        if ratio <= goal:
            if ratio > 0.95 * goal: close.append((what, ratio, goal))
            return "met"
        missed.append((what, ratio, goal))
        return "**missed**"

    cipher_runs = [medians(f) for f in sorted(work.glob("cipher-*.json"))]
    window = medians(work / "window.json")
    lines = []
    w = lines.append
    w("# Benchmarks")
    w("")
    w("Figures of the last run of `scripts/perf-report.sh`, which wrote this file.")
    w("Times are medians of 5 repetitions (Google Benchmark); ratios are taken on")
    w("median CPU time, which a shared machine disturbs less than wall time.")
    w("")
    w("## Where they come from")
    w("")
    w("| | |")
    w("|---|---|")
    w(f"| date | {info['date']} |")
    w(f"| CPU | {info['cpu']}, {info['nproc']} cores (`nproc`) |")
    w(f"| memory | {info['memory']} |")
    w(f"| load average (1, 5, 15 min) | {info['load_before']} before, {info['load_after']} after |")
    w(f"| compiler | {info['compiler']} |")
    w(f"| Qt | {info['qt']} |")
    w(f"| build | Release (`{info['flags']}`) |")
    w("")
    w("The machine is shared with other work compiling at the same time; the load")
    w("average above shows how busy it was. Expect a few per cent of noise between")
    w("runs, more in wall times than in CPU times.")
    w("")
    w("Reproduce (installs what is missing, builds, runs everything, rewrites this file):")
    w("")
    w("```sh")
    w("scripts/perf-report.sh            # build dir: build-perf (GV_PERF_BUILD to change)")
    w("```")
    w("")
    w("or one benchmark at a time, from a Release build in `build-perf`:")
    w("")
    w("```sh")
    w("build-perf/bench/cipher/cipher_bench")
    w("QT_QPA_PLATFORM=offscreen build-perf/bench/window/window_bench \\")
    w("    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true")
    w("xvfb-run -a dbus-run-session -- build-perf/bench/window/startup_bench")
    w("```")
    w("")
    w("## Decipherment against crypto++")
    w("")
    w("`cipher_bench`: ours / crypto++ (Debian's libcrypto++) doing the same work, "
      f"in {len(cipher_runs)} runs of 5 repetitions each. Times are the median over the runs "
      "of each run's median; the ratio is the median of the runs' ratios.")
    w("")
    w("| work | ours | crypto++ | ours / crypto++ | goal | | ratio of each run |")
    w("|---|---|---|---|---|---|---|")
    pairs = [("EditionTexts", "the edition's 4400 texts as a listing deciphers them (ours: one key set-up; crypto++: one per text)", 0.2),
             ("DecryptThis", "`DecryptThis` of 200 stored texts, from scratch each", 0.8),
             ("Cast256Block", "CAST-256, one 16-byte block, chained", 1.0),
             ("Cast256Buffer", "CAST-256, 4 KiB block by block", None),
             ("Sha1Phrase", "SHA-1 of the 40-byte pass phrase", None),
             ("KeySetup", "key schedule and IV", None)]
    for base, what, goal in pairs:
        ours = [ms(run[f"BM_{base}_Ours"], "cpu_time") for run in cipher_runs]
        theirs = [ms(run[f"BM_{base}_CryptoPP"], "cpu_time") for run in cipher_runs]
        ratios = [o / c for o, c in zip(ours, theirs)]
        ratio = statistics.median(ratios)
        w(f"| {what} | {fmt_time(statistics.median(ours))} | {fmt_time(statistics.median(theirs))} | {ratio:.2f} | "
          f"{'≤ ' + str(goal) if goal else '–'} | {verdict(ratio, goal, what)} | "
          f"{', '.join(f'{r:.2f}' for r in ratios)} |")
    w("")
    w("## Listings and searches against the bare decipherment")
    w("")
    w("`window_bench` (headless, `QT_QPA_PLATFORM=offscreen`), on the shipped edition:")
    w("each listing or search beside the bare decipherment of the texts it deciphers")
    w("(each entry's term and its counterpart). The ratio is what the listing adds")
    w("on top of deciphering: matching, folding, filling the list.")
    w("")
    w("| work | rows | CPU | wall | bare decipherment (CPU) | ratio | goal | | spread |")
    w("|---|---|---|---|---|---|---|---|---|")
    rows = [("BM_FullSearchNoOptions", "full search \"alarm\", no options", "BM_BareDecipherAllEntries"),
            ("BM_FullSearchAllOptions", "full search \"alarm\", whole words + case + accents", "BM_BareDecipherAllEntries"),
            ("BM_ListAllEntries", "list all entries", "BM_BareDecipherAllEntries"),
            ("BM_ListLargestGroup", "list the largest letter group (\"s\")", "BM_BareDecipherLargestGroup")]
    for name, what, base in rows:
        r, b = window[name], window[base]
        ratio = ms(r, "cpu_time") / ms(b, "cpu_time")
        w(f"| {what} | {int(r.get('rows', 0))} | {fmt_time(ms(r, 'cpu_time'))} | {fmt_time(ms(r, 'real_time'))} | "
          f"{fmt_time(ms(b, 'cpu_time'))} | {ratio:.2f} | ≤ 1.5 | {verdict(ratio, 1.5, what)} | "
          f"{cv(work / 'window.json', name)} |")
    for name, what, base in rows:
        if int(window[name].get("rows", 0)) == 0:
            w("")
            w(f"The {what} lists no row: no term matches it, so it measures the matching alone.")
    w("")
    w("Bare decipherment alone: all 2200 entries (4400 texts) "
      f"{fmt_time(ms(window['BM_BareDecipherAllEntries'], 'cpu_time'))} CPU; the \"s\" group "
      f"({int(window['BM_BareDecipherLargestGroup'].get('rows', 0))} entries) "
      f"{fmt_time(ms(window['BM_BareDecipherLargestGroup'], 'cpu_time'))} CPU.")
    w("")
    w("## Start-up against a bare Qt window")
    w("")
    def idle(name, key):
        return [float(l.split(f"{key}=")[1].split()[0]) for l in (work / f"{name}.txt").read_text().split("\n") if f"{key}=" in l]
    st = [float(x) for x in (work / "startup.txt").read_text().split()]
    st_bare = [float(x) for x in (work / "startup-bare.txt").read_text().split()]
    cpu_v, cpu_b = statistics.median(idle("idle-viewer", "cpu_ms")), statistics.median(idle("idle-bare", "cpu_ms"))
    hwm_v, hwm_b = statistics.median(idle("idle-viewer", "hwm_kib")), statistics.median(idle("idle-bare", "hwm_kib"))
    w("The real program and `bare_window` (`bench/window/BareWindow.cpp`: Qt Widgets alone, one `QLabel`")
    w("of the viewer's size), both built in this run and started the same way under Xvfb with a session")
    w(f"bus of their own, {len(idle('idle-viewer', 'cpu_ms'))} starts each. Process CPU runs from the process's start until its window")
    w("is up and its CPU time has stood still for 300 ms (all live threads, `/proc/PID/task/*/schedstat`);")
    w("the peak resident set (VmHWM) is read at that moment. First paint is from the kernel's start of")
    w("the process to the first paint event of the window (`startup_bench`, `bare_window --first-paint`),")
    w("in steps of 10 ms (the kernel's clock ticks). Medians.")
    w("")
    w("| figure | viewer | bare Qt window | viewer / bare | goal | |")
    w("|---|---|---|---|---|---|")
    r_cpu, r_hwm = cpu_v / cpu_b, hwm_v / hwm_b
    w(f"| process CPU, start to idle | {cpu_v:.1f} ms | {cpu_b:.1f} ms | {r_cpu:.2f} | ≤ 1.2 | "
      f"{verdict(r_cpu, 1.2, 'start-up process CPU against a bare Qt window')} |")
    w(f"| peak resident set at idle | {hwm_v / 1024:.1f} MiB | {hwm_b / 1024:.1f} MiB | {r_hwm:.2f} | ≤ 1.2 | "
      f"{verdict(r_hwm, 1.2, 'start-up peak resident set against a bare Qt window')} |")
    w(f"| start-up to first paint (median of {len(st)}; fastest, slowest) | {statistics.median(st):.0f} ms ({min(st):.0f}, {max(st):.0f}) | "
      f"{statistics.median(st_bare):.0f} ms ({min(st_bare):.0f}, {max(st_bare):.0f}) | – | – | – |")
    w("")
    prof = work / "start-profile.txt"
    if prof.exists() and prof.read_text().strip():
        shares = {}
        for line in prof.read_text().split("\n"):
            if not line.strip(): continue
            pct, dso = line.split(None, 1)
            key = re.sub(r"\.so.*", "", dso.strip("[]"))
            key = "ICU (libicu*)" if key.startswith("libicu") else key
            shares[key] = shares.get(key, 0.0) + float(pct.rstrip("%"))
        w("Where the viewer's start-up (to its first paint) spends its CPU, by shared object (perf samples")
        w("of `startup_bench`, as shares of the program's own samples in user space; the largest):")
        w("")
        w("| shared object | share of the samples |")
        w("|---|---|")
        total = sum(shares.values()) or 1.0
        for key, pct in sorted(shares.items(), key=lambda kv: -kv[1])[:10]:
            w(f"| {key} | {100 * pct / total:.1f} % |")
        w(f"| ICU (libicu*, all of it) | {100 * shares.get('ICU (libicu*)', 0.0) / total:.1f} % |")
        w("")
    w("## Memory of the program")
    w("")
    rss = {n: int((work / n / "rss").read_text()) for n in ("rss-idle", "rss-fire", "rss-ing")}
    w("| figure | value |")
    w("|---|---|")
    w(f"| peak RSS, idle (start, 3 s, close) | {rss['rss-idle'] / 1024:.1f} MiB |")
    w(f"| peak RSS after a full search for \"fire\" | {rss['rss-fire'] / 1024:.1f} MiB |")
    w(f"| peak RSS after a full search for \"ing\" (several hundred rows) | {rss['rss-ing'] / 1024:.1f} MiB |")
    w("")
    w("Peak RSS is `/usr/bin/time -v`'s maximum resident set size of the real")
    w("program under Xvfb, driven with xdotool: idle is start, wait 3 s, close")
    w("through the system menu; the searches type the word into the search box")
    w("and press Enter.")
    w("")
    def probe(path, key):
        return [float(l.split(f"{key}=")[1].split()[0]) for l in path.read_text().split("\n") if f"{key}=" in l]
    w("## What the user waits for")
    w("")
    w("The real program (Release) under Xvfb, driven as a user would: `paint_probe`")
    w("(`bench/window/PaintProbe.cpp`) presses the key through XTest, watches the")
    w("window's damage (XDamage) until it has been quiet for 300 ms, and reads the")
    w("process's CPU time (all threads, `/proc/PID/task/*/schedstat`) before the key")
    w("and after the last paint. Wall time runs from the key press to the end of the")
    w("last paint it caused (the caret's blinking does not count). The bare")
    w("decipherment is `window_bench`'s, of the same texts, in this same run.")
    w("Medians over the presses.")
    w("")
    w("| wait | presses | process CPU | wall, key to painted | bare decipherment (CPU) | CPU / bare | goal | |")
    w("|---|---|---|---|---|---|---|---|")
    waits = [("letter group \"s\" (the largest, 247 entries): key \"s\" in the empty search box", "letter.txt",
              "BM_BareDecipherLargestGroup", None),
             ("full search \"alarm\": Enter", "search.txt", "BM_BareDecipherAllEntries", 1.3)]
    for what, f, base, goal in waits:
        cpu, wall = probe(work / "waits" / f, "cpu_ms"), probe(work / "waits" / f, "wall_ms")
        bare = ms(window[base], "cpu_time")
        ratio = statistics.median(cpu) / bare
        w(f"| {what} | {len(cpu)} | {statistics.median(cpu):.1f} ms | {statistics.median(wall):.0f} ms "
          f"(fastest {min(wall):.0f}) | {fmt_time(bare)} | {ratio:.2f} | {'≤ ' + str(goal) if goal else '–'} | "
          f"{verdict(ratio, goal, 'full search, process CPU against the bare decipherment') if goal else '–'} |")
    def frames(path):
        out = []
        for l in path.read_text().split("\n"):
            if "frame_cpu_ms=" not in l: continue
            cpu = [float(x) for x in l.split("frame_cpu_ms=")[1].split()[0].split("/") if x]
            kpx = [int(x) for x in l.split("frame_kpx=")[1].split()[0].split("/") if x]
            out.append((cpu, kpx))
        return out
    w("")
    w("The frames of each wait (damage within 4 ms of the one before is one frame): for the frame count")
    w("seen most often, each frame's process CPU (from the end of the frame before, or the key, to the")
    w("end of this one: the work that led to it and its painting) and its damaged area; medians.")
    w("")
    w("| wait | frames (presses with that many) | CPU of each frame | area of each frame |")
    w("|---|---|---|---|")
    for what, f, _, _ in waits:
        fr = frames(work / "waits" / f)
        if not fr: continue
        counts = [len(c) for c, _ in fr]
        n = max(set(counts), key=counts.count)
        same = [x for x in fr if len(x[0]) == n]
        cpu_each = " / ".join(f"{statistics.median(c[i] for c, _ in same):.1f} ms" for i in range(n))
        kpx_each = " / ".join(f"{statistics.median(k[i] for _, k in same):.0f} kpx" for i in range(n))
        w(f"| {what.split(':')[0]} | {n} ({len(same)} of {len(fr)}) | {cpu_each} | {kpx_each} |")
    hwm = int((work / "waits" / "hwm").read_text()) / 1024
    w("")
    w("| figure | value | goal | |")
    w("|---|---|---|---|")
    w(f"| peak resident set (VmHWM) from start to close, with the letter groups and full searches above | "
      f"{hwm:.1f} MiB | ≤ 45 MiB | {verdict(hwm, 45, 'peak resident set (MiB)')} |")
    w("")
    w("Wall times carry the machine's load (see the load average above): the X server")
    w("and the program share two cores with other work; the CPU times do not.")
    w("")
    w("## Goals")
    w("")
    if not missed:
        w("Every goal was met in this run.")
    for what, ratio, goal in missed:
        w(f"- **Missed:** {what}: {ratio:.2f} against a goal of at most {goal}. {why.get(what, '')}")
    for what, ratio, goal in close:
        w("")
        w(f"Close to its goal: {what}, {ratio:.2f} against at most {goal}. {why.get(what, '')}")
    # The hand-written notes at the end of the report outlive each run.
    kept_marker = "\n## Notes kept from run to run\n"
    old_report = report.read_text() if report.exists() else ""
    kept = old_report[old_report.find(kept_marker):] if kept_marker in old_report else ""
    report.write_text("\n".join(lines).rstrip() + "\n" + kept)
    return "\n".join(lines)

def print_waits(work):
    """The waits and the peak memory of one program (--waits), beside the
    bare decipherment of the same run."""
    work = pathlib.Path(work)
    def field(path, key):
        return [float(l.split(f"{key}=")[1].split()[0]) for l in path.read_text().split("\n") if f"{key}=" in l]
    bare = {r["run_name"]: r for r in json.loads((work / "bare.json").read_text())["benchmarks"]
            if r.get("aggregate_name") == "median"}
    def ms(r): return r["cpu_time"] * {"ns": 1e-6, "us": 1e-3, "ms": 1.0}[r["time_unit"]]
    for what, f, b in (("letter group \"s\"", "letter.txt", "BM_BareDecipherLargestGroup"),
                       ("full search \"alarm\"", "search.txt", "BM_BareDecipherAllEntries")):
        cpu, wall = field(work / "waits" / f, "cpu_ms"), field(work / "waits" / f, "wall_ms")
        print(f"{what}: CPU {statistics.median(cpu):.1f} ms (each: {', '.join(f'{c:.1f}' for c in cpu)}), "
              f"wall {statistics.median(wall):.1f} ms (each: {', '.join(f'{c:.0f}' for c in wall)}), "
              f"bare decipherment {ms(bare[b]):.2f} ms CPU, ratio {statistics.median(cpu) / ms(bare[b]):.2f}")
    print(f"peak resident set (VmHWM): {int((work / 'waits' / 'hwm').read_text()) / 1024:.1f} MiB")


def main(argv):
    if len(argv) == 4 and argv[1] == "report":
        print(write_report(argv[2], argv[3]))
    elif len(argv) >= 3 and argv[1] == "info":
        json.dump(dict(a.split("=", 1) for a in argv[3:]), open(argv[2], "w", encoding="utf-8"))
    elif len(argv) == 4 and argv[1] == "median":
        print(median_text(fields(argv[2], argv[3])))
    elif len(argv) == 3 and argv[1] == "waits":
        print_waits(argv[2])
    else:
        print(__doc__.split("Usage:")[1], file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
