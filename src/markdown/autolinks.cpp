// Extended autolinks. The host and path patterns are matched the way a
// backtracking matcher would (greedy, leftmost first), but in one pass each.
#include "markdown/autolinks.h"

#include "markdown/ascii.h"
#include "markdown/escape.h"

#include <cstring>

namespace norla::markdown {

namespace {

// Caps how far the host run is scanned: at most 257 characters from the host start, so a long run
// costs bounded work.
constexpr size_t kMaxHostLength = 256;

bool isHostChar(char c) {
  // The c != 0 test is needed because strchr also finds the string's terminating null.
  return isAsciiAlnum(c) || (c != 0 && std::strchr("@-:%._+~#=", c) != nullptr);
}

// '$' belongs to a path only in the scheme form, where matchAddress passes allowPort as true.
bool isPathChar(char c, bool allowDollar) {
  if (isAsciiAlnum(c)) return true;
  if (c == '$') return allowDollar;
  return c != 0 && std::strchr("@`-:%_+.~#!?&/=();,'\">^{}[]", c) != nullptr;
}

// Requires pos <= text.size(); the subtraction would wrap otherwise.
bool startsWith(std::string_view text, size_t pos, std::string_view prefix) {
  return text.size() - pos >= prefix.size() && text.compare(pos, prefix.size(), prefix) == 0;
}

// Host, a full stop and lower-case letters, then the optional port and path.
// Returns the end of the match, or 0.
size_t matchAddress(std::string_view text, size_t hostStart, size_t lineEnd, bool allowPort) {
  size_t runEnd = hostStart;
  const size_t runLimit = std::min(lineEnd, hostStart + kMaxHostLength + 1);
  while (runEnd < runLimit && isHostChar(text[runEnd])) ++runEnd;
  // The longest host after which a full stop and a lower-case letter follow.
  size_t dot = 0;
  const size_t lastDot = std::min(runEnd, hostStart + kMaxHostLength + 1);
  // Walks back from the end of the run, so the last full stop wins. For "example.com/x" the run is
  // "example.com", and the dot before "com" is taken.
  for (size_t d = lastDot; d-- > hostStart + 1;) {
    if (text[d] == '.' && d + 1 < lineEnd && isAsciiLower(text[d + 1])) {
      dot = d;
      break;
    }
  }
  // Zero cannot be a real dot, because d stays above hostStart, and every caller passes a host
  // start past a prefix.
  if (dot == 0) return 0;
  size_t end = dot + 1;
  while (end < lineEnd && isAsciiLower(text[end])) ++end;
  // A port is a ':' followed by at least one digit; a bare ':' ends the match there.
  if (allowPort && end + 1 < lineEnd && text[end] == ':' && isAsciiDigit(text[end + 1])) {
    end += 2;
    while (end < lineEnd && isAsciiDigit(text[end])) ++end;
  }
  if (end < lineEnd && (text[end] == '/' || text[end] == '#' || text[end] == '?')) {
    ++end;
    while (end < lineEnd && isPathChar(text[end], allowPort)) ++end;
  }
  return end;
}

// The end correction and the trailing trim.
size_t correctEnd(std::string_view text, size_t start, size_t end) {
  // Requires end > start. For "x/a(b))", the ')' count 2 minus the '(' count 1 leaves 1, so one
  // byte is dropped.
  const char last = text[end - 1];
  if (last == '.') {
    --end;
  } else if (last == ')') {
    long balance = 0;
    for (size_t i = start; i < end; ++i) {
      if (text[i] == ')')
        ++balance;
      else if (text[i] == '(')
        --balance;
    }
    if (balance > 0) end -= static_cast<size_t>(balance);
  } else if (last == ';') {
    // Drops an entity-like tail: "a.b/?x&amp;" ends before '&'. At least one alphanumeric must sit
    // between '&' and ';'.
    size_t i = end - 1;
    while (i > start && isAsciiAlnum(text[i - 1])) --i;
    if (i < end - 1 && i > start && text[i - 1] == '&') end = i - 1;
  }
  while (end > start + 1 && std::strchr("?!.,:*_~", text[end - 1]) != nullptr) --end;
  return end;
}

// A domain label: alphanumeric at both ends, at most 63 characters. Returns its end or 0.
size_t matchLabel(std::string_view text, size_t pos, size_t lineEnd) {
  // Trailing hyphens are trimmed below; the loop stops at pos because text[pos] is alphanumeric.
  if (pos >= lineEnd || !isAsciiAlnum(text[pos])) return 0;
  size_t end = pos + 1;
  while (end < lineEnd && end - pos < 63 && (isAsciiAlnum(text[end]) || text[end] == '-')) ++end;
  while (text[end - 1] == '-') --end;
  return end;
}

size_t matchEmail(std::string_view text, size_t pos, size_t lineEnd, AutolinkMemo& memo) {
  // A failed scan from an earlier pos in the same run reached noEmailBefore. Starting inside it,
  // the scan would reach the same spot and fail again.
  if (pos < memo.noEmailBefore) return 0;
  size_t at = pos;
  while (at < lineEnd && isEmailLocalChar(text[at])) ++at;
  const auto fail = [&] {
    memo.noEmailBefore = at;
    return size_t{0};
  };
  if (at == pos || at >= lineEnd || text[at] != '@') return fail();
  size_t end = matchLabel(text, at + 1, lineEnd);
  if (end == 0) return fail();
  bool dotted = false;
  while (end + 1 < lineEnd && text[end] == '.') {
    const size_t next = matchLabel(text, end + 1, lineEnd);
    if (next == 0) break;
    end = next;
    dotted = true;
  }
  if (!dotted) return fail();
  if (end < lineEnd && (text[end] == '-' || text[end] == '_')) return fail();
  while (end > pos + 1 && std::strchr("?!.,:*_~", text[end - 1]) != nullptr) --end;
  return end - pos;
}

} // namespace

AutolinkMatch matchExtendedAutolink(std::string_view text, size_t pos, size_t lineEnd,
                                    AutolinkMemo& memo) {
  AutolinkMatch match;
  // Requires pos < lineEnd.
  const char c = text[pos];
  if (c == 'h' || c == 'f') {
    size_t hostStart = 0;
    if (startsWith(text, pos, "http://"))
      hostStart = pos + 7;
    else if (startsWith(text, pos, "https://"))
      hostStart = pos + 8;
    else if (startsWith(text, pos, "ftp://"))
      hostStart = pos + 6;
    // The prefix must lie wholly inside the line.
    if (hostStart != 0 && hostStart <= lineEnd) {
      const size_t end = matchAddress(text, hostStart, lineEnd, true);
      if (end != 0) {
        match.length = correctEnd(text, pos, end) - pos;
        match.form = AutolinkForm::Scheme;
        return match;
      }
    }
    // A scheme prefix without a valid address yields no link, and the e-mail form is not tried.
    if (startsWith(text, pos, "http:") || startsWith(text, pos, "https:") ||
        startsWith(text, pos, "ftp:"))
      return match;
  }
  if (c == 'w' && startsWith(text, pos, "www.") && pos + 4 <= lineEnd) {
    const size_t end = matchAddress(text, pos + 4, lineEnd, false);
    if (end != 0) {
      match.length = correctEnd(text, pos, end) - pos;
      match.form = AutolinkForm::Web;
      return match;
    }
  }
  // A start on punctuation is never tried as e-mail, though '.' and others may appear later in a
  // local part.
  if (isAsciiPunctuation(static_cast<unsigned char>(c))) return match;
  match.length = matchEmail(text, pos, lineEnd, memo);
  // The form is set even on failure; length 0 is what signals no link.
  match.form = AutolinkForm::Email;
  return match;
}

} // namespace norla::markdown
