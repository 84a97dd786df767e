#!/usr/bin/env python3
"""Checks of the agreement tool's parts: the class mapping against the real
token table and stylesheet, the reading of norla's markup, the manifest and
the cached files, and one real run of norla-render when it is built.
    /usr/bin/python3 bench/highlight_agreement/test_agreement.py"""

import gzip
import os
import shutil
import sys
import tempfile
import unittest
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import agreement  # noqa: E402
import classes  # noqa: E402
import corpus  # noqa: E402


class ClassMapTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.map = classes.ClassMap()

    def test_parent_is_the_longest_whole_word_prefix(self):
        for name, parent in [("NameBuiltinPseudo", "NameBuiltin"), ("Name", None),
                             ("LiteralStringDouble", "LiteralString"),
                             ("CommentPreprocFile", "CommentPreproc"),
                             ("KeywordType", "Keyword")]:
            self.assertEqual(self.map.parent(name), parent, name)

    def test_markup_classes_map_to_the_nearest_ruled_class(self):
        for written, shown in [("kd", "kd"), ("bp", "bp"), ("vm", "nv"), ("fm", "nf"),
                               ("nx", "nx"), ("n", ""), ("s2", "s2"), ("", ""), ("zz", "")]:
            self.assertEqual(self.map.shown_for_class(written), shown, written)

    def test_families_are_the_top_of_the_tree_with_strings_and_numbers_apart(self):
        for name, family in [("LiteralStringDouble", "string"), ("LiteralStringRegex", "string"),
                             ("LiteralNumberHex", "number"), ("Literal", "literal"),
                             ("LiteralDate", "literal"), ("KeywordType", "keyword"),
                             ("NameBuiltinPseudo", "name"), ("CommentPreprocFile", "comment"),
                             ("GenericPrompt", "generic"), ("Text", "text"),
                             ("Whitespace", "text"), ("", "text")]:
            self.assertEqual(classes.family_of_type(name), family, name)
        families = classes.FamilyMap(self.map)
        for written, family in [("s2", "string"), ("nb", "name"), ("kt", "keyword"), ("", "text"),
                                ("zz", "text")]:
            self.assertEqual(families.shown_for_class(written), family, written)
        for path, family in [(("Literal", "String", "Double"), "string"), (("Name", "Tag"), "name"),
                             (("Literal", "Number", "Integer"), "number"), (("Text",), "text")]:
            self.assertEqual(families.shown_for_path(path), family, path)

    def test_token_paths_map_like_their_classes(self):
        for path, shown in [(("Name", "Builtin", "Pseudo"), "bp"),
                            (("Name", "Function", "Magic"), "nf"),
                            (("Literal", "String", "Double"), "s2"),
                            (("Comment", "Preproc", "File"), "cpf"),
                            (("Keyword", "NotInTheTable"), "k"),
                            (("Name",), ""), (("Text",), ""), ((), "")]:
            self.assertEqual(self.map.shown_for_path(path), shown, path)

    def test_the_stylesheet_decides_where_mapping_stops(self):
        with tempfile.NamedTemporaryFile("w", suffix=".css") as css:
            css.write(".chroma .k { font-weight: bold; }\n"
                      "body.dark .chroma .s { color: red; }\n.chroma .line { }\n")
            css.flush()
            sparse = classes.ClassMap(stylesheet=css.name)
        self.assertEqual(sparse.ruled, {"k", "s"})
        for written, shown in [("kt", "k"), ("s2", "s"), ("sa", "s"), ("nc", ""), ("w", "")]:
            self.assertEqual(sparse.shown_for_class(written), shown, written)


class MarkupTest(unittest.TestCase):
    def parse(self, markup):
        parser = agreement.CodeBlockClasses()
        parser.feed(markup)
        parser.close()
        return parser

    def test_highlighted_block_gives_text_and_innermost_token_class(self):
        parser = self.parse(
            '<p>x</p><pre tabindex="0" class="chroma"><code><span class="line">'
            '<span class="cl"><span class="k">if</span> a &lt; <span class="s2">&#34;b&#34;'
            '</span>\n</span></span></code></pre><pre><code>later</code></pre>')
        self.assertTrue(parser.highlighted)
        self.assertEqual(parser.pieces,
                         [("if", "k"), (" a < ", ""), ('"b"', "s2"), ("\n", "")])

    def test_plain_block_has_no_classes(self):
        parser = self.parse('<pre><code class="language-zzz">a &amp; b\n</code></pre>')
        self.assertFalse(parser.highlighted)
        self.assertEqual(parser.pieces, [("a & b\n", "")])

    def test_fence_outlasts_every_backtick_run(self):
        self.assertTrue(agreement.markdown_for("go", "x\n").startswith("```go\n"))
        document = agreement.markdown_for("md", "`````\ncode\n")
        self.assertTrue(document.startswith("``````md\n") and document.endswith("\n``````\n"))


class TallyTest(unittest.TestCase):
    def test_counts_non_blank_characters_and_disagreeing_pairs(self):
        tally = agreement.Tally()
        text = "if x\n\tyz\n"
        ours = ["k", "k", "", "", "", "", "n", "n", ""]
        theirs = ["k", "k", "w", "nx", "", "w", "n", "s", ""]
        tally.add(text, ours, theirs)
        self.assertEqual((tally.chars, tally.agreeing), (5, 3))
        self.assertEqual(dict(tally.pairs), {("", "nx"): 1, ("n", "s"): 1})
        self.assertEqual(tally.examples[("n", "s")], "line 2: \ty[[z]]")


class CorpusTest(unittest.TestCase):
    def setUp(self):
        self.cache = tempfile.mkdtemp()
        self.folder = corpus.package_folder("deb", "pkg", self.cache)
        os.makedirs(os.path.join(self.folder, "usr/share"))

    def tearDown(self):
        shutil.rmtree(self.cache)

    def write(self, path, data):
        with open(os.path.join(self.folder, path), "wb") as out:
            out.write(data)

    def test_text_is_normalised_and_a_range_is_cut_and_dedented(self):
        self.write("usr/share/a.txt", b"\xef\xbb\xbfone\r\n    two\r\n      three\0\rfour")
        whole = corpus.Entry("c", "deb", "pkg", "usr/share/a.txt", None)
        self.assertEqual(corpus.read_text(whole, self.cache),
                         "one\n    two\n      three\ufffd\nfour\n")
        cut = corpus.Entry("c", "deb", "pkg", "usr/share/a.txt", (2, 3))
        self.assertEqual(corpus.read_text(cut, self.cache), "two\n  three\ufffd\n")

    def test_gzip_and_zip_members_are_read(self):
        self.write("usr/share/b.md.gz", gzip.compress(b"# title\n"))
        with zipfile.ZipFile(os.path.join(self.folder, "usr/share/c.jar"), "w") as jar:
            jar.writestr("pkg/core.clj", "(ns core)")
        for path, text in [("usr/share/b.md.gz", "# title\n"),
                           ("usr/share/c.jar!pkg/core.clj", "(ns core)\n")]:
            entry = corpus.Entry("x", "deb", "pkg", path, None)
            self.assertEqual(corpus.read_text(entry, self.cache), text)

    def test_oracle_faults_leave_out_what_their_patterns_cover(self):
        text = 'let s:x = b:y . z\n" s:q in a comment\n'
        mask = agreement.languages.oracle_fault_mask("vim", text)
        covered = "".join(char for char, flag in zip(text, mask) if flag)
        self.assertEqual(covered, "s:xb:ys:q")
        self.assertFalse(any(agreement.languages.oracle_fault_mask("python", text)))
        tally = agreement.Tally()
        tally.add("ab c", ["k", "k", " ", "s"], ["k", "n", " ", "s"], [False, True, False, False])
        self.assertEqual((tally.chars, tally.agreeing, tally.left_out), (2, 2, 1))

    def test_manifest_lines_and_their_faults(self):
        good = "# comment\n\ngo\tdeb\tgolang-x\tusr/a.go\nc\tnpm\t@s/p@1\tsrc/a.c\t3-9\n"
        faults = ["go\tapt\tp\tpath\n", "go\tdeb\tp\n", "go\tdeb\tp\tpath\t9-3\n"]
        with tempfile.NamedTemporaryFile("w", suffix=".tsv") as manifest:
            manifest.write(good)
            manifest.flush()
            entries = corpus.read_manifest(manifest.name)
        self.assertEqual(entries, [corpus.Entry("go", "deb", "golang-x", "usr/a.go", None),
                                   corpus.Entry("c", "npm", "@s/p@1", "src/a.c", (3, 9))])
        self.assertEqual(entries[1].label(), "a.c:3-9")
        for fault in faults:
            with tempfile.NamedTemporaryFile("w", suffix=".tsv") as manifest:
                manifest.write(fault)
                manifest.flush()
                with self.assertRaises(ValueError, msg=fault):
                    corpus.read_manifest(manifest.name)


@unittest.skipUnless(os.access(agreement.NORLA_RENDER, os.X_OK), "norla-render is not built")
class NorlaRenderTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.map = classes.ClassMap()

    def test_known_and_unknown_fence_words(self):
        text = "def f(a):\n    return a + 1  # one\n```\n"
        marked, ours = agreement.norla_classes(agreement.NORLA_RENDER, "python", text, self.map)
        self.assertTrue(marked)
        self.assertEqual(len(ours), len(text))
        self.assertTrue(any(ours))
        marked, ours = agreement.norla_classes(agreement.NORLA_RENDER, "no-such-language",
                                               text, self.map)
        self.assertFalse(marked)
        self.assertEqual(set(ours), {""})

    @unittest.skipUnless(os.access(agreement.NORLA_HIGHLIGHT, os.X_OK),
                         "norla-highlight is not built")
    def test_spans_join_one_kind_and_long_ones_are_listed(self):
        comment = "".join("# line %d\n" % n for n in range(3))
        block = '"""\n' + "".join("line %d\n" % n for n in range(400)) + '"""\n'
        text = comment + "x = 1 / 2\n" + block + "y = 'a'\n"
        spans = agreement.norla_spans(agreement.NORLA_HIGHLIGHT, "python", text)
        self.assertEqual(sum(span.end - span.start for span in spans), len(text.encode()))
        longest = max(spans, key=lambda span: span.lines)
        self.assertEqual((longest.kind, longest.lines, longest.first_line), ("string", 402, 5))
        row = agreement.Row("python", None)
        agreement.check_spans(row, "a.py", spans)
        self.assertEqual(row.longest[0], longest)
        self.assertEqual([(span.lines, limit) for span, _, limit in row.too_long], [(402, 300)])

    def test_census_covers_every_fence_word(self):
        census = agreement.fence_word_census(agreement.NORLA_RENDER)
        self.assertEqual(len(census), sum(len(group) for group in agreement.languages.LANGUAGES))
        self.assertTrue(census["python"])


if __name__ == "__main__":
    unittest.main()
