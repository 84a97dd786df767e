// The attribute list on a fence's opening line ("{linenos=table hl_lines=[2]}")
// and the BlockFormat made from it.
#pragma once

#include "highlight/block_format.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace norla::highlight {

struct Attribute;
using AttributeList = std::vector<Attribute>;

struct AttributeValue {
  using List = std::vector<AttributeValue>;
  std::variant<std::string, double, bool, std::nullptr_t, List, AttributeList> value;
};

struct Attribute {
  std::string name;
  AttributeValue value;
};

// Reads the list that starts at the first '{' of the info string; none when
// the info string has no '{', starts with one, or the list is malformed.
std::optional<AttributeList> parseFenceAttributes(std::string_view info);

// The value of the last entry with this name; null when there is none.
const AttributeValue* findAttribute(const AttributeList& list, std::string_view name);

// The block's layout from the keys linenostart, hl_lines and linenos (read in
// that order); keys whose value has the wrong kind change nothing.
BlockFormat blockFormatFromAttributes(const AttributeList& list);

// True when the list switches highlighting off (a nohl entry, whatever its value).
bool highlightingOff(const AttributeList& list);

} // namespace norla::highlight
