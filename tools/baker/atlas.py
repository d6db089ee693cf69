"""Packs pictures into texture pages."""
import io

import numpy as np
from PIL import Image

from cache import cached

WIDTH = 2048
MOST_HEIGHT = 4096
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


def encode(page):
    file = io.BytesIO()
    Image.fromarray(page[:, :, 0] if page.shape[2] == 1 else page).save(file, "PNG", compress_level=6)
    return file.getvalue()


class Pages:
    def __init__(self, folder, index):
        self.folder = folder
        self.index = index
        self.count = 0

    def add(self, name, pictures):
        """Makes a page of arrays (rows, columns, channels). Returns its number and each picture's top left pixel."""
        padded = [np.pad(picture, ((MARGIN, MARGIN), (MARGIN, MARGIN), (0, 0)), "edge") for picture in pictures]
        corners, height = place([(picture.shape[1], picture.shape[0]) for picture in padded])
        if height > MOST_HEIGHT:
            raise SystemExit(f"The pictures of {name} do not fit one page")
        page = np.zeros((height, WIDTH, padded[0].shape[2]), np.uint8)
        for picture, (x, y) in zip(padded, corners):
            page[y:y + picture.shape[0], x:x + picture.shape[1]] = picture

        (self.folder / f"{name}.png").write_bytes(cached(__file__, page.tobytes(), lambda: encode(page)))
        self.index.append(("page", f"{name}.png", WIDTH, height, page.shape[2]))
        self.index.append(("file", f"{name}.png"))
        self.count += 1
        return self.count - 1, [(x + MARGIN, y + MARGIN) for x, y in corners]
