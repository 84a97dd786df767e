// HLSL (Shader Model 6): the preprocessor, storage classes and modifiers, the
// scalar, vector, matrix, texture and buffer types, semantics after ':' and
// [attributes].
#include "highlight/lexers/c_family.h"
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

std::vector<State> states() {
  CFamilyDialect dialect;
  // Vector and matrix types are listed one name at a time, not built from a pattern. This table
  // therefore knows float2x2 but not a shape it omits, such as int2x2. Buffer and texture names
  // are spelled with their capitals, as in RWStructuredBuffer.
  dialect.words = {
      {Keyword,
       {"break",         "case",     "cbuffer",    "centroid",    "class",     "column_major",
        "const",         "continue", "default",    "discard",     "do",        "else",
        "export",        "extern",   "for",        "groupshared", "if",        "in",
        "inline",        "inout",    "interface",  "linear",      "namespace", "nointerpolation",
        "noperspective", "out",      "packoffset", "precise",     "register",  "return",
        "row_major",     "sample",   "shared",     "static",      "struct",    "switch",
        "tbuffer",       "typedef",  "uniform",    "volatile",    "while",     "template",
        "typename"}},
      {KeywordType,
       {"void",
        "bool",
        "bool2",
        "bool3",
        "bool4",
        "int",
        "int2",
        "int3",
        "int4",
        "uint",
        "uint2",
        "uint3",
        "uint4",
        "dword",
        "half",
        "half2",
        "half3",
        "half4",
        "float",
        "float2",
        "float3",
        "float4",
        "float2x2",
        "float3x3",
        "float4x4",
        "float3x4",
        "float4x3",
        "double",
        "double2",
        "double3",
        "double4",
        "min16float",
        "min16float2",
        "min16float3",
        "min16float4",
        "min16int",
        "min16uint",
        "vector",
        "matrix",
        "sampler",
        "SamplerState",
        "SamplerComparisonState",
        "Texture1D",
        "Texture2D",
        "Texture3D",
        "TextureCube",
        "Texture2DArray",
        "Texture2DMS",
        "Buffer",
        "RWBuffer",
        "StructuredBuffer",
        "RWStructuredBuffer",
        "ByteAddressBuffer",
        "RWByteAddressBuffer",
        "RWTexture2D",
        "RWTexture3D",
        "AppendStructuredBuffer",
        "ConsumeStructuredBuffer",
        "ConstantBuffer"}},
      {KeywordConstant, {"true", "false", "NULL"}},
  };
  // The colon goes out as an operator and the name as a decorator. For ': TEXCOORD0', the pattern
  // takes T, then the capitals EXCOORD, then the digit 0, and \b ends the name there. A name
  // followed by a lowercase letter fails \b, so it is not matched.
  dialect.leading = {
      // Semantics: ': SV_Position', ': TEXCOORD0'.
      rx(R"((:)([ \t]*)((?:SV_)?[A-Z][A-Z_]*\d*)\b)", byGroups({Operator, Text, NameDecorator})),
      rx(R"((struct|cbuffer|tbuffer|class|interface)(\s+)()" NORLA_IDENTIFIER ")",
         byGroups({Keyword, Text, NameClass})),
  };
  // The dialect goes whole to the C-family builder, which supplies the state list.
  return cFamilyStates(dialect);
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition hlsl() {
  // The .fx and .fxh effect files are lexed as HLSL, along with .hlsl and .hlsli.
  return {"HLSL", {"hlsl"}, {"*.hlsl", "*.hlsli", "*.fx", "*.fxh"}, &states};
}

} // namespace norla::highlight::lexers
