"""The help book, a module for each chapter, with the glossary and the notice board."""
