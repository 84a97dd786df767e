"""The gathered files: the manifest that names them and their text, read from
the cache that fetch.py fills. The files belong to their packages' authors and
are never committed; the manifest says where each one comes from."""

import gzip
import io
import os
import textwrap
import zipfile
from dataclasses import dataclass

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
MANIFEST = os.path.join(HERE, "corpus.tsv")
CACHE = os.path.join(ROOT, "bench", "out", "agreement-corpus")
COMPLETE_MARK = ".complete"


@dataclass(frozen=True)
class Entry:
    language: str  # the language's first fence word
    kind: str  # "deb" or "npm"
    package: str  # a Debian package name, or an npm package name[@version]
    path: str  # inside the package; "archive.jar!inner/path" reaches into a zip
    lines: tuple  # (first, last), 1-based and inclusive, or None for all

    def label(self):
        name = os.path.basename(self.path.split("!")[-1])
        if self.lines:
            name += ":%d-%d" % self.lines
        return name


def read_manifest(path=MANIFEST):
    """The entries of the manifest, in its order. Lines starting with # and
    blank lines are comments; columns are separated by tabs."""
    entries = []
    with open(path, encoding="utf-8") as manifest:
        for number, line in enumerate(manifest, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            columns = line.split("\t")
            if len(columns) not in (4, 5) or columns[1] not in ("deb", "npm"):
                raise ValueError("%s:%d: want LANGUAGE deb|npm PACKAGE PATH [FIRST-LAST]"
                                 % (path, number))
            lines = None
            if len(columns) == 5 and columns[4]:
                first, last = (int(n) for n in columns[4].split("-"))
                if not 1 <= first <= last:
                    raise ValueError("%s:%d: bad line range %s" % (path, number, columns[4]))
                lines = (first, last)
            entries.append(Entry(columns[0], columns[1], columns[2], columns[3], lines))
    return entries


def package_folder(kind, package, cache=CACHE):
    """Where the package is unpacked: a Debian package's file system tree, or
    the contents of an npm tarball's package/ folder."""
    return os.path.join(cache, kind, package.replace("/", "__"))


def is_fetched(kind, package, cache=CACHE):
    return os.path.exists(os.path.join(package_folder(kind, package, cache), COMPLETE_MARK))


def read_bytes(entry, cache=CACHE):
    folder = package_folder(entry.kind, entry.package, cache)
    outer, _, inner = entry.path.partition("!")
    location = os.path.join(folder, outer.lstrip("/"))
    if inner:
        with zipfile.ZipFile(location) as archive:
            data = archive.read(inner)
    else:
        with open(location, "rb") as source:
            data = source.read()
    if (inner or outer).endswith(".gz"):
        data = gzip.GzipFile(fileobj=io.BytesIO(data)).read()
    return data


def read_text(entry, cache=CACHE):
    """The entry's text as both highlighters are given it: UTF-8 (bad bytes
    replaced), no byte-order mark, LF line ends, NUL as U+FFFD (the converter
    does the same), the line range cut out and dedented, ending in a line
    break."""
    text = read_bytes(entry, cache).decode("utf-8", errors="replace")
    text = text.lstrip("\ufeff").replace("\r\n", "\n").replace("\r", "\n")
    text = text.replace("\0", "\ufffd")
    if entry.lines:
        # A block cut from a document loses the document's indentation, as
        # when it is pasted into a fence.
        first, last = entry.lines
        text = textwrap.dedent("".join(text.splitlines(keepends=True)[first - 1:last]))
    if not text.endswith("\n"):
        text += "\n"
    return text
