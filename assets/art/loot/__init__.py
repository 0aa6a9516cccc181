"""What the player collects: tools and treasures."""
