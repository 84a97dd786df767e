#!/usr/bin/env python3
"""Prints, per language, how much of the gathered real code norla highlights
in the same class as Pygments: the share of non-blank characters whose class,
mapped up to the nearest class the stylesheet colours, is the same in both.

norla highlights each file as one fenced block of a Markdown document written
with the language's first fence word (a word it does not know leaves the block
plain, and the plain block is measured like any other); Pygments, run as a
black-box oracle, lexes the same text with its lexer for that word."""

import argparse
import collections
import html.parser
import os
import re
import signal
import statistics
import subprocess
import sys

import classes
import corpus
import languages

import pygments
from pygments.lexers import get_lexer_by_name
from pygments.util import ClassNotFound

NORLA_RENDER = os.path.join(corpus.ROOT, "build", "tools", "norla-render")
GOAL = 0.85
LAYOUT_CLASSES = {"line", "cl", "ln", "lnt", "hl", "lntd", "lntable"}


class CodeBlockClasses(html.parser.HTMLParser):
    """The text of the first <pre> of a fragment and the class written around
    each character of it (the innermost token span's, "" outside any)."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.pieces = []  # (text, class)
        self.highlighted = False
        self._depth = 0  # inside the first <pre> while > 0
        self._done = False
        self._spans = []

    def handle_starttag(self, tag, attrs):
        if self._done:
            return
        attributes = dict(attrs)
        if tag == "pre":
            self._depth += 1
            self.highlighted = "chroma" in (attributes.get("class") or "").split()
        elif tag == "span" and self._depth:
            names = (attributes.get("class") or "").split()
            token = [n for n in names if n not in LAYOUT_CLASSES]
            self._spans.append(token[0] if token else None)

    def handle_endtag(self, tag):
        if self._done or not self._depth:
            return
        if tag == "span" and self._spans:
            self._spans.pop()
        elif tag == "pre":
            self._depth -= 1
            self._done = self._depth == 0

    def handle_data(self, data):
        if self._depth and not self._done:
            cls = next((c for c in reversed(self._spans) if c is not None), "")
            self.pieces.append((data, cls))


def markdown_for(word, text):
    """A document of one fenced block whose fence no line of the text closes."""
    longest, run = 0, 0
    for char in text:
        run = run + 1 if char == "`" else 0
        longest = max(longest, run)
    fence = "`" * max(3, longest + 1)
    return "%s%s\n%s%s\n" % (fence, word, text, fence)


def per_char(pieces, shown):
    result = []
    for text, cls in pieces:
        result.extend([shown(cls)] * len(text))
    return result


def norla_classes(norla, word, text, class_map):
    rendered = subprocess.run([norla, "--fragment"], input=markdown_for(word, text).encode(),
                              capture_output=True, check=True)
    parser = CodeBlockClasses()
    parser.feed(rendered.stdout.decode("utf-8"))
    parser.close()
    got = "".join(piece for piece, _ in parser.pieces)
    if got != text:
        at = next((i for i, (a, b) in enumerate(zip(got, text)) if a != b), min(len(got), len(text)))
        raise ValueError("norla's block text differs from the file at character %d: %r vs %r"
                         % (at, got[at:at + 20], text[at:at + 20]))
    return parser.highlighted, per_char(parser.pieces, class_map.shown_for_class)


def fence_word_census(norla):
    """Which fence words of the language list norla highlights: one document
    with a small block per word, each block's <pre> read in order."""
    words = [word for group in languages.LANGUAGES for word in group]
    document = "".join(markdown_for(word, "x\n") + "\n" for word in words)
    rendered = subprocess.run([norla, "--fragment"], input=document.encode(),
                              capture_output=True, check=True).stdout.decode("utf-8")
    blocks = re.findall(r"<pre( tabindex=\"0\" class=\"chroma\")?", rendered)
    if len(blocks) != len(words):
        raise ValueError("expected %d code blocks, norla wrote %d" % (len(words), len(blocks)))
    return {word: bool(mark) for word, mark in zip(words, blocks)}


def print_census(census):
    firsts = [group[0] for group in languages.LANGUAGES]
    print("first fence words highlighted: %d of %d; all fence words: %d of %d" % (
        sum(census[w] for w in firsts), len(firsts), sum(census.values()), len(census)))
    partial = ["%s (not: %s)" % (group[0], " ".join(w for w in group if not census[w]))
               for group in languages.LANGUAGES
               if any(census[w] for w in group) and not all(census[w] for w in group)]
    if partial:
        print("languages with words left plain: " + "; ".join(partial))


def pygments_lexer(language):
    """Pygments' lexer for the language and, when it is a stand-in for a
    language the installed Pygments lacks, the stand-in's name."""
    for word in languages.fence_words(language):
        try:
            return get_lexer_by_name(word, stripnl=False, stripall=False, ensurenl=False), None
        except ClassNotFound:
            pass
    stand_in = languages.PYGMENTS_STAND_INS.get(language)
    if stand_in:
        lexer = get_lexer_by_name(stand_in, stripnl=False, stripall=False, ensurenl=False)
        return lexer, stand_in
    return None, None


def pygments_classes(lexer, text, class_map):
    pieces = [(value, tuple(ttype)) for ttype, value in lexer.get_tokens(text)]
    got = "".join(piece for piece, _ in pieces)
    if got != text:
        raise ValueError("Pygments' tokens do not add up to the file")
    return per_char(pieces, class_map.shown_for_path)


class Tally:
    """Non-blank characters counted, agreeing, and the disagreeing pairs
    (norla's shown class, Pygments' shown class) with a first example each."""

    def __init__(self):
        self.chars = 0
        self.agreeing = 0
        self.pairs = collections.Counter()
        self.examples = {}

    def add(self, text, ours, theirs):
        for i, char in enumerate(text):
            if char.isspace():
                continue
            self.chars += 1
            if ours[i] == theirs[i]:
                self.agreeing += 1
                continue
            pair = (ours[i], theirs[i])
            self.pairs[pair] += 1
            if pair not in self.examples:
                self.examples[pair] = example(text, ours, theirs, i)

    def share(self):
        return self.agreeing / self.chars if self.chars else 0.0


def example(text, ours, theirs, at):
    """The line around a disagreement with its run of same-pair characters
    bracketed, cut to a readable length."""
    end = at
    while end < len(text) and text[end] != "\n" and (ours[end], theirs[end]) == (ours[at], theirs[at]):
        end += 1
    line_start = text.rfind("\n", 0, at) + 1
    line_end = text.find("\n", at)
    line_end = len(text) if line_end < 0 else line_end
    before = text[max(line_start, at - 40):at]
    after = text[end:min(line_end, end + 40)]
    line = text.count("\n", 0, at) + 1
    return "line %d: %s[[%s]]%s" % (line, before, text[at:min(end, at + 60)], after)


def show(cls):
    return cls or "plain"


def measure(entries, norla, class_map, dump):
    """Rows of (language, labels, chars, share or None, highlighted, the
    oracle's stand-in or None), in the order of the language list, for the
    languages that have entries."""
    by_language = collections.OrderedDict()
    for entry in entries:
        by_language.setdefault(entry.language, []).append(entry)
    rows = []
    for words in languages.LANGUAGES:
        language = words[0]
        if language not in by_language:
            continue
        lexer, stand_in = pygments_lexer(language)
        tally, highlighted, labels = Tally(), False, []
        for entry in by_language[language]:
            labels.append(entry.label())
            try:
                text = corpus.read_text(entry)
            except OSError as error:
                print("agreement: %s: %s (run fetch first)" % (entry.label(), error), file=sys.stderr)
                continue
            marked, ours = norla_classes(norla, language, text, class_map)
            highlighted = highlighted or marked
            if lexer is None:
                tally.chars += sum(1 for char in text if not char.isspace())
                continue
            file_tally = Tally()
            file_tally.add(text, ours, pygments_classes(lexer, text, class_map))
            tally.chars += file_tally.chars
            tally.agreeing += file_tally.agreeing
            if dump:
                print_dump(language, entry, file_tally, dump)
        share = tally.share() if lexer is not None and tally.chars else None
        rows.append((language, labels, tally.chars, share, highlighted, stand_in))
    return rows


def print_dump(language, entry, tally, top):
    print("== %s  %s %s %s  agreement %.3f of %d" % (language, entry.kind, entry.package,
                                                    entry.label(), tally.share(), tally.chars))
    for (ours, theirs), count in tally.pairs.most_common(top):
        print("  %-6s -> %-6s %6d  %s" % (show(ours), show(theirs), count,
                                          tally.examples[(ours, theirs)]))


def print_table(rows):
    print("%-13s %-44s %8s  %s" % ("language", "files", "chars", "agreement"))
    for language, labels, chars, share, highlighted, stand_in in rows:
        files = ", ".join(labels)
        if len(files) > 44:
            files = files[:41] + "..."
        value = "no oracle" if share is None else "%.3f" % share
        if not highlighted:
            value += "  (plain)"
        if stand_in:
            value += "  (oracle: %s)" % stand_in
        print("%-13s %-44s %8d  %s" % (language, files, chars, value))
    measured = [row for row in rows if row[3] is not None]
    lit = [row[3] for row in measured if row[4]]
    print("(plain): norla leaves the block plain; no oracle: Pygments has no lexer for it;")
    print("(oracle: X): Pygments has no lexer for the word, so its X lexer stands in")
    print()
    print("languages highlighted: %d of %d" % (sum(1 for row in rows if row[4]), len(rows)))
    if lit:
        print("highlighted: median %.3f, %d of %d reach %.2f" % (
            statistics.median(lit), sum(1 for s in lit if s >= GOAL), len(lit), GOAL))
    if measured:
        every = [row[3] for row in measured]
        print("all measured: median %.3f, %d of %d reach %.2f" % (
            statistics.median(every), sum(1 for s in every if s >= GOAL), len(every), GOAL))


def main():
    signal.signal(signal.SIGPIPE, signal.SIG_DFL)  # quiet when piped into head
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("languages", nargs="*", metavar="LANGUAGE",
                        help="first fence words to measure (default: all in the manifest)")
    parser.add_argument("--dump", type=int, metavar="N", default=0,
                        help="per file, the N most frequent disagreeing class pairs "
                             "(norla -> Pygments) with an example")
    parser.add_argument("--norla", default=NORLA_RENDER, help="the norla-render program")
    parser.add_argument("--manifest", default=corpus.MANIFEST)
    args = parser.parse_args()

    entries = corpus.read_manifest(args.manifest)
    known = {words[0] for words in languages.LANGUAGES}
    unknown = sorted({e.language for e in entries} - known) + sorted(set(args.languages) - known)
    if unknown:
        parser.error("not a first fence word of the language list: " + ", ".join(unknown))
    if args.languages:
        entries = [e for e in entries if e.language in args.languages]
    if not os.access(args.norla, os.X_OK):
        parser.error("%s is not built (cmake --build build --target norla-render)" % args.norla)

    print("Pygments %s as the oracle; classes mapped to the stylesheet's rules" % pygments.__version__)
    rows = measure(entries, args.norla, classes.ClassMap(), args.dump)
    if args.dump:
        print()
    print_table(rows)
    print_census(fence_word_census(args.norla))
    missing = [words[0] for words in languages.LANGUAGES
               if not args.languages and words[0] not in {row[0] for row in rows}]
    if missing:
        print("no files gathered: " + ", ".join(missing))
    return 0


if __name__ == "__main__":
    sys.exit(main())
