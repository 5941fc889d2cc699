"""For the end-to-end test only: shows Krita's Palette docker floating, large enough for every
swatch of a small palette, and writes where its add and save buttons are on the screen, one
"NAME X Y" line each, to $TINTFOLIO_TEST_BUTTONS."""

import os

from PyQt5.QtCore import QPoint, QTimer
from PyQt5.QtWidgets import QWidget
from krita import Extension, Krita


def show_palette_docker():
    for docker in Krita.instance().dockers():
        if docker.objectName() != "PaletteDocker":
            continue
        docker.setFloating(True)
        docker.setGeometry(20, 40, 480, 420)
        docker.show()
        docker.raise_()
        QTimer.singleShot(1000, lambda shown=docker: write_buttons(shown))


def write_buttons(docker):
    lines = []
    for name in ("bnAdd", "bnSavePalette"):
        button = docker.findChild(QWidget, name)
        centre = button.mapToGlobal(QPoint(button.width() // 2, button.height() // 2))
        lines.append("%s %d %d\n" % (name, centre.x(), centre.y()))
    path = os.environ["TINTFOLIO_TEST_BUTTONS"]
    with open(path + ".new", "w") as stream:
        stream.writelines(lines)
    os.rename(path + ".new", path)


class TestHelper(Extension):
    def setup(self):
        # The window's dockers are there once its creation has been handled.
        Krita.instance().notifier().windowCreated.connect(
            lambda: QTimer.singleShot(500, show_palette_docker))

    def createActions(self, window):
        pass


Krita.instance().addExtension(TestHelper(Krita.instance()))
