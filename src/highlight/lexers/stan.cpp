// Stan (2.3x): the program blocks, types and constraints, control flow,
// the sampling statement's '~', distributions and built-in functions, and
// //, /* */ and # comments.
#include "highlight/lexers/brace_family.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// The lexer is built by filling one BraceDialect and handing it to braceFamilyStates, which
// supplies the shared rules; only what Stan changes is set here.
std::vector<State> states() {
  BraceDialect d;
  // Each entry pairs a token type with the words it marks, so "lower", "upper", "offset" and
  // "multiplier" are keywords wherever they appear, not only inside a constraint's angle brackets.
  d.words = {
      {Keyword,
       {"for",      "in",      "while",  "repeat", "until",  "if",          "then",   "else",
        "true",     "false",   "target", "print",  "reject", "fatal_error", "return", "break",
        "continue", "profile", "lower",  "upper",  "offset", "multiplier",  "array",  "tuple"}},
      {KeywordType,
       {"int",
        "real",
        "complex",
        "vector",
        "simplex",
        "unit_vector",
        "ordered",
        "positive_ordered",
        "row_vector",
        "matrix",
        "cholesky_factor_corr",
        "cholesky_factor_cov",
        "corr_matrix",
        "cov_matrix",
        "complex_vector",
        "complex_row_vector",
        "complex_matrix",
        "void",
        "data",
        "sum_to_zero_vector",
        "column_stochastic_matrix",
        "row_stochastic_matrix"}},
      {NameBuiltin,
       {"normal",
        "normal_lpdf",
        "cauchy",
        "student_t",
        "exponential",
        "gamma",
        "inv_gamma",
        "beta",
        "uniform",
        "lognormal",
        "bernoulli",
        "bernoulli_logit",
        "binomial",
        "poisson",
        "poisson_log",
        "multi_normal",
        "lkj_corr",
        "lkj_corr_cholesky",
        "dirichlet",
        "categorical",
        "neg_binomial_2",
        "exp",
        "log",
        "sqrt",
        "square",
        "sum",
        "mean",
        "sd",
        "variance",
        "inv_logit",
        "logit",
        "log_sum_exp",
        "rep_vector",
        "rep_array",
        "rep_matrix",
        "rows",
        "cols",
        "size",
        "num_elements",
        "dims",
        "to_vector",
        "to_matrix",
        "append_row",
        "append_col",
        "diag_matrix",
        "cholesky_decompose",
        "fabs",
        "abs",
        "pow",
        "fmin",
        "fmax",
        "min",
        "max",
        "inv",
        "lgamma",
        "log1p",
        "log1m",
        "Phi",
        "increment_log_prob",
        "integrate_ode_rk45",
        "segment",
        "head",
        "tail",
        "softmax",
        "crossprod",
        "dot_product",
        "columns_dot_product",
        "rows_dot_product",
        "quad_form",
        "diag_pre_multiply",
        "normal_rng",
        "bernoulli_rng",
        "poisson_rng",
        "categorical_rng",
        "multi_normal_rng"}},
  };
  // The first rule matches a block name only at a line's start, after spaces or tabs, and only
  // when '{' follows after optional blanks; so "transformed  data {" splits into Text,
  // KeywordNamespace and Text, while a variable named data or model elsewhere stays a name. The
  // second marks a T as a keyword only where '[' directly follows it.
  d.leading = {
      rx(R"(^([ \t]*)((?:functions|data|transformed[ \t]+data|parameters|transformed[ \t]+parameters|model|generated[ \t]+quantities))([ \t]*)(?=\{))",
         byGroups({Text, KeywordNamespace, Text})),
      rx(R"(T(?=\[))", Keyword),
  };
  d.annotations = false;
  d.extraLineComment = "#";
  // Numbers take no digit separator and no octal-prefix form.
  d.numbers = {.separator = "", .octalPrefix = false};
  return braceFamilyStates(d);
}

} // namespace

// Registers the name "Stan", the alias "stan" and the glob "*.stan"; the states come from a
// function pointer, so they are built only when that function is called.
NORLA_LEXER_ENTRY LexerDefinition stan() {
  return {"Stan", {"stan"}, {"*.stan"}, &states};
}

} // namespace norla::highlight::lexers
