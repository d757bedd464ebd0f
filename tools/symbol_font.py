#!/usr/bin/python3
"""Makes the program's symbol typeface: the few characters the interface shows
that Inter lacks (the sex symbols and the word joiner), cut from DejaVu Sans
(Debian: fonts-dejavu-core, python3-fonttools) and renamed "Sorvane Symbols",
so that every system draws them the same way instead of relying on its own
fallback fonts (offscreen Windows has none).

    /usr/bin/python3 tools/symbol_font.py src/theme/fonts
"""
import sys
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "Sorvane Symbols"
CHARACTERS = [0x2060, 0x2640, 0x2642]
SOURCES = {
    "Regular": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "Bold": "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
}


def make(source: str, style: str, target: Path) -> None:
    options = subset.Options()
    options.layout_features = []
    options.hinting = False
    options.drop_tables += ["FFTM"]
    font = TTFont(source)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=CHARACTERS)
    subsetter.subset(font)
    full_name = FAMILY if style == "Regular" else f"{FAMILY} {style}"
    names = {1: FAMILY, 2: style, 3: f"{full_name};DejaVu 2.37 subset", 4: full_name,
             6: full_name.replace(" ", "-"), 16: FAMILY, 17: style}
    table = font["name"]
    for record in list(table.names):
        if record.nameID in names:
            table.removeNames(nameID=record.nameID)
    for name_id, text in names.items():
        table.setName(text, name_id, 3, 1, 0x409)
    font.save(str(target))


def main() -> None:
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for style, source in SOURCES.items():
        make(source, style, folder / f"SorvaneSymbols-{style}.ttf")


if __name__ == "__main__":
    main()
