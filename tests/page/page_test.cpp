// Tests of the page assembly: the embedded assets, the stylesheet's rules for the highlighter's
// classes, the twelve pieces of the page template, the zoom attribute's number format, the body
// class, the error page's escaping and the document pages made by the viewer's converter.
#include "highlight/formatter.h"
#include "page/assets.h"
#include "page/page.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace norla::page {
namespace {

// The literal pieces of the page template, with their byte counts.
constexpr std::string_view piece1 = "<!doctype html><html><head><meta charset=\"utf-8\"><meta "
                                    "name=\"color-scheme\" content=\"light dark\"><style>";
constexpr std::string_view piece3 = "</style></head><body class=\"";
constexpr std::string_view piece5 = "\" data-zoom=\"";
constexpr std::string_view piece7 = "\">";
constexpr std::string_view piece9 = "<script>";
constexpr std::string_view piece12 = "</script></body></html>";

std::string page(std::string_view bodyClass, std::string_view zoom, std::string_view body) {
  std::string out;
  for (std::string_view piece : {piece1, pageStyle, piece3, bodyClass, piece5, zoom, piece7, body,
                                 piece9, zoomScript, resizeScript, piece12}) {
    out.append(piece);
  }
  return out;
}

// darkMode and pageZoom are process-wide; each test sets them and gets the start values back.
class PageTest : public ::testing::Test {
protected:
  ~PageTest() override {
    darkMode = savedDark_;
    pageZoom = savedZoom_;
  }

private:
  bool savedDark_ = darkMode;
  double savedZoom_ = pageZoom;
};

std::string readAsset(const std::string& name) {
  std::ifstream in(std::string(NORLA_PAGE_ASSETS_DIR) + "/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PageAssets, EmbeddedBytesEqualTheAssetFiles) {
  EXPECT_EQ(pageStyle, readAsset("style.css"));
  EXPECT_EQ(zoomScript, readAsset("zoom.js"));
  EXPECT_EQ(resizeScript, readAsset("resize.js"));
  EXPECT_FALSE(pageStyle.empty());
  EXPECT_FALSE(zoomScript.empty());
  EXPECT_FALSE(resizeScript.empty());
}

// The classes the highlighted-markup writer puts in `markup`, each once.
std::set<std::string> classesIn(std::string_view markup) {
  std::set<std::string> classes;
  constexpr std::string_view kAttribute = "class=\"";
  for (std::size_t at = markup.find(kAttribute); at != std::string_view::npos;
       at = markup.find(kAttribute, at)) {
    at += kAttribute.size();
    std::size_t end = markup.find('"', at);
    std::string_view value = markup.substr(at, end - at);
    for (std::size_t start = 0; start < value.size();) {
      std::size_t space = value.find(' ', start);
      if (space == std::string_view::npos) space = value.size();
      if (space > start) classes.emplace(value.substr(start, space - start));
      start = space + 1;
    }
  }
  return classes;
}

// The classes the stylesheet's code-block rules select: ".chroma .k" and the like.
std::set<std::string> codeBlockRuleClasses(std::string_view sheet) {
  std::set<std::string> classes{"chroma"};
  constexpr std::string_view kScope = ".chroma .";
  for (std::size_t at = sheet.find(kScope); at != std::string_view::npos;
       at = sheet.find(kScope, at)) {
    at += kScope.size();
    std::size_t end = sheet.find_first_not_of(
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-", at);
    classes.emplace(sheet.substr(at, end - at));
  }
  return classes;
}

// Every class the highlighter can write, with every token type and every
// layout, has a rule in the stylesheet, and every code-block rule selects a
// class the highlighter writes: a class renamed on one side only shows here.
TEST(PageStyle, EveryClassTheHighlighterWritesHasARule) {
  using namespace norla::highlight;
  // Drawn in the colour of the text around them, as the style means them to be.
  const std::set<std::string> kTextColoured = {"n", "p", "g", "x", "fm", "py", "vm", "cl"};
  std::vector<Token> tokens;
  for (std::size_t i = 0; i < kTokenTypeCount; ++i) {
    tokens.push_back({static_cast<TokenType>(i), "a\n"});
  }
  std::string markup;
  for (LineNumbers numbers : {LineNumbers::Off, LineNumbers::Inline, LineNumbers::Table}) {
    BlockFormat format;
    format.lineNumbers = numbers;
    format.highlightedRanges = {{2, 3}};
    formatHighlighted(tokens, format, markup);
  }
  std::set<std::string> written = classesIn(markup);
  std::set<std::string> ruled = codeBlockRuleClasses(pageStyle);
  for (const std::string& cls : written) {
    if (kTextColoured.contains(cls)) {
      EXPECT_FALSE(ruled.contains(cls)) << cls << " has a rule now; take it off the list";
    } else {
      EXPECT_TRUE(ruled.contains(cls)) << "no rule for the class " << cls;
    }
  }
  for (const std::string& cls : ruled) {
    EXPECT_TRUE(written.contains(cls)) << "a rule for " << cls << ", which nothing writes";
  }
  for (const std::string& cls : kTextColoured) {
    EXPECT_TRUE(written.contains(cls)) << cls << " is no longer written; take it off the list";
  }
}

TEST_F(PageTest, WrapJoinsTheTwelvePiecesWithNothingBetween) {
  struct Case {
    bool dark;
    double zoom;
    std::string body;
    std::string_view bodyClass;
    std::string_view zoomText;
  };
  const Case cases[] = {
      {false, 1, "<p>Hello</p>\n", "markdown-body", "1.0000"},
      {true, 1.1, "<h1>Title</h1>\n", "markdown-body dark", "1.1000"},
      {false, 1.2100000000000002, "", "markdown-body", "1.2100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    darkMode = c.dark;
    pageZoom = c.zoom;
    std::string result = wrap(c.body);
    EXPECT_EQ(result, page(c.bodyClass, c.zoomText, c.body));
    EXPECT_EQ(result.size(), 103 + pageStyle.size() + 28 + c.bodyClass.size() + 13 +
                                 c.zoomText.size() + 2 + c.body.size() + 8 + zoomScript.size() +
                                 resizeScript.size() + 23);
  }
}

TEST_F(PageTest, ZoomIsWrittenWithFourDecimalsRoundingTiesToEven) {
  struct Case {
    double zoom;
    std::string_view text;
  };
  const Case cases[] = {
      {1, "1.0000"},       {0.3, "0.3000"},
      {5, "5.0000"},       {1.21, "1.2100"},
      {2.71828, "2.7183"}, {1.03125, "1.0312"},
      {1.09375, "1.0938"}, {0, "0.0000"},
      {0.00004, "0.0000"}, {12345.6789, "12345.6789"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    pageZoom = c.zoom;
    std::string result = wrap("");
    EXPECT_NE(result.find(std::string(" data-zoom=\"") + std::string(c.text) + "\">"),
              std::string::npos);
  }
}

TEST_F(PageTest, DarkModeAddsTheDarkBodyClass) {
  darkMode = false;
  EXPECT_NE(wrap("").find("<body class=\"markdown-body\" data-zoom="), std::string::npos);
  darkMode = true;
  EXPECT_NE(wrap("").find("<body class=\"markdown-body dark\" data-zoom="), std::string::npos);
}

TEST_F(PageTest, ErrorPageEscapesTheFiveCharactersOnce) {
  struct Case {
    std::string message;
    std::string escaped;
  };
  const Case cases[] = {
      {"a&b<c>\"d'e", "a&amp;b&lt;c&gt;&#34;d&#39;e"},
      {"&amp;", "&amp;amp;"},
      {"Grüße, 東京 ✓", "Grüße, 東京 ✓"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(renderError(c.message), wrap("<h1>norla</h1><p><code>" + c.escaped + "</code></p>"));
  }
}

TEST_F(PageTest, EmptyDocumentGivesAnEmptyBody) {
  darkMode = false;
  pageZoom = 1;
  EXPECT_EQ(renderMarkdown(""), page("markdown-body", "1.0000", ""));
}

// The one way a conversion fails in the viewer: the document needs more memory than there is. It
// runs in a child process whose address space is limited to what it has plus a little.
TEST_F(PageTest, ADocumentTooLargeForMemoryGivesTheRenderErrorPage) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's shadow memory cannot live under an address-space limit";
#elif defined(_WIN32)
  GTEST_SKIP() << "the address-space limit of a child process is a POSIX test";
#else
  // One paragraph of emphasis runs: its inline records take many times its size.
  std::string document;
  while (document.size() < (24u << 20)) document += "*a **a ";
  darkMode = false;
  pageZoom = 1;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const auto room = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
    const rlimit limit{room + (96u << 20), room + (96u << 20)};
    if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(3);
    const std::string result = renderMarkdown(document);
    const std::string expected =
        page("markdown-body", "1.0000",
             "<h1>norla</h1><p><code>Render error: not enough memory to convert the document (" +
                 std::to_string(document.size()) + " bytes)</code></p>");
    _exit(result == expected ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the child died of signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: another page than the render error page; 3: no limit";
#endif
}

TEST_F(PageTest, RawHtmlReachesThePageUnchanged) {
  std::string result = renderMarkdown("<div>\n</body></script>\n</div>\n\nafter\n");
  std::string fragment = "<div>\n</body></script>\n</div>\n<p>after</p>\n";
  EXPECT_EQ(result, wrap(fragment));
  // The template's own closing pieces still follow the document.
  std::string tail = std::string(piece9) + std::string(zoomScript) + std::string(resizeScript) +
                     std::string(piece12);
  ASSERT_GE(result.size(), tail.size());
  EXPECT_EQ(result.substr(result.size() - tail.size()), tail);
}

TEST_F(PageTest, DocumentPagesUseTheViewersDialect) {
  std::string result = renderMarkdown("# Notes\n\n"
                                      "| a | b |\n|:--|--:|\n| 1 | 2 |\n\n"
                                      "~~gone~~\n\n"
                                      "- [x] done\n");
  for (std::string_view expected : {"<h1 id=\"notes\">Notes</h1>", "<table>", "<del>gone</del>",
                                    "<input checked=\"\" disabled=\"\" type=\"checkbox\""}) {
    EXPECT_NE(result.find(expected), std::string::npos) << expected;
  }
}

// Fenced code through the viewer's own page: which word finds which lexer, when a block stays
// plain, and the attribute list's layout. Expected markup written from the rules, not from a run.
TEST_F(PageTest, FencedCodeBlocksInTheViewersPage) {
  const std::string intA = "<span class=\"kt\">int</span> <span class=\"n\">a</span>"
                           "<span class=\"p\">;</span>";
  const std::string highlightedIntA = "<pre tabindex=\"0\" class=\"chroma\"><code>"
                                      "<span class=\"line\"><span class=\"cl\">" +
                                      intA + "\n</span></span></code></pre>";
  struct Case {
    std::string name;
    std::string markdown;
    std::string body;
  };
  const std::vector<Case> cases = {
      {"a lexer's name", "```c\nint a;\n```\n", highlightedIntA},
      {"its name in other letter case", "```C\nint a;\n```\n", highlightedIntA},
      {"a file name", "```src/main.c\nint a;\n```\n", highlightedIntA},
      {"words after a space are not the language", "```c and more\nint a;\n```\n", highlightedIntA},
      {"a list that is not valid is no list", "```c { }\nint a;\n```\n", highlightedIntA},
      {"no word", "```\nx < y\n```\n", "<pre><code>x &lt; y\n</code></pre>\n"},
      {"an unknown word", "```nosuchlanguage\nx < y\n```\n",
       "<pre><code class=\"language-nosuchlanguage\">x &lt; y\n</code></pre>\n"},
      {"a tab does not end the word", "```c\tx\nint a;\n```\n",
       "<pre><code class=\"language-c\tx\">int a;\n</code></pre>\n"},
      {"the word is looked up as written, shown as text", "```c\\+\\+ &amp;\nint a;\n```\n",
       "<pre><code class=\"language-c++\">int a;\n</code></pre>\n"},
      {"nohl, whatever its value", "```c {nohl=false}\nint a;\n```\n",
       "<pre><code class=\"language-c\">int a;\n</code></pre>\n"},
      {"hl_lines count from the block's first line",
       "```c {linenostart=5 hl_lines=[2]}\na;\nb;\n```\n",
       "<pre tabindex=\"0\" class=\"chroma\"><code>"
       "<span class=\"line\"><span class=\"cl\"><span class=\"n\">a</span><span "
       "class=\"p\">;</span>"
       "\n</span></span>"
       "<span class=\"line hl\"><span class=\"cl\"><span class=\"n\">b</span><span "
       "class=\"p\">;</span>"
       "\n</span></span></code></pre>"},
      {"inline line numbers from linenostart", "```c {linenos=true, linenostart=9}\nint a;\n```\n",
       "<pre tabindex=\"0\" class=\"chroma\"><code><span class=\"line\"><span class=\"ln\">9</span>"
       "<span class=\"cl\">" +
           intA + "\n</span></span></code></pre>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(renderMarkdown(c.markdown), wrap(c.body));
  }
}

// The words a document uses are remembered up to a bound; past it the answers stay right.
TEST_F(PageTest, FencedCodeFindsItsLexerPastTheRememberedWords) {
  std::string markdown;
  for (int i = 0; i < 1500; ++i) markdown += "```word" + std::to_string(i) + "\nx\n```\n\n";
  markdown += "```c\nint a;\n```\n\n```word0\nx\n```\n";
  std::string page = renderMarkdown(markdown);
  EXPECT_NE(page.find("<pre><code class=\"language-word1499\">x\n</code></pre>"),
            std::string::npos);
  EXPECT_NE(page.find("<span class=\"kt\">int</span>"), std::string::npos);
  size_t last = page.rfind("<pre><code class=\"language-word0\">x\n</code></pre>");
  EXPECT_NE(last, std::string::npos);
  EXPECT_GT(last, page.find("<span class=\"kt\">int</span>"));
  EXPECT_EQ(renderMarkdown("```c\nint a;\n```\n").find("language-c"), std::string::npos);
}

} // namespace
} // namespace norla::page
