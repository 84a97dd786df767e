// Every language's definition, one function per file in this folder, and the
// order the registry lists them in.
#pragma once

#include "highlight/rules.h"

namespace norla::highlight::lexers {

LexerDefinition plainText();
LexerDefinition json();
LexerDefinition bash();
LexerDefinition bashSession();
LexerDefinition python();
LexerDefinition javascript();
LexerDefinition typescript();
LexerDefinition c();
LexerDefinition cpp();
LexerDefinition go();
LexerDefinition rust();
LexerDefinition diff();
LexerDefinition css();
LexerDefinition html();
LexerDefinition xml();
LexerDefinition java();
LexerDefinition csharp();
LexerDefinition sql();
LexerDefinition yaml();
LexerDefinition toml();
LexerDefinition ini();
LexerDefinition dockerfile();
LexerDefinition makefile();
LexerDefinition markdown();
LexerDefinition php();
// Group D: style sheets, templates, build and configuration languages, documents.
LexerDefinition scss();
LexerDefinition less();
LexerDefinition graphql();
LexerDefinition vue();
LexerDefinition cmake();
LexerDefinition nginx();
LexerDefinition apache();
LexerDefinition hcl();
LexerDefinition protobuf();
LexerDefinition thrift();
LexerDefinition meson();
LexerDefinition jinja();
LexerDefinition rst();
LexerDefinition latex();
LexerDefinition bibtex();
LexerDefinition http();
LexerDefinition gherkin();
LexerDefinition vim();

// Registry order: on equal file-name priority, the earlier lexer wins.
// clang-format off
inline constexpr LexerDefinition (*kAll[])() = {
    &plainText,
    &json,
    &bash,
    &bashSession,
    &python,
    &javascript,
    &typescript,
    &c,
    &cpp,
    &go,
    &rust,
    &diff,
    &css,
    &xml,
    &html,
    &java,
    &csharp,
    &sql,
    &yaml,
    &toml,
    &ini,
    &dockerfile,
    &makefile,
    &markdown,
    &php,
    // Group D: style sheets, templates, build and configuration languages, documents.
    &scss,
    &less,
    &graphql,
    &vue,
    &cmake,
    &nginx,
    &apache,
    &hcl,
    &protobuf,
    &thrift,
    &meson,
    &jinja,
    &rst,
    &latex,
    &bibtex,
    &http,
    &gherkin,
    &vim,
};
// clang-format on

} // namespace norla::highlight::lexers
