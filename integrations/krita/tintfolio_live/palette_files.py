"""Reading the palette files Tintfolio writes into Krita's folder, and the list of those to follow.

Pure Python: nothing here needs Krita or Qt, so the tests run it as it is.
"""

import io
import os
import re
import zipfile
import xml.etree.ElementTree as ElementTree
from typing import List, NamedTuple, Optional

# Beside Krita's palettes folder, the list Tintfolio's send code keeps of the files it sent there:
# one file name a line, UTF-8.
FOLLOWED_LIST = os.path.join("tintfolio", "followed-palettes")

# A colour set file is at most this large: Tintfolio writes far smaller ones, and a larger one is
# not ours.
LARGEST_PALETTE_BYTES = 64 * 1024 * 1024


class PaletteError(Exception):
    """A palette file that cannot be read; following it resumes once it can be."""


class Entry(NamedTuple):
    name: str
    red: int
    green: int
    blue: int


class PaletteContent(NamedTuple):
    entries: List[Entry]
    columns: int  # 0 where the file does not say


def read_followed_list(data_folder: str) -> List[str]:
    """The file names (in the palettes folder) Tintfolio asked to follow; none for a missing or
    unreadable list."""
    try:
        with open(os.path.join(data_folder, FOLLOWED_LIST), "rb") as stream:
            listed = stream.read().decode("utf-8").split("\n")
    except (OSError, UnicodeDecodeError):
        return []
    return [name for name in listed if is_plain_file_name(name)]


def is_plain_file_name(name: str) -> bool:
    return name not in ("", ".", "..") and not any(c in name for c in "/\0\r")


def is_version_of(resource_file: str, followed_file: str) -> bool:
    """Whether Krita's resource file is the followed file or a version Krita saved of it: a save
    in the Palette docker writes "name.0001.kpl" beside "name.kpl" and uses that from then on."""
    if resource_file == followed_file:
        return True
    stem, extension = os.path.splitext(followed_file)
    version = re.escape(stem) + r"\.\d{4}" + re.escape(extension)
    return re.fullmatch(version, resource_file) is not None


def read_palette(data: bytes) -> PaletteContent:
    """The entries of a Krita palette (.kpl) or a GIMP palette (.gpl), told by the content."""
    if data.startswith(b"PK"):
        return read_kpl(data)
    if data.startswith(b"GIMP Palette"):
        return read_gpl(data)
    raise PaletteError("neither a Krita nor a GIMP palette")


def read_kpl(data: bytes) -> PaletteContent:
    try:
        with zipfile.ZipFile(io.BytesIO(data)) as archive:
            if archive.getinfo("colorset.xml").file_size > LARGEST_PALETTE_BYTES:
                raise PaletteError("colorset.xml is too large")
            root = ElementTree.fromstring(archive.read("colorset.xml"))
    except (zipfile.BadZipFile, KeyError, ElementTree.ParseError, EOFError, OSError) as error:
        raise PaletteError("damaged Krita palette: %s" % error) from error
    entries = [kpl_entry(element) for element in root.iter("ColorSetEntry")]
    return PaletteContent(entries, whole_number(root.get("columns")) or 0)


def kpl_entry(element) -> Entry:
    rgb = element.find("RGB")
    if rgb is None:
        raise PaletteError("a colour that is not RGB")
    return Entry(element.get("name", ""), *(channel_level(rgb.get(name)) for name in "rgb"))


def channel_level(text: Optional[str]) -> int:
    try:
        fraction = float(text)
    except (TypeError, ValueError) as error:
        raise PaletteError("a channel that is not a number: %r" % text) from error
    if not 0.0 <= fraction <= 1.0:
        raise PaletteError("a channel outside 0..1: %r" % text)
    return round(fraction * 255)


def whole_number(text: Optional[str]) -> Optional[int]:
    return int(text) if text is not None and text.isdigit() else None


def read_gpl(data: bytes) -> PaletteContent:
    try:
        lines = data.decode("utf-8").splitlines()
    except UnicodeDecodeError as error:
        raise PaletteError("a GIMP palette that is not UTF-8") from error
    entries = []
    columns = 0
    for line in lines[1:]:
        if line.startswith("Columns:"):
            columns = whole_number(line[len("Columns:"):].strip()) or 0
        elif line.strip() and not line.startswith(("#", "Name:")):
            entries.append(gpl_entry(line))
    return PaletteContent(entries, columns)


def gpl_entry(line: str) -> Entry:
    fields = line.split(None, 3)
    try:
        levels = [int(field) for field in fields[:3]]
    except ValueError as error:
        raise PaletteError("a colour line that does not parse: %r" % line) from error
    if len(levels) != 3 or not all(0 <= level <= 255 for level in levels):
        raise PaletteError("a colour line that does not parse: %r" % line)
    return Entry(fields[3] if len(fields) > 3 else "", *levels)
