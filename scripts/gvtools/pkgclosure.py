"""Whether a running program loads only what its Debian package declares.

Each shared object the process has mapped is owned by a Debian package
(dpkg -S); that package must be the program's own or be reached from the
roots (the package and its declared dependencies) over Depends and
Pre-Depends of what is installed, an alternative or a virtual package
counting through whichever installed package satisfies it.

Usage:
  python3 -m gvtools.pkgclosure names FIELD
      the package names of a Depends-like field, one a line (the first of
      each set of alternatives, without versions or architectures)
  python3 -m gvtools.pkgclosure check NAME PID ROOT...
      checks the process PID against the closure of the roots; prints the
      packages loaded and each fault; exits 1 on a fault
"""
import re
import subprocess
import sys
from collections import Counter

STATUS_FORMAT = "${Package}\\t${db:Status-Abbrev}\\t${Provides}\\t${Pre-Depends}, ${Depends}\\n"
SHARED_OBJECT = re.compile(r"(/\S+\.so(?:\.[0-9.]+)?)$")


def bare_name(part):
    """"a (>= 1) [amd64] <!nocheck>:any" -> "a"."""
    part = re.sub(r"\(.*?\)|\[.*?\]|<.*?>", "", part)
    return re.sub(r":[a-z0-9]+", "", part).strip()


def package_names(depends):
    """The first package of each set of alternatives of a Depends-like field."""
    names = []
    for group in depends.split(","):
        first = bare_name(group.split("|")[0])
        if first:
            names.append(first)
    return names


def parse_status(text):
    """dpkg-query -W -f=STATUS_FORMAT: the installed packages' dependency
    groups (each a list of alternatives) and who provides what."""
    depends, providers = {}, {}
    for line in text.splitlines():
        cols = line.split("\t")
        if len(cols) < 4 or not cols[1].startswith("ii"):
            continue
        package = cols[0]
        depends[package] = [[bare_name(a) for a in g.split("|") if bare_name(a)] for g in cols[3].split(",")]
        for provided in cols[2].split(","):
            name = bare_name(provided)
            if name:
                providers.setdefault(name, []).append(package)
    return depends, providers


def closure(status_text, roots):
    """Every installed package reached from the roots (installed or not)."""
    depends, providers = parse_status(status_text)
    seen, queue = set(roots), list(roots)
    while queue:
        for group in depends.get(queue.pop(), []):
            for name in group:
                for via in ([name] if name in depends else []) + providers.get(name, []):
                    if via not in seen:
                        seen.add(via)
                        queue.append(via)
    return {p for p in seen if p in depends}


def parse_search(text):
    """dpkg -S's answer: {path: package}. "pkg:arch: path" or, for a path
    of several packages, "a, b: path"; diversions are left out."""
    owners = {}
    for line in text.splitlines():
        if line.startswith("diversion by "):
            continue
        head, sep, path = line.partition(": ")
        if not sep:
            continue
        owners[path.strip()] = head.split(",")[0].strip().split(":")[0]
    return owners


def mapped_objects(maps_text):
    return sorted({m.group(1) for line in maps_text.splitlines() if (m := SHARED_OBJECT.search(line))})


def owners_of(paths, search=None):
    """{path: package or None}, asking dpkg -S; merged /usr: dpkg may know a
    library under /lib rather than /usr/lib, so that is asked next."""
    search = search or (lambda ps: subprocess.run(["dpkg", "-S", *ps], capture_output=True, text=True).stdout)
    found = parse_search(search(paths)) if paths else {}
    missing = [p for p in paths if p not in found and p.startswith("/usr/")]
    again = parse_search(search([p[4:] for p in missing])) if missing else {}
    return {p: found.get(p) or again.get(p[4:]) for p in paths}


def faults(owners, reached):
    out = []
    for path, package in sorted(owners.items()):
        if package is None:
            out.append(f"no package owns {path}")
        elif package not in reached:
            out.append(f"{path}: {package} is neither declared nor pulled in by a declared dependency")
    return out


def check(name, pid, roots):
    with open(f"/proc/{pid}/maps", encoding="utf-8") as maps:
        paths = mapped_objects(maps.read())
    status = subprocess.run(["dpkg-query", "-W", "-f=" + STATUS_FORMAT], capture_output=True, text=True).stdout
    owners = owners_of(paths)
    packages = Counter(p for p in owners.values() if p)
    print(f"{name}: {len(paths)} shared objects from {len(packages)} packages")
    bad = faults(owners, closure(status, roots))
    for line in bad:
        print("  " + line)
    for package, n in sorted(packages.items()):
        print(f"    {n:4d} {package}")
    if not bad:
        print(f"{name}: every loaded package is declared or pulled in")
    return 1 if bad else 0


def main(argv):
    if len(argv) == 3 and argv[1] == "names":
        print("\n".join(package_names(argv[2])))
        return 0
    if len(argv) >= 5 and argv[1] == "check":
        return check(argv[2], argv[3], argv[4:])
    print(__doc__.split("Usage:")[1], file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
