"""The package-closure check on a recorded dpkg-query answer, dpkg -S
answer and /proc/PID/maps."""
import pathlib
import unittest

from gvtools import pkgclosure

SNIPPETS = pathlib.Path(__file__).parent / "snippets"
STATUS = (SNIPPETS / "dpkg-query-status.txt").read_text()
SEARCH = (SNIPPETS / "dpkg-search.txt").read_text()


class PackageNames(unittest.TestCase):
    def test_first_alternative_without_versions_or_architectures(self):
        self.assertEqual(pkgclosure.package_names(
            "libqt6widgets6 (>= 6.4.0), libc6:any, qt6-qpa-plugins [amd64] | qt6-wayland, , foo <!nocheck>"),
            ["libqt6widgets6", "libc6", "qt6-qpa-plugins", "foo"])


class Closure(unittest.TestCase):
    def test_depends_alternatives_and_provides_are_followed(self):
        reached = pkgclosure.closure(STATUS, ["glossary-viewer", "libqt6widgets6", "libfontconfig1",
                                              "qt6-qpa-plugins"])
        # Through an alternative that is installed (fonts-dejavu-core), not
        # through one that is not (ttf-bitstream-vera).
        for package in ("libqt6core6", "libicu72", "libgcc-s1", "fonts-dejavu-core", "libxcb-cursor0", "xkb-data"):
            self.assertIn(package, reached)
        # Recommended only, removed but configured, or never depended on.
        for package in ("qt6-wayland", "libwayland-client0", "gnome-session-fallback", "ttf-bitstream-vera",
                        "libvulkan1", "libgl1"):
            self.assertNotIn(package, reached)

    def test_a_virtual_package_counts_through_its_installed_provider(self):
        reached = pkgclosure.closure(STATUS, ["libgl1"])
        self.assertIn("libglx-mesa0", reached)  # an alternative, installed
        status = STATUS + "needs-icd\tii \t \t, vulkan-icd-loader\n"
        self.assertIn("libvulkan1", pkgclosure.closure(status, ["needs-icd"]))

    def test_the_recommends_extend_it_on_wayland(self):
        reached = pkgclosure.closure(STATUS, ["glossary-viewer", "qt6-wayland"])
        self.assertIn("libffi8", reached)


class Owners(unittest.TestCase):
    def test_the_answer_of_dpkg_search(self):
        owners = pkgclosure.parse_search(SEARCH)
        self.assertEqual(owners["/usr/lib/x86_64-linux-gnu/libQt6Core.so.6.4.2"], "libqt6core6")
        self.assertEqual(owners["/usr/lib/x86_64-linux-gnu/libvulkan.so.1"], "libvulkan1")
        self.assertNotIn("/lib64/ld-linux-x86-64.so.2", owners)  # a diversion line

    def test_mapped_objects_and_their_owners_under_merged_usr(self):
        paths = pkgclosure.mapped_objects((SNIPPETS / "proc-maps.txt").read_text())
        self.assertEqual(paths, ["/usr/lib/x86_64-linux-gnu/libQt6Core.so.6.4.2",
                                 "/usr/lib/x86_64-linux-gnu/libQt6Gui.so.6.4.2",
                                 "/usr/lib/x86_64-linux-gnu/libc.so.6",
                                 "/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqxcb.so"])
        asked = []

        def search(ps):
            asked.append(list(ps))
            return "\n".join(l for l in SEARCH.splitlines() if l.split(": ")[-1] in ps)

        owners = pkgclosure.owners_of(paths, search)
        self.assertEqual(owners["/usr/lib/x86_64-linux-gnu/libc.so.6"], "libc6")  # known under /lib
        self.assertEqual(asked[1], ["/lib/x86_64-linux-gnu/libc.so.6"])

    def test_faults_name_the_undeclared_and_the_unowned(self):
        reached = pkgclosure.closure(STATUS, ["glossary-viewer", "libqt6widgets6"])
        owners = {"/a.so": "libqt6core6", "/b.so": "qt6-wayland", "/c.so": None}
        self.assertEqual(pkgclosure.faults(owners, reached),
                         ["/b.so: qt6-wayland is neither declared nor pulled in by a declared dependency",
                          "no package owns /c.so"])


if __name__ == "__main__":
    unittest.main()
