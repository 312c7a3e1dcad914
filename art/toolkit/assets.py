"""The kinds of asset that a module's `assets()` can yield.

An asset has a `name`, its path under resources/iPhone/, and `write(target)`. A drawing is an SVG
document, or a function without arguments that returns one (or a finished Pillow image).
"""

import io
import math
import plistlib
import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

from PIL import Image

JPEG_QUALITY = 90
FRAME_GAP = 4


def rasterise(drawing, scale=1):
    """The drawing as an RGBA image, `scale` pixels to the unit."""
    source = drawing() if callable(drawing) else drawing
    if isinstance(source, Image.Image):
        return source.convert("RGBA")
    png = subprocess.run(["rsvg-convert", f"--zoom={scale}"], input=source.encode(), stdout=subprocess.PIPE,
                         check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def save(image, target):
    if target.suffix == ".jpg":
        image.convert("RGB").save(target, quality=JPEG_QUALITY, subsampling=0, optimize=True)
    else:
        is_opaque = image.getchannel("A").getextrema()[0] == 255
        (image.convert("RGB") if is_opaque else image).save(target, optimize=True)


@dataclass
class Picture:
    """One PNG or JPG, as its name says."""

    name: str
    drawing: object
    scale: float = 1

    def write(self, target):
        save(rasterise(self.drawing, self.scale), target)


@dataclass
class Sheet:
    """A sprite sheet: the .plist of this name and a .png beside it. `frames` maps names to drawings."""

    name: str
    frames: dict
    scale: float = 1

    def write(self, target):
        images = {name: rasterise(drawing, self.scale) for name, drawing in self.frames.items()}
        cell_width = max(image.width for image in images.values()) + FRAME_GAP
        cell_height = max(image.height for image in images.values()) + FRAME_GAP
        columns = math.ceil(math.sqrt(len(images) * cell_height / cell_width))
        rows = math.ceil(len(images) / columns)

        texture = Image.new("RGBA", (columns * cell_width + FRAME_GAP, rows * cell_height + FRAME_GAP))
        entries = {}
        for index, (name, image) in enumerate(images.items()):
            x, y = FRAME_GAP + index % columns * cell_width, FRAME_GAP + index // columns * cell_height
            texture.paste(image, (x, y))
            entries[name] = {"frame": "{{%d,%d},{%d,%d}}" % (x, y, *image.size)}

        texture_file = target.with_suffix(".png")
        save(texture, texture_file)
        target.write_bytes(plistlib.dumps({"frames": entries, "metadata": {"textureFileName": texture_file.name}}))


@dataclass
class Custom:
    """Any other file, such as a sound: `write` is given the path to create."""

    name: str
    write: Callable[[Path], None]
