# Hash comment
namespace java com.acme.api
include "shared.thrift"

const i32 MAX = 0x7fff
typedef list<string> Names

/** Doc comment */
struct Span {
  1: required i64 traceId   // trailing
  2: optional list<Tag> tags
  3: string name = "root"
  4: map<string, double> weights
}
enum Kind { CHILD_OF = 1, FOLLOWS_FROM }
exception NotFound { 1: string message }
service Collector {
  list<Response> submit(1: list<Span> spans) throws (1: NotFound err)
  oneway void ping()
}
