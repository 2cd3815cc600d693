"""What ships for Windows carries the licence of everything linked into it.
Usage: test_notices.py PROGRAM-MAP QT-PREFIX INSTALLER PORTABLE.zip RELINK-KIT.zip

The code linked in is read from the linker's map and traced, through the
dependencies Qt's build recorded, to the files it was made from: each
bundled library under Qt's src/3rdparty that any of it comes from, and each
Debian package whose library went in, must have its notice in the
THIRD-PARTY-NOTICES.txt of the installer, the portable zip and the kit."""

import os
import re
import subprocess
import sys
import tempfile
import unittest
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging", "windows"))
import notices  # noqa: E402

MAP = QT = INSTALLER = PORTABLE = KIT = None


def from_zip(path, name):
    with zipfile.ZipFile(path) as archive:
        matches = [entry for entry in archive.namelist() if entry.endswith("/" + name)]
        return archive.read(matches[0]).decode("utf-8") if matches else None


def from_installer(name):
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(["7z", "x", "-y", f"-o{folder}", INSTALLER, name], check=True, capture_output=True)
        path = os.path.join(folder, name)
        if not os.path.exists(path):
            return None
        with open(path, encoding="utf-8") as f:
            return f.read()


class Notices(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.inputs = notices.linked_inputs(MAP)
        qt = [(p, m) for p, m in cls.inputs if p.startswith(os.path.normpath(QT) + os.sep)]
        cls.files = notices.sources_of(QT, qt)
        cls.shipped = {"installer": from_installer("THIRD-PARTY-NOTICES.txt"),
                       "portable zip": from_zip(PORTABLE, "THIRD-PARTY-NOTICES.txt"),
                       "relink kit": from_zip(KIT, "THIRD-PARTY-NOTICES.txt")}
        cls.terms = {"installer": from_installer("LICENSE.txt"), "portable zip": from_zip(PORTABLE, "LICENSE.txt"),
                     "relink kit": from_zip(KIT, "LICENSE.txt")}

    def test_the_map_and_qt_s_record_find_the_code_linked_in(self):
        # Without this, an empty trace would pass everything below.
        self.assertTrue(any(f.startswith("src/corelib/") for f in self.files))
        self.assertTrue(any(f.startswith("src/3rdparty/") for f in self.files))

    def test_every_bundled_library_linked_in_has_its_notice_everywhere(self):
        bundled = sorted({"/".join(f.split("/")[:3]) for f in self.files if f.startswith("src/3rdparty/")})
        for where, text in self.shipped.items():
            self.assertIsNotNone(text, f"the {where} has no THIRD-PARTY-NOTICES.txt")
            named = set(re.findall(r"^Part of Qt: (\S+)", text.replace("\r\n", "\n"), re.M))
            for library in bundled:
                with self.subTest(where=where, library=library):
                    self.assertTrue(any(library == folder or folder.startswith(library + "/") for folder in named),
                                    f"{library} is linked in but has no notice in the {where}")

    def test_qt_s_licence_and_the_toolchain_s_libraries_have_their_notices(self):
        packages = notices.toolchain_packages(QT, os.path.dirname(os.path.abspath(MAP)), self.inputs)
        self.assertTrue(packages, "no library of the compiler's was found in the link")
        for where, text in self.shipped.items():
            with self.subTest(where=where):
                self.assertIn("GNU LESSER GENERAL PUBLIC LICENSE", text)
                self.assertIn("GNU GENERAL PUBLIC LICENSE", text)
                for package in packages:
                    self.assertIn(f"{package} (Debian's copyright file)", text)

    def test_the_program_s_terms_restrict_nothing_those_licences_grant(self):
        for where, text in self.terms.items():
            with self.subTest(where=where):
                self.assertIsNotNone(text)
                self.assertIn("restrict nothing", text)
                self.assertIn("reverse engineer", text)


if __name__ == "__main__":
    MAP, QT, INSTALLER, PORTABLE, KIT = (os.path.abspath(argument) for argument in sys.argv[1:6])
    del sys.argv[1:6]
    unittest.main(verbosity=2)
