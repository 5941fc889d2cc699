"""Tests of the Krita plug-in's own logic, without Krita: the palette files it reads (as
tintfolio-cli writes them), the requests it answers and how it replaces a palette's swatches.

Run by CTest as: python3 krita_plugin_test.py PLUGIN_FOLDER TINTFOLIO_CLI
"""

import io
import os
import subprocess
import sys
import tempfile
import types
import unittest
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fake_krita  # noqa: E402

PLUGIN_FOLDER, CLI = sys.argv[1], sys.argv[2]
del sys.argv[1:3]

# The plug-in's modules are loaded from its package without running its __init__, which starts
# the plug-in inside Krita; the fake stands in for Krita's module.
sys.modules["krita"] = fake_krita
package = types.ModuleType("tintfolio_live")
package.__path__ = [os.path.join(PLUGIN_FOLDER, "tintfolio_live")]
sys.modules["tintfolio_live"] = package

from tintfolio_live import krita_palettes, palette_files, requests  # noqa: E402
from tintfolio_live.palette_files import Entry, PaletteContent, PaletteError  # noqa: E402

SOURCE_GPL = b"""GIMP Palette
Name: skin
#
200  50  75\tSkin
 10 255   0\t\xe9\xab\xaa
"""


def cli(*arguments):
    return subprocess.run([CLI, *arguments], check=True, capture_output=True,
                          env=dict(os.environ, LANG="C.UTF-8")).stdout


class PaletteFilesTest(unittest.TestCase):
    def exported(self, extension):
        """The palette as tintfolio-cli exports it, and the swatches `show` lists for it."""
        with tempfile.TemporaryDirectory() as folder:
            source = os.path.join(folder, "source.gpl")
            with open(source, "wb") as stream:
                stream.write(SOURCE_GPL)
            native = os.path.join(folder, "skin.tfp")
            cli("import", source, native)
            output = os.path.join(folder, "skin" + extension)
            cli("export", native, output)
            with open(output, "rb") as stream:
                data = stream.read()
            shown = cli("show", native).decode("utf-8")
        expected = []
        for line in shown.splitlines():
            if line.startswith("set "):
                fields = line.split(" ", 5)
                for suffix, tone in zip("ABC", fields[2:5]):
                    expected.append(Entry(fields[5] + ":" + suffix, *map(int, tone.split(","))))
        return data, expected

    def test_reads_what_tintfolio_exports(self):
        for extension in (".kpl", ".gpl"):
            with self.subTest(extension):
                data, expected = self.exported(extension)
                self.assertEqual(len(expected), 6)
                self.assertEqual(palette_files.read_palette(data).entries, expected)

    def test_refuses_damaged_files_with_a_reason(self):
        kpl, _ = self.exported(".kpl")
        cases = [
            ("empty", b"", "neither"),
            ("cut short", kpl[: len(kpl) // 2], "damaged Krita palette"),
            ("not a zip", b"PK\x03\x04 garbage", "damaged Krita palette"),
            ("channel above 1", kpl_with('<RGB r="1.5" g="0" b="0"/>'), "outside 0..1"),
            ("channel not a number", kpl_with('<RGB r="x" g="0" b="0"/>'), "not a number"),
            ("not RGB", kpl_with('<Gray g="0.5"/>'), "not RGB"),
            ("gpl colour line", b"GIMP Palette\n1 2\n", "does not parse"),
            ("gpl level above 255", b"GIMP Palette\n1 2 256 x\n", "does not parse"),
            ("gpl not UTF-8", b"GIMP Palette\n1 2 3 \xff\n", "not UTF-8"),
        ]
        for name, data, reason in cases:
            with self.subTest(name):
                with self.assertRaisesRegex(PaletteError, reason):
                    palette_files.read_palette(data)

    def test_tells_krita_versions_of_a_followed_file(self):
        cases = [
            ("skin.kpl", "skin.kpl", True),
            ("skin.0001.kpl", "skin.kpl", True),
            ("skin.0123.kpl", "skin.kpl", True),
            ("skin.001.kpl", "skin.kpl", False),
            ("skin.0001.gpl", "skin.kpl", False),
            ("skinny.0001.kpl", "skin.kpl", False),
            ("a.b.0002.kpl", "a.b.kpl", True),
            ("axb.0002.kpl", "a.b.kpl", False),
        ]
        for resource_file, followed, expected in cases:
            with self.subTest(resource_file):
                self.assertEqual(palette_files.is_version_of(resource_file, followed), expected)

    def test_reads_the_followed_list_leaving_out_what_names_no_file_of_the_folder(self):
        with tempfile.TemporaryDirectory() as folder:
            self.assertEqual(palette_files.read_followed_list(folder), [])
            os.mkdir(os.path.join(folder, "tintfolio"))
            with open(os.path.join(folder, palette_files.FOLLOWED_LIST), "wb") as stream:
                stream.write("skin.kpl\n\n../x.kpl\n..\n肌.kpl\nwin.kpl\r\n".encode("utf-8"))
            self.assertEqual(palette_files.read_followed_list(folder), ["skin.kpl", "肌.kpl"])


def kpl_with(color_element):
    xml = ('<ColorSet name="x" columns="3"><ColorSetEntry name="a">%s</ColorSetEntry></ColorSet>'
           % color_element)
    data = io.BytesIO()
    with zipfile.ZipFile(data, "w") as archive:
        archive.writestr("colorset.xml", xml)
    return data.getvalue()


class FakeKritaSide:
    def __init__(self, foreground=None, palettes=None):
        self.foreground_color = foreground
        self.palettes = palettes or {}

    def foreground(self):
        return self.foreground_color

    def set_foreground(self, rgb):
        if self.foreground_color is None:
            return False
        self.foreground_color = rgb
        return True

    def palette_entries(self, name):
        return self.palettes.get(name)


class RequestsTest(unittest.TestCase):
    def test_answers_our_requests_and_refuses_anything_else(self):
        palettes = {"skin": [Entry("Skin:A", 200, 50, 75), Entry("two\nlines", 1, 2, 3),
                             Entry("", 255, 255, 255)]}
        cases = [
            ("get-color", b"get-color", (1, 2, 255), b"ok\n#0102FF\n"),
            ("get-color without a picture", b"get-color", None, b"error no-view\n"),
            ("set-color", b"set-color #ff8800", (0, 0, 0), b"ok\n"),
            ("set-color without a picture", b"set-color #FF8800", None, b"error no-view\n"),
            ("set-color of no colour", b"set-color #FF880", (0, 0, 0), b"error not-understood\n"),
            ("palette", b"palette skin", None,
             b"ok\n#C8324B Skin:A\n#010203 two lines\n#FFFFFF\n"),
            ("no such palette", b"palette hair", None, b"error no-palette\n"),
            ("palette without a name", b"palette", None, b"error not-understood\n"),
            ("get-color with more", b"get-color x", (0, 0, 0), b"error not-understood\n"),
            ("unknown", b"quit", (0, 0, 0), b"error not-understood\n"),
            ("control character", b"palette a\x1bb", None, b"error not-understood\n"),
            ("not UTF-8", b"palette \xff", None, b"error not-understood\n"),
            ("too long", b"palette " + b"x" * 1024, None, b"error not-understood\n"),
        ]
        for name, request, foreground, expected in cases:
            with self.subTest(name):
                krita = FakeKritaSide(foreground, palettes)
                self.assertEqual(requests.answer(request, krita), expected)

    def test_set_color_sets_what_get_color_reads(self):
        krita = FakeKritaSide((0, 0, 0))
        requests.answer(b"set-color #FF8800", krita)
        self.assertEqual(requests.answer(b"get-color", krita), b"ok\n#FF8800\n")


class ReplaceEntriesTest(unittest.TestCase):
    def test_gives_the_palette_exactly_the_files_entries_in_8_bit_srgb(self):
        resource = fake_krita.Resource("skin", "skin.0001.kpl", columns=4)
        old = krita_palettes.srgb_color(0, 0, 0)
        # What the user did in the docker: swatches moved apart, and a group of their own.
        resource.groups[""] = {0: fake_krita.Swatch("old", old), 5: fake_krita.Swatch("moved", old),
                               9: fake_krita.Swatch("late", old)}
        resource.groups["mine"] = {0: fake_krita.Swatch("own", old)}
        palette = fake_krita.Palette(resource)
        content = PaletteContent([Entry("Skin:A", 200, 50, 75), Entry("Skin:B", 1, 2, 3)], 3)

        krita_palettes.replace_entries(palette, content)

        self.assertEqual(krita_palettes.entries_of(palette), content.entries)
        self.assertEqual(palette.groupNames(), [""])
        self.assertEqual(sorted(resource.groups[""]), [0, 1])
        self.assertEqual(resource.columns, 3)
        color = resource.groups[""][0].color()
        self.assertEqual(color.space, ("RGBA", "U8", "sRGB-elle-V2-srgbtrc.icc"))
        self.assertEqual(color.channels, [75 / 255, 50 / 255, 200 / 255, 1.0])

    def test_finds_the_palette_krita_loaded_from_a_followed_file_or_its_version(self):
        fake_krita.Krita.palettes = {
            "hair": fake_krita.Resource("hair", "hair.kpl"),
            "skin": fake_krita.Resource("skin", "skin.0002.kpl"),
        }
        self.assertEqual(krita_palettes.resource_following("skin.kpl").name(), "skin")
        self.assertEqual(krita_palettes.resource_following("hair.kpl").name(), "hair")
        self.assertIsNone(krita_palettes.resource_following("eyes.kpl"))


if __name__ == "__main__":
    unittest.main()
