// The lexer engine, driven by small made-up lexers: rule kinds, transitions,
// delegation, the tokenising properties, the limits and the rule checks.
#include "golden.h"
#include "highlight/lexer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace norla::highlight {
namespace {

using enum TokenType;
using Toks = std::vector<std::pair<TokenType, std::string>>;

Toks lexToPairs(const Lexer& lexer, std::string_view text) {
  auto list = lexer.tokenise(text);
  EXPECT_TRUE(list.has_value());
  Toks out;
  if (!list) return out;
  for (const Token& token : list->tokens) out.emplace_back(token.type, std::string(token.text));
  return out;
}

// A toy language: `let` declarations, words, numbers, "strings" with
// backslash escapes, (nested (parens)), # comments and `@name` handed to
// another state.
std::vector<State> toyStates() {
  return {
      {"root",
       {
           span(ByteSet::of(" \t\n"), ByteSet::of(" \t\n"), TextWhitespace),
           rx(R"((let)(\s+)([a-z]+))",
              byGroups({KeywordDeclaration, TextWhitespace, NameVariable})),
           wordTable({{Keyword, {"if", "else"}}, {KeywordConstant, {"true", "false"}}}, Name)
               .withChars(ByteSet::of("a-z"), ByteSet::of("a-z")),
           span(kDigits, kDigits, LiteralNumberInteger),
           lit({"\""}, LiteralStringDouble, Push{"string"}),
           lit({"("}, Punctuation, Push{"parens"}),
           lit({"=="}, Operator),
           lit({"="}, Punctuation),
           include("comments"),
           rx(R"(@([a-z]+))", usingState("tag")),
           // UTF-8 continuation bytes, to show that an error takes a whole character.
           span(ByteSet::range(0x80, 0xbf), ByteSet::range(0x80, 0xbf), Other),
       }},
      {"string",
       {
           rx(R"(\\.)", LiteralStringEscape),
           rx(R"([^"\\]+)", LiteralStringDouble),
           lit({"\""}, LiteralStringDouble, Pop{}),
       }},
      {"parens",
       {
           lit({"("}, Punctuation, Push{"parens"}),
           lit({")"}, Punctuation, Pop{}),
           include("root"),
       }},
      {"comments", {rx(R"(#[^\n]*)", CommentSingle)}},
      {"tag", {rx(R"(@[a-z]+)", NameDecorator)}},
  };
}

Lexer toyLexer(LexerOptions options = {}) {
  return Lexer(LexerDefinition("Toy", {"toy"}, {"*.toy"}, &toyStates, options));
}

TEST(Engine, RuleKindsTransitionsAndIncludes) {
  Lexer lexer = toyLexer();
  EXPECT_EQ(lexToPairs(lexer, "let x = (if (12)) \"a\\\"b\" # note\n@deco"),
            (Toks{{KeywordDeclaration, "let"},
                  {TextWhitespace, " "},
                  {NameVariable, "x"},
                  {TextWhitespace, " "},
                  {Punctuation, "="},
                  {TextWhitespace, " "},
                  {Punctuation, "("},
                  {Keyword, "if"},
                  {TextWhitespace, " "},
                  {Punctuation, "("},
                  {LiteralNumberInteger, "12"},
                  {Punctuation, "))"},
                  {TextWhitespace, " "},
                  {LiteralStringDouble, "\"a"},
                  {LiteralStringEscape, "\\\""},
                  {LiteralStringDouble, "b\""},
                  {TextWhitespace, " "},
                  {CommentSingle, "# note"},
                  {TextWhitespace, "\n"},
                  {NameDecorator, "@deco"}}));
  // The word table gives unlisted identifiers their fallback type, and the
  // longest fixed string wins.
  EXPECT_EQ(lexToPairs(lexer, "true==falsey"),
            (Toks{{KeywordConstant, "true"}, {Operator, "=="}, {Name, "falsey"}}));
}

TEST(Engine, UnmatchedCharactersBecomeOneCharacterErrors) {
  Lexer lexer = toyLexer();
  // 'é' is two bytes and one character: had the error taken one byte, the
  // continuation byte would have matched the Other rule. A stray 0xff byte is
  // one error; errors in a row join like any other run.
  EXPECT_EQ(lexToPairs(lexer, "1 $\xc3\xa9\xff 2\xa9"), (Toks{{LiteralNumberInteger, "1"},
                                                              {TextWhitespace, " "},
                                                              {Error, "$\xc3\xa9\xff"},
                                                              {TextWhitespace, " "},
                                                              {LiteralNumberInteger, "2"},
                                                              {Other, "\xa9"}}));
}

TEST(Engine, LineEndingsAndFinalBreak) {
  struct Case {
    std::string_view name;
    bool needsBreak;
    std::string_view input;
    std::string_view joined;
  };
  const Case cases[] = {
      {"crlf", false, "a\r\nb\r\n", "a\nb\n"},
      {"lone cr", false, "a\rb\r", "a\nb\n"},
      {"mixed", false, "a\r\r\nb\n\rc", "a\n\nb\n\nc"},
      {"appended break not emitted", true, "a # c", "a # c"},
      {"break present", true, "a\n", "a\n"},
      {"cr counts as break", true, "a\r", "a\n"},
      {"empty", true, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    LexerOptions options;
    options.needsFinalNewline = c.needsBreak;
    Lexer lexer = toyLexer(options);
    auto list = lexer.tokenise(c.input);
    ASSERT_TRUE(list);
    EXPECT_EQ(test::joinTokens(list->tokens), c.joined);
    for (const Token& token : list->tokens) EXPECT_FALSE(token.text.empty());
  }
}

// A lexer whose comment rule needs the line break to match at all: with the
// break appended it matches the last line too.
std::vector<State> lineStates() {
  return {{"root",
           {
               rx(R"(;[^\n]*\n)", CommentSingle),
               rx(R"([^;]+)", Text),
           }}};
}

TEST(Engine, AppendedBreakLetsLineRulesMatch) {
  LexerOptions options;
  options.needsFinalNewline = true;
  Lexer lexer(LexerDefinition("Lines", {}, {}, &lineStates, options));
  EXPECT_EQ(lexToPairs(lexer, "x\n; last"), (Toks{{Text, "x\n"}, {CommentSingle, "; last"}}));
  Lexer without(LexerDefinition("Lines", {}, {}, &lineStates));
  EXPECT_EQ(lexToPairs(without, "x\n; last"), (Toks{{Text, "x\n"}, {Error, ";"}, {Text, " last"}}));
}

std::vector<State> charStates() {
  return {{"root",
           {
               rx("(a)(b?)(c)", byGroups({Name, Keyword, Name})),
               lit({"x"}, Text),
           }}};
}

TEST(Engine, EmptyTokensDroppedAndRunsJoinedUpToTheBound) {
  Lexer lexer(LexerDefinition("Chars", {}, {}, &charStates));
  // The empty middle group leaves no token, so the two names join.
  EXPECT_EQ(lexToPairs(lexer, "ac"), (Toks{{Name, "ac"}}));
  EXPECT_EQ(lexToPairs(lexer, "abc"), (Toks{{Name, "a"}, {Keyword, "b"}, {Name, "c"}}));
  // One-byte matches join while the token holds at most 8191 bytes.
  auto list = lexer.tokenise(std::string(20000, 'x'));
  ASSERT_TRUE(list);
  ASSERT_EQ(list->tokens.size(), 3u);
  EXPECT_EQ(list->tokens[0].text.size(), kMaxJoinedTokenBytes + 1);
  EXPECT_EQ(list->tokens[1].text.size(), kMaxJoinedTokenBytes + 1);
  EXPECT_EQ(list->tokens[2].text.size(), 20000 - 2 * (kMaxJoinedTokenBytes + 1));
}

std::vector<State> delegatingStates() {
  return {
      {"root",
       {
           rx(R"(([a-z]+)(:)([^\n]*))", byGroups({Name, Punctuation, usingLexerNamedBy(1, Other)})),
           rx(R"(<([^>]*)>)", byGroups({usingLexer("Plain")})),
           rx(R"(\[([^\]]*)\])", byGroups({usingState("inner")})),
           span(ByteSet::of("\n "), ByteSet::of("\n "), TextWhitespace),
       }},
      {"inner", {span(ByteSet::of("0-9"), ByteSet::of("0-9"), LiteralNumber)}},
  };
}

std::vector<State> plainStates() {
  return {{"root", {span(ByteSet::all(), ByteSet::all(), Text)}}};
}

// A template language: {{ expressions }} in a host text that the toy lexer
// reads; the host runs between tags reach the toy lexer as one text.
std::vector<State> templateStates() {
  return {
      {"root",
       {
           lit({"{{"}, CommentPreproc, Push{"tag"}),
           rx(R"((?:[^{]++|\{(?!\{))++)", usingHostLexer("Toy")),
       }},
      {"tag", {lit({"}}"}, CommentPreproc, Pop{}), rx(R"([^}]+|\})", NameVariable)}},
  };
}

// A small table of lexers that find one another through it, as the
// registry's lexers do through the registry.
class TableResolver final : public LexerResolver {
public:
  TableResolver() {
    lexers_.emplace_back(LexerDefinition("Plain", {"text"}, {}, &plainStates), this);
    lexers_.emplace_back(LexerDefinition("Toy", {"toy"}, {}, &toyStates), this);
    lexers_.emplace_back(LexerDefinition("Delegating", {}, {}, &delegatingStates), this);
    lexers_.emplace_back(LexerDefinition("Template", {}, {}, &templateStates), this);
  }
  const Lexer* byName(std::string_view name) const override {
    for (const Lexer& lexer : lexers_) {
      if (lexer.name() == name) return &lexer;
    }
    return nullptr;
  }
  const Lexer* byWord(std::string_view word) const override {
    for (const Lexer& lexer : lexers_) {
      const auto& aliases = lexer.definition().aliases;
      if (std::find(aliases.begin(), aliases.end(), word) != aliases.end()) return &lexer;
    }
    return byName(word);
  }

private:
  std::vector<Lexer> lexers_;
};

TEST(Engine, DelegationToLexersAndStates) {
  TableResolver table;
  const Lexer& lexer = *table.byName("Delegating");
  // Group 3 is lexed by the lexer group 1 names; with no such lexer it stays Other.
  EXPECT_EQ(lexToPairs(lexer, "text:a b\nnosuch:c"), (Toks{{Name, "text"},
                                                           {Punctuation, ":"},
                                                           {Text, "a b"},
                                                           {TextWhitespace, "\n"},
                                                           {Name, "nosuch"},
                                                           {Punctuation, ":"},
                                                           {Other, "c"}}));
  // Text outside every group is kept as plain text; a delegated state lexes
  // its part with its own rules only.
  EXPECT_EQ(lexToPairs(lexer, "<hi>[12 x]"),
            (Toks{{Text, "<hi>["}, {LiteralNumber, "12"}, {Error, " x"}, {Text, "]"}}));
}

TEST(Engine, WithoutAResolverHandingTextToALexerIsAProblem) {
  Lexer alone(LexerDefinition("Delegating", {}, {}, &delegatingStates));
  std::vector<std::string> problems = alone.problems();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("unknown lexer 'Plain'"), std::string::npos);
}

TEST(Engine, HostRunsBetweenTemplateTagsAreLexedAsOneText) {
  TableResolver table;
  const Lexer& lexer = *table.byName("Template");
  // The string opened before the tag goes on after it, and the comment after
  // the second tag runs to the end of its line: piece by piece, "b" would be
  // a name and the comment would end at the tag.
  EXPECT_EQ(lexToPairs(lexer, "x \"a{{v}}b\" # c{{w}}d\n1"), (Toks{{Name, "x"},
                                                                   {TextWhitespace, " "},
                                                                   {LiteralStringDouble, "\"a"},
                                                                   {CommentPreproc, "{{"},
                                                                   {NameVariable, "v"},
                                                                   {CommentPreproc, "}}"},
                                                                   {LiteralStringDouble, "b\""},
                                                                   {TextWhitespace, " "},
                                                                   {CommentSingle, "# c"},
                                                                   {CommentPreproc, "{{"},
                                                                   {NameVariable, "w"},
                                                                   {CommentPreproc, "}}"},
                                                                   {CommentSingle, "d"},
                                                                   {TextWhitespace, "\n"},
                                                                   {LiteralNumberInteger, "1"}}));
  // Tags only, host text only, and a host token over three pieces.
  EXPECT_EQ(lexToPairs(lexer, "{{a}}"),
            (Toks{{CommentPreproc, "{{"}, {NameVariable, "a"}, {CommentPreproc, "}}"}}));
  EXPECT_EQ(lexToPairs(lexer, "12"), (Toks{{LiteralNumberInteger, "12"}}));
  EXPECT_EQ(lexToPairs(lexer, "1{{a}}2{{b}}3"), (Toks{{LiteralNumberInteger, "1"},
                                                      {CommentPreproc, "{{"},
                                                      {NameVariable, "a"},
                                                      {CommentPreproc, "}}"},
                                                      {LiteralNumberInteger, "2"},
                                                      {CommentPreproc, "{{"},
                                                      {NameVariable, "b"},
                                                      {CommentPreproc, "}}"},
                                                      {LiteralNumberInteger, "3"}}));
}

// The tokens tokeniseInRuns hands over, as pairs, and how many runs it took.
std::pair<Toks, std::size_t> lexInRuns(const Lexer& lexer, std::string_view text) {
  Toks out;
  std::size_t runs = 0;
  EXPECT_TRUE(lexer.tokeniseInRuns(text, [&](std::span<const Token> run) {
    EXPECT_FALSE(run.empty());
    ++runs;
    for (const Token& token : run) out.emplace_back(token.type, std::string(token.text));
  }));
  return {out, runs};
}

// Texts of many runs' worth of tokens: the runs add up to tokenise's tokens,
// also where one-byte matches join across a run's end, where host text is
// held back, and where line endings are rewritten and a final break appended.
TEST(Engine, TokensInRunsAreTheTokensOfTheWholeText) {
  TableResolver table;
  std::string toy, joined, hosted, crlf;
  for (int i = 0; i < 3000; ++i) {
    toy += "let x = (\"a\\n\" 12) # c\n";
    joined += "abcxxxx";
    hosted += i % 500 == 0 ? "{{v}}" : "x \"a 1\n";
    crlf += "if y\r\n";
  }
  struct Case {
    std::string_view name;
    const Lexer* lexer;
    std::string_view text;
    // Host text held back until the end of the text keeps every token until then.
    bool handedOverAsItGoes = true;
  };
  Lexer chars(LexerDefinition("Chars", {}, {}, &charStates));
  LexerOptions needsBreak;
  needsBreak.needsFinalNewline = true;
  const Lexer withBreak = toyLexer(needsBreak);
  const std::string_view unended = std::string_view(toy).substr(0, toy.size() - 1);
  const Case cases[] = {
      {"many short tokens", table.byName("Toy"), toy},
      {"one-byte matches joined", &chars, joined},
      {"host text across run ends", table.byName("Template"), hosted, false},
      {"CR LF rewritten", table.byName("Toy"), crlf},
      {"final break appended", &withBreak, unended},
      {"empty", table.byName("Toy"), "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    const auto [runTokens, runs] = lexInRuns(*c.lexer, c.text);
    EXPECT_EQ(runTokens, lexToPairs(*c.lexer, c.text));
    EXPECT_EQ(runs > 1, c.handedOverAsItGoes);
  }
}

std::vector<State> delimitedStates() {
  return {
      {"root",
       {
           delimited("/*", "*/", CommentMultiline),
           delimited("<![CDATA[", "]]>", usingState("cdata")),
           span(ByteSet::of("a-z"), ByteSet::of("a-z"), Name),
           span(ByteSet::of(" \n"), ByteSet::of(" \n"), TextWhitespace),
       }},
      {"cdata", {rx(R"(<!\[CDATA\[|\]\]>)", CommentPreproc), rx(R"([^\]<]+|.)", LiteralString)}}};
}

TEST(Engine, DelimitedRulesTakeAnyLengthInOneToken) {
  Lexer lexer(LexerDefinition("Delimited", {}, {}, &delimitedStates));
  EXPECT_EQ(lexToPairs(lexer, "a /* b */ c /*/ d */"), (Toks{{Name, "a"},
                                                             {TextWhitespace, " "},
                                                             {CommentMultiline, "/* b */"},
                                                             {TextWhitespace, " "},
                                                             {Name, "c"},
                                                             {TextWhitespace, " "},
                                                             {CommentMultiline, "/*/ d */"}}));
  EXPECT_EQ(lexToPairs(lexer, "<![CDATA[x]]>y"), (Toks{{CommentPreproc, "<![CDATA["},
                                                       {LiteralString, "x"},
                                                       {CommentPreproc, "]]>"},
                                                       {Name, "y"}}));
  // Unclosed, it runs to the end of the text, however long.
  std::string huge = "a /*" + std::string(3 << 20, 'x');
  auto list = lexer.tokenise(huge);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->tokens.size(), 3u);
  EXPECT_EQ(list->tokens[2].type, CommentMultiline);
  EXPECT_EQ(list->tokens[2].text.size(), huge.size() - 2);
}

std::vector<State> heredocStates() {
  return {
      {"root",
       {
           rx(R"((<<)([A-Z]+)(\n))", byGroups({Operator, NameLabel, TextWhitespace}))
               .untilLine(2, LiteralStringHeredoc, LiteralStringDelimiter, ByteSet::of(" "), true),
           span(ByteSet::of("a-z"), ByteSet::of("a-z"), Name),
           span(ByteSet::of(" \n"), ByteSet::of(" \n"), TextWhitespace),
       }}};
}

TEST(Engine, HereDocumentsEndAtTheirTagLine) {
  Lexer lexer(LexerDefinition("Heredoc", {}, {}, &heredocStates));
  // "END x" is not the tag's line, an indented "END" is; lexing goes on after it.
  EXPECT_EQ(lexToPairs(lexer, "<<END\nab\nEND x\n  END\nz"),
            (Toks{{Operator, "<<"},
                  {NameLabel, "END"},
                  {TextWhitespace, "\n"},
                  {LiteralStringHeredoc, "ab\nEND x\n"},
                  {Text, "  "},
                  {LiteralStringDelimiter, "END"},
                  {TextWhitespace, "\n"},
                  {Name, "z"}}));
  // An empty body; an unclosed one runs to the end of the text.
  EXPECT_EQ(lexToPairs(lexer, "<<A\nA"), (Toks{{Operator, "<<"},
                                               {NameLabel, "A"},
                                               {TextWhitespace, "\n"},
                                               {LiteralStringDelimiter, "A"}}));
  EXPECT_EQ(lexToPairs(lexer, "<<A\nx\nAB\n"), (Toks{{Operator, "<<"},
                                                     {NameLabel, "A"},
                                                     {TextWhitespace, "\n"},
                                                     {LiteralStringHeredoc, "x\nAB\n"}}));
}

std::vector<State> loopingStates() {
  return {
      {"root", {lit({"a"}, Name), otherwise(Push{"other"})}},
      {"other", {lit({"b"}, Keyword), otherwise(Pop{})}},
  };
}

TEST(Engine, NoProgressGuardStopsEmptyLoops) {
  Lexer lexer(LexerDefinition("Looping", {}, {}, &loopingStates));
  // root pushes other, other pops back, forever, on any byte but a and b.
  EXPECT_EQ(lexToPairs(lexer, "abz!a"),
            (Toks{{Name, "a"}, {Keyword, "b"}, {Error, "z!"}, {Name, "a"}}));
}

std::vector<State> nestingStates() {
  return {
      {"root", {lit({"("}, Punctuation, Push{"root"}), lit({")"}, Punctuation, Pop{3})}},
  };
}

TEST(Engine, DeepNestingAndOverPoppingStayBounded) {
  Lexer lexer(LexerDefinition("Nesting", {}, {}, &nestingStates));
  std::string deep(100000, '(');
  deep += std::string(100000, ')');
  auto list = lexer.tokenise(deep);
  ASSERT_TRUE(list);
  EXPECT_EQ(test::joinTokens(list->tokens), deep);
  EXPECT_TRUE(std::all_of(list->tokens.begin(), list->tokens.end(),
                          [](const Token& t) { return t.type == Punctuation; }));
}

std::vector<State> backtrackingStates() {
  return {{"root", {rx("(a+)+b", Keyword), lit({"a"}, Name)}}};
}

TEST(Engine, PatternsHittingTheMatchLimitCountAsNoMatch) {
  Lexer lexer(LexerDefinition("Backtracking", {}, {}, &backtrackingStates));
  // Without a limit this pattern takes exponential time on a run of a's that
  // a b follows later (the b defeats the check for a required character).
  std::string text(40, 'a');
  EXPECT_EQ(lexToPairs(lexer, text + "!b"), (Toks{{Name, text}, {Error, "!b"}}));
  EXPECT_EQ(lexToPairs(lexer, "aab"), (Toks{{Keyword, "aab"}}));
}

std::vector<State> contextStates() {
  return {{"root",
           {
               rx(R"(^#[a-z]*)", CommentPreproc),
               rx(R"((?<=\.)[a-z]+)", NameProperty),
               rx(R"([a-z]+)", Name),
               span(ByteSet::of(" .#\n"), ByteSet::of(" .\n"), Text),
           }}};
}

TEST(Engine, PatternsSeeTheTextAroundThePosition) {
  Lexer lexer(LexerDefinition("Context", {}, {}, &contextStates));
  // '^' matches at line starts; lookbehind sees text already consumed.
  EXPECT_EQ(lexToPairs(lexer, "#x a.b #y\n#z"), (Toks{{CommentPreproc, "#x"},
                                                      {Text, " "},
                                                      {Name, "a"},
                                                      {Text, "."},
                                                      {NameProperty, "b"},
                                                      {Text, " #"},
                                                      {Name, "y"},
                                                      {Text, "\n"},
                                                      {CommentPreproc, "#z"}}));
}

std::vector<State> caselessStates() {
  return {{"root",
           {
               wordTable({{Keyword, {"select", "from"}}}, std::nullopt).ignoreCase(),
               words({"x-ray"}, NameBuiltin).withChars(ByteSet::of("a-z"), ByteSet::of("a-z-")),
               span(ByteSet::of("a-zA-Z"), ByteSet::of("a-zA-Z"), Name),
               span(ByteSet::of(" "), ByteSet::of(" "), TextWhitespace),
           }}};
}

TEST(Engine, CaselessWordsAndCustomWordCharacters) {
  Lexer lexer(LexerDefinition("Caseless", {}, {}, &caselessStates));
  EXPECT_EQ(lexToPairs(lexer, "SeLeCt x-ray From selected"), (Toks{{Keyword, "SeLeCt"},
                                                                   {TextWhitespace, " "},
                                                                   {NameBuiltin, "x-ray"},
                                                                   {TextWhitespace, " "},
                                                                   {Keyword, "From"},
                                                                   {TextWhitespace, " "},
                                                                   {Name, "selected"}}));
}

std::vector<State> brokenStates() {
  return {
      {"root",
       {
           lit({"a"}, Name, Push{"missing"}),
           include("nowhere"),
           rx("(unclosed", Name),
           words({"9lives"}, Name),
           words({"twice", "twice"}, Name),
           rx("(x)", byGroups({Name, Keyword})),
           rx("y", usingLexer("No Such Lexer")),
           otherwise(Push{"loop"}),
           lit({"b"}, Name),
       }},
      {"loop", {include("loop")}},
      {"orphan", {lit({"c"}, Name)}},
  };
}

TEST(Engine, BrokenRulesAreReportedAndTokeniseFails) {
  Lexer lexer(LexerDefinition("Broken", {}, {}, &brokenStates));
  std::vector<std::string> problems = lexer.problems();
  const std::string_view expected[] = {
      "unknown state 'missing'",
      "unknown state 'nowhere'",
      "'(unclosed' does not compile",
      "'9lives' can never match",
      "'twice' is listed twice",
      "fewer groups than its actions",
      "unknown lexer 'No Such Lexer'",
      "rules after its default rule",
      "includes itself",
      "'orphan' is never entered",
  };
  for (std::string_view text : expected) {
    SCOPED_TRACE(std::string(text));
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
      return p.find(text) != std::string::npos;
    }));
  }
  EXPECT_FALSE(lexer.tokenise("a").has_value());
  bool handed = false;
  EXPECT_FALSE(lexer.tokeniseInRuns("a", [&](std::span<const Token>) { handed = true; }));
  EXPECT_FALSE(handed);
  EXPECT_TRUE(toyLexer().problems().empty());
}

} // namespace
} // namespace norla::highlight
