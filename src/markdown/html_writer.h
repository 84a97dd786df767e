// Writes the block tree as HTML: each leaf's text goes through the inline
// parser and its events through the inline writer; fenced code blocks go to
// the fence renderer.
#pragma once

#include "markdown/block_tree.h"
#include "markdown/converter.h"
#include "markdown/references.h"

#include <string>

namespace norla::markdown {

std::optional<ConvertError> writeHtml(const BlockTree& doc, ReferenceMap& refs,
                                      const Converter& converter, std::string& out);

} // namespace norla::markdown
