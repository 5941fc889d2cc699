"""The short requests Tintfolio sends over the plug-in's socket, and their answers.

A request is one line: "get-color", "set-color #RRGGBB" or "palette NAME". The answer is "ok"
and the lines asked for, or "error" and a word Tintfolio turns into a message in its language.
Anything else is refused without touching Krita. Pure Python, so the tests run it with a fake
Krita side.
"""

import re
from typing import List, Optional, Protocol, Tuple

from .palette_files import Entry

# A request longer than this is not one of ours.
LONGEST_REQUEST = 1024

NOT_UNDERSTOOD = "not-understood"
NO_VIEW = "no-view"
NO_PALETTE = "no-palette"
FAILED = "failed"

Rgb = Tuple[int, int, int]


class KritaSide(Protocol):
    """What the requests need of Krita; None where Krita has no open view or no such palette."""

    def foreground(self) -> Optional[Rgb]: ...

    def set_foreground(self, rgb: Rgb) -> bool: ...

    def palette_entries(self, name: str) -> Optional[List[Entry]]: ...


def hex_color(rgb: Rgb) -> str:
    return "#%02X%02X%02X" % rgb


def parse_hex_color(text: str) -> Optional[Rgb]:
    if re.fullmatch(r"#[0-9A-Fa-f]{6}", text) is None:
        return None
    return int(text[1:3], 16), int(text[3:5], 16), int(text[5:7], 16)


def answer(request: bytes, krita: KritaSide) -> bytes:
    """The whole answer to one request line (without its line end)."""
    return "\n".join(answer_lines(request, krita)).encode("utf-8") + b"\n"


def answer_lines(request: bytes, krita: KritaSide) -> List[str]:
    try:
        text = request.decode("utf-8")
    except UnicodeDecodeError:
        return ["error " + NOT_UNDERSTOOD]
    if len(request) > LONGEST_REQUEST or any(ord(c) < 0x20 for c in text):
        return ["error " + NOT_UNDERSTOOD]
    command, _, argument = text.partition(" ")
    if command == "get-color" and not argument:
        return color_lines(krita.foreground())
    if command == "set-color":
        rgb = parse_hex_color(argument)
        if rgb is None:
            return ["error " + NOT_UNDERSTOOD]
        return ["ok"] if krita.set_foreground(rgb) else ["error " + NO_VIEW]
    if command == "palette" and argument:
        return palette_lines(krita.palette_entries(argument))
    return ["error " + NOT_UNDERSTOOD]


def color_lines(rgb: Optional[Rgb]) -> List[str]:
    return ["ok", hex_color(rgb)] if rgb is not None else ["error " + NO_VIEW]


def palette_lines(entries: Optional[List[Entry]]) -> List[str]:
    if entries is None:
        return ["error " + NO_PALETTE]
    return ["ok"] + [
        (hex_color((entry.red, entry.green, entry.blue)) + " " + one_line(entry.name)).rstrip()
        for entry in entries
    ]


def one_line(name: str) -> str:
    """A name as one line of the answer: line breaks and other controls become spaces."""
    return "".join(" " if ord(c) < 0x20 or c == "\x7f" else c for c in name)
