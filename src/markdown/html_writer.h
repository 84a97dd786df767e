// Writes the block tree as HTML: each leaf's text goes through the inline
// parser and its events through the inline writer; fenced code blocks go to
// the fence renderer.
#pragma once

#include "markdown/block_tree.h"
#include "markdown/converter.h"
#include "markdown/references.h"

#include <string>

namespace norla::markdown {

// `reportInputDone`: the tree's source is the converter's own input, whose
// caller is told (Converter::inputDone) how far it has been written.
std::optional<ConvertError> writeHtml(const BlockTree& doc, ReferenceMap& refs,
                                      const Converter& converter, std::string& out,
                                      bool reportInputDone);

} // namespace norla::markdown
