// Memory handed back with MEM_RESET (the contents need not be kept) and VirtualUnlock, which on
// pages that are not locked takes them out of the working set.
#include "platform/memory_pages.h"

#include <cstdint>
#include <windows.h>

namespace norla::platform {

void releaseWholePages(void* begin, size_t bytes) {
  SYSTEM_INFO info;
  GetSystemInfo(&info);
  const auto page = static_cast<uintptr_t>(info.dwPageSize);
  const auto start = reinterpret_cast<uintptr_t>(begin);
  const uintptr_t first = (start + page - 1) / page * page;
  const uintptr_t last = (start + bytes) / page * page;
  if (last <= first) return;
  void* pages = reinterpret_cast<void*>(first);
  if (VirtualAlloc(pages, last - first, MEM_RESET, PAGE_READWRITE) != nullptr) {
    VirtualUnlock(pages, last - first);
  }
}

} // namespace norla::platform
