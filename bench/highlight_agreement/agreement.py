#!/usr/bin/env python3
"""Prints, per language, how much of the gathered real code norla highlights
in the same class as Pygments: the share of non-blank characters whose class,
mapped up to the nearest class the stylesheet colours, is the same in both;
and the share whose token family (keyword, name, string, number, comment,
operator, punctuation, ...) is the same, which subtype changes between
Pygments releases leave alone.

It also reads norla's own tokens of each file (norla-highlight --tokens) for
runaway states: the longest string, regular expression or comment (adjacent
tokens of one kind counted as one) or other token, in lines, per language,
and every string, regular expression or comment longer than the language
allows (languages.SPAN_LIMITS) listed below the table.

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
import tempfile

import classes
import corpus
import languages

import pygments
from pygments.lexers import get_lexer_by_name
from pygments.util import ClassNotFound

NORLA_RENDER = os.path.join(corpus.ROOT, "build", "tools", "norla-render")
NORLA_HIGHLIGHT = os.path.join(corpus.ROOT, "build", "bench", "norla-highlight")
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


def norla_pieces(norla, word, text):
    """Whether norla highlighted the block, and its (text, class) pieces."""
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
    return parser.highlighted, parser.pieces


def norla_classes(norla, word, text, class_map):
    """Whether norla highlighted the block, and the shown class per character."""
    highlighted, pieces = norla_pieces(norla, word, text)
    return highlighted, per_char(pieces, class_map.shown_for_class)


def span_kind(type_name):
    """regex, string or comment for the types whose state can run away."""
    if type_name == "LiteralStringRegex":
        return "regex"
    if type_name.startswith("LiteralString"):
        return "string"
    if type_name.startswith("Comment"):
        return "comment"
    return None


class Span:
    """One token, or adjacent tokens of one kind, of norla's tokens of a file."""

    def __init__(self, type_name, kind, start, end, text):
        self.type_name, self.kind, self.start, self.end = type_name, kind, start, end
        self.first_line = text.count("\n", 0, start) + 1
        # A final line break ends the last line the span is on, not a new one.
        self.lines = text.count("\n", start, max(start, end - 1)) + 1


def norla_spans(norla_highlight, word, text):
    """norla's tokens of the text as spans, adjacent strings, regular
    expressions and comments of one kind joined."""
    with tempfile.NamedTemporaryFile("wb", suffix=".txt") as source:
        data = text.encode("utf-8")
        source.write(data)
        source.flush()
        listed = subprocess.run([norla_highlight, "--tokens", word, source.name],
                                capture_output=True, check=True).stdout.decode("utf-8")
    spans, at = [], 0
    for line in listed.splitlines():
        type_name, length = line.split("\t")
        end = at + int(length)
        kind = span_kind(type_name)
        if spans and kind is not None and spans[-1][1] == kind:
            spans[-1][3] = end
        else:
            spans.append([type_name, kind, at, end])
        at = end
    if at != len(data):
        raise ValueError("norla's tokens do not add up to the file")
    # Lengths are in bytes: measure on the bytes, counting line breaks alike.
    as_text = data.decode("latin-1")
    return [Span(t, k, s, e, as_text) for t, k, s, e in spans]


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


def pygments_pieces(lexer, text):
    """Pygments' (text, token type path) pieces of the text."""
    pieces = [(value, tuple(ttype)) for ttype, value in lexer.get_tokens(text)]
    if "".join(piece for piece, _ in pieces) != text:
        raise ValueError("Pygments' tokens do not add up to the file")
    return pieces


class Tally:
    """Non-blank characters counted, agreeing, and the disagreeing pairs
    (norla's shown class, Pygments' shown class) with a first example each."""

    def __init__(self):
        self.chars = 0
        self.agreeing = 0
        self.left_out = 0
        self.pairs = collections.Counter()
        self.examples = {}

    def add(self, text, ours, theirs, faults=None):
        """Counts the text's non-blank characters but those the oracle's
        known faults cover (faults: a flag per character)."""
        for i, char in enumerate(text):
            if char.isspace():
                continue
            if faults and faults[i]:
                self.left_out += 1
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


class Row:
    """One language's line of the table."""

    def __init__(self, language, stand_in):
        self.language, self.stand_in = language, stand_in
        self.labels, self.chars, self.left_out, self.highlighted = [], 0, 0, False
        self.share = self.family = None
        self.longest = None  # (Span, file label)
        self.too_long = []  # (Span, file label, limit)


def measure(entries, norla, norla_highlight, class_map, dump):
    """A Row per language that has entries, in the order of the language list."""
    family_map = classes.FamilyMap(class_map)
    by_language = collections.OrderedDict()
    for entry in entries:
        by_language.setdefault(entry.language, []).append(entry)
    rows = []
    for words in languages.LANGUAGES:
        language = words[0]
        if language not in by_language:
            continue
        lexer, stand_in = pygments_lexer(language)
        row = Row(language, stand_in)
        tally, family_tally = Tally(), Tally()
        for entry in by_language[language]:
            row.labels.append(entry.label())
            try:
                text = corpus.read_text(entry)
            except OSError as error:
                print("agreement: %s: %s (run fetch first)" % (entry.label(), error), file=sys.stderr)
                continue
            marked, pieces = norla_pieces(norla, language, text)
            row.highlighted = row.highlighted or marked
            file_longest = None
            if marked and norla_highlight:
                spans = norla_spans(norla_highlight, language, text)
                check_spans(row, entry.label(), spans)
                file_longest = max(spans, key=lambda span: span.lines, default=None)
            if lexer is None:
                tally.chars += sum(1 for char in text if not char.isspace())
                continue
            theirs = pygments_pieces(lexer, text)
            faults = languages.oracle_fault_mask(language, text)
            file_tally, file_families = Tally(), Tally()
            file_tally.add(text, per_char(pieces, class_map.shown_for_class),
                           per_char(theirs, class_map.shown_for_path), faults)
            file_families.add(text, per_char(pieces, family_map.shown_for_class),
                              per_char(theirs, family_map.shown_for_path), faults)
            for whole, part in ((tally, file_tally), (family_tally, file_families)):
                whole.chars += part.chars
                whole.agreeing += part.agreeing
                whole.left_out += part.left_out
            if dump:
                print_dump(language, entry, file_tally, dump)
                print_dump(language, entry, file_families, dump, "family")
                if file_longest is not None:
                    print("  longest token: %s of %d lines from line %d" % (
                        file_longest.type_name, file_longest.lines, file_longest.first_line))
        row.chars, row.left_out = tally.chars, tally.left_out
        if lexer is not None and tally.chars:
            row.share, row.family = tally.share(), family_tally.share()
        rows.append(row)
    return rows


def check_spans(row, label, spans):
    """Keeps the row's longest span and lists the spans over their limit."""
    for span in spans:
        if row.longest is None or span.lines > row.longest[0].lines:
            row.longest = (span, label)
        if span.kind is not None:
            limit = languages.span_limit(row.language, span.kind)
            if span.lines > limit:
                row.too_long.append((span, label, limit))


def print_dump(language, entry, tally, top, what="classes"):
    print("== %s  %s %s %s  %s agreement %.3f of %d" % (
        language, entry.kind, entry.package, entry.label(), what, tally.share(), tally.chars))
    for (ours, theirs), count in tally.pairs.most_common(top):
        print("  %-6s -> %-6s %6d  %s" % (show(ours), show(theirs), count,
                                          tally.examples[(ours, theirs)]))


def print_table(rows):
    print("%-13s %-36s %8s %6s  %-5s  %-6s  %-22s" % (
        "language", "files", "chars", "faults", "class", "family", "longest token (lines)"))
    for row in rows:
        files = ", ".join(row.labels)
        if len(files) > 36:
            files = files[:33] + "..."
        if row.share is None:
            value = "no oracle    "
        else:
            value = "%.3f  %.3f " % (row.share, row.family)
        longest = "%d %s" % (row.longest[0].lines, row.longest[0].type_name) if row.longest else "-"
        notes = ""
        if not row.highlighted:
            notes += "  (plain)"
        if row.stand_in:
            notes += "  (oracle: %s)" % row.stand_in
        print("%-13s %-36s %8d %6d  %s  %-22s%s" % (row.language, files, row.chars, row.left_out,
                                                     value, longest, notes))
    measured = [row for row in rows if row.share is not None]
    lit = [row for row in measured if row.highlighted]
    print("class: the same class shown; family: the same token family; faults: characters")
    print("left out of both as the oracle's known faults (languages.ORACLE_FAULTS);")
    print("(plain): norla leaves the block plain; no oracle: Pygments has no lexer for it;")
    print("(oracle: X): Pygments has no lexer for the word, so its X lexer stands in")
    print()
    print("languages highlighted: %d of %d" % (sum(1 for row in rows if row.highlighted), len(rows)))
    for name, group in (("highlighted", lit), ("all measured", measured)):
        if not group:
            continue
        for what, values in (("class", [row.share for row in group]),
                             ("family", [row.family for row in group])):
            print("%s, by %s: median %.3f, %d of %d reach %.2f" % (
                name, what, statistics.median(values), sum(1 for v in values if v >= GOAL),
                len(values), GOAL))
    too_long = [(row.language, item) for row in rows for item in row.too_long]
    print("strings, regular expressions and comments longer than their language allows: %d"
          % len(too_long))
    for language, (span, label, limit) in too_long:
        print("  %s %s: %s of %d lines from line %d (limit %d)" % (
            language, label, span.type_name, span.lines, span.first_line, limit))


def main():
    signal.signal(signal.SIGPIPE, signal.SIG_DFL)  # quiet when piped into head
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("languages", nargs="*", metavar="LANGUAGE",
                        help="first fence words to measure (default: all in the manifest)")
    parser.add_argument("--dump", type=int, metavar="N", default=0,
                        help="per file, the N most frequent disagreeing class and family "
                             "pairs (norla -> Pygments) with an example, and the file's "
                             "longest token")
    parser.add_argument("--norla", default=NORLA_RENDER, help="the norla-render program")
    parser.add_argument("--norla-highlight", default=NORLA_HIGHLIGHT,
                        help="the norla-highlight program (tokens for the longest-token check)")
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
    if not os.access(args.norla_highlight, os.X_OK):
        parser.error("%s is not built (cmake --build build --target norla-highlight)"
                     % args.norla_highlight)

    print("Pygments %s as the oracle; classes mapped to the stylesheet's rules" % pygments.__version__)
    rows = measure(entries, args.norla, args.norla_highlight, classes.ClassMap(), args.dump)
    if args.dump:
        print()
    print_table(rows)
    print_census(fence_word_census(args.norla))
    missing = [words[0] for words in languages.LANGUAGES
               if not args.languages and words[0] not in {row.language for row in rows}]
    if missing:
        print("no files gathered: " + ", ".join(missing))
    return 0


if __name__ == "__main__":
    sys.exit(main())
