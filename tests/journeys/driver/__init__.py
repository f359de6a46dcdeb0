"""Drives the shipped executable from outside, on a desktop of its own, as a player would."""

from pathlib import Path

RESOURCES = Path(__file__).resolve().parents[3] / "resources"
