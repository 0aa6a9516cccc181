"""The screens of the treasure collection. The treasures themselves are in `art.loot`."""
