"""The dialogs that follow a battle."""
