"""What the requests read from and set in the running Krita."""

from krita import Krita

from . import krita_palettes


class KritaColors:
    def foreground(self):
        view = active_view()
        # A window without a picture has a view that holds no colour yet.
        color = view.foregroundColor() if view is not None else None
        return krita_palettes.srgb_levels(color) if color is not None else None

    def set_foreground(self, rgb):
        view = active_view()
        if view is None or view.foregroundColor() is None:
            return False
        view.setForeGroundColor(krita_palettes.srgb_color(*rgb))
        return True

    def palette_entries(self, name):
        palette = krita_palettes.palette_named(name)
        return krita_palettes.entries_of(palette) if palette is not None else None


def active_view():
    window = Krita.instance().activeWindow()
    return window.activeView() if window is not None else None
