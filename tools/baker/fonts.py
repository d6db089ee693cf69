"""Makes one page of distance fields for the glyphs that the texts use, in four faces."""
import string
from pathlib import Path
from xml.etree import ElementTree

import numpy as np
from fontTools.ttLib import TTFont
from PIL import Image, ImageDraw, ImageFont

from cache import cached, in_parallel

FOLDER = Path("/usr/share/fonts/truetype")
FIRST_IDEOGRAPH = 0x2E80
CYRILLIC = range(0x400, 0x530)
# Name, file, pixels an em, ems by which the strokes are thickened, and which characters it supplies. Comfortaa's
# Cyrillic is drawn as handwriting (its т is an m), so Russian comes from a face whose letters are upright.
FACES = [
    ("basic", FOLDER / "quicksand/Quicksand-Bold.ttf", 64, 0.016, lambda code: code < FIRST_IDEOGRAPH),
    ("alphabetic", FOLDER / "comfortaa/Comfortaa-Bold.ttf", 64, 0.024,
     lambda code: code < FIRST_IDEOGRAPH and code not in CYRILLIC),
    ("cyrillic", FOLDER / "nanum/NanumSquareRoundB.ttf", 64, 0.02, lambda code: code in CYRILLIC),
    ("chinese", FOLDER / "wqy/wqy-microhei.ttc", 48, 0.014, lambda code: code >= FIRST_IDEOGRAPH),
]
# The field runs from 0, this many ems outside the edge, to 255 as far inside. The game's text.cpp agrees.
REACH = 3 / 16
OVERSAMPLING = 5
ALWAYS = string.ascii_letters + string.digits + string.punctuation + " ×…"


def distance_to(mask, limit):
    """For the middle of each block of pixels, the distance to the nearest set pixel, up to about `limit`."""
    squares = np.where(mask, 0, limit ** 2).astype(np.float32)
    for _ in range(2):
        padded = np.pad(squares, ((limit, limit), (0, 0)), constant_values=limit ** 2)
        rows = [padded[OVERSAMPLING // 2 + shift:shift + len(squares):OVERSAMPLING] + (shift - limit) ** 2
                for shift in range(2 * limit + 1)]
        squares = np.min(rows, axis=0).T
    return np.sqrt(squares)


def glyph(file, em, bolder, character):
    """The field, and in ems: the advance, and the field's left and top edges from the pen, y up."""
    size = em * OVERSAMPLING
    font = ImageFont.truetype(str(file), size)
    left, top, right, bottom = font.getbbox(character, anchor="ls")
    margin = int((REACH + bolder) * size)
    blocks = [-(-(side + 2 * margin) // OVERSAMPLING) for side in (right - left, bottom - top)]
    image = Image.new("L", [count * OVERSAMPLING for count in blocks])
    ImageDraw.Draw(image).text((margin - left, margin - top), character, 255, font, anchor="ls")
    inside = np.asarray(image) >= 128

    signed = distance_to(~inside, margin + 2) - distance_to(inside, margin + 2)
    ems = (signed - np.sign(signed) / 2) / size + bolder
    field = np.clip(127.5 + 127.5 * ems / REACH, 0, 255).round().astype(np.uint8)
    return field[:, :, None], font.getlength(character) / size + bolder, (left - margin) / size, (margin - top) / size


def kerning(file, pairs):
    """Those of the pairs that the face sets visibly closer or further apart, each with the ems to add."""
    font = ImageFont.truetype(str(file), 1000)

    def ems(text):
        return font.getlength(text, features=["-liga"]) / font.size

    amounts = ((first, second, ems(first + second) - ems(first) - ems(second)) for first, second in pairs)
    return [(ord(first), ord(second), f"{amount:.3f}") for first, second, amount in amounts if abs(amount) >= 0.01]


def bake(texts, pages, index):
    prose = "".join(ElementTree.parse(texts).getroot().itertext())
    characters = sorted(set(ALWAYS + prose) - set("\n\r\t"))
    wanted = []
    for name, file, em, bolder, supplies in FACES:
        present = cached(__file__, str(file).encode(), lambda: set(TTFont(file, fontNumber=0).getBestCmap()))
        wanted += [(name, (file, em, bolder, c)) for c in characters if ord(c) in present and supplies(ord(c))]

    glyphs = in_parallel(lambda item: cached(__file__, repr(item).encode(), lambda: glyph(*item[1])), wanted)
    page, corners = pages.add("fonts", [field for field, *_ in glyphs])
    for (name, (_, em, _, character)), (field, *metrics), corner in zip(wanted, glyphs, corners):
        lengths = (f"{length:.4f}" for length in metrics)
        index.append(("glyph", name, page, *corner, *field.shape[1::-1], ord(character), em, *lengths))

    # Only the neighbours that the texts have. Numbers are left alone, so that counters do not twitch.
    neighbours = sorted({(a, b) for a, b in zip(prose, prose[1:]) if not (a.isdigit() or b.isdigit())})
    for name, file, *_ in FACES:
        supplied = {character for face, (*_, character) in wanted if face == name}
        pairs = [pair for pair in neighbours if supplied.issuperset(pair)]
        amounts = cached(__file__, repr((file, pairs)).encode(), lambda: kerning(file, pairs))
        index += [("kerning", name, *amount) for amount in amounts]
