"""The strace checker on recorded traces."""
import pathlib
import unittest

from gvtools import stracecheck

SNIPPETS = pathlib.Path(__file__).parent / "snippets"
X_SOCKET = "/tmp/.X11-unix/X7"


def check(name):
    with open(SNIPPETS / name, encoding="utf-8") as log:
        return stracecheck.check(log, X_SOCKET)


def check_lines(*lines):
    return stracecheck.check([line + "\n" for line in lines], X_SOCKET)


class StraceCheck(unittest.TestCase):
    def test_a_clean_run_passes_and_lists_what_it_reached(self):
        f = check("strace-clean.log")
        self.assertFalse(f.bad, f.lines)
        # The split connect to the session bus is joined and counted.
        self.assertEqual(f.reached, {'"/tmp/.X11-unix/X7"': 1, '"/tmp/dbus-Ab12Cd34"': 1})
        self.assertEqual((f.pairs, f.segments), (1, 1))
        self.assertEqual(f.memfds, {'"xshmfence"': 1})
        self.assertIn('  attempted, failed: 4101  mkdir("/run/user/0/gv", 0700) = -1 EACCES (Permission denied)',
                      f.lines)

    def test_a_write_split_by_a_thread_switch_fails(self):
        f = check("strace-writes.log")
        self.assertTrue(f.bad)
        self.assertEqual([l for l in f.lines if "WRITE" in l],
                         ['  WRITE: 4103  openat(AT_FDCWD, "/home/u/.cache/fontconfig/x.cache-8", '
                          'O_WRONLY|O_CREAT|O_TRUNC, 0666) = 12'])

    def test_the_network_fails_even_when_the_connect_is_under_way(self):
        f = check("strace-network.log")
        self.assertTrue(f.bad)
        self.assertTrue(f.lines[0].startswith("  SOCKET NOT AF_UNIX:"))
        self.assertTrue(f.lines[1].startswith("  NETWORK:"))

    def test_a_foreign_local_socket_a_server_and_named_memory_fail(self):
        f = check("strace-local.log")
        self.assertTrue(f.bad)
        kinds = [l.split(":")[0].strip() for l in f.lines if not l.startswith("  local socket reached")][:3]
        self.assertEqual(kinds, ["LOCAL SOCKET", "SERVES", "NAMED SHARED MEMORY"])

    def test_a_socket_named_besides_is_allowed(self):
        line = '1 connect(3, {sa_family=AF_UNIX, sun_path="/run/user/0/at-spi/bus"}, 110) = 0\n'
        self.assertTrue(stracecheck.check([line], X_SOCKET).bad)
        self.assertFalse(stracecheck.check([line], X_SOCKET, ["/run/user/0/at-spi/bus"]).bad)

    def test_each_call_alone(self):
        cases = [  # (line, fails)
            ('1 openat(AT_FDCWD, "/dev/shm/x", O_RDWR|O_CREAT, 0600) = 3', True),
            ('1 openat(AT_FDCWD, "/dev/tty", O_RDWR) = 3', False),
            ('1 openat(AT_FDCWD, "/usr/share/x", O_RDONLY) = 3', False),
            ('1 rename("/tmp/a", "/tmp/b") = 0', True),
            ('1 unlink("/tmp/a") = -1 ENOENT (No such file or directory)', False),
            ('1 listen(3, 5) = 0', True),
            ('1 socketpair(AF_INET, SOCK_STREAM, 0, 0x7ffd) = -1 EOPNOTSUPP (Operation not supported)', False),
            ('1 shmget(IPC_PRIVATE, 4096, IPC_CREAT|0600) = 5', False),
            ('1 connect(3, {sa_family=AF_UNIX, sun_path="/tmp/.X11-unix/X8"}, 20) = 0', True),
            ('1 connect(3, {sa_family=AF_UNIX, sun_path="/tmp/dbus-../x"}, 20) = 0', True),
            ('1 connect(3, {sa_family=AF_UNIX, sun_path="/tmp/.X11-unix/X7"}, 20) = 0', False),
        ]
        for line, fails in cases:
            with self.subTest(line=line):
                self.assertEqual(check_lines(line).bad, fails)


if __name__ == "__main__":
    unittest.main()
