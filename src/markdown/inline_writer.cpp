// Inside an image the events make its description, which is written as the
// plain text of its alt attribute: no tags, markup escaped.
#include "markdown/inline_writer.h"

#include "markdown/escape.h"

namespace norla::markdown {

namespace {

// The entities, in the order of Typographic.
constexpr std::string_view kTypographicEntities[] = {"&mdash;", "&ndash;", "&hellip;",
                                                     "&laquo;", "&raquo;", "&lsquo;",
                                                     "&rsquo;", "&ldquo;", "&rdquo;"};

// The same characters as UTF-8, for text that is not HTML.
constexpr std::string_view kTypographicCharacters[] = {
    "\u2014", "\u2013", "\u2026", "\u00AB", "\u00BB", "\u2018", "\u2019", "\u201C", "\u201D"};

// Tags and raw HTML show nothing of themselves; an image stands for its description.
void appendReaderText(const InlineContent& content, const InlineEvent& e, std::string& text) {
  switch (e.kind) {
  case InlineEventKind::Text:
  case InlineEventKind::Code:
  case InlineEventKind::Autolink: text.append(content.text(e)); break;
  case InlineEventKind::SoftBreak:
  case InlineEventKind::HardBreak: text.push_back(' '); break;
  case InlineEventKind::Typographic: text.append(kTypographicCharacters[e.detail]); break;
  default: break;
  }
}

bool startsWithMailto(std::string_view address) {
  return address.size() >= 7 && (address[0] | 0x20) == 'm' && (address[1] | 0x20) == 'a' &&
         (address[2] | 0x20) == 'i' && (address[3] | 0x20) == 'l' && (address[4] | 0x20) == 't' &&
         (address[5] | 0x20) == 'o' && address[6] == ':';
}

// An autolink: its address as written, with "http://" or "mailto:" in front of
// the href where the form asks for it (never a second "mailto:").
void writeAutolink(AutolinkForm form, std::string_view address, std::string& out) {
  out.append("<a href=\"");
  if (form == AutolinkForm::Web)
    out.append("http://");
  else if (form == AutolinkForm::Email && !startsWithMailto(address))
    out.append("mailto:");
  escapeUrl(address, out);
  out.append("\">");
  escapeHtml(address, out);
  out.append("</a>");
}

void writeTag(std::string_view name, bool closing, std::string& out) {
  out.append(closing ? "</" : "<");
  out.append(name);
  out.push_back('>');
}

void writeTitle(std::string_view title, std::string& out) {
  out.append("\" title=\"");
  escapeHtml(title, out);
}

// Writes one leaf's events in order, carrying what an image needs across batches.
class InlineHtmlWriter {
public:
  InlineHtmlWriter(std::string& out, std::string* readerText)
      : out_(out), readerText_(readerText) {}

  void write(const InlineContent& content, std::span<const InlineEvent> batch) {
    for (const InlineEvent& e : batch) {
      write(content, e, out_);
      if (readerText_ != nullptr) appendReaderText(content, e, *readerText_);
    }
  }

private:
  void write(const InlineContent& content, const InlineEvent& e, std::string& out) {
    const bool inAlt = imageDepth_ > 0;
    switch (e.kind) {
    case InlineEventKind::Text: escapeHtml(content.text(e), out); break;
    case InlineEventKind::SoftBreak: out.push_back('\n'); break;
    case InlineEventKind::HardBreak: out.append("<br>\n"); break;
    case InlineEventKind::Code:
      if (!inAlt) out.append("<code>");
      escapeHtml(content.text(e), out);
      if (!inAlt) out.append("</code>");
      break;
    case InlineEventKind::RawHtml:
      if (inAlt)
        escapeHtml(content.text(e), out);
      else
        out.append(content.text(e));
      break;
    case InlineEventKind::Autolink:
      if (inAlt)
        escapeHtml(content.text(e), out);
      else
        writeAutolink(static_cast<AutolinkForm>(e.detail), content.text(e), out);
      break;
    case InlineEventKind::TaskMarker:
      out.append(e.detail ? "<input checked=\"\" disabled=\"\" type=\"checkbox\"> "
                          : "<input disabled=\"\" type=\"checkbox\"> ");
      break;
    case InlineEventKind::Typographic: out.append(kTypographicEntities[e.detail]); break;
    case InlineEventKind::EnterEmphasis:
    case InlineEventKind::LeaveEmphasis:
      if (!inAlt) writeTag("em", e.kind == InlineEventKind::LeaveEmphasis, out);
      break;
    case InlineEventKind::EnterStrong:
    case InlineEventKind::LeaveStrong:
      if (!inAlt) writeTag("strong", e.kind == InlineEventKind::LeaveStrong, out);
      break;
    case InlineEventKind::EnterStrikethrough:
    case InlineEventKind::LeaveStrikethrough:
      if (!inAlt) writeTag("del", e.kind == InlineEventKind::LeaveStrikethrough, out);
      break;
    case InlineEventKind::EnterLink:
      if (inAlt) break;
      out.append("<a href=\"");
      escapeUrl(content.text(e), out);
      if (e.detail == 1) writeTitle(content.title(e), out);
      out.append("\">");
      break;
    case InlineEventKind::LeaveLink:
      if (!inAlt) out.append("</a>");
      break;
    case InlineEventKind::EnterImage:
      if (imageDepth_++ > 0) break;
      imageHasTitle_ = e.detail == 1;
      if (imageHasTitle_) imageTitle_.assign(content.title(e));
      out.append("<img src=\"");
      escapeUrl(content.text(e), out);
      out.append("\" alt=\"");
      break;
    case InlineEventKind::LeaveImage:
      if (--imageDepth_ > 0) break;
      if (imageHasTitle_) writeTitle(imageTitle_, out);
      out.append("\">");
      break;
    }
  }

  std::string& out_;
  std::string* readerText_;
  int imageDepth_ = 0; // images open around this event: inside one, text only
  // The outermost open image's title, written after its description, which
  // may run on into later batches.
  bool imageHasTitle_ = false;
  std::string imageTitle_;
};

} // namespace

void writeInlineHtml(InlineContent& content, std::string& out, std::string* readerText) {
  InlineHtmlWriter writer(out, readerText);
  for (auto batch = content.nextEvents(); !batch.empty(); batch = content.nextEvents()) {
    writer.write(content, batch);
  }
}

} // namespace norla::markdown
