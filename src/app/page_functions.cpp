// The page functions' handlers and their strict decoding of the JSON argument array that the
// window layer hands over for each call.
#include "app/page_functions.h"

#include "app/json_scanner.h"

#include <algorithm>
#include <charconv>
#include <system_error>
#include <vector>

namespace norla::app {

namespace {

enum class Kind { Null, Number, Other };

struct Value {
  Kind kind;
  std::string_view text; // as written in the arguments
};

// Cuts a JSON array into its elements' texts, checking the whole text against the JSON grammar.
std::optional<std::vector<Value>> readArray(std::string_view text) {
  JsonScanner scan(text);
  std::vector<Value> values;
  scan.skipSpace();
  if (!scan.consume('[')) return std::nullopt;
  scan.skipSpace();
  if (!scan.consume(']')) {
    for (;;) {
      scan.skipSpace();
      size_t start = scan.position();
      Kind kind = Kind::Other;
      std::string_view number;
      if (scan.consumeWord("null")) {
        kind = Kind::Null;
      } else if (scan.nextIsNumber()) {
        if (!scan.scanNumber(number)) return std::nullopt;
        kind = Kind::Number;
      } else if (!scan.skipValue()) {
        return std::nullopt;
      }
      values.push_back({kind, text.substr(start, scan.position() - start)});
      scan.skipSpace();
      if (scan.consume(']')) break;
      if (!scan.consume(',')) return std::nullopt;
    }
  }
  scan.skipSpace();
  if (!scan.atEnd()) return std::nullopt;
  return values;
}

// The argument's text for a message, shortened when long.
std::string shown(std::string_view text) {
  constexpr size_t limit = 40;
  if (text.size() <= limit) return std::string(text);
  return std::string(text.substr(0, limit)) + "...";
}

std::string argumentError(size_t index, const Value& value, std::string_view fault) {
  return "argument " + std::to_string(index + 1) + ": " + shown(value.text) + " " +
         std::string(fault);
}

// An element as a 64-bit signed integer, or the text that rejects it.
std::optional<std::string> decodeInteger(size_t index, const Value& value, int64_t& out) {
  if (value.kind == Kind::Null) {
    out = 0;
    return std::nullopt;
  }
  std::optional<int64_t> decoded;
  if (value.kind == Kind::Number) decoded = jsonInteger(value.text);
  if (!decoded) return argumentError(index, value, "is not a 64-bit integer");
  out = *decoded;
  return std::nullopt;
}

// An element as a 64-bit float, or the text that rejects it. A number too small to represent
// reads as zero, as it would in the settings file.
std::optional<std::string> decodeFloat(size_t index, const Value& value, double& out) {
  if (value.kind == Kind::Null) {
    out = 0;
    return std::nullopt;
  }
  if (value.kind != Kind::Number) return argumentError(index, value, "is not a number");
  std::optional<double> decoded = jsonDouble(value.text);
  if (!decoded) return argumentError(index, value, "is out of the range of a 64-bit float");
  out = *decoded;
  return std::nullopt;
}

// The elements of a call's argument array, or the text that rejects the call.
std::optional<std::string> readArguments(std::string_view function, std::string_view json,
                                         size_t expected, std::vector<Value>& values) {
  std::optional<std::vector<Value>> read = readArray(json);
  if (!read) return std::string(function) + ": the arguments are not a JSON array";
  if (read->size() != expected) {
    return std::string(function) + " expects " + std::to_string(expected) + " argument" +
           (expected == 1 ? "" : "s") + ", got " + std::to_string(read->size());
  }
  values = std::move(*read);
  return std::nullopt;
}

} // namespace

Decoded<SizeArguments> decodeSaveSizeArguments(std::string_view argumentsJson) {
  std::vector<Value> values;
  if (auto error = readArguments("__norla_saveSize", argumentsJson, 2, values)) {
    return {std::nullopt, std::move(*error)};
  }
  SizeArguments arguments;
  if (auto error = decodeInteger(0, values[0], arguments.width)) return {std::nullopt, *error};
  if (auto error = decodeInteger(1, values[1], arguments.height)) return {std::nullopt, *error};
  return {arguments, {}};
}

Decoded<ZoomArguments> decodeSaveZoomArguments(std::string_view argumentsJson) {
  std::vector<Value> values;
  if (auto error = readArguments("__norla_saveZoom", argumentsJson, 1, values)) {
    return {std::nullopt, std::move(*error)};
  }
  ZoomArguments arguments;
  if (auto error = decodeFloat(0, values[0], arguments.zoom)) return {std::nullopt, *error};
  return {arguments, {}};
}

platform::PageFunction makeSaveSizeHandler(SettingsWriter& writer) {
  return [&writer](std::string_view argumentsJson) -> std::optional<std::string> {
    Decoded<SizeArguments> decoded = decodeSaveSizeArguments(argumentsJson);
    if (!decoded.arguments) return decoded.error;
    writer.settings().Width = decoded.arguments->width;
    writer.settings().Height = decoded.arguments->height;
    writer.changed();
    return std::nullopt;
  };
}

platform::PageFunction makeSaveZoomHandler(SettingsWriter& writer) {
  return [&writer](std::string_view argumentsJson) -> std::optional<std::string> {
    Decoded<ZoomArguments> decoded = decodeSaveZoomArguments(argumentsJson);
    if (!decoded.arguments) return decoded.error;
    writer.settings().Zoom = decoded.arguments->zoom;
    writer.changed();
    return std::nullopt;
  };
}

} // namespace norla::app
