"""Turns a drawing into a self-contained SVG document: includes other drawings, fills in colours and materials, sets
the lettering in one language and adds the shared definitions that it refers to."""

import copy
import re
import tomllib
import xml.etree.ElementTree as ET
from dataclasses import dataclass, replace
from xml.sax.saxutils import quoteattr

from .errors import AssetError
from .fonts import FAMILY
from .lettering import is_translated, typeset

_VARIABLE = re.compile(r"var\(--([\w-]+)\)")
_DECLARATION = re.compile(r"--([\w-]+)\s*:\s*([^;]*);?\s*")
_REFERENCE = re.compile(r'(?:url\(|href=")#([\w.-]+)')
_VIEWPORT = ("x", "y", "width", "height")
_DEEPEST_INCLUDE = 16


def element(tag, *children, **attributes):
    """Markup for one element. Underscores in attribute names become hyphens; None leaves an attribute out."""
    text = "".join(f" {name.replace('_', '-')}={quoteattr(f'{value:g}' if isinstance(value, float) else str(value))}"
                   for name, value in attributes.items() if value is not None)
    return f"<{tag}{text}>{''.join(children)}</{tag}>"


def group(*children, x=0, y=0, rotate=0, scale=1, **attributes):
    """Markup that scales and turns its children about the origin and then moves them to (x, y)."""
    factors = " ".join(f"{factor:g}" for factor in (scale if isinstance(scale, tuple) else (scale,)))
    transform = f"translate({x:g} {y:g}) rotate({rotate:g}) scale({factors})"
    return element("g", *children, transform=transform, **attributes)


def use(drawing, x=0, y=0, width=None, height=None, material=None, colours=None, **attributes):
    """Markup that includes "drawing.svg" or "picture.png", fitted into the box whose top left corner is (x, y)."""
    style = "".join(f"--{name}:{value};" for name, value in (colours or {}).items())
    return element("use", href=drawing, x=x, y=y, width=width, height=height, data_material=material,
                   style=style or None, **attributes)


def parse(markup, origin):
    """The element tree of some markup, without namespaces."""
    try:
        root = ET.fromstring(markup)
    except ET.ParseError as error:
        raise AssetError(f"{origin}: {error}") from None
    for node in root.iter():
        node.tag = node.tag.rpartition("}")[2]
        node.attrib = {name.rpartition("}")[2]: value for name, value in node.attrib.items()}
    return root


class Library:
    """What every drawing can refer to: the palette, the definitions in each defs.svg, and all other drawings."""

    def __init__(self, art):
        self.colours, self.materials, self.definitions, self.paths, self._parsed = {}, {}, {}, {}, {}
        self._pictures = {}
        for path in sorted(art.rglob("palette.toml")):
            palette = tomllib.loads(path.read_text(encoding="utf-8"))
            self.colours |= palette.get("colours", {})
            for name, tones in palette.get("materials", {}).items():
                self._add_material(name, *tones)
        for path in sorted(art.rglob("*.svg")):
            if path.name == "defs.svg":
                self._define(parse(path.read_bytes(), path).iterfind("defs/*"))
            elif self.paths.setdefault(path.name, path) != path:
                raise AssetError(f"{path} and {self.paths[path.name]} have the same name")

    def add_picture(self, picture):
        """Lets drawings include a declared picture, by its file name without the folder."""
        self._pictures[picture.name.rpartition("/")[2]] = picture

    def drawing(self, name):
        if picture := self._pictures.get(name):
            size = dict(zip(("width", "height"), picture.size))
            return parse(element("svg", element("svg", picture.body, **size), **size), picture.source)  # inner: crops
        if name not in self.paths:
            raise AssetError(f"there is no drawing {name}")
        if name not in self._parsed:
            self._parsed[name] = parse(self.paths[name].read_bytes(), self.paths[name])
        return self._parsed[name]

    def size(self, name):
        try:
            return tuple(float(self.drawing(name).attrib[side]) for side in ("width", "height"))
        except (KeyError, ValueError):
            raise AssetError(f"{self.paths[name]} needs a width and a height in points, without units") from None

    def _define(self, nodes):
        for node in nodes:
            if self.definitions.setdefault(node.get("id"), node) is not node:
                raise AssetError(f'the shared definition "{node.get("id")}" exists twice')

    def _add_material(self, name, light, base, dark):
        def gradient(tag, suffix, stops, **geometry):
            stops = (element("stop", offset=offset, stop_color=colour) for offset, colour in stops)
            return parse(element(tag, *stops, id=name + suffix, **geometry), name)

        self._define([
            gradient("linearGradient", "", [(0, light), (.5, base), (1, dark)], x2=0, y2=1),
            gradient("linearGradient", "-round", [(0, dark), (.28, light), (.62, base), (1, dark)]),
            gradient("radialGradient", "-ball", [(0, light), (.55, base), (1, dark)], cx=.36, cy=.3, r=.8),
        ])
        self.colours |= {name: base, f"{name}-light": light, f"{name}-dark": dark}
        self.materials[name] = {"light": light, "base": base, "dark": dark, "fill": f"url(#{name})",
                                "round": f"url(#{name}-round)", "ball": f"url(#{name}-ball)"}


@dataclass(frozen=True)
class _Inherited:
    variables: dict
    font_size: float = 16
    font_weight: str = "900"
    text_anchor: str = "start"
    depth: int = 0


class Document:
    """Some markup resolved for one language. `translated` tells whether another language could look different."""

    def __init__(self, library, body, size, language):
        self._library, self._language, self._includes = library, language, 0
        self.translated = False
        width, height = size
        root = parse(element("svg", body, width=width, height=height, viewBox=f"0 0 {width:g} {height:g}",
                             font_family=f"'{FAMILY}'", font_weight=900, stroke_linejoin="round",
                             stroke_linecap="round"), "the markup")
        self._resolve(root, _Inherited(library.colours))
        root.set("xmlns", "http://www.w3.org/2000/svg")
        self.text = self._with_definitions(ET.tostring(root, encoding="unicode"))

    def _resolve(self, node, inherited):
        declared = self._take_declarations(node, inherited.variables)
        state = replace(inherited, variables=inherited.variables | declared) if declared else inherited
        for name, value in node.items():
            if "var(" in value:
                node.set(name, self._substitute(value, state.variables))
        if "font-size" in node.attrib:
            state = replace(state, font_size=float(node.get("font-size").removesuffix("px")))
        if "font-weight" in node.attrib:
            state = replace(state, font_weight=node.get("font-weight"))
        if "text-anchor" in node.attrib:
            state = replace(state, text_anchor=node.get("text-anchor"))

        if node.tag == "use" and node.get("href", "").endswith((".svg", ".png")):
            self._include(node, state, declared)
        elif node.tag == "text":
            self.translated |= is_translated(node)
            typeset(node, self._language, state.font_size, state.font_weight, state.text_anchor)
        else:
            self._resolve_children(node, state)

    def _resolve_children(self, node, state):
        for child in list(node):
            language = child.attrib.pop("data-lang", None)
            self.translated |= language is not None
            if language in (None, self._language):
                self._resolve(child, state)
            else:
                node.remove(child)

    def _take_declarations(self, node, variables):
        declared = {}
        if material := node.attrib.pop("data-material", None):
            material = self._substitute(material, variables)
            if material not in self._library.materials:
                raise AssetError(f'there is no material "{material}"')
            declared |= self._library.materials[material] | {"material": material}
        if "--" in (style := node.get("style", "")):
            for name, value in _DECLARATION.findall(style):
                declared[name] = self._substitute(value.strip(), variables | declared)
            node.set("style", _DECLARATION.sub("", style))
        return declared

    @staticmethod
    def _substitute(value, variables):
        try:
            return _VARIABLE.sub(lambda match: variables[match[1]], value)
        except KeyError as error:
            raise AssetError(f"there is no colour --{error.args[0]}") from None

    def _include(self, node, state, overrides):
        """Makes a <use> of another file a group holding a copy of it. What the <use> declares beats its defaults."""
        name = node.attrib.pop("href").rpartition("/")[2]
        if state.depth > _DEEPEST_INCLUDE:
            raise AssetError(f"{name} includes itself")
        inner = copy.deepcopy(self._library.drawing(name))
        self._make_ids_unique(inner)
        width, height = self._library.size(name)
        inner.attrib.setdefault("viewBox", f"0 0 {width:g} {height:g}")
        inner.attrib.setdefault("overflow", "visible")
        box = {side: node.attrib.pop(side) for side in _VIEWPORT if side in node.attrib}
        if "width" in box:
            box.setdefault("height", f"{float(box['width']) * height / width:g}")
        elif "height" in box:
            box["width"] = f"{float(box['height']) * width / height:g}"
        inner.attrib |= box
        variables = state.variables | self._take_declarations(inner, state.variables) | overrides
        self._resolve(inner, replace(state, variables=variables, depth=state.depth + 1))
        node.tag = "g"
        node.append(inner)

    def _make_ids_unique(self, root):
        own = {node.get("id") for node in root.iter()} - {None}
        if not own:
            return
        self._includes += 1

        def renamed(match):
            return f"{match[1]}i{self._includes}-{match[2]}" if match[2] in own else match[0]

        for node in root.iter():
            for name, value in node.items():
                if name == "id":
                    node.set(name, f"i{self._includes}-{value}")
                elif name == "href" or "url(" in value:
                    node.set(name, re.sub(r"((?:^|url\()#)([\w.-]+)", renamed, value))

    def _with_definitions(self, text):
        defined, shared = set(re.findall(r' id="([^"]+)"', text)), ""
        while missing := sorted(set(_REFERENCE.findall(text + shared)) - defined):
            for name in missing:
                if name not in self._library.definitions:
                    raise AssetError(f"nothing defines #{name}")
                node = copy.deepcopy(self._library.definitions[name])
                self._resolve(node, _Inherited(self._library.colours))
                shared += ET.tostring(node, encoding="unicode")
            defined |= set(re.findall(r' id="([^"]+)"', shared))
        return f"{text.removesuffix('</svg>')}<defs>{shared}</defs></svg>" if shared else text
