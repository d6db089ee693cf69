"""Renders the SVG drawings, whole and in parts. Each folder under sprites/ becomes one page."""
import copy
import io
import re
import subprocess
from dataclasses import dataclass, field
from xml.etree import ElementTree

import numpy as np
from PIL import Image

from cache import cached, in_parallel

GROUP = "{http://www.w3.org/2000/svg}g"
ElementTree.register_namespace("", "http://www.w3.org/2000/svg")


@dataclass
class Piece:
    """A sprite. Lengths are viewBox units from its top left corner, y down."""
    name: str
    size: tuple
    pivot: tuple
    ink: tuple = (0, 0, 0, 0)
    slice: tuple = (0, 0, 0, 0)
    hidden: bool = False
    pixels: np.ndarray = field(default_factory=lambda: np.zeros((1, 1, 4), np.uint8))


def numbers(text):
    return tuple(float(word) for word in text.replace(",", " ").split())


def render(root, keep, size, scale):
    """The drawing with only the top-level groups that `keep` accepts, premultiplied and trimmed; and its ink box."""
    root = copy.copy(root)
    root[:] = [child for child in root if keep(child)]
    root.attrib = {**root.attrib, "preserveAspectRatio": "none"}
    width, height = (max(round(side * scale), 1) for side in size)
    png = subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height)], input=ElementTree.tostring(root),
                         stdout=subprocess.PIPE, check=True).stdout
    image = Image.open(io.BytesIO(png)).convert("RGBA")
    left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, 1, 1)
    # A clear rim keeps the edges smooth when the sprite is turned.
    box = (max(left - 1, 0), max(top - 1, 0), min(right + 1, width), min(bottom + 1, height))
    ink = tuple(edge * side / count for edge, side, count in zip(box, size * 2, (width, height) * 2))
    return {"pixels": np.asarray(image.crop(box).convert("RGBa")), "ink": ink}


def cut(name, source):
    """The whole drawing, then its parts if it is a cut-out."""
    root = ElementTree.fromstring(source)
    left, top, *size = numbers(root.get("viewBox"))
    size = tuple(size)
    centre = (size[0] / 2, size[1] / 2)
    scale = float(root.get("data-scale", 1))
    parts = root.get("data-parts")

    whole = {} if parts == "only" else render(root, lambda child: not child.get("data-hidden"), size, scale)
    pieces = [Piece(name, size, centre, slice=numbers(root.get("data-slice", "0 0 0 0")), **whole)]
    for group in root.findall(GROUP + "[@id]") if parts else []:
        pivot = numbers(group.get("data-pivot", ""))
        pieces.append(Piece(f"{name}/{group.get('id')}", size, (pivot[0] - left, pivot[1] - top) if pivot else centre,
                            hidden=bool(group.get("data-hidden")),
                            **render(root, lambda child: child is group or child.tag.endswith("defs"), size, scale)))
    return pieces


def load(path):
    source = path.read_bytes()
    try:
        return cached(__file__, path.stem.encode() + source, lambda: cut(path.stem, source))
    except (ElementTree.ParseError, subprocess.CalledProcessError) as error:
        raise SystemExit(f"{path}: {error}") from error


def icon(path):
    """The window's icon, as 128 by 128 bare RGBA pixels."""
    png = subprocess.run(["rsvg-convert", "-w", "128", "-h", "128", path], stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA").tobytes()


def drawings_by_page(folder):
    """A drawing is in the page of its folder, unless another folder's borrowed.txt names it."""
    page_of = {path: group.name for group in sorted(folder.iterdir()) for path in sorted(group.rglob("*.svg"))}
    by_name = {path.stem: path for path in page_of}
    for listing in folder.glob("*/borrowed.txt"):
        for name in re.sub("#.*", "", listing.read_text()).split():
            if name not in by_name:
                raise SystemExit(f"{listing}: there is no drawing {name}")
            page_of[by_name[name]] = listing.parent.name
    return {page: [path for path in page_of if page_of[path] == page] for page in sorted(set(page_of.values()))}


def bake(folder, pages, index):
    names = set()
    for group, paths in drawings_by_page(folder).items():
        pieces = [piece for drawing in in_parallel(load, paths) for piece in drawing]
        page, corners = pages.add(group, [piece.pixels for piece in pieces])
        for piece, corner in zip(pieces, corners):
            if piece.name in names:
                raise SystemExit(f"Two drawings are named {piece.name}")
            names.add(piece.name)
            lengths = (f"{length:g}" for length in (*piece.size, *piece.pivot, *piece.ink, *piece.slice))
            index.append(("sprite", piece.name, page, *corner, *piece.pixels.shape[1::-1], int(piece.hidden), *lengths))
