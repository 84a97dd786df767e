// The component template languages' shared rules.
#include "highlight/lexers/component_family.h"

namespace norla::highlight::lexers {

using enum TokenType;

// The middle group, handed to JavaScript, may hold brace pairs nested two levels inside the outer
// ones, as in {f({a: {b}})}. A third inner level leaves the rule unmatched at that '{'.
Rule braceExpression() {
  return rx(R"((\{)((?:[^{}]++|\{(?:[^{}]++|\{[^{}]*+\})*+\})*+)(\}))",
            byGroups({Punctuation, usingLexer("JavaScript"), Punctuation}));
}

Rule openRawBlock() {
  return rx(R"(<(?=(?i:script|style)[\s>]))", usingHostLexer("HTML"), Push{"raw"});
}

Rule anyToHost() {
  return rx(R"([\s\S])", usingHostLexer("HTML"));
}

State rawBlockState() {
  return {"raw",
          {
              rx(R"(<\/(?i:script|style)\s*>)", usingHostLexer("HTML"), Pop{}),
              rx(R"((?:[^<]++|<(?!\/(?i:script|style)\s*>))++)", usingHostLexer("HTML")),
          }};
}

} // namespace norla::highlight::lexers
