"""Krita's palette resources as lists of entries: reading them, and replacing them whole."""

from typing import List, Optional

from krita import Krita, ManagedColor, Palette, Swatch

from .palette_files import Entry, PaletteContent, is_version_of

# Tintfolio writes 8-bit sRGB, in the profile every Krita has under this name. A colour made
# with ManagedColor.fromQColor without a canvas would be 16-bit linear instead.
SRGB_PROFILE = "sRGB-elle-V2-srgbtrc.icc"

# Swatches may sit anywhere in a palette's grid; looking for them stops this far in.
LAST_SLOT_SEARCHED = 1 << 20


def palette_named(name: str) -> Optional[Palette]:
    resource = Krita.instance().resources("palette").get(name)
    return Palette(resource) if resource is not None else None


def resource_following(file_name: str):
    """The palette resource Krita loaded from the file or from a version it saved of it."""
    for resource in Krita.instance().resources("palette").values():
        if is_version_of(resource.filename(), file_name):
            return resource
    return None


def srgb_color(red: int, green: int, blue: int) -> ManagedColor:
    color = ManagedColor("RGBA", "U8", SRGB_PROFILE)
    # Krita keeps 8-bit RGB as blue, green, red, alpha.
    color.setComponents([blue / 255.0, green / 255.0, red / 255.0, 1.0])
    return color


def srgb_levels(color: ManagedColor):
    shown = color.colorForCanvas(None)
    return shown.red(), shown.green(), shown.blue()


def swatches(palette: Palette):
    """The palette's swatches in the order of its grid, passing over empty slots."""
    remaining = palette.colorsCountTotal()
    slot = 0
    while remaining > 0 and slot < LAST_SLOT_SEARCHED:
        swatch = palette.colorSetEntryByIndex(slot)
        if swatch.isValid():
            remaining -= 1
            yield slot, swatch
        slot += 1


def entries_of(palette: Palette) -> List[Entry]:
    return [Entry(swatch.name(), *srgb_levels(swatch.color())) for _, swatch in swatches(palette)]


def replace_entries(palette: Palette, content: PaletteContent) -> None:
    """Gives the palette exactly the file's entries, in its order: groups and swatches added in
    the docker since go, as the file is what Tintfolio's palette now holds."""
    for group in palette.groupNames():
        if group:
            palette.removeGroup(group, False)
    for slot, _ in reversed(list(swatches(palette))):
        palette.removeEntry(slot, "")
    if content.columns > 0:
        palette.setColumnCount(content.columns)
    for entry in content.entries:
        swatch = Swatch()
        swatch.setName(entry.name)
        swatch.setColor(srgb_color(entry.red, entry.green, entry.blue))
        palette.addEntry(swatch, "")
