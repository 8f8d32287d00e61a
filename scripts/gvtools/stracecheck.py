"""Checks an strace log (strace -f) of the viewer for what it must never do.

Fails on any of:
 - a successful write (open/openat with a writing flag, creat, rename,
   unlink, mkdir, mknod, links, truncation) to anything but /dev/null,
   /dev/tty and the GPU's /dev/dri nodes (so /dev/shm counts);
 - a socket of any family but AF_UNIX, or a connect to one;
 - a successful bind or listen: the viewer serves nothing;
 - a successful connect to a local socket other than the X server's, the
   session bus (/tmp/dbus-*) and those named besides (the accessibility
   bus, where the run reads the window over it);
 - a socketpair other than AF_UNIX, or System V shared memory under a key
   (IPC_PRIVATE segments are how images reach the X server).
memfd_create (memory without a name in the file system) is listed only.

Usage: python3 -m gvtools.stracecheck LOG X_SOCKET_PATH [SOCKET_PATH...]
Prints what it finds; exits 1 on a finding that fails.
"""
import re
import sys
from collections import Counter
from dataclasses import dataclass, field

WRITE_FLAGS = re.compile(r"O_WRONLY|O_RDWR|O_CREAT|O_TRUNC")
PATH_CALLS = {"creat", "rename", "renameat", "renameat2", "unlink", "unlinkat", "mkdir", "mkdirat", "mknod",
              "mknodat", "link", "linkat", "symlink", "symlinkat", "truncate"}
ALLOWED_PATH = re.compile(r'^"/dev/(null|tty|dri/[^"]*)"$')
DBUS_SOCKET = re.compile(r'^"/tmp/dbus-[A-Za-z0-9]+"$')
CALL = re.compile(r"^(\d+) +([a-z0-9_]+)\(")
UNFINISHED = " <unfinished ...>"
RESUMED = re.compile(r"^(\d+) +<\.\.\. [a-z0-9_]+ resumed>")


@dataclass
class Findings:
    lines: list = field(default_factory=list)  # what is printed
    bad: bool = False
    reached: Counter = field(default_factory=Counter)  # local sockets connected to
    pairs: int = 0
    segments: int = 0
    memfds: Counter = field(default_factory=Counter)


def first_path(line):
    m = re.search(r'"[^"]*"', line)
    return m.group(0) if m else "?"


def unix_path(line):
    """The socket's path, quoted; an abstract one's "@" left out."""
    m = re.search(r'sun_path=@?("[^"]*")', line)
    return m.group(1) if m else "?"


def joined_calls(lines):
    """The calls of the trace, each on one line: a call a thread switch
    split ("<unfinished ...>", then "<... resumed>") joined again."""
    pending = {}
    for line in lines:
        line = line.rstrip("\n")
        pid = line.split(" ", 1)[0]
        if line.endswith(UNFINISHED):
            pending[pid] = line[: -len(UNFINISHED)]
            continue
        m = RESUMED.match(line)
        if m:
            line = pending.pop(pid, "") + line[m.end():]
        if CALL.match(line):
            yield line


def check(lines, x_socket, also=()):
    f = Findings()
    allowed = {f'"{x_socket}"'} | {f'"{p}"' for p in also}
    for line in joined_calls(lines):
        call = CALL.match(line).group(2)
        failed = bool(re.search(r"\) += -1 ", line))
        what = ""
        if call in ("open", "openat", "openat2"):
            if WRITE_FLAGS.search(line) and not ALLOWED_PATH.match(first_path(line)):
                what = "WRITE"
        elif call in PATH_CALLS:
            if not ALLOWED_PATH.match(first_path(line)):
                what = "WRITE"
        elif call == "socket" and not re.match(r"^\d+ +socket\(AF_UNIX,", line):
            f.lines.append("  SOCKET NOT AF_UNIX: " + line)
            f.bad = True
            continue
        elif call == "connect" and "sa_family=" in line and "sa_family=AF_UNIX" not in line:
            f.lines.append("  NETWORK: " + line)
            f.bad = True
            continue
        elif call == "connect":
            path = unix_path(line)
            if not failed:
                f.reached[path] += 1
            if path not in allowed and not DBUS_SOCKET.match(path):
                what = "LOCAL SOCKET"
        elif call in ("bind", "listen"):
            what = "SERVES"
        elif call == "socketpair":
            if "socketpair(AF_UNIX," not in line:
                what = "SOCKETPAIR"
            else:
                f.pairs += 1
        elif call == "shmget":
            if "shmget(IPC_PRIVATE," not in line:
                what = "NAMED SHARED MEMORY"
            elif not failed:
                f.segments += 1
        elif call == "memfd_create" and not failed:
            f.memfds[first_path(line)] += 1
        if not what:
            continue
        if failed:
            f.lines.append("  attempted, failed: " + line)
            continue
        f.lines.append(f"  {what}: {line}")
        f.bad = True
    for path, n in sorted(f.reached.items()):
        f.lines.append(f"  local socket reached: {path} ({n}x)")
    f.lines.append(f"  AF_UNIX socket pairs: {f.pairs}, private shared-memory segments: {f.segments}")
    for name, n in sorted(f.memfds.items()):
        f.lines.append(f"  memfd_create {name} ({n}x)")
    return f


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip().split("\n\n")[-1], file=sys.stderr)
        return 2
    with open(argv[1], encoding="utf-8", errors="replace") as log:
        f = check(log, argv[2], argv[3:])
    print("\n".join(f.lines))
    return 1 if f.bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
