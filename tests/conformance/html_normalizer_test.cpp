// The HTML normaliser: what it erases and what it keeps apart.
#include "html_normalizer.h"

#include <gtest/gtest.h>

namespace norla::conformance {
namespace {

// One table row: a label that SCOPED_TRACE shows when the row fails, the input HTML, and the exact
// string normalizeHtml must return for it.
struct Case {
  const char* name;
  const char* html;
  const char* normalized;
};

TEST(HtmlNormalizer, RewritesToTheNormalForm) {
  // Each row pins one rule of the normal form. The last rows show that input read neither as a tag
  // nor as a usable reference is kept as text unchanged: a lone <, "<3", an unterminated attribute
  // quote, "&#0;", "&#xD800;", or "&amp" without its semicolon.
  const Case cases[] = {
      {"block whitespace goes", "<ul>\n<li>a</li>\n<li>b</li>\n</ul>\n",
       "<ul><li>a</li><li>b</li></ul>"},
      {"whitespace inside and between blocks", "<p>a </p> \n <p> b</p>", "<p>a</p><p>b</p>"},
      {"text whitespace collapses", "<p>a \n\t b</p>", "<p>a b</p>"},
      {"inline tags keep their spaces", "<p><em>a</em> <strong>b</strong> c</p>",
       "<p><em>a</em> <strong>b</strong> c</p>"},
      {"pre content is kept", "<pre><code>a  \n  b\n</code></pre>\n<p>c</p>",
       "<pre><code>a  \n  b\n</code></pre><p>c</p>"},
      {"line feed after br", "<p>a<br />\nb<br>\nc</p>", "<p>a<br>b<br>c</p>"},
      {"self-closing slash", "<hr />\n<p>x</p>", "<hr><p>x</p>"},
      {"names lower-cased, attributes sorted", "<A TITLE=\"t\" HREF=\"/u\">x</A >",
       "<a href=\"/u\" title=\"t\">x</a>"},
      {"attribute quoting", "<img src=x alt='a \"b\" &amp; c'>",
       "<img alt=\"a &quot;b&quot; &amp; c\" src=\"x\">"},
      {"references in attributes", "<a href=\"&ouml;&#x41;&#66;\">", "<a href=\"öAB\">"},
      {"bare and empty attributes", "<input checked=\"\" disabled type=\"checkbox\">",
       "<input checked=\"\" disabled type=\"checkbox\">"},
      {"references in text", "<p>&#65;&#x42;&copy; &amp;&lt;&gt;&quot;&#39;&#X22;</p>",
       "<p>AB\xC2\xA9 &amp;&lt;&gt;&quot;'&quot;</p>"},
      {"unknown or unusable references stay", "<p>&foo; &#0; &#xD800; &#; &amp</p>",
       "<p>&foo; &#0; &#xD800; &#; &amp</p>"},
      {"comment", "<p>a</p>\n<!-- x  \n y -->\n<p>b</p>", "<p>a</p><!-- x  \n y --><p>b</p>"},
      {"declaration, instruction, CDATA", "<!DOCTYPE html><?php  x ?><![CDATA[ a  <b> ]]>",
       "<!DOCTYPE html><?php  x ?><![CDATA[ a  <b> ]]>"},
      {"a lone < is text", "<p>a < b <3</p>", "<p>a < b <3</p>"},
      {"an unclosed tag is text", "<p>x <a href=\"y</p>", "<p>x <a href=\"y</p>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The comparison is exact, byte for byte, so a row also fixes details such as the absence of a
    // trailing newline after the last block.
    EXPECT_EQ(normalizeHtml(c.html), c.normalized);
  }
}

// Inputs that render visibly differently must still differ after normalisation. For example, an
// empty value and a missing value stay apart, and an empty trailing paragraph is not dropped as if
// it were whitespace.
TEST(HtmlNormalizer, KeepsVisibleDifferencesApart) {
  const std::pair<const char*, const char*> pairs[] = {
      {"<p>a b</p>", "<p>ab</p>"},
      {"<p><em>a</em></p>", "<p><strong>a</strong></p>"},
      {"<pre>a  b</pre>", "<pre>a b</pre>"},
      {"<a href=\"x\">a</a>", "<a href=\"y\">a</a>"},
      {"<p>&quot;a&quot;</p>", "<p>\"a\"</p>"},
      {"<p>a</p>", "<p>a</p>\n<p></p>"},
      {"<input checked=\"\">", "<input checked>"},
  };
  for (const auto& [first, second] : pairs) {
    SCOPED_TRACE(std::string(first) + " | " + second);
    // Only inequality is checked here; neither side's exact normal form is pinned by this test.
    EXPECT_NE(normalizeHtml(first), normalizeHtml(second));
  }
}

} // namespace
} // namespace norla::conformance
