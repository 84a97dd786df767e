// The block pass: reads the document line by line into the block tree and
// collects link reference definitions. Inline content is parsed later.
#pragma once

#include "markdown/block_tree.h"
#include "markdown/converter.h"
#include "markdown/references.h"

#include <string_view>

namespace norla::markdown {

// `source` must outlive the returned document, whose lines point into it.
BlockTree parseBlocks(std::string_view source, const Options& options, ReferenceMap& refs);

} // namespace norla::markdown
