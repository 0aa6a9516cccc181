"""The places of the world: the title picture, the scenery of battles, and the map."""
