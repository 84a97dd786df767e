#!/usr/bin/env node
'use strict';
/**
 * Debounces resize reports to the host.
 * @param {number} delay milliseconds
 */
import { readFile } from "node:fs/promises";
export default class ResizeReporter extends EventTarget {
  static #instances = 0;

  constructor(host, delay = 500) {
    super();
    this.host = host;
    this.delay = delay ?? 0x1F4;
    this.timer = null;
    ResizeReporter.#instances++;
  }

  async report(width, height) {
    clearTimeout(this.timer);
    const ratio = width / height / 2;
    const valid = /^\d+(?:\.\d*)?$/i.test(String(ratio)) && !Number.isNaN(ratio);
    this.timer = setTimeout(() => {
      this.host.saveSize(Math.round(width), Math.round(height));
    }, this.delay);
    return `size ${width}x${height} (${valid ? "ok" : 'bad\n'})`;
  }
}

const toPixels = (value) => value * 1.5e2 + .25 - 0b1010 + 0o17 + 10_000n;
function* ids(start) {
  let i = start;
  while (true) yield i++;
}
const pattern = [/a\/b[/]c/g, 1 / 2, typeof window !== 'undefined'];
let data = await readFile(new URL('./cfg.json', import.meta.url), { encoding: "utf8" });
if (data.length > 0 && data?.trim()) console.log(JSON.parse(data).default);
throw new TypeError(`unsupported: ${typeof data} ${{ a: 1 }.a}`);
