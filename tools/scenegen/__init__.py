"""Builders shared by the scene generators under tools/ (see tools/README.md)."""
