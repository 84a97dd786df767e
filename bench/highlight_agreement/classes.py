"""Token classes as a reader sees them: each class mapped up the token type
tree to the nearest class that the page's stylesheet colours (in any theme),
plain text when none does. Two classes that map to the same one look the same
on the page, so they agree.

The tree and the classes are read from the highlighter's own token type table
(src/highlight/token_types.cpp: type names such as NameBuiltinPseudo, whose
parent is the longest other type name it starts with) and the rules from
src/page/assets/style.css, so the measure follows both as they change."""

import os
import re

from corpus import ROOT

TOKEN_TYPES = os.path.join(ROOT, "src", "highlight", "token_types.cpp")
STYLESHEET = os.path.join(ROOT, "src", "page", "assets", "style.css")

PLAIN = ""


class ClassMap:
    def __init__(self, token_types=TOKEN_TYPES, stylesheet=STYLESHEET):
        with open(token_types, encoding="utf-8") as source:
            table = re.findall(r'\{(\w+), "(\w+)", Cat::\w+, \w+, (nullptr|"\w*")\}',
                               source.read())
        if len(table) < 80:
            raise ValueError("token type table not found in " + token_types)
        # Each type's own class; None when it falls back to an ancestor's.
        self.own_class = {name: None if cls == "nullptr" else cls.strip('"')
                          for _, name, cls in table}
        self.type_of_class = {}
        for name, cls in self.own_class.items():
            if cls:
                self.type_of_class.setdefault(cls, name)
        with open(stylesheet, encoding="utf-8") as css:
            selectors = re.findall(r"\.chroma\s+\.([A-Za-z0-9]+)", css.read())
        self.ruled = {cls for cls in selectors if cls in self.type_of_class}
        self._shown = {}

    def parent(self, name):
        """The longest other type name that the name starts with, as a whole
        word of its camel case (Name for NameBuiltin, not Na…)."""
        best = None
        for other in self.own_class:
            if (other != name and name.startswith(other) and name[len(other)].isupper()
                    and (best is None or len(other) > len(best))):
                best = other
        return best

    def shown_for_type(self, name):
        """The class the page shows for a token type name: its own or its
        nearest ancestor's that the stylesheet has a rule for."""
        if name not in self._shown:
            node, shown = name, PLAIN
            while node is not None:
                cls = self.own_class.get(node)
                if cls and cls in self.ruled:
                    shown = cls
                    break
                node = self.parent(node)
            self._shown[name] = shown
        return self._shown[name]

    def shown_for_class(self, cls):
        """The class the page shows for a class written in the markup."""
        if not cls:
            return PLAIN
        name = self.type_of_class.get(cls)
        return self.shown_for_type(name) if name else PLAIN

    def shown_for_path(self, path):
        """The class shown for a token type given as its path of parts, such as
        ("Name", "Builtin", "Pseudo"): the deepest prefix the table knows."""
        for end in range(len(path), 0, -1):
            name = "".join(path[:end])
            if name in self.own_class:
                return self.shown_for_type(name)
        return PLAIN


# Token families: the top of the token type tree, with strings and numbers
# apart from other literals. Subtypes move between releases of the oracle
# (a builtin becomes a pseudo-builtin, a string a doc string); the family a
# reader tells apart by colour rarely does.
FAMILY_PREFIXES = [("LiteralString", "string"), ("LiteralNumber", "number"),
                   ("Literal", "literal"), ("Keyword", "keyword"), ("Name", "name"),
                   ("Comment", "comment"), ("Operator", "operator"),
                   ("Punctuation", "punctuation"), ("Generic", "generic"), ("Error", "error")]


def family_of_type(name):
    """The family of a token type name such as LiteralStringDouble ("string");
    text for plain text, whitespace and anything outside the families."""
    for prefix, family in FAMILY_PREFIXES:
        if name.startswith(prefix):
            return family
    return "text"


class FamilyMap:
    """Families for both sides, shaped like ClassMap: from a class written in
    norla's markup and from the oracle's token type path."""

    def __init__(self, class_map):
        self._type_of_class = class_map.type_of_class

    def shown_for_class(self, cls):
        return family_of_type(self._type_of_class.get(cls, "")) if cls else "text"

    def shown_for_path(self, path):
        return family_of_type("".join(path))
