"""The characters and the barrel, as pieces of SVG for any screen to pose; see the cast list in the README."""
