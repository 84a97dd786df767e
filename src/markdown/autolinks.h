// Extended autolinks: bare web addresses (http:, https:, ftp:, www.) and
// e-mail addresses in running text.
#pragma once

#include <cstddef>
#include <string_view>

namespace norla::markdown {

enum class AutolinkForm { Scheme, Web, Email };

struct AutolinkMatch {
  size_t length = 0; // 0: no link
  AutolinkForm form = AutolinkForm::Scheme;
};

// Remembers how far a failed e-mail scan reached, so that candidates inside
// the same run of address characters are rejected without scanning again.
struct AutolinkMemo {
  size_t noEmailBefore = 0;
};

// Tries the three forms at text[pos], looking no further than `lineEnd`.
AutolinkMatch matchExtendedAutolink(std::string_view text, size_t pos, size_t lineEnd,
                                    AutolinkMemo& memo);

} // namespace norla::markdown
