// Highlights one file with highlight.js, the peer highlight_compare.sh times
// norla-highlight against: writes the markup to standard output and, on
// standard error, "highlight-ns N" and "highlight-cpu-ns N" for the one timed call (made after a
// warm-up call on the file's first 200 KB, so the JIT has compiled the hot
// paths).
//   node bench/hljs_run.mjs LANGUAGE FILE
import { readFileSync } from 'node:fs';
import hljs from 'highlight.js/lib/core';

const [language, file] = process.argv.slice(2);
if (!language || !file) {
  process.stderr.write('Usage: node bench/hljs_run.mjs LANGUAGE FILE\n');
  process.exit(2);
}

// Only the one grammar, as a page that bundles highlight.js for one language would.
const grammar = await import(`highlight.js/lib/languages/${language}`);
hljs.registerLanguage(language, grammar.default);

const text = readFileSync(file, 'utf8');
// ignoreIllegals: without it highlight.js gives up on a block at the first
// construct its grammar rejects and returns it unhighlighted, which would
// measure escaping, not highlighting.
const options = { language, ignoreIllegals: true };
// The warm-up runs on a slice, so the whole-process time holds about one pass.
const warmUpEnd = text.lastIndexOf('\n', 200_000) + 1;
hljs.highlight(warmUpEnd > 0 ? text.slice(0, warmUpEnd) : text, options);
const start = performance.now();
const cpuStart = process.cpuUsage();
const result = hljs.highlight(text, options);
const cpu = process.cpuUsage(cpuStart);
const elapsed = performance.now() - start;

process.stdout.write(result.value);
process.stderr.write(`highlight-ns ${Math.round(elapsed * 1e6)}\n`);
// Processor time too (microseconds, all threads): on a loaded machine wall
// time mostly measures the wait for a core.
process.stderr.write(`highlight-cpu-ns ${(cpu.user + cpu.system) * 1000}\n`);
if (result.illegal) process.stderr.write('hljs_run: highlight.js flagged illegal input\n');
