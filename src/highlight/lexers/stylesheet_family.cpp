// CSS (Syntax Level 3, with nesting) and the two preprocessors that extend them: SCSS (Sass 3
// syntax: variables, nesting, #{} interpolation, mixins, control
// directives, placeholders, // comments) and Less 3 (@variables, mixins and
// guards, escapes, operations). Classes follow the convention the
// stylesheet colours: property names as keywords, value keywords as
// constants, units as types after their number, selectors by kind.
#include "highlight/lexers/stylesheet_family.h"

// SCSS and Less keep these classes where the usual highlighter convention
// reads '//' comments, $variables and #{} interpolation as selector names:
// a comment stays a comment and a variable a variable. A property name built
// with interpolation keeps its holes as code; mixins and functions are named
// as functions where defined and called (a mixin's use as a decorator), and
// only the functions CSS and the preprocessors build in are built-ins. A
// variable's ':' assigns, an operator; its !default and !global flags are
// shown as CSS's !important is. Inside a rule's braces a declaration is a
// property and its value, not a nested selector; a Less :extend, a selector
// with the parent '&' and a nested @media are what they are, not errors.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

constexpr std::string_view kEscape = R"(\\(?:[0-9a-fA-F]{1,6}[ \t]?|[^\n0-9a-fA-F]))";

// The words CSS values are built from (CSS 2.1 and the common modules).
const std::vector<std::string_view>& valueKeywords() {
  static const std::vector<std::string_view> list = {
      "absolute",     "alternate",    "auto",        "backwards",    "baseline",
      "block",        "bold",         "bolder",      "border-box",   "both",
      "bottom",       "break-all",    "break-word",  "capitalize",   "center",
      "circle",       "clip",         "collapse",    "column",       "column-reverse",
      "contain",      "content-box",  "contents",    "cover",        "crosshair",
      "currentColor", "currentcolor", "cursive",     "dashed",       "decimal",
      "default",      "disc",         "dotted",      "double",       "ease",
      "ease-in",      "ease-in-out",  "ease-out",    "ellipsis",     "end",
      "fantasy",      "fixed",        "flex",        "flex-end",     "flex-start",
      "forwards",     "grid",         "groove",      "help",         "hidden",
      "infinite",     "inherit",      "initial",     "inline",       "inline-block",
      "inline-flex",  "inset",        "italic",      "justify",      "keep-all",
      "large",        "larger",       "left",        "lighter",      "line-through",
      "linear",       "list-item",    "lowercase",   "manipulation", "medium",
      "middle",       "monospace",    "move",        "no-repeat",    "none",
      "normal",       "not-allowed",  "nowrap",      "oblique",      "outset",
      "overline",     "padding-box",  "pointer",     "pre",          "pre-line",
      "pre-wrap",     "progress",     "relative",    "repeat",       "repeat-x",
      "repeat-y",     "revert",       "ridge",       "right",        "row",
      "row-reverse",  "sans-serif",   "scroll",      "separate",     "serif",
      "small",        "smaller",      "solid",       "space-around", "space-between",
      "space-evenly", "square",       "start",       "static",       "sticky",
      "stretch",      "sub",          "super",       "table",        "table-cell",
      "table-row",    "text",         "text-bottom", "text-top",     "top",
      "transparent",  "underline",    "unset",       "uppercase",    "visible",
      "wait",         "wrap",         "x-large",     "x-small",      "xx-large",
      "xx-small",     "black",        "white",       "red",          "green",
      "blue",         "yellow",       "gray",        "grey",         "silver",
      "maroon",       "purple",       "fuchsia",     "lime",         "olive",
      "navy",         "teal",         "aqua",        "orange",       "all",
      "only",         "screen",       "print"};
  return list;
}

// Functions CSS itself defines and those the preprocessors build in (colour,
// number, string, list and map helpers); any other name before '(' in SCSS
// or Less is a function or mixin of the style sheet's own.
constexpr std::string_view kBuiltinFunctions =
    "(?:rgba?|hsla?|hwb|lab|lch|oklab|oklch|color|color-mix|calc|min|max|clamp|var|env|attr|url|"
    "translate(?:[XYZ]|3d)?|scale(?:[XYZ]|3d)?|rotate(?:[XYZ]|3d)?|skew[XY]?|matrix(?:3d)?|"
    "perspective|(?:repeating-)?(?:linear|radial|conic)-gradient|cubic-bezier|steps|blur|"
    "brightness|contrast|drop-shadow|grayscale|hue-rotate|invert|opacity|saturate|sepia|repeat|"
    "minmax|fit-content|counters?|format|local|image-set|element|"
    "if|nth|length|append|join|index|zip|list-separator|map-(?:get|merge|remove|keys|values|"
    "has-key)|percentage|round|ceil|floor|abs|sqrt|pow|random|unit|unitless|comparable|darken|"
    "lighten|desaturate|mix|tint|shade|red|green|blue|hue|saturation|lightness|alpha|"
    "transparentize|opacify|fade(?:-?in|-?out)?|spin|adjust-hue|adjust-color|scale-color|"
    "change-color|complement|quote|unquote|str-(?:index|insert|length|slice)|"
    "to-(?:upper|lower)-case|type-of|inspect|(?:global-)?variable-exists|function-exists|"
    "mixin-exists|call|get-function|unique-id|e|escape|extract|data-uri|luma|luminance|"
    "iscolor|isnumber|isstring|iskeyword|isurl|ispixel|ispercentage|isem|isunit|selector-"
    "(?:append|nest|extend|replace|unify|parse))";

} // namespace

std::vector<State> stylesheetStates(int dialect) {
  const bool scss = dialect == 1;
  const bool less = dialect == 2;
  // A name, with #{} interpolation inside it in SCSS and @{} in Less.
  const std::string_view name = scss ? R"((?:[\w\x{80}-\x{10FFFF}-]|#\{[^}\n]*+\})++)"
                                     : (less ? R"((?:[\w\x{80}-\x{10FFFF}-]|@\{[^}\n]*+\})++)"
                                             : R"([\w\x{80}-\x{10FFFF}-]++)");
  // A property: a name and a colon with no '{' (other than an
  // interpolation's) before the next ';' or '}' - else a nested selector.
  const std::string_view notBlock =
      scss ? R"((?!(?:[^;{}\n#]++|#\{[^}\n]*+\}|#)*+\{))"
           : (less ? R"((?!(?:[^;{}\n@]++|@\{[^}\n]*+\}|@)*+\{))" : R"((?![^;{}]{0,300}\{))");

  std::vector<Rule> common = {whitespace(), cBlockComment(Comment)};
  if (scss || less) common.push_back(lineComment("//"));
  common.push_back(rx(R"(<!--|-->)", CommentSingle));

  std::vector<Rule> selector = {
      rx(keep("(\\.)(-?" + std::string(name) + ")"), byGroups({Punctuation, NameClass})),
      rx(keep("(#)(" + std::string(name) + ")"), byGroups({Punctuation, NameNamespace})),
      rx(R"((::?)([\w-]+))", byGroups({Punctuation, NameDecorator})),
      lit({"["}, Operator, Push{"attribute-selector"}),
  };
  if (scss) {
    selector.push_back(rx(R"(%[\w-]+)", NameClass));
    selector.push_back(lit({"#{"}, LiteralStringInterpol, Push{"interpolation"}));
  }
  if (less) {
    selector.push_back(lit({"@{"}, LiteralStringInterpol, Push{"interpolation"}));
    selector.push_back(rx(R"(when\b)", Keyword, Push{"at-rule"}));
  }
  append(selector, {
                       rx(R"(-?[A-Za-z_\x{80}-\x{10FFFF}][\w\x{80}-\x{10FFFF}-]*|\*)", NameTag),
                       rx(R"([+-]?(?:\d+\.?\d*|\.\d+)%?)", LiteralNumber),
                       lit({"&"}, Keyword),
                       lit({">", "+", "~", "||", "|", ","}, Operator),
                       lit({"(", ")"}, Punctuation),
                       include("strings"),
                   });

  std::vector<Rule> root = common;
  if (scss) {
    root.push_back(
        rx(R"((\$[\w-]+)(\s*)(:))", byGroups({NameVariable, Text, Operator}), Push{"value"}));
  }
  if (less) {
    root.push_back(
        rx(R"((@[\w-]+)(\s*)(:))", byGroups({NameVariable, Text, Operator}), Push{"value"}));
    // A mixin's definition: .name(@parameter; ...) { ... }.
    root.push_back(
        rx(R"(([.#][\w-]+)(\())", byGroups({NameFunction, Punctuation}), Push{"mixin-parameters"}));
  }
  if (scss) root.push_back(include("mixin-rules"));
  append(root, {
                   rx(R"(@[\w-]+)", Keyword, Push{"at-rule"}),
                   lit({"{"}, Punctuation, Push{"block"}),
                   lit({"}", ";"}, Punctuation),
                   include("selector"),
               });

  std::vector<Rule> block = common;
  append(block, {lit({"}"}, Punctuation, Pop{}), lit({";"}, Punctuation)});
  if (scss) {
    block.push_back(
        rx(R"((\$[\w-]+)(\s*)(:))", byGroups({NameVariable, Text, Operator}), Push{"value"}));
  }
  if (less) {
    block.push_back(
        rx(R"((@[\w-]+)(\s*)(:))", byGroups({NameVariable, Text, Operator}), Push{"value"}));
    // A mixin call: .name(...); or .name;
    block.push_back(rx(R"(([.#][\w-]+)(?=\s*(?:\(|;)))", NameFunction, Push{"at-rule"}));
  }
  append(block, {
                    rx(R"((--[\w-]+)(\s*)(:))", byGroups({NameVariable, Text, Punctuation}),
                       Push{"value"}),
                });
  if (scss || less) {
    // A property name built with interpolation: the pieces keep their
    // classes (a custom property's are variables) and the holes are code.
    block.push_back(rx(keep("(--" + std::string(name) + R"()(\s*)(:))"),
                       byGroups({usingState("custom-property-name"), Text, Punctuation}),
                       Push{"value"}));
    block.push_back(rx(keep("(" + std::string(name) + R"()(\s*)(:)(?!:))" + std::string(notBlock)),
                       byGroups({usingState("property-name"), Text, Punctuation}), Push{"value"}));
    // Else a name with a hole in it is part of a nested selector; taken
    // whole, so that the property rules above do not scan it again from
    // each of its characters.
    const std::string hole = scss ? R"(#\{[^}\n]*+\})" : R"(@\{[^}\n]*+\})";
    block.push_back(rx(keep("[\\w-]*+" + hole + "(?:" + std::string(name) + ")?+"),
                       usingState("selector-name")));
  } else {
    block.push_back(rx(keep("(" + std::string(name) + R"()(\s*)(:)(?!:))" + std::string(notBlock)),
                       byGroups({Keyword, Text, Punctuation}), Push{"value"}));
  }
  if (scss) block.push_back(include("mixin-rules"));
  append(block, {
                    rx(R"(@[\w-]+)", Keyword, Push{"at-rule"}),
                    lit({"{"}, Punctuation, Push{"block"}),
                    include("selector"),
                });

  std::vector<Rule> valueParts = {include("strings")};
  if (scss) {
    valueParts.push_back(lit({"#{"}, LiteralStringInterpol, Push{"interpolation"}));
    valueParts.push_back(rx(R"(\$[\w-]+)", NameVariable));
    valueParts.push_back(rx(R"(!(?:default|global|optional)\b)", CommentPreproc));
    valueParts.push_back(
        words({"and", "or", "not", "in", "from", "through", "to", "as", "with", "if", "else"},
              OperatorWord));
    valueParts.push_back(words({"true", "false", "null"}, KeywordConstant));
    // The built-in modules' members (math.div, map.get) are built-ins.
    valueParts.push_back(rx(R"((math|color|list|map|string|meta|selector)(\.)([\w-]+)(?=\())",
                            byGroups({NameNamespace, Punctuation, NameBuiltin})));
    valueParts.push_back(rx(R"(([\w-]+)(\.)(?=[\w-]+\())", byGroups({NameNamespace, Punctuation})));
  }
  if (less) {
    valueParts.push_back(lit({"@{"}, LiteralStringInterpol, Push{"interpolation"}));
    valueParts.push_back(rx(R"(@@?[\w-]+)", NameVariable));
    valueParts.push_back(rx(R"(~(?=["']))", Operator));
    valueParts.push_back(words({"and", "not", "when"}, OperatorWord));
    valueParts.push_back(words({"true", "false"}, KeywordConstant));
  }
  append(valueParts,
         {
             rx(R"(#[0-9a-fA-F]{3,8}(?![\w-]))", LiteralNumberHex),
             rx(R"(([+-]?(?:\d*\.\d+|\d+\.)(?:[eE][+-]?\d+)?)(%|[A-Za-z]+)?)",
                byGroups({LiteralNumberFloat, KeywordType})),
             rx(R"(([+-]?\d+(?:[eE][+-]?\d+)?)(%|[A-Za-z]+)?)",
                byGroups({LiteralNumberInteger, KeywordType})),
             rx(R"re((url)(\()(\s*)([^)"'\s][^)\s]*)(\s*)(\)))re",
                byGroups({NameBuiltin, Punctuation, Text, LiteralStringOther, Text, Punctuation})),
             dialect == 0 ? rx(R"((-?[A-Za-z_][\w-]*)(?=\())", NameBuiltin)
                          : rx(keep(std::string(kBuiltinFunctions) + R"((?=\())"), NameBuiltin),
             rx(R"((-?[A-Za-z_][\w-]*)(?=\())", NameFunction),
             rx(R"(--[\w-]+)", NameVariable),
             wordTable({{KeywordConstant, valueKeywords()}}, std::nullopt)
                 .withChars(ByteSet::of("a-zA-Z_-"), ByteSet::of("a-zA-Z0-9_-")),
             rx(R"(-?[A-Za-z_\x{80}-\x{10FFFF}][\w\x{80}-\x{10FFFF}-]*)", Name),
             rx(R"(==|!=|<=|>=|[*+/<>%=-])", Operator),
             lit({"&"}, Keyword),
         });

  std::vector<Rule> atRule = {
      include("common"),
      lit({";"}, Punctuation, Pop{}),
      rx(R"((?=\}))", Text, Pop{}),
      lit({"{"}, Punctuation, Replace{"block"}),
      words({"and", "or", "not", "only"}, OperatorWord),
      rx(R"(([\w-]+)(\s*)(:)(?!:))", byGroups({Keyword, Text, Punctuation})),
  };
  // In plain CSS an at-rule's prelude words (media types and features,
  // keyframe names) are names like tags; in the preprocessors they are
  // values (mixin arguments, conditions).
  if (dialect == 0) atRule.push_back(rx(R"(-?[A-Za-z_][\w-]*)", NameTag));
  append(atRule, {
                     include("value-parts"),
                     lit({"(", ")", ",", ":", "."}, Punctuation),
                     lit({"!"}, Operator),
                 });

  std::vector<State> states = {
      {"root", std::move(root)},
      {"common", std::move(common)},
      {"selector", std::move(selector)},
      {"attribute-selector",
       {
           whitespace(),
           lit({"]"}, Operator, Pop{}),
           rx(R"([~|^$*]?=)", Operator),
           include("strings"),
           rx(R"((?<=[=\s])[is](?=\s*\]))", Keyword),
           rx(R"((?<==)[^\s\]"']+)", LiteralString),
           rx(R"([\w-]+|\*|\|)", NameTag),
       }},
      {"at-rule", std::move(atRule)},
      {"block", std::move(block)},
      {"value",
       {
           lit({";"}, Punctuation, Pop{}),
           rx(R"((?=\}))", Text, Pop{}),
           include("common"),
           rx(R"(!\s*important\b)", CommentPreproc),
           include("value-parts"),
           lit({",", "(", ")", ":", "[", "]", "."}, Punctuation),
           lit({"{"}, Punctuation, Push{"value-block"}),
           lit({"!", "?"}, Operator),
       }},
      {"value-block", {lit({"}"}, Punctuation, Pop{}), include("block")}},
      {"value-parts", std::move(valueParts)},
      {"strings",
       {
           lit({"\""}, LiteralStringDouble, Push{"double"}),
           lit({"'"}, LiteralStringSingle, Push{"single"}),
       }},
      {"double",
       {
           rx(scss ? R"([^"\\\n#]+)" : R"([^"\\\n]+)", LiteralStringDouble),
           rx(kEscape, LiteralStringEscape),
           rx(R"(\\\n)", LiteralStringEscape),
           scss ? lit({"#{"}, LiteralStringInterpol, Push{"interpolation"})
                : lit({"\\"}, LiteralStringDouble),
           lit({"#", "\\"}, LiteralStringDouble),
           lit({"\""}, LiteralStringDouble, Pop{}),
           otherwise(Pop{}),
       }},
      {"single",
       {
           rx(scss ? R"([^'\\\n#]+)" : R"([^'\\\n]+)", LiteralStringSingle),
           rx(kEscape, LiteralStringEscape),
           rx(R"(\\\n)", LiteralStringEscape),
           scss ? lit({"#{"}, LiteralStringInterpol, Push{"interpolation"})
                : lit({"\\"}, LiteralStringSingle),
           lit({"#", "\\"}, LiteralStringSingle),
           lit({"'"}, LiteralStringSingle, Pop{}),
           otherwise(Pop{}),
       }},
  };
  if (scss || less) {
    const std::string_view hole = scss ? "#{" : "@{";
    states.push_back({"property-name",
                      {lit({hole}, LiteralStringInterpol, Push{"interpolation"}),
                       rx(scss ? R"([^#]+|#)" : R"([^@]+|@)", Keyword)}});
    if (scss) {
      // A mixin or function named where it is defined, a mixin where it is used.
      states.push_back({"mixin-rules",
                        {rx(R"((@(?:mixin|function))(\s+)([\w-]+))",
                            byGroups({Keyword, Text, NameFunction}), Push{"at-rule"}),
                         rx(R"((@include)(\s+)([\w-]+(?:\.[\w-]+)?))",
                            byGroups({Keyword, Text, NameDecorator}), Push{"at-rule"})}});
    }
    states.push_back({"selector-name",
                      {lit({hole}, LiteralStringInterpol, Push{"interpolation"}),
                       rx(scss ? R"([^#]+|#)" : R"([^@]+|@)", NameTag)}});
    states.push_back({"custom-property-name",
                      {lit({hole}, LiteralStringInterpol, Push{"interpolation"}),
                       rx(scss ? R"([^#]+|#)" : R"([^@]+|@)", NameVariable)}});
    std::vector<Rule> interpolation = {lit({"}"}, LiteralStringInterpol, Pop{}), include("common")};
    // Less names the variable without its '@' inside @{...}.
    if (less) interpolation.push_back(rx(R"([\w-]+(?=\}))", NameVariable));
    append(interpolation, {include("value-parts"), lit({",", "(", ")", ":", "."}, Punctuation)});
    states.push_back({"interpolation", std::move(interpolation)});
  }
  if (less) {
    // A mixin's parameters, ';' or ',' between them, each with an optional default.
    states.push_back(
        {"mixin-parameters",
         {lit({")"}, Punctuation, Pop{}), lit({"("}, Punctuation, Push{"mixin-parameters"}),
          include("common"), rx(R"((@[\w-]+)(\s*)(:))", byGroups({NameVariable, Text, Operator})),
          include("value-parts"), lit({";", ",", "..."}, Punctuation)}});
  }
  return states;
}

namespace {
std::vector<State> cssStates() {
  return stylesheetStates(0);
}
std::vector<State> scssStates() {
  return stylesheetStates(1);
}
std::vector<State> lessStates() {
  return stylesheetStates(2);
}
} // namespace

NORLA_LEXER_ENTRY LexerDefinition css() {
  return {"CSS", {"css"}, {"*.css"}, &cssStates};
}

NORLA_LEXER_ENTRY LexerDefinition scss() {
  return {"SCSS", {"scss"}, {"*.scss"}, &scssStates};
}

NORLA_LEXER_ENTRY LexerDefinition less() {
  return {"Less", {"less"}, {"*.less"}, &lessStates};
}

} // namespace norla::highlight::lexers
