"""Packs pictures into texture pages."""
import io
import subprocess

import numpy as np
from PIL import Image

from cache import cached

WIDTH = 2048
MOST_HEIGHT = 4096
# The game keeps every page bound, and eight is as many as every device allows.
MOST_PAGES = 8
# Each picture's edge pixels are repeated this far around it, so that filtering never reads a neighbour.
MARGIN = 2


def place(sizes):
    """Top left corners for the sizes, tallest first, each as high up as it fits; and the height they take."""
    skyline = np.zeros(WIDTH, int)
    corners = [None] * len(sizes)
    for i in sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0])):
        width, height = sizes[i]
        steps = [0, *(np.flatnonzero(np.diff(skyline)) + 1)]
        y, x = min((skyline[x:x + width].max(), x) for x in steps if x + width <= WIDTH)
        skyline[x:x + width] = y + height
        corners[i] = (int(x), int(y))
    return corners, int(skyline.max())


def webp(page):
    """Sprites are lossy but for their alpha; distance fields keep every level."""
    sprites = page.shape[2] == 4
    image = Image.fromarray(page, "RGBa").convert("RGBA") if sprites else Image.fromarray(page[:, :, 0])
    file = io.BytesIO()
    image.save(file, "PNG", compress_level=1)
    quality = ["-q", "90", "-sharp_yuv"] if sprites else ["-z", "5"]
    return subprocess.run(["cwebp", "-quiet", *quality, "-o", "-", "--", "-"], input=file.getvalue(),
                          stdout=subprocess.PIPE, check=True).stdout


class Pages:
    """Writes bare pixels, which load fastest from a disk; or, given a folder for them, WebP files for a browser."""

    def __init__(self, folder, index, web_folder=None):
        self.folder = folder
        self.web_folder = web_folder
        self.index = index
        self.count = 0

    def add(self, name, pictures):
        """Makes a page of arrays (rows, columns, channels). Returns its number and each picture's top left pixel."""
        padded = [np.pad(picture, ((MARGIN, MARGIN), (MARGIN, MARGIN), (0, 0)), "edge") for picture in pictures]
        corners, height = place([(picture.shape[1], picture.shape[0]) for picture in padded])
        if height > MOST_HEIGHT:
            raise SystemExit(f"The pictures of {name} do not fit one page")
        if self.count == MOST_PAGES:
            raise SystemExit(f"There is no page left for {name}")
        page = np.zeros((height, WIDTH, padded[0].shape[2]), np.uint8)
        for picture, (x, y) in zip(padded, corners):
            page[y:y + picture.shape[0], x:x + picture.shape[1]] = picture

        if self.web_folder:
            file = f"{name}.webp"
            (self.web_folder / file).write_bytes(cached(__file__, page.tobytes(), lambda: webp(page)))
        else:
            file = f"{name}.pixels"
            (self.folder / file).write_bytes(page.tobytes())
            self.index.append(("file", file))
        self.index.append(("page", file, WIDTH, height, page.shape[2]))
        self.count += 1
        return self.count - 1, [(x + MARGIN, y + MARGIN) for x, y in corners]
