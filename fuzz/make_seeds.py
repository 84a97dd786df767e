#!/usr/bin/env python3
"""Writes the generated seed inputs of the converter and lexer fuzz targets.

    fuzz/make_seeds.py CORPUS_ROOT

Into CORPUS_ROOT/converter/: every CommonMark example and the repository's sample documents,
each once per profile byte in PROFILES. Into CORPUS_ROOT/lexer/: every golden sample of the
highlighter tests, prefixed with the byte that picks its lexer (its index in registry order; the
folder a sample is in names its lexer).
Files are named by the SHA-1 of their content, as libFuzzer names corpus files, so running this
again adds nothing twice.
"""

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
    """(name, aliases) of each lexer, in registry order: the order the build writes the table in,
    sorted by the name of each lexer file's entry function."""
    folder = ROOT / "src/highlight/lexers"
    definitions = {}

    def strings(text):
        return re.findall(r'"((?:[^"\\]|\\.)*)"', text)

    for source in folder.glob("*.cpp"):
        text = source.read_text(encoding="utf-8")
        entries = re.findall(r"^NORLA_LEXER_ENTRY LexerDefinition (\w+)\(\) \{$", text, re.M)
        for match in re.finditer(
                r"^NORLA_LEXER_ENTRY LexerDefinition (\w+)\(\) \{\s*(?://[^\n]*\s*)*return \{\s*\"([^\"]+)\",\s*"
                r"\{([^}]*)\}", text, re.M):
            function, name, aliases = match.groups()
            definitions[function] = (name, strings(aliases))
        missing = [f for f in entries if f not in definitions]
        if missing:
            sys.exit(f"make_seeds: cannot read the definitions of {', '.join(missing)}")
    return [definitions[f] for f in sorted(definitions)]


def lexer_index(table, word):
    """The lexer a golden sample's folder names: a lexer's name or alias, exactly."""
    for index, (name, aliases) in enumerate(table):
        if word in [name] + aliases:
            return index
    sys.exit(f"make_seeds: no lexer named {word} for its golden samples")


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
    samples = [p for p in sorted((ROOT / "tests/highlight/golden").glob("*/*"))
               if p.is_file() and not p.name.startswith(".") and not p.name.endswith(".tokens")]
    for sample in samples:
        index = lexer_index(table, sample.parent.name)
        write(corpus / "lexer", bytes([index]) + sample.read_bytes())

    print(f"make_seeds: {len(documents) * len(PROFILES)} converter seeds, "
          f"{len(samples)} lexer seeds ({len(table)} lexers)")


if __name__ == "__main__":
    main()
