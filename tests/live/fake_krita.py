"""A stand-in for the parts of Krita 5.1's Python module that the plug-in's palette code uses.

A palette is a grid of slots per group, as in Krita: swatches keep their slot, removing one
leaves a hole, adding one takes the first free slot, and an index counts slots of the default
group row by row.
"""


class Shown:
    def __init__(self, red, green, blue):
        self._levels = (red, green, blue)

    def red(self):
        return self._levels[0]

    def green(self):
        return self._levels[1]

    def blue(self):
        return self._levels[2]


class ManagedColor:
    def __init__(self, model, depth, profile):
        self.space = (model, depth, profile)
        self.channels = []

    def setComponents(self, channels):
        self.channels = list(channels)

    def colorForCanvas(self, canvas):
        blue, green, red, _ = self.channels
        return Shown(round(red * 255), round(green * 255), round(blue * 255))


class Swatch:
    def __init__(self, name="", color=None):
        self._name = name
        self._color = color

    def isValid(self):
        return self._color is not None

    def name(self):
        return self._name

    def setName(self, name):
        self._name = name

    def color(self):
        return self._color

    def setColor(self, color):
        self._color = color


class Resource:
    def __init__(self, name, filename, columns=8):
        self._name = name
        self._filename = filename
        self.columns = columns
        self.groups = {"": {}}  # group name -> {slot: Swatch}

    def name(self):
        return self._name

    def filename(self):
        return self._filename


class Palette:
    def __init__(self, resource):
        self.resource = resource

    def groupNames(self):
        return list(self.resource.groups)

    def removeGroup(self, name, keepColors):
        if keepColors:
            raise AssertionError("the plug-in never keeps a removed group's colours")
        del self.resource.groups[name]
        return True

    def colorsCountTotal(self):
        return sum(len(slots) for slots in self.resource.groups.values())

    def colorSetEntryByIndex(self, index):
        return self.resource.groups[""].get(index, Swatch())

    def removeEntry(self, index, group):
        self.resource.groups[""].pop(index, None)

    def addEntry(self, swatch, group):
        slots = self.resource.groups[group]
        free = next(slot for slot in range(len(slots) + 1) if slot not in slots)
        slots[free] = swatch

    def setColumnCount(self, columns):
        self.resource.columns = columns


class Krita:
    palettes = {}

    @classmethod
    def instance(cls):
        return cls()

    def resources(self, kind):
        assert kind == "palette"
        return dict(self.palettes)
