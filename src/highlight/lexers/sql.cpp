// SQL and its dialects: the standard (SQL:2016 keywords; also the fence word
// for SQLite and PL/SQL), PostgreSQL 15, MySQL 8 / MariaDB and Transact-SQL.
// One set of rules, with what each dialect's reference manual defines
// differently: its keywords, how it quotes names and strings, its comments.
//
// Deliberate classes:
// - The name a CREATE FUNCTION / PROCEDURE / TRIGGER statement defines is a
//   function name, as a definition's name is in every other language here,
//   where a plain name would hide what the statement is about.
// - In generic SQL and PostgreSQL, type names (text, int4, timestamptz,
//   bytea, the pseudo-types record and anyelement) are built-in names: the
//   PostgreSQL grammar reserves only a few of them, the rest are catalog
//   names any schema may shadow. MySQL and T-SQL reserve their type names, so
//   there they are keyword types.
// - MySQL reads "..." as a string (unless ANSI_QUOTES is set) and # as a
//   comment; T-SQL quotes names in [brackets].
// - MySQL and T-SQL call every function with name( and the call is the
//   function's name; the standard and PostgreSQL mark their built-in ones.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

#include <algorithm>

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// Appends more to the end of list in order and keeps duplicates; the unique step in sqlStates
// removes repeated words later.
void addWords(std::vector<std::string_view>& list, const std::vector<std::string_view>& more) {
  list.insert(list.end(), more.begin(), more.end());
}

// Chooses which keywords, types, quoting and comment rules sqlStates builds; Standard also serves
// the sqlite and plsql aliases.
enum class Dialect { Standard, Postgres, MySql, TSql };

// Reserved and non-reserved key words of the standard that every dialect
// shares (type words and the logical operators are listed apart).
std::vector<std::string_view> standardKeywords() {
  // Contains no type words or logic operators, but it does share words with the dialect lists,
  // such as columns, comment, handler and output; sqlStates drops the repeats.
  return {"absolute",
          "action",
          "add",
          "admin",
          "after",
          "all",
          "allocate",
          "alter",
          "always",
          "analyze",
          "are",
          "as",
          "asc",
          "asensitive",
          "assertion",
          "asymmetric",
          "at",
          "atomic",
          "attribute",
          "authorization",
          "before",
          "begin",
          "both",
          "by",
          "call",
          "called",
          "cardinality",
          "cascade",
          "cascaded",
          "case",
          "catalog",
          "chain",
          "characteristics",
          "check",
          "class",
          "close",
          "collate",
          "collation",
          "column",
          "columns",
          "comment",
          "commit",
          "committed",
          "condition",
          "connect",
          "connection",
          "constraint",
          "constraints",
          "continue",
          "corresponding",
          "create",
          "cross",
          "cube",
          "current",
          "current_date",
          "current_role",
          "current_schema",
          "current_time",
          "current_timestamp",
          "current_user",
          "cursor",
          "cycle",
          "data",
          "database",
          "day",
          "deallocate",
          "declare",
          "default",
          "defaults",
          "deferrable",
          "deferred",
          "definer",
          "delete",
          "depth",
          "desc",
          "describe",
          "deterministic",
          "diagnostics",
          "disconnect",
          "distinct",
          "do",
          "domain",
          "drop",
          "dynamic",
          "each",
          "element",
          "else",
          "elseif",
          "end",
          "escape",
          "every",
          "except",
          "exception",
          "exclude",
          "excluding",
          "exec",
          "execute",
          "exit",
          "external",
          "fetch",
          "filter",
          "final",
          "first",
          "following",
          "for",
          "foreign",
          "found",
          "free",
          "from",
          "full",
          "function",
          "functions",
          "generated",
          "get",
          "global",
          "go",
          "goto",
          "grant",
          "granted",
          "group",
          "grouping",
          "handler",
          "having",
          "hold",
          "hour",
          "identity",
          "if",
          "immediate",
          "including",
          "increment",
          "index",
          "indicator",
          "initially",
          "inner",
          "inout",
          "input",
          "insensitive",
          "insert",
          "instead",
          "intersect",
          "into",
          "invoker",
          "isolation",
          "iterate",
          "join",
          "key",
          "language",
          "large",
          "last",
          "lateral",
          "leading",
          "leave",
          "left",
          "level",
          "limit",
          "local",
          "localtime",
          "localtimestamp",
          "lock",
          "loop",
          "match",
          "matched",
          "maxvalue",
          "member",
          "merge",
          "method",
          "minute",
          "minvalue",
          "modifies",
          "module",
          "month",
          "names",
          "natural",
          "new",
          "next",
          "no",
          "none",
          "nulls",
          "object",
          "of",
          "offset",
          "old",
          "on",
          "only",
          "open",
          "option",
          "options",
          "order",
          "ordinality",
          "others",
          "out",
          "outer",
          "output",
          "over",
          "overlaps",
          "overriding",
          "owner",
          "parameter",
          "partial",
          "partition",
          "path",
          "placing",
          "preceding",
          "prepare",
          "preserve",
          "primary",
          "prior",
          "privileges",
          "procedure",
          "range",
          "read",
          "reads",
          "recursive",
          "ref",
          "references",
          "referencing",
          "relative",
          "release",
          "rename",
          "repeat",
          "repeatable",
          "replace",
          "restart",
          "restrict",
          "result",
          "return",
          "returns",
          "revoke",
          "right",
          "role",
          "rollback",
          "rollup",
          "routine",
          "row",
          "rows",
          "savepoint",
          "schema",
          "scope",
          "scroll",
          "search",
          "second",
          "security",
          "select",
          "sensitive",
          "sequence",
          "serializable",
          "session",
          "session_user",
          "set",
          "sets",
          "show",
          "signal",
          "simple",
          "size",
          "specific",
          "sql",
          "sqlexception",
          "sqlstate",
          "sqlwarning",
          "start",
          "statement",
          "static",
          "storage",
          "system",
          "system_user",
          "table",
          "tables",
          "tablesample",
          "temp",
          "temporary",
          "then",
          "ties",
          "to",
          "trailing",
          "transaction",
          "transform",
          "translation",
          "treat",
          "trigger",
          "truncate",
          "type",
          "unbounded",
          "uncommitted",
          "under",
          "undo",
          "union",
          "unique",
          "until",
          "update",
          "usage",
          "use",
          "user",
          "using",
          "value",
          "values",
          "view",
          "when",
          "whenever",
          "where",
          "while",
          "window",
          "with",
          "within",
          "without",
          "work",
          "write",
          "year"};
}

// Functions the standard and PostgreSQL define, marked where they are called.
constexpr std::string_view kBuiltinCalls =
    R"((?i)(?:abs|avg|ceil|ceiling|coalesce|concat|concat_ws|count|date_trunc|dense_rank|)"
    R"(first_value|floor|greatest|lag|last_value|lead|least|length|lower|ltrim|max|md5|min|)"
    R"(nullif|now|random|rank|round|row_number|rtrim|string_agg|array_agg|json_agg|jsonb_agg|)"
    R"(sum|to_char|to_date|upper|gen_random_uuid|char_length|octet_length|regexp_replace|)"
    R"(strftime|group_concat|ifnull)(?=\s*\())";

// Builds one dialect's states: root, the two single-quote states, and for MySQL a double-quote
// state. Root's rules are tried in list order. Comments, the definition-name rule, strings, quoted
// names, numbers, variables and qualifiers all come before the word table, and the catch-all
// identifier, operator and punctuation rules come last. For CREATE FUNCTION IF NOT EXISTS
// app.total, the definition rule marks function and if not exists as keywords and app.total as the
// function name. The word table alone would leave these as a keyword and plain names.
std::vector<State> sqlStates(Dialect dialect) {
  const bool postgres = dialect == Dialect::Postgres;
  const bool mysql = dialect == Dialect::MySql;
  const bool tsql = dialect == Dialect::TSql;
  // MySQL and T-SQL reserve their type names, so there types become keyword types and any other
  // name before ( becomes a function name. For the other two dialects, types are built-in names
  // and only the words in kBuiltinCalls are marked at a call.
  const bool reservedTypes = mysql || tsql;

  // A fresh copy that the dialect cases extend; standardKeywords builds a new vector on each call,
  // so nothing carries over from one dialect to another.
  std::vector<std::string_view> keywords = standardKeywords();
  // Type words shared by every dialect; the switch adds each dialect's own, and T-SQL repeats
  // bigint, which unique drops later.
  std::vector<std::string_view> types = {
      "bigint",    "binary",   "bit",      "blob",     "boolean",   "char",      "character",
      "clob",      "date",     "dec",      "decimal",  "double",    "float",     "int",
      "integer",   "interval", "json",     "national", "nchar",     "nclob",     "numeric",
      "precision", "real",     "smallint", "time",     "timestamp", "varbinary", "varchar",
      "varying",   "xml",      "zone"};
  // Words that are keywords of the grammar where they are not functions.
  std::vector<std::string_view> grammarFunctions = {"cast",     "extract", "substring", "trim",
                                                    "position", "overlay", "convert"};
  // Logic words, and the constants on the next line, get their own token types below, chosen per
  // dialect through logicType and constantType.
  std::vector<std::string_view> logic = {"and",     "or",     "not", "in",   "is",     "like",
                                         "between", "exists", "any", "some", "similar"};
  std::vector<std::string_view> constants = {"null", "true", "false", "unknown"};
  // Each case only appends to keywords and types; words may repeat across lists here because the
  // unique step after the switch removes the repeats.
  switch (dialect) {
  case Dialect::Standard:
    // What the major dialects share beyond the standard.
    addWords(keywords, {"autoincrement", "auto_increment", "conflict", "explain", "glob", "ilike",
                        "immutable", "nothing", "operator", "pragma", "regexp", "returning",
                        "stable", "strict", "vacuum", "volatile"});
    // Generic SQL also counts common extension types such as text, serial and uuid as types, so
    // they become built-in names in this dialect.
    addWords(types, {"bool", "datetime", "enum", "longtext", "mediumint", "mediumtext", "serial",
                     "text", "tinyint", "tinytext", "uuid"});
    break;
  case Dialect::Postgres:
    // PostgreSQL and PL/pgSQL words. handler repeats a standard keyword and is kept once. enum
    // stays a keyword here because the PostgreSQL types list does not contain it.
    addWords(keywords, {"analyse",   "aggregate", "cluster",       "concurrently", "configuration",
                        "conflict",  "content",   "copy",          "cost",         "dictionary",
                        "document",  "elsif",     "enum",          "event",        "explain",
                        "extension", "family",    "force",         "freeze",       "handler",
                        "ilike",     "immutable", "inherit",       "inherits",     "label",
                        "leakproof", "listen",    "load",          "materialized", "mode",
                        "name",      "notice",    "notify",        "nothing",      "operator",
                        "owned",     "parallel",  "parser",        "perform",      "policy",
                        "raise",     "reassign",  "refresh",       "reindex",      "reset",
                        "returning", "server",    "setof",         "stable",       "stdin",
                        "stdout",    "strict",    "support",       "tablespace",   "template",
                        "unlisten",  "vacuum",    "variadic",      "verbose",      "volatile",
                        "wrapper",   "pragma",    "autoincrement", "glob",         "regexp"});
    // Includes pseudo-types and catalog types; every entry becomes NameBuiltin, because
    // reservedTypes is false for PostgreSQL.
    addWords(types, {"anyarray",      "anyelement",
                     "anyenum",       "anynonarray",
                     "anyrange",      "bigserial",
                     "bool",          "box",
                     "bytea",         "cidr",
                     "circle",        "cstring",
                     "event_trigger", "float4",
                     "float8",        "inet",
                     "int2",          "int4",
                     "int8",          "internal",
                     "jsonb",         "language_handler",
                     "line",          "lseg",
                     "macaddr",       "macaddr8",
                     "money",         "oid",
                     "pg_lsn",        "point",
                     "polygon",       "record",
                     "regclass",      "regconfig",
                     "regdictionary", "regproc",
                     "regprocedure",  "regtype",
                     "serial",        "smallserial",
                     "text",          "timestamptz",
                     "timetz",        "tsquery",
                     "tsvector",      "uuid",
                     "varbit",        "void",
                     "datetime"});
    break;
  case Dialect::MySql:
    // MySQL's list repeats flush and duplicate and also has mediumblob, which is in its types.
    // unique keeps one flush and one duplicate, and takes mediumblob out of the keywords so it
    // reads as a type.
    addWords(keywords, {"accessible",
                        "algorithm",
                        "auto_increment",
                        "avg_row_length",
                        "btree",
                        "change",
                        "charset",
                        "checksum",
                        "columns",
                        "comment",
                        "compact",
                        "compressed",
                        "database",
                        "databases",
                        "definer",
                        "delay_key_write",
                        "delayed",
                        "delimiter",
                        "distinctrow",
                        "duplicate",
                        "dynamic",
                        "engine",
                        "engines",
                        "enclosed",
                        "escaped",
                        "event",
                        "events",
                        "explain",
                        "fields",
                        "flush",
                        "force",
                        "fulltext",
                        "hash",
                        "high_priority",
                        "ignore",
                        "infile",
                        "invisible",
                        "keys",
                        "kill",
                        "lines",
                        "load",
                        "low_priority",
                        "modify",
                        "optimize",
                        "outfile",
                        "pack_keys",
                        "persistent",
                        "plugin",
                        "prepare",
                        "purge",
                        "regexp",
                        "rlike",
                        "row_format",
                        "schemas",
                        "separator",
                        "spatial",
                        "sql_big_result",
                        "sql_calc_found_rows",
                        "signed",
                        "sql_small_result",
                        "ssl",
                        "starting",
                        "straight_join",
                        "tablespace",
                        "terminated",
                        "unsigned",
                        "use_frm",
                        "xor",
                        "zerofill",
                        "show",
                        "status",
                        "variables",
                        "flush",
                        "sql_mode",
                        "elsif",
                        "handler",
                        "invoker",
                        "mediumblob",
                        "duplicate"});
    // These join the keyword types, so a word like year_month in INTERVAL 1 YEAR_MONTH is marked
    // as a KeywordType in MySQL.
    addWords(types, {"bool", "datetime", "enum", "geometry", "longblob", "longtext", "mediumblob",
                     "mediumint", "mediumtext", "serial", "text", "tinyblob", "tinyint", "tinytext",
                     "year_month"});
    break;
  case Dialect::TSql:
    // Some T-SQL words, such as merge and output, repeat standard keywords and are dropped as
    // repeats; try, catch and throw make the TRY/CATCH block words keywords.
    addWords(keywords, {"browse",
                        "bulk",
                        "checkpoint",
                        "clustered",
                        "compute",
                        "containstable",
                        "dbcc",
                        "deny",
                        "disk",
                        "distributed",
                        "dump",
                        "errlvl",
                        "file",
                        "fillfactor",
                        "freetext",
                        "holdlock",
                        "identity_insert",
                        "identitycol",
                        "kill",
                        "lineno",
                        "merge",
                        "nocheck",
                        "nocount",
                        "nonclustered",
                        "off",
                        "offsets",
                        "openquery",
                        "openrowset",
                        "openxml",
                        "pad_index",
                        "percent",
                        "public",
                        "pivot",
                        "plan",
                        "print",
                        "proc",
                        "raiserror",
                        "readtext",
                        "reconfigure",
                        "replication",
                        "restore",
                        "rowcount",
                        "rowguidcol",
                        "rule",
                        "save",
                        "securityaudit",
                        "setuser",
                        "shutdown",
                        "statistics",
                        "textimage_on",
                        "textsize",
                        "top",
                        "tran",
                        "try",
                        "catch",
                        "throw",
                        "tsequal",
                        "unpivot",
                        "updatetext",
                        "waitfor",
                        "writetext",
                        "allow_row_locks",
                        "allow_page_locks",
                        "ignore_dup_key",
                        "statistics_norecompute",
                        "nolock",
                        "output"});
    // These become KeywordType because reservedTypes holds for T-SQL; bigint repeats a base type
    // and is kept once.
    addWords(types, {"bigint", "datetime", "datetime2", "datetimeoffset", "image", "money", "ntext",
                     "nvarchar", "smalldatetime", "smallmoney", "sql_variant", "text", "tinyint",
                     "uniqueidentifier", "rowversion", "sysname", "hierarchyid"});
    break;
  }
  // Lists may repeat a word the standard already has; each keeps one place.
  auto unique = [](std::vector<std::string_view> list,
                   const std::vector<std::string_view>& excluded) {
    // Each word is looked up in the output so far and in excluded, both by linear search. A word
    // passes only if it is in neither list, so the order is kept and the first copy wins.
    std::vector<std::string_view> out;
    for (std::string_view word : list) {
      bool seen = std::find(out.begin(), out.end(), word) != out.end() ||
                  std::find(excluded.begin(), excluded.end(), word) != excluded.end();
      if (!seen) out.push_back(word);
    }
    return out;
  };
  // Types are only deduplicated, with nothing excluded; for example, T-SQL's second bigint is
  // removed here.
  types = unique(types, {});
  // Collects every word that has its own group in the word table, so that a keyword spelled the
  // same way can be taken out of the keyword group.
  std::vector<std::string_view> nonKeywords = types;
  addWords(nonKeywords, grammarFunctions);
  addWords(nonKeywords, logic);
  addWords(nonKeywords, constants);
  // For example, MySQL's mediumblob, which is in both its keyword and type lists, leaves the
  // keywords here and is lexed only as a type.
  keywords = unique(keywords, nonKeywords);

  // PostgreSQL and MySQL list AND, OR, NOT, IN and the like among their
  // reserved key words, PostgreSQL and T-SQL NULL, TRUE and FALSE; there they
  // are key words, elsewhere operator words and constants.
  const TokenType logicType = (postgres || mysql) ? Keyword : OperatorWord;
  const TokenType constantType = (postgres || tsql) ? Keyword : KeywordConstant;

  // Outside MySQL, a # starts a comment only before a space, tab or !, so PostgreSQL's #> and #>>
  // still reach the operator rule. A dollar quote ends at the same tag through the backreference,
  // or at \z if unclosed, and its body is lexed again with root. Outside T-SQL, a bracketed name
  // counts only before . , ) =, a clause word, or the end: [Order Date], is a name, but [1] + 2 is
  // not. Numbers try hex, then floats, then integers, so 0x1F and 1.5 stay whole.
  std::vector<Rule> root = {
      span(kSpaces, kSpaces, Text),
      lineComment("--"),
      mysql ? lineComment("#") : rx(R"(#(?=[ \t!])[^\n]*)", CommentSingle),
      cBlockComment(),
      rx(R"((?i)(function|procedure|trigger)(\s+)((?:if\s+not\s+exists\s+)?)()" NORLA_IDENTIFIER
         R"((?:\.)" NORLA_IDENTIFIER R"()*|"[^"\n]+"))",
         byGroups({Keyword, Text, Keyword, NameFunction})),
      rx(R"(([eE])('))", byGroups({LiteralStringAffix, LiteralStringSingle}),
         Push{"single-escaped"}),
      rx(R"(([nNxXbB]|[uU]&)('))", byGroups({LiteralStringAffix, LiteralStringSingle}),
         Push{"single"}),
      lit({"'"}, LiteralStringSingle, Push{mysql ? "single-escaped" : "single"}),
      // Dollar-quoted bodies ($$ ... $$, $tag$ ... $tag$) hold code, mostly.
      // One left open runs to the end, as it does for the database, and is
      // not looked for again at each later tag.
      rx(R"((\$(?:)" NORLA_IDENTIFIER R"()?\$)([\s\S]*?)(\1|\z))",
         byGroups({LiteralStringDelimiter, usingState("root"), LiteralStringDelimiter})),
      mysql ? lit({"\""}, LiteralStringDouble, Push{"double-escaped"})
            : rx(R"("(?:[^"]++|"")*+")", Name),
      rx(R"(`(?:[^`]++|``)*+`)", Name),
      tsql ? rx(R"(\[[^\]\n]*+\]?)", Name)
           : rx(R"(\[[^\[\]\n]+\](?=\s*[.,)=]|\s+(?i:as|from|where|on|set)\b|\s*$))", Name),
      rx(R"(0[xX][0-9a-fA-F]+)", LiteralNumberHex),
      rx(R"((?:\d+\.\d*|\.\d+)(?:[eE][+-]?\d+)?|\d+[eE][+-]?\d+)", LiteralNumberFloat),
      rx(R"(\d+)", LiteralNumberInteger),
      rx(R"([?]\d*|[:@$])" NORLA_IDENTIFIER R"(|\$\d+|@@)" NORLA_IDENTIFIER, NameVariable),
      rx(R"((\.)()" NORLA_IDENTIFIER R"())", byGroups({Punctuation, Name})),
      // A qualifier (schema.table, table.column) is a name even when it is
      // spelt like a key word.
      rx(NORLA_IDENTIFIER R"((?=\.[A-Za-z_"`\[]))", Name),
      rx(R"((?i)(character)(\s+)(set)\b)", byGroups({Keyword, Text, Keyword})),
      // The procedural languages a function body is written in.
      rx(R"((?i)(language)(\s+)(c|plpgsql|plperl|plpython3u|pltcl)\b)",
         byGroups({Keyword, Text, Keyword})),
  };
  // This rule comes after the general variable rule, which already takes @name, so only MySQL's
  // quoted user variables, such as @'my var', reach it; it still comes before the word table and
  // the identifier rule.
  if (mysql) root.push_back(rx(R"(@(?:'[^'\n]*+'|"[^"\n]*+"|`[^`\n]*+`))", NameVariable));
  // psql's meta-commands (\echo, \set) run to the end of the line.
  if (!mysql && !tsql) root.push_back(rx(R"(\\[a-z]+[^\n]*)", CommentPreproc));
  // Standard SQL and PostgreSQL mark the listed functions only when ( follows, after optional
  // spaces. For example, count(*) gives NameBuiltin for count, while a bare count falls through to
  // the word table or Name.
  if (!reservedTypes) root.push_back(rx(kBuiltinCalls, NameBuiltin));
  // Matches without regard to case, in the group order keyword, type, logic, constant, grammar
  // function. Because the lists were made unique against each other, no word is both in the
  // keyword group and in another group. Type words are KeywordType where they are reserved (MySQL,
  // T-SQL) and NameBuiltin elsewhere; cast, extract and the other grammar functions are keywords.
  root.push_back(wordTable({{Keyword, keywords},
                            {reservedTypes ? KeywordType : NameBuiltin, types},
                            {logicType, logic},
                            {constantType, constants},
                            {Keyword, grammarFunctions}},
                           std::nullopt)
                     .ignoreCase());
  // In MySQL and T-SQL, any identifier followed by ( that the word table did not already take is a
  // function name. For example, my_func(1) gives NameFunction, while varchar(20) has already been
  // taken as a type.
  if (reservedTypes) root.push_back(rx(NORLA_IDENTIFIER R"((?=\s*\())", NameFunction));
  // The fallback rules: any other identifier is a Name. Operators list longer spellings first, so
  // ->> is one token rather than -> and >, and :: stays one cast operator. Operators come before
  // punctuation, so @> is an operator while a lone @ or : is punctuation.
  append(root, {rx(NORLA_IDENTIFIER, Name),
                rx(R"(<>|!=|<=|>=|::|\|\||->>|->|#>>|#>|@>|<@|&&|[-+*/%=<>~^&|!])", Operator),
                lit({"(", ")", ",", ";", ".", "[", "]", "{", "}", ":", "@"}, Punctuation)});

  // Holds root and the two single-quote states. Each quote state ends its string by popping at a
  // lone ' and reads '' as one escape, so 'it''s' stays one string.
  std::vector<State> states = {
      {"root", std::move(root)},
      {"single",
       {
           rx(R"([^']+)", LiteralStringSingle),
           lit({"''"}, LiteralStringEscape),
           lit({"'"}, LiteralStringSingle, Pop{}),
       }},
      // E'...' strings (and MySQL's) take backslash escapes as well.
      {"single-escaped",
       {
           rx(R"([^'\\]+)", LiteralStringSingle),
           rx(R"(\\(?:[0-7]{1,3}|x[0-9a-fA-F]{1,2}|u[0-9a-fA-F]{4}|U[0-9a-fA-F]{8}|[\s\S]))",
              LiteralStringEscape),
           lit({"''"}, LiteralStringEscape),
           lit({"'"}, LiteralStringSingle, Pop{}),
       }},
  };
  // Only MySQL gets this state, which root enters on " in that dialect alone; elsewhere "..." is a
  // quoted name and never pushes a state.
  if (mysql) {
    states.push_back({"double-escaped",
                      {
                          rx(R"([^"\\]+)", LiteralStringDouble),
                          rx(R"(\\[\s\S])", LiteralStringEscape),
                          lit({"\"\""}, LiteralStringEscape),
                          lit({"\""}, LiteralStringDouble, Pop{}),
                      }});
  }
  return states;
}

// One wrapper per dialect, giving each lexer definition a states function that takes no arguments,
// like the other lexers' &states.
std::vector<State> standardStates() {
  return sqlStates(Dialect::Standard);
}
std::vector<State> postgresStates() {
  return sqlStates(Dialect::Postgres);
}
std::vector<State> mysqlStates() {
  return sqlStates(Dialect::MySql);
}
std::vector<State> tsqlStates() {
  return sqlStates(Dialect::TSql);
}

} // namespace

// Generic SQL; the sqlite, sqlite3 and plsql aliases all use the standard rules.
NORLA_LEXER_ENTRY LexerDefinition sql() {
  return {
      "SQL", {"sql", "sqlite", "sqlite3", "plsql"}, {"*.sql", "*.ddl", "*.dml"}, &standardStates};
}

// psql and plpgsql are aliases, so scripts with backslash meta-commands and PL/pgSQL bodies get
// the PostgreSQL keywords and types.
NORLA_LEXER_ENTRY LexerDefinition postgresql() {
  return {"PostgreSQL",
          {"postgresql", "postgres", "pgsql", "psql", "plpgsql"},
          {"*.pgsql", "*.psql"},
          &postgresStates};
}

// MariaDB shares these rules: # comments, double-quoted strings, and backslash escapes in both
// quote styles.
NORLA_LEXER_ENTRY LexerDefinition mysql() {
  return {"MySQL", {"mysql", "mariadb"}, {"*.mysql"}, &mysqlStates};
}

// T-SQL: bracketed names anywhere, reserved type names, and a function name at every call.
NORLA_LEXER_ENTRY LexerDefinition tsql() {
  return {"Transact-SQL", {"tsql", "t-sql", "mssql"}, {"*.tsql"}, &tsqlStates};
}

} // namespace norla::highlight::lexers
