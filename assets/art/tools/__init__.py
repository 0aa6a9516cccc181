"""The tool widgets and the screens made of them: the tool box, the smith and the battle preparation."""
