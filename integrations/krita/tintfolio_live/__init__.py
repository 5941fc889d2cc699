"""Tintfolio's link with Krita: palettes that follow their files, and colours both ways."""

from krita import Extension, Krita

from .krita_colors import KritaColors
from .palette_follower import PaletteFollower
from .request_server import RequestServer


class TintfolioLive(Extension):
    def setup(self):
        self.follower = PaletteFollower(Krita.getAppDataLocation(), self)
        self.follower.start()
        self.server = RequestServer(KritaColors(), self)
        self.server.listen()

    def createActions(self, window):
        pass


Krita.instance().addExtension(TintfolioLive(Krita.instance()))
