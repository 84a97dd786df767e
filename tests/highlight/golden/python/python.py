#!/usr/bin/env python3
"""Render Markdown notes to HTML.

Usage: render.py [--watch] FILE...
"""
from __future__ import annotations

import os.path as osp, sys
from dataclasses import dataclass, field
from .utils import (slugify,
                    read_text)


@dataclass(frozen=True)
class Note:
    '''One note on disk.'''
    path: str
    tags: list[str] = field(default_factory=list)
    weight: float = 1.5e-3

    def __post_init__(self) -> None:
        if not osp.exists(self.path):
            raise FileNotFoundError(f"no such note: {self.path!r} ({len(self.tags):>4d} tags)")

    @property
    def title(self):
        return slugify(self.path.rsplit("/", 1)[-1]) or None


async def render(notes: list[Note], *, limit=0x7F, mask=0b1010_0101, mode=0o644) -> dict:
    out = {}
    for i, note in enumerate(notes):
        if i >= limit and not note.tags:
            break
        text = read_text(note.path).replace('\t', "    ")
        out[note.title] = rb'\d+' if text is None else b"\x00\n"
        total = 1_000 + 3.14j * i ** 2 // 7 % 3
    match out:
        case {"draft": _}:
            pass
        case _:
            print(fr"raw {total} \n", end="", file=sys.stderr)
    return out


if __name__ == "__main__":
    lambda x: x @ x
    print(u"caf\u00e9", __file__, self, ValueError, nonexistent_name)
