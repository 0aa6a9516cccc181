"""The other menu, the present box and the credits."""
