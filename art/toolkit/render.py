"""Finds every asset under art/ and renders those asked for, one process to a core.

In each source folder, a Python module offers its assets from a function `assets()`, and a plain
"Folder/name.svg" becomes "Folder/name.png" ("name.jpg.svg" becomes "name.jpg").
"""

import importlib
import multiprocessing
import sys
from collections import Counter
from pathlib import Path

from toolkit.assets import Picture

ART = Path(__file__).resolve().parents[1]
OUTPUT = ART.parent / "resources" / "iPhone"
SOURCE_FOLDERS = ("interface", "scenes", "sound")

# Workers inherit this list when they fork, so assets may hold lambdas.
_chosen = []


def find_assets(folder):
    for source in sorted((ART / folder).glob("*.py")):
        module = importlib.import_module(f"{folder}.{source.stem}")
        if hasattr(module, "assets"):
            yield from module.assets()
    for source in sorted((ART / folder).rglob("*.svg")):
        name = source.relative_to(ART / folder).with_suffix("").as_posix()
        yield Picture(name if name.endswith(".jpg") else name + ".png", source.read_text())


def _render(index):
    asset = _chosen[index]
    target = (OUTPUT / asset.name).resolve()
    target.parent.mkdir(parents=True, exist_ok=True)
    asset.write(target)
    return asset.name


def main(filters):
    assets = [asset for folder in SOURCE_FOLDERS for asset in find_assets(folder)]
    repeated = [name for name, count in Counter(asset.name for asset in assets).items() if count > 1]
    if repeated:
        sys.exit("More than one source for " + ", ".join(repeated))

    _chosen.extend(asset for asset in assets if not filters or any(part in asset.name for part in filters))
    if not _chosen:
        sys.exit("Nothing to render")
    with multiprocessing.get_context("fork").Pool() as pool:
        for name in pool.imap_unordered(_render, range(len(_chosen))):
            print(name)


if __name__ == "__main__":
    main(sys.argv[1:])
