"""Turns the sources in assets/ into what the game loads: bake.py SOURCES OUTPUT [WEB_FOLDER]."""
import shutil
import sys
from pathlib import Path

import atlas
import fonts
import sounds
import sprites


def main(sources, output, web_folder=None):
    output.mkdir(parents=True, exist_ok=True)
    index = []
    pages = atlas.Pages(output, index, web_folder)
    sprites.bake(sources / "sprites", pages, index)
    fonts.bake(sources / "alltexts.xml", pages, index)
    sounds.bake(sources / "sounds", output, index)
    if not web_folder:
        (output / "icon.pixels").write_bytes(sprites.icon(sources / "icon.svg"))
    shutil.copyfile(sources / "alltexts.xml", output / "alltexts.xml")
    index.append(("file", "alltexts.xml"))
    (output / "index.txt").write_text("".join(" ".join(map(str, line)) + "\n" for line in index))


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
