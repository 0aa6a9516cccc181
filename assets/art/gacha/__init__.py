"""The gacha: its offer, the pictures of its show, and the show itself."""
