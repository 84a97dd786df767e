// GLSL (4.60 and ES 3.20): the preprocessor, qualifiers, the vector, matrix,
// sampler and image types, and the built-in variables and functions.
#include "highlight/lexers/c_family.h"
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// GLSL reuses the shared C-family state builder and supplies only its word lists through the
// dialect.
std::vector<State> states() {
  // Every other dialect field keeps its default value.
  CFamilyDialect dialect;
  // Qualifiers and control flow are Keyword, and the scalar, vector, matrix, sampler and image
  // types are KeywordType. true and false are constants, and the gl_ variables are NameBuiltin.
  // Extra words belong in these lists.
  dialect.words = {
      {Keyword, {"attribute", "const",     "uniform",   "varying",       "buffer",     "shared",
                 "coherent",  "volatile",  "restrict",  "readonly",      "writeonly",  "layout",
                 "centroid",  "flat",      "smooth",    "noperspective", "patch",      "sample",
                 "break",     "continue",  "do",        "for",           "while",      "switch",
                 "case",      "default",   "if",        "else",          "subroutine", "in",
                 "out",       "inout",     "invariant", "precise",       "discard",    "return",
                 "struct",    "precision", "lowp",      "mediump",       "highp"}},
      {KeywordType,
       {"void",
        "bool",
        "int",
        "uint",
        "float",
        "double",
        "vec2",
        "vec3",
        "vec4",
        "dvec2",
        "dvec3",
        "dvec4",
        "bvec2",
        "bvec3",
        "bvec4",
        "ivec2",
        "ivec3",
        "ivec4",
        "uvec2",
        "uvec3",
        "uvec4",
        "mat2",
        "mat3",
        "mat4",
        "mat2x2",
        "mat2x3",
        "mat2x4",
        "mat3x2",
        "mat3x3",
        "mat3x4",
        "mat4x2",
        "mat4x3",
        "mat4x4",
        "dmat2",
        "dmat3",
        "dmat4",
        "sampler1D",
        "sampler2D",
        "sampler3D",
        "samplerCube",
        "sampler2DShadow",
        "samplerCubeShadow",
        "sampler2DArray",
        "sampler2DArrayShadow",
        "isampler2D",
        "usampler2D",
        "sampler2DMS",
        "samplerBuffer",
        "image2D",
        "image3D",
        "iimage2D",
        "uimage2D",
        "atomic_uint"}},
      {KeywordConstant, {"true", "false"}},
      {NameBuiltin,
       {"gl_Position",
        "gl_PointSize",
        "gl_FragCoord",
        "gl_FragColor",
        "gl_FragData",
        "gl_FragDepth",
        "gl_FrontFacing",
        "gl_VertexID",
        "gl_InstanceID",
        "gl_VertexIndex",
        "gl_InstanceIndex",
        "gl_PointCoord",
        "gl_GlobalInvocationID",
        "gl_LocalInvocationID",
        "gl_WorkGroupID",
        "gl_ModelViewMatrix",
        "gl_ProjectionMatrix",
        "gl_ModelViewProjectionMatrix",
        "gl_NormalMatrix",
        "gl_Vertex",
        "gl_Normal",
        "gl_MultiTexCoord0",
        "gl_TexCoord"}},
  };
  // The C-family builder turns the filled dialect into the complete state table.
  return cFamilyStates(dialect);
}

} // namespace

// Registers GLSL with one alias and the shader-stage globs.
NORLA_LEXER_ENTRY LexerDefinition glsl() {
  // *.vs, *.fs and *.gs are shader globs, and *.fs is also listed by F# and Forth. Unlike those
  // two entries, GLSL passes no trailing number.
  return {"GLSL",
          {"glsl"},
          {"*.glsl", "*.vert", "*.frag", "*.geom", "*.tesc", "*.tese", "*.comp", "*.vs", "*.fs",
           "*.gs"},
          &states};
}

} // namespace norla::highlight::lexers
