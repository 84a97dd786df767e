// Writes the block tree as HTML, handing leaf text to the inline pass and
// fenced code blocks to the fence renderer.
#pragma once

#include "markdown/block_tree.h"
#include "markdown/converter.h"
#include "markdown/references.h"

#include <string>

namespace norla::markdown {

std::optional<ConvertError> writeHtml(const BlockTree& doc, ReferenceMap& refs,
                                      const Converter& converter, std::string& out);

} // namespace norla::markdown
