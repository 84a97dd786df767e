/*
 * Keeps a bounded, oldest-first list of asked-for addresses: remember appends, dropping the oldest
 * at kRemembered, and take removes one matching entry.
 */
#include "platform/reader_downloads.h"

#include <algorithm>

namespace norla::platform {

void ReaderDownloads::remember(std::string_view address) {
  if (address.empty()) return;
  if (asked_.size() == kRemembered) asked_.erase(asked_.begin());
  asked_.emplace_back(address);
}

bool ReaderDownloads::take(std::string_view address) {
  auto found = std::find(asked_.begin(), asked_.end(), address);
  // An address remembered twice is kept twice and can be taken twice.
  if (found == asked_.end()) return false;
  asked_.erase(found);
  return true;
}

} // namespace norla::platform
