"""Pictures: SVG in, a PNG or JPEG for each resolution and language out."""

from dataclasses import dataclass
from pathlib import PurePosixPath

from .cache import cached, pipe
from .catalog import LANGUAGES, RESOLUTIONS, Output, Product, current, declaring_file
from .errors import AssetError
from .svg import Document, use

# pngquant declines a picture that 256 colours would visibly harm (99) or not make smaller (98).
_QUANTIZE = ["pngquant", "--quality=88-100", "--speed=6", "--skip-if-larger", "--strip", "-"]
_DECLINED = (98, 99)
_TO_JPEG = ["pnmtojpeg", "--quality=88", "--optimize"]


def rasterize(document, scale):
    return pipe(["rsvg-convert", f"--zoom={scale:g}"], document.encode())


def render(document, scale, suffix=".png"):
    """The path of the cached picture file of an SVG document."""
    if suffix == ".jpg":
        return cached((document, scale, _TO_JPEG),
                      lambda: pipe(_TO_JPEG, pipe(["pngtopnm"], rasterize(document, scale))))
    return cached((document, scale, _QUANTIZE), lambda: pipe(_QUANTIZE, rasterize(document, scale), _DECLINED))


@dataclass
class Picture:
    name: str
    size: tuple
    body: str
    keyed: bool
    source: str

    @classmethod
    def from_file(cls, path, library):
        root = library.drawing(path.name)
        name = ("flash/" if path.parent.name == "flash" else "") + f"{path.stem}.{root.get('data-format', 'png')}"
        return cls(name, library.size(path.name), use(path.name), "data-keyed" in root.attrib, str(path))

    def documents(self, library):
        """The SVG of each language, or only of the first when the picture is the same in all."""
        first, *others = LANGUAGES
        document = Document(library, self.body, self.size, first)
        return {first: document.text} | {language: Document(library, self.body, self.size, language).text
                                         for language in others if document.translated}

    def build(self, catalog):
        # An animation says itself how large it shows a picture, so there whole "hd" pixels will do.
        step = .5 if self.name.startswith("flash/") else 1
        if any(side % step or side <= 0 for side in self.size):
            raise AssetError("a picture's size must be whole points")
        path = PurePosixPath(self.name)
        documents = self.documents(catalog.library)
        names = dict.fromkeys(LANGUAGES, self.name)
        if "en" in documents:
            names["en"] = str(path.with_stem(f"{path.stem}_en"))
        outputs = [Output(folder, names[language], render(document, scale, path.suffix), english=language == "en")
                   for language, document in documents.items() for folder, scale in RESOLUTIONS.items()]
        return Product(outputs, {str(path.with_suffix("")): names} if self.keyed or len(documents) > 1 else {})


def picture(name, width, height, *body, keyed=False):
    """Declares a picture of that size in points; ".png" is added unless the name ends in ".png" or ".jpg".

    One with translated lettering is built in both languages, and its name becomes the localized key of the two files.
    `keyed` gives such a key to a picture that is the same in both.
    """
    file = name if name.endswith((".png", ".jpg")) else f"{name}.png"
    declared = Picture(file, (width, height), "".join(body), keyed, declaring_file())
    current().add(declared)
    current().library.add_picture(declared)
