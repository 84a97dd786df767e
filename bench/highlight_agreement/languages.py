"""The languages measured: each one's fence words, the first being the one the
table uses and the one written in the Markdown fence."""

import re

# The hundred languages people most often put in fenced blocks, most common
# first. Every word of a group should find the same lexer.
LANGUAGES = [
    ["bash", "sh", "shell", "zsh"],
    ["console", "shell-session", "sh-session"],
    ["powershell", "ps1", "pwsh"],
    ["bat", "batch", "cmd"],
    ["fish"],
    ["js", "javascript"],
    ["ts", "typescript"],
    ["jsx"],
    ["tsx"],
    ["html"],
    ["css"],
    ["scss"],
    ["less"],
    ["vue"],
    ["graphql", "gql"],
    ["json", "jsonc"],
    ["c"],
    ["cpp", "c++"],
    ["rust", "rs"],
    ["go", "golang"],
    ["zig"],
    ["nim"],
    ["d"],
    ["nasm", "asm", "x86asm"],
    ["java"],
    ["kotlin", "kt"],
    ["scala"],
    ["groovy"],
    ["gradle"],
    ["clojure", "clj"],
    ["csharp", "cs", "c#"],
    ["fsharp", "fs", "f#"],
    ["vbnet", "vb"],
    ["python", "py"],
    ["pycon"],
    ["ruby", "rb"],
    ["perl", "pl"],
    ["php"],
    ["lua"],
    ["r", "R"],
    ["julia", "jl"],
    ["tcl"],
    ["haskell", "hs"],
    ["ocaml", "ml"],
    ["elixir", "ex"],
    ["erlang", "erl"],
    ["elm"],
    ["scheme", "scm"],
    ["racket", "rkt"],
    ["lisp", "common-lisp", "cl"],
    ["yaml", "yml"],
    ["toml"],
    ["ini", "cfg"],
    ["xml"],
    ["properties"],
    ["nginx"],
    ["apache", "apacheconf"],
    ["dockerfile", "docker"],
    ["makefile", "make", "mk"],
    ["cmake"],
    ["meson"],
    ["nix"],
    ["hcl", "terraform", "tf"],
    ["protobuf", "proto"],
    ["thrift"],
    ["sql"],
    ["postgresql", "postgres", "pgsql"],
    ["mysql"],
    ["tsql", "t-sql", "mssql"],
    ["systemd"],
    ["markdown", "md"],
    ["rst", "restructuredtext"],
    ["latex", "tex"],
    ["diff", "patch"],
    ["http"],
    ["bibtex", "bib"],
    ["swift"],
    ["objc", "objective-c", "objectivec"],
    ["dart"],
    ["matlab"],
    ["fortran", "f90"],
    ["stan"],
    ["solidity", "sol"],
    ["verilog", "v"],
    ["vhdl"],
    ["glsl"],
    ["hlsl"],
    ["cuda", "cu"],
    ["wat", "wasm", "wast"],
    ["vim", "viml", "vimscript"],
    ["elisp", "emacs-lisp", "emacs"],
    ["awk"],
    ["sed"],
    ["coffeescript", "coffee"],
    ["jinja", "jinja2", "django"],
    ["gherkin", "cucumber", "feature"],
    ["pascal", "delphi", "pas"],
    ["crystal", "cr"],
    ["prolog"],
    ["ada"],
    # The long tail of fence words in real documents, most frequent first.
    ["logtalk"],
    ["cypher"],
    ["raku", "perl6"],
    ["smalltalk", "squeak"],
    ["brainfuck", "bf"],
    ["gdscript"],
    ["wikitext", "mediawiki"],
    ["csv"],
    ["haml"],
    ["mathematica", "wolfram"],
    ["livescript"],
    ["hylang", "hy"],
    ["forth"],
    ["bc"],
    ["red"],
    ["pug", "jade"],
    ["factor"],
    ["snobol"],
    ["haxe"],
    ["cobol"],
    ["chapel"],
    ["cfm", "cfc"],
    ["apl"],
    ["vala"],
    ["tcsh", "csh"],
    ["tal"],
    ["reason", "reasonml"],
    ["vue-html"],
    ["sh-vue"],
    # And the ones readers of current READMEs meet.
    ["dot", "graphviz"],
    ["llvm"],
    ["gas"],
    ["puppet"],
    ["jsonnet"],
    ["coq"],
    ["agda"],
    ["sparql"],
    ["turtle"],
    ["svelte"],
    ["astro"],
    ["mdx"],
    ["prisma"],
    ["mermaid"],
    ["plantuml"],
    ["purescript"],
    ["idris"],
    ["lean"],
    ["rego"],
    ["cue"],
    ["dhall"],
    ["bicep"],
    ["kusto"],
    ["promql"],
    ["abnf"],
    ["ebnf"],
    ["regex"],
]

# The oracle's lexer for a language whose fence words the installed Pygments
# does not know (older releases lack a few); the nearest language it has.
PYGMENTS_STAND_INS = {
    "jsx": "javascript",
    "tsx": "typescript",
    "vue": "html",
    "gradle": "groovy",
    "systemd": "ini",
    "vue-html": "html",
    "sh-vue": "bash",
}

# How many lines one string, regular expression or comment may span before
# the agreement script lists it as a likely runaway state: a few hundred for
# strings and comments (documentation blocks, embedded templates), one line
# for a regular expression, except where the language gives regular
# expressions a free-spacing form that spans lines.
SPAN_LIMITS = {"string": 300, "comment": 300, "regex": 1}
SPAN_LIMIT_OVERRIDES = {
    "ruby": {"regex": 60},
    "perl": {"regex": 60},
    "crystal": {"regex": 60},
    "coffeescript": {"regex": 60},
    "json": {"string": 1},
}

# The oracle's known faults: text it reads wrongly for a reason its own lexer
# states (a form of the language it does not know), left out of both shares;
# each lexer's header comment names the same. Per language, (pattern, why);
# every character a match covers (re.MULTILINE), or its group named "fault"
# when it has one, is left out.
ORACLE_FAULTS = {
    "vim": [
        (r"(?<![\w:#&])[gslabwtv]:[A-Za-z_][\w#]*",
         "a scoped variable (s:name, b:name) is read as a command named by its scope letter"),
    ],
    "makefile": [
        (r"(?<=\$[({])[^(){}$:\s,]+(?=[)}])", "the name in a reference $(NAME) is read as plain text"),
        (r"^[ \t]*(?:ifeq|ifneq|ifdef|ifndef|else|endif)\b[^\n]*",
         "a conditional's line is read as one preprocessor line"),
    ],
    "http": [
        (r"^\.\.\.\n[\s\S]*", "after headers elided as \"...\" the body is read as plain text"),
    ],
    "scss": [
        (r"^[ \t]+(?:[^\s{}]|#\{)(?:[^\n{}]|#\{[^}\n]*\})*;[ \t]*(?://[^\n]*)?$",
         "inside a rule's braces every declaration is read as a nested selector "
         "(property a tag, value a pseudo-class and tags, $ an error)"),
        (r"(?<![:\w])//[^\n]*", "a // comment inside a rule's braces is read as two operators"),
        (r"!(?:default|global)\b", "the !default and !global flags are read as variables, where "
         "the same reader's CSS shows !important as a preprocessor word"),
    ],
    "less": [
        (r"&:extend\([^)\n]*\);?", "the :extend pseudo-class is read as errors, a character each"),
        (r"^[ \t]*&[^{\n]*\{?|(?<=[ ,])&(?=[ \t]*[,{\n])", "a selector with the parent & is read as errors"),
        (r"#[0-9a-fA-F]{3,8}(?![\w-])", "a hex colour is read as a name, where the same reader's "
         "CSS shows it as a number"),
        (r"^[ \t]+@media\b[^{\n]*", "a nested @media is read as errors"),
        (r"(?<=[(,:])@(?=[\w-])|(?<=[(,:] )@(?=[\w-])",
         "a variable's @ in a value is read as an operator before a name"),
        (r"^[ \t]*-(?:webkit|moz|ms|o)-[\w-]+(?=\s*:)",
         "a vendor-prefixed property name is read as a prefix keyword and a name"),
    ],
    "yaml": [
        (r"^([ \t]*)[^\n#]*[|>][-+0-9]*[ \t]*(?:#[^\n]*)?\n(?P<fault>(?:\1[ \t]+[^\n]*\n|[ \t]*\n)*)",
         "a block scalar's lines are read as constant names"),
        (r"(?<=[\[,])[ \t]*[^\s\[\]{},:#\"'][^\n\[\]{},]*?(?=[ \t]*[,\]])",
         "a plain scalar in a flow sequence is read as a variable"),
        (r"(?<=: )(?:[-+]?(?:\d[\d_]*(?:\.\d*)?(?:[eE][-+]?\d+)?|0x[0-9a-fA-F]+|0o[0-7]+|\.inf|\.nan)"
         r"|true|false|True|False|null|Null|~|\d{4}-\d\d-\d\d(?:[Tt ][\d:.]+(?:Z|[-+]\d\d(?::?\d\d)?)?)?)"
         r"(?=[ \t]*(?:#|$))",
         "a plain scalar is not typed by the core schema (numbers, booleans, null, dates)"),
        (r"^(?:---|\.\.\.)(?=[ \t]|$)", "a document's --- and ... markers are read as names"),
    ],
    "solidity": [
        (r"\b(?:view|pure|virtual|override|payable|external|memory|storage|calldata)\b",
         "state mutability, override and data location keywords are read as names"),
        (r"\b(?:unchecked|abstract)\b", "the keywords of later releases are read as names"),
    ],
}


def oracle_fault_mask(language, text):
    """Per character of the text, whether a known fault of the oracle covers it."""
    mask = [False] * len(text)
    for pattern, _ in ORACLE_FAULTS.get(language, []):
        for match in re.finditer(pattern, text, re.MULTILINE):
            group = "fault" if "fault" in match.re.groupindex else 0
            start, end = match.span(group)
            if start >= 0:
                mask[start:end] = [True] * (end - start)
    return mask


def span_limit(language, kind):
    return SPAN_LIMIT_OVERRIDES.get(language, {}).get(kind, SPAN_LIMITS[kind])


def fence_words(language):
    """All fence words of the language named by its first word."""
    for words in LANGUAGES:
        if words[0] == language:
            return words
    raise KeyError(language)
