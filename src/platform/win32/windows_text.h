// UTF-8 and UTF-16 conversions, the system's error texts and environment values for the Win32
// halves of the platform interfaces.
#pragma once

#include "platform/win32/lean_windows.h"

#include <optional>
#include <string>
#include <string_view>

namespace norla::platform::win32 {

std::wstring widen(std::string_view text);
std::string narrow(std::wstring_view wide);

// The system's text for an error code, without the trailing line break.
std::string systemMessage(DWORD code);

// The variable's value, or nothing when it is unset. Windows matches the name without regard
// to case.
std::optional<std::wstring> environmentValue(const wchar_t* name);

} // namespace norla::platform::win32
