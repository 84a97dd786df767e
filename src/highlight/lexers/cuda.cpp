// CUDA C++ (12): C++'s grammar plus the execution-space and memory-space
// qualifiers, launch bounds, the built-in index variables and vector types.
#include "highlight/lexers/c_dialects.h"
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// Fills a CFamilyDialect with CUDA's words and leading rules, then hands it to cFamilyStates,
// which builds the state table. The dialect is a local, so each call builds it anew.
std::vector<State> states() {
  CFamilyDialect dialect;
  // C++ keywords and the CUDA execution-space, memory-space and launch qualifiers share Keyword.
  // The vector types such as float4 and dim3, plus half and the error and stream types, are
  // KeywordType. The built-in index variables and warpSize are NameBuiltin.
  dialect.words = cDialectWords({
      {Keyword,
       {"class",
        "namespace",
        "template",
        "typename",
        "public",
        "private",
        "protected",
        "virtual",
        "new",
        "delete",
        "this",
        "operator",
        "try",
        "catch",
        "throw",
        "using",
        "constexpr",
        "decltype",
        "explicit",
        "friend",
        "mutable",
        "noexcept",
        "override",
        "final",
        "static_cast",
        "dynamic_cast",
        "reinterpret_cast",
        "const_cast",
        "static_assert",
        "alignas",
        "alignof",
        "thread_local",
        "__global__",
        "__device__",
        "__host__",
        "__shared__",
        "__constant__",
        "__managed__",
        "__restrict__",
        "__noinline__",
        "__forceinline__",
        "__launch_bounds__",
        "__grid_constant__"}},
      {KeywordType,
       {"char1",   "char2",   "char3",  "char4",   "uchar1",  "uchar2",      "uchar3",
        "uchar4",  "short2",  "short4", "ushort2", "ushort4", "int1",        "int2",
        "int3",    "int4",    "uint1",  "uint2",   "uint3",   "uint4",       "long2",
        "long4",   "ulong2",  "ulong4", "float1",  "float2",  "float3",      "float4",
        "double2", "double4", "dim3",   "half",    "half2",   "cudaError_t", "cudaStream_t"}},
      {KeywordConstant, {"nullptr"}},
      {NameBuiltin, {"threadIdx", "blockIdx", "blockDim", "gridDim", "warpSize"}},
  });
  // Declarations with class, struct, union or enum give the following identifier NameClass. The
  // namespace rule allows '::' in the name, so "namespace a::b" marks "a::b" as one NameNamespace.
  dialect.leading = {
      cFunctionDefinition(),
      rx(R"((class|struct|union|enum)(\s+)()" NORLA_IDENTIFIER ")",
         byGroups({Keyword, Text, NameClass})),
      rx(R"((namespace)(\s+)([A-Za-z_][\w:]*))", byGroups({Keyword, Text, NameNamespace}))};
  return cFamilyStates(dialect);
}

} // namespace

// Registered as "CUDA" with the aliases "cuda" and "cu", for .cu and .cuh files.
NORLA_LEXER_ENTRY LexerDefinition cuda() {
  return {"CUDA", {"cuda", "cu"}, {"*.cu", "*.cuh"}, &states};
}

} // namespace norla::highlight::lexers
