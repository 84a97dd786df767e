// Tests of loadDocument against real files in a temporary folder: the usage and read-error pages,
// the title from the path, and the Windows-1252 fallback for documents that are not UTF-8.
#include "app/document.h"
#include "app_test_support.h"
#include "page/page.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace norla::app {
namespace {

using testing::runAsTestUser;
using testing::ScopedCwd;
using testing::TempDir;
using testing::writeFile;

// Renders the expected page with the same page::renderError the code under test is compared
// against, so these tests check the message text rather than a copy of the error markup.
std::string errorPage(const std::string& message) {
  return page::renderError(message);
}

TEST(LoadDocument, WithoutAFileArgumentShowsTheUsagePage) {
  // Both an argument list holding only the program name and a wholly empty one must give the usage
  // page, so loadDocument cannot assume that a first element exists.
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"norla"}, std::vector<std::string>{}}) {
    // The trace shows the list size, 1 or 0, so a failure tells which of the two lists caused it.
    SCOPED_TRACE(words.size());
    PageAndTitle document = loadDocument(words);
    EXPECT_EQ(document.page, errorPage("Usage: norla <file.md>"));
    // With no document loaded, the title falls back to the program name.
    EXPECT_EQ(document.title, "norla");
    // An error page has no headings, so the outline is empty.
    EXPECT_TRUE(document.outline.empty());
  }
}

TEST(LoadDocument, ReadFailuresNameTheOperationThePathAndTheReason) {
  TempDir temp;
  // A directory named like a Markdown file lets open succeed and the read fail, which is why its
  // case expects "read ... is a directory" where the others expect "open".
  std::filesystem::create_directory(temp / "folder.md");
  // Relative paths in the cases resolve inside the temporary folder while cwd lives.
  ScopedCwd cwd(temp.path());
  struct Case {
    std::string path;
    std::string message;
  };
  // Each message names the path twice, once as given and once inside the failed operation, so a
  // relative path stays relative and an absolute one stays absolute; the empty path still yields
  // both parts, with an empty name.
  const std::vector<Case> cases = {
      {"missing.md", "Cannot read missing.md: open missing.md: no such file or directory"},
      {temp / "missing.md", "Cannot read " + (temp / "missing.md") + ": open " +
                                (temp / "missing.md") + ": no such file or directory"},
      {"folder.md", "Cannot read folder.md: read folder.md: is a directory"},
      {"folder.md/inner.md",
       "Cannot read folder.md/inner.md: open folder.md/inner.md: no such file or directory"},
      {"", "Cannot read : open : no such file or directory"},
      // A name that is not UTF-8 (Latin-1 bytes from an old archive) is shown as the system
      // shows it, so that the page stays UTF-8.
      {"caf\xe9.md", "Cannot read caf\uFFFD.md: open caf\uFFFD.md: no such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // The path is the second word, after the program name, as on a command line.
    PageAndTitle document = loadDocument({"norla", c.path});
    EXPECT_EQ(document.page, errorPage(c.message));
    // Every failure keeps the program name as the title, not the path that failed.
    EXPECT_EQ(document.title, "norla");
  }
}

TEST(LoadDocument, AFileWithoutReadAccessIsAReadError) {
  TempDir temp;
  std::string path = temp / "secret.md";
  // chmod to 0 below clears every permission bit, so the open fails with permission denied.
  writeFile(path, "# Secret\n");
  ::chmod(path.c_str(), 0);
  // Root reads anything, so the check runs as an unprivileged user.
  int status = runAsTestUser([&] {
    PageAndTitle document = loadDocument({"norla", path});
    // The result is folded into one boolean and returned as 0 or 1, because the lambda reports
    // only through the status that runAsTestUser returns.
    bool ok = document.title == "norla" &&
              document.page ==
                  errorPage("Cannot read " + path + ": open " + path + ": permission denied");
    return ok ? 0 : 1;
  });
  // Zero means the unprivileged run saw both the fallback title and the permission-denied page.
  EXPECT_EQ(status, 0);
}

TEST(LoadDocument, AnAmpersandInTheMessageIsEscapedInThePage) {
  TempDir temp;
  ScopedCwd cwd(temp.path());
  // The file does not exist, so the page is the read-error page, and the path containing "&"
  // appears in it.
  PageAndTitle document = loadDocument({"norla", "R&D.md"});
  EXPECT_NE(document.page.find("Cannot read R&amp;D.md: open R&amp;D.md: no such file"),
            std::string::npos);
  // The raw form must be absent everywhere, so no unescaped copy of the path reaches the page.
  EXPECT_EQ(document.page.find("R&D.md"), std::string::npos);
}

TEST(LoadDocument, ReadsTheFirstFileAndTitlesTheWindowWithItsName) {
  TempDir temp;
  std::string path = temp / "notes.md";
  std::string text = "# Notes\n\nSome *text* & more.\n";
  writeFile(path, text);
  writeFile(temp / "other.md", "# Other\n");
  // Only the first path after the program name is read; the extra existing file and the missing
  // one are ignored, so the missing one causes no error page.
  PageAndTitle document = loadDocument({"norla", path, temp / "other.md", temp / "missing.md"});
  // The page equals renderMarkdown of the file's bytes, so loadDocument adds nothing around the
  // converter's output.
  EXPECT_EQ(document.page, page::renderMarkdown(text));
  EXPECT_NE(document.page.find("<h1 id=\"notes\">Notes</h1>"), std::string::npos);
  // The title is the last path element, not the full temporary path.
  EXPECT_EQ(document.title, "notes.md");
}

// The outline lists the headings the page carries, with their ids in the page.
TEST(LoadDocument, GivesTheOutlineOfTheDocumentsHeadings) {
  TempDir temp;
  std::string path = temp / "outline.md";
  // Two level-2 headings both show as "Setup & run" but get different ids: the entity "&amp;"
  // slugs to "setup-amp-run" and the raw "&" to "setup--run"; the lone "#" is an empty level-1
  // heading whose id falls back to "heading".
  writeFile(path, "# Guide\n\n## *Setup* &amp; `run`\n\ntext\n\n## Setup & run\n\n#\n");
  PageAndTitle document = loadDocument({"norla", path});
  // ASSERT, not EXPECT, because the loop below indexes four entries.
  ASSERT_EQ(document.outline.size(), 4U);
  const std::vector<std::vector<std::string>> expected = {{"1", "Guide", "guide"},
                                                          {"2", "Setup & run", "setup-amp-run"},
                                                          {"2", "Setup & run", "setup--run"},
                                                          {"1", "", "heading"}};
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    const platform::OutlineEntry& entry = document.outline[i];
    EXPECT_EQ(std::to_string(entry.level), expected[i][0]);
    EXPECT_EQ(entry.text, expected[i][1]);
    EXPECT_EQ(entry.id, expected[i][2]);
    // Every outline id must occur as an id attribute in the page, so outline links land on real
    // headings.
    EXPECT_NE(document.page.find("id=\"" + entry.id + "\""), std::string::npos);
  }
  // A missing file gives the error page and no outline.
  EXPECT_TRUE(loadDocument({"norla", temp / "missing.md"}).outline.empty());
}

// The viewer gives the document's memory back as the conversion passes it; the page must not
// notice.
TEST(LoadDocument, ALargeDocumentGivesThePageOfItsText) {
  TempDir temp;
  std::string path = temp / "large.md";
  std::string text;
  // Sections are appended until the text reaches 6u << 20 bytes, that is 6 MiB or 6,291,456 bytes.
  for (int i = 0; text.size() < (6u << 20); ++i) {
    text +=
        "## Part " + std::to_string(i) + "\n\nSome *text* [here].\n\n```js\nlet a = 1;\n```\n\n";
  }
  // The one reference definition at the very end resolves every "[here]" link before it, so the
  // converter has to see the whole text.
  text += "[here]: /there\n";
  writeFile(path, text);
  PageAndTitle document = loadDocument({"norla", path});
  // EXPECT_TRUE on == rather than EXPECT_EQ, so a failure does not print two multi-megabyte
  // strings.
  EXPECT_TRUE(document.page == page::renderMarkdown(text)) << "compared whole: megabytes";
  EXPECT_NE(document.page.find("<h2 id=\"part-0\">Part 0</h2>"), std::string::npos);
}

TEST(LoadDocument, AnEmptyFileGivesAnEmptyBody) {
  TempDir temp;
  writeFile(temp / "empty.md", "");
  PageAndTitle document = loadDocument({"norla", temp / "empty.md"});
  // An empty file is not an error: it gives the page shell around an empty body, and its name as
  // the title.
  EXPECT_EQ(document.page, page::wrap(""));
  EXPECT_EQ(document.title, "empty.md");
}

TEST(LoadDocument, UnicodeTextPassesUnchangedAndOtherTextIsReadAsWindows1252) {
  TempDir temp;
  struct Case {
    std::string bytes;
    std::string text; // what reaches the converter
  };
  // The first case is valid UTF-8 beginning with a byte order mark and reaches the converter
  // unchanged, mark included; the second is not valid UTF-8, so all of it goes through the
  // Windows-1252 table.
  const std::vector<Case> cases = {
      {"\xEF\xBB\xBF# Gr\xC3\xBC\xC3\x9F"
       "e\n",
       "\xEF\xBB\xBF# Gr\xC3\xBC\xC3\x9F"
       "e\n"},
      {"# Caf\xE9 \x93quoted\x94 \x80"
       "5\n",
       "# Caf\u00E9 \u201Cquoted\u201D \u20AC"
       "5\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    writeFile(temp / "doc.md", c.bytes);
    // Comparing with the page rendered from the expected text checks what the converter received,
    // not the page markup.
    EXPECT_EQ(loadDocument({"norla", temp / "doc.md"}).page, page::renderMarkdown(c.text));
  }
}

TEST(DocumentText, ValidUtf8PassesByteForByte) {
  // The texts cover the empty string, ASCII control bytes, a leading byte order mark and
  // multi-byte sequences of each length, all of which documentText must return unchanged.
  const std::vector<std::string> texts = {
      "",
      "plain ASCII\r\n\t\x01\x7F",
      "\xEF\xBB\xBF"
      "BOM first",
      "\xC2\x80 \xDF\xBF \xE0\xA0\x80 \xED\x9F\xBF \xEE\x80\x80 \xEF\xBF\xBF",
      "\xF0\x90\x80\x80 \xF4\x8F\xBF\xBF \xC2\x81",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    EXPECT_EQ(documentText(text), text);
  }
}

TEST(DocumentText, AnyInvalidSequenceMakesTheWholeTextWindows1252) {
  struct Case {
    std::string name;
    std::string bytes;
    std::string text;
  };
  // Each case holds at least one invalid sequence, and then even a valid pair, as in the second
  // case, is mapped byte by byte instead of kept; each input byte becomes one character.
  const std::vector<Case> cases = {
      {"lone high byte", "na\xEFve", "na\u00EFve"},
      {"UTF-8 beside a stray byte", "\xC3\xA9 \xE9", "\u00C3\u00A9 \u00E9"},
      {"overlong slash", "\xC0\xAF", "\u00C0\u00AF"},
      {"overlong three bytes", "\xE0\x80\xAF", "\u00E0\u20AC\u00AF"},
      {"surrogate", "\xED\xA0\x80", "\u00ED\u00A0\u20AC"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\u00F4\u0090\u20AC\u20AC"},
      {"truncated at the end", "x\xE2\x82", "x\u00E2\u201A"},
      {"lead byte F5", "\xF5\x80\x80\x80", "\u00F5\u20AC\u20AC\u20AC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(documentText(c.bytes), c.text);
  }
}

TEST(DocumentText, MapsEveryByteByTheWindows1252Table) {
  std::string bytes;
  // The input holds every byte value from 0 to 255 in order.
  for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
  // Bytes below 0x80 map to themselves.
  std::string expected = bytes.substr(0, 0x80);
  // 0x80-0x9F: the printable characters of the code page; its five unassigned bytes stay C1
  // controls.
  expected += "\u20AC\u0081\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152"
              "\u008D\u017D\u008F\u0090\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122"
              "\u0161\u203A\u0153\u009D\u017E\u0178";
  // 0xA0-0xFF: Latin-1, two bytes each in UTF-8.
  for (int b = 0xA0; b < 0x100; ++b) {
    // Two-byte UTF-8 for a code point below 0x800: for b = 0xE9, the lead byte is 0xC0 | 3 = 0xC3
    // and the next is 0x80 | 0x29 = 0xA9.
    expected.push_back(static_cast<char>(0xC0 | (b >> 6)));
    expected.push_back(static_cast<char>(0x80 | (b & 0x3F)));
  }
  // The bytes from 0x80 up are not valid UTF-8 in this order, so the whole input takes the
  // fallback and every table entry is checked.
  EXPECT_EQ(documentText(bytes), expected);
}

TEST(DocumentTitle, IsTheLastElementWithEitherSeparatorShownAsUtf8) {
  struct Case {
    std::string path;
    std::string title;
  };
  // The title is whatever follows the last "/" or "\", after trailing separators are dropped; a
  // drive prefix such as "C:" is cut, and only the last element's invalid bytes matter, each
  // becoming one U+FFFD in these cases.
  const std::vector<Case> cases = {
      {"notes.md", "notes.md"},
      {"/home/reader/docs/notes.md", "notes.md"},
      {"docs\\notes.md", "notes.md"},
      {"C:\\docs\\notes.md", "notes.md"},
      {"C:notes.md", "notes.md"},
      {"c:/docs/notes.md", "notes.md"},
      {"\\\\server\\share\\docs\\notes.md", "notes.md"},
      {"//server/share/notes.md", "notes.md"},
      {"docs/notes.md/", "notes.md"},
      {"docs\\notes.md\\/\\", "notes.md"},
      {"./archive.tar.md", "archive.tar.md"},
      {"docs/.hidden", ".hidden"},
      {"README", "README"},
      {"R&D.md", "R&D.md"},
      {"/docs/caf\u00e9 \u65e5\u672c \U0001F600.md", "caf\u00e9 \u65e5\u672c \U0001F600.md"},
      // Bytes that are not UTF-8 in the name, whatever the folders hold.
      {"/caf\xe9/caf\xe9.md", "caf\uFFFD.md"},
      {"caf\xc3.md", "caf\uFFFD.md"},
      {"\xff\xfe\\notes.md", "notes.md"},
      {"\xed\xa0\x80.md", "\uFFFD\uFFFD\uFFFD.md"},
      {"\xc0\xaf.md", "\uFFFD\uFFFD.md"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(documentTitle(c.path), c.title);
  }
}

} // namespace
} // namespace norla::app
