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

void writeTitle(const InlineContent& content, const InlineEvent& link, std::string& out) {
  if (link.detail == 0) return;
  out.append("\" title=\"");
  escapeHtml(content.title(link), out);
}

} // namespace

void writeInlineHtml(const InlineContent& content, std::string& out) {
  int imageDepth = 0; // images open around this event: inside one, text only
  const InlineEvent* outerImage = nullptr;
  for (const InlineEvent& e : content.events()) {
    const bool inAlt = imageDepth > 0;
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
      writeTitle(content, e, out);
      out.append("\">");
      break;
    case InlineEventKind::LeaveLink:
      if (!inAlt) out.append("</a>");
      break;
    case InlineEventKind::EnterImage:
      if (imageDepth++ > 0) break;
      outerImage = &e;
      out.append("<img src=\"");
      escapeUrl(content.text(e), out);
      out.append("\" alt=\"");
      break;
    case InlineEventKind::LeaveImage:
      if (--imageDepth > 0) break;
      writeTitle(content, *outerImage, out);
      out.append("\">");
      break;
    }
  }
}

} // namespace norla::markdown
