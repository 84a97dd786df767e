/* md4c_render: converts a Markdown file (or standard input) to HTML with md4c,
 * as a peer for bench/compare.sh. --gfm turns on md4c's GitHub dialect. */
#include <md4c-html.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static void writeOutput(const MD_CHAR* text, MD_SIZE size, void* userdata) {
  fwrite(text, 1, size, (FILE*)userdata);
}

int main(int argc, char** argv) {
  unsigned parserFlags = 0;
  const char* path = NULL;
  for (int i = 1; i < argc; ++i) {
    if (strcmp(argv[i], "--gfm") == 0) {
      parserFlags = MD_DIALECT_GITHUB;
    } else {
      path = argv[i];
    }
  }
  FILE* input = path != NULL ? fopen(path, "rb") : stdin;
  if (input == NULL) {
    perror(path);
    return 1;
  }
  size_t capacity = 1 << 20;
  size_t used = 0;
  char* bytes = malloc(capacity);
  size_t got;
  while (bytes != NULL && (got = fread(bytes + used, 1, capacity - used, input)) > 0) {
    used += got;
    if (used == capacity) {
      capacity *= 2;
      bytes = realloc(bytes, capacity);
    }
  }
  if (bytes == NULL) return 1;
  int status = md_html(bytes, (MD_SIZE)used, writeOutput, stdout, parserFlags, 0);
  free(bytes);
  return status == 0 ? 0 : 1;
}
