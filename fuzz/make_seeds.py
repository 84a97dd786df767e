#!/usr/bin/env python3
"""Writes the generated seed inputs of the converter and lexer fuzz targets.

    fuzz/make_seeds.py CORPUS_ROOT

Into CORPUS_ROOT/converter/: every CommonMark example and the repository's sample documents,
each once per profile byte in PROFILES. Into CORPUS_ROOT/lexer/: every golden sample of the
highlighter tests, prefixed with the byte that picks its lexer (its index in registry order).
Files are named by the SHA-1 of their content, as libFuzzer names corpus files, so running this
again adds nothing twice.
"""

import fnmatch
import hashlib
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent

# Profile bytes: the plain CommonMark profile; every extension with plain fences; the viewer's
# profile (every extension, highlighted fences); the viewer's profile with a drain.
PROFILES = (0x00, 0x3F, 0x7F, 0xFF)

FENCE = "`" * 32


def commonmark_examples():
    """The Markdown of each example in the CommonMark examples file ("→" stands for a tab)."""
    lines = (ROOT / "node_modules/commonmark-spec/spec.txt").read_text(encoding="utf-8").splitlines(
        keepends=True)
    examples = []
    inside = in_markdown = False
    markdown = []
    for line in lines:
        if not inside:
            if line.startswith(FENCE + " example"):
                inside, markdown, in_markdown = True, [], True
            continue
        if line.startswith(FENCE):
            inside = False
            examples.append("".join(markdown).replace("\u2192", "\t"))
        elif in_markdown and line.rstrip("\n") == ".":
            in_markdown = False
        elif in_markdown:
            markdown.append(line)
    if len(examples) < 600:
        sys.exit(f"make_seeds: found only {len(examples)} CommonMark examples")
    return examples


def lexer_table():
    """(name, aliases, file-name patterns, priority) of each lexer, in registry order."""
    folder = ROOT / "src/highlight/lexers"
    order_text = (folder / "lexers.h").read_text(encoding="utf-8")
    table = re.search(r"kAll\[\]\)\(\) = \{(.*?)\};", order_text, re.S)
    order = re.findall(r"&(\w+)", table.group(1))
    definitions = {}

    def strings(text):
        return re.findall(r'"((?:[^"\\]|\\.)*)"', text)

    for source in folder.glob("*.cpp"):
        text = source.read_text(encoding="utf-8")
        for match in re.finditer(
                r"LexerDefinition (\w+)\(\) \{\s*return \{\s*\"([^\"]+)\",\s*\{([^}]*)\},\s*"
                r"\{([^}]*)\},\s*&\w+(?:,\s*\{[^}]*\},\s*(-?\d+))?", text):
            function, name, aliases, patterns, priority = match.groups()
            definitions[function] = (name, strings(aliases), strings(patterns), int(priority or 0))
    missing = [f for f in order if f not in definitions]
    if missing:
        sys.exit(f"make_seeds: cannot read the definitions of {', '.join(missing)}")
    return [definitions[f] for f in order]


def lexer_index(table, file_name):
    """The lexer for a sample file, looked up the way a fence's language word is: its extension
    (the whole name when it has none) as a name or alias, exact and then regardless of case,
    then file-name patterns (highest priority, earliest on a tie)."""
    word = file_name.rsplit(".", 1)[-1]
    for fold in (lambda w: w, str.lower):
        for index, (name, aliases, _, _) in enumerate(table):
            if fold(word) in (fold(n) for n in [name] + aliases):
                return index
    best = None
    for index, (_, _, patterns, priority) in enumerate(table):
        if any(fnmatch.fnmatchcase(file_name, p) for p in patterns):
            if best is None or priority > table[best][3]:
                best = index
    if best is None:
        sys.exit(f"make_seeds: no lexer for the sample {file_name}")
    return best


def write(folder, content):
    folder.mkdir(parents=True, exist_ok=True)
    (folder / hashlib.sha1(content).hexdigest()).write_bytes(content)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: fuzz/make_seeds.py CORPUS_ROOT")
    corpus = pathlib.Path(sys.argv[1])

    documents = [e.encode("utf-8") for e in commonmark_examples()]
    documents += [p.read_bytes() for p in sorted((ROOT / "tests/page/fixtures").glob("*.md"))]
    documents.append((ROOT / "docs/sample.md").read_bytes())
    for document in documents:
        for profile in PROFILES:
            write(corpus / "converter", bytes([profile]) + document)

    table = lexer_table()
    samples = [p for p in sorted((ROOT / "tests/highlight/golden").iterdir())
               if p.is_file() and not p.name.startswith(".") and not p.name.endswith(".tokens")]
    for sample in samples:
        write(corpus / "lexer", bytes([lexer_index(table, sample.name)]) + sample.read_bytes())

    print(f"make_seeds: {len(documents) * len(PROFILES)} converter seeds, "
          f"{len(samples)} lexer seeds ({len(table)} lexers)")


if __name__ == "__main__":
    main()
