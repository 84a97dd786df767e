// Browser tests of the page stylesheet: computed styles of a real page (the fixture document
// through the viewer's converter, the hand-written highlighted blocks, wrapped by page_fixture) in
// headless Chromium, in the four combinations of the dark body class and the engine's colour scheme.
// Usage: node tests/page/browser/style.mjs <path to page_fixture> <path to page_markdown_fragment>
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const chromiumPath = '/usr/bin/chromium';
const [fixture, fragmentTool] = process.argv.slice(2);
const fixtures = join(dirname(fileURLToPath(import.meta.url)), '..', 'fixtures');

// Missing tools fail the run: a skipped browser suite would look like a passing one.
function fail(message) {
  console.error(`page style tests: ${message}`);
  process.exit(1);
}
if (!fixture || !existsSync(fixture)) fail(`page_fixture not found (got ${fixture ?? 'nothing'})`);
if (!fragmentTool || !existsSync(fragmentTool)) {
  fail(`page_markdown_fragment not found (got ${fragmentTool ?? 'nothing'})`);
}
if (!existsSync(chromiumPath)) fail(`${chromiumPath} is missing (Debian package chromium)`);
let chromium;
try {
  ({ chromium } = await import('playwright-core'));
} catch (error) {
  fail('cannot load playwright-core (run npm install at the top of the checkout): ' +
       error.message);
}

const body = execFileSync(fragmentTool, { input: readFileSync(join(fixtures, 'document.md')) }) +
             readFileSync(join(fixtures, 'highlighted.html'), 'utf8');
const pages = {
  light: execFileSync(fixture, [], { input: body }).toString('utf8'),
  dark: execFileSync(fixture, ['--dark'], { input: body }).toString('utf8'),
};

let browser;
let page;
before(async () => {
  browser = await chromium.launch({
    executablePath: chromiumPath,
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  page = await context.newPage();
  // The host's page functions, so that the page scripts find what they call.
  await page.addInitScript(() => {
    window.__norla_saveZoom = () => Promise.resolve(null);
    window.__norla_saveSize = () => Promise.resolve(null);
  });
  await page.route('http://norla.test/**', (route) => route.fulfill({
    body: route.request().url().endsWith('dark.html') ? pages.dark : pages.light,
    contentType: 'text/html; charset=utf-8',
  }));
});
after(async () => {
  await browser?.close();
});

// Loads the page with or without the dark body class, the engine reporting `scheme`.
async function load({ darkClass = false, scheme = 'light', width = 1280 } = {}) {
  await page.setViewportSize({ width, height: 800 });
  await page.emulateMedia({ colorScheme: scheme });
  await page.goto(`http://norla.test/${darkClass ? 'dark' : 'light'}.html`);
}

// Elements by role in the fixture page. The first table is the striped one; `pre:not(.chroma)` is
// the plain fenced block, whose long line also makes it the wide code block.
const ELEMENTS = {
  body: 'body',
  h1: 'h1', h2: 'h2', h3: 'h3', h4: 'h4', h5: 'h5', h6: 'h6',
  p: 'p', link: 'p a', strong: 'strong', em: 'em', code: 'p > code',
  pre: 'pre:not(.chroma)', preCode: 'pre:not(.chroma) > code',
  blockquote: 'blockquote', ul: 'ul', li: 'li', nextLi: 'li + li',
  table: 'table', th: 'table th', td: 'table td',
  row1: 'table tbody tr:nth-child(1)', row2: 'table tbody tr:nth-child(2)',
  hr: 'hr', img: 'img',
  unchecked: 'input[type=checkbox]:not(:checked)', checked: 'input[type=checkbox]:checked',
  chroma: 'pre.chroma', chromaCode: 'pre.chroma > code', line: '.chroma .line',
  hl: '.chroma .line.hl', ln: '.chroma .ln', lnt: '.chroma .lnt', lnHl: '.chroma span.hl',
  lntable: '.chroma .lntable', lntableRow: '.lntable tr', lntd: '.chroma .lntd',
  k: '.chroma .k', kd: '.chroma .kd', nf: '.chroma .nf', o: '.chroma .o', s2: '.chroma .s2',
  c1: '.chroma .c1', nb: '.chroma .nb', mi: '.chroma .mi', n: '.chroma .n', p_: '.chroma .p',
  err: '.chroma .err', gu: '.chroma .gu', gd: '.chroma .gd', gi: '.chroma .gi',
  ge: '.chroma .ge', gs: '.chroma .gs',
};

// Computed values of [element, property] pairs; an element missing from the page is an error.
async function computed(pairs, pseudo) {
  return page.evaluate(({ pairs, elements, pseudo }) => pairs.map(([name, property]) => {
    const element = document.querySelector(elements[name]);
    if (!element) throw new Error(`no element for ${name} (${elements[name]})`);
    return getComputedStyle(element, pseudo)[property];
  }), { pairs, elements: ELEMENTS, pseudo });
}

// Compares computed values with expectations, reporting every mismatch at once.
async function expectStyles(rows, pseudo) {
  const values = await computed(rows.map((r) => [r[0], r[1]]), pseudo);
  const wrong = rows.flatMap(([name, property, want], i) => {
    const got = values[i];
    const ok = typeof want === 'number' ? Math.abs(parseFloat(got) - want) < 0.01
      : want instanceof RegExp ? want.test(got) : got === want;
    return ok ? [] : [`${name} ${property}: got ${got}, want ${want}`];
  });
  assert.deepEqual(wrong, []);
}

// Colours as the engine reports them.
function rgb(hex) {
  const n = parseInt(hex.slice(1), 16);
  return `rgb(${n >> 16}, ${(n >> 8) & 255}, ${n & 255})`;
}
const TRANSPARENT = 'rgba(0, 0, 0, 0)';
const CODE_LIGHT = 'rgba(175, 184, 193, 0.2)';
const CODE_DARK = 'rgba(110, 118, 129, 0.4)';

// --- Layout ------------------------------------------------------------------------------------

test('layout of the light page', async () => {
  await load();
  const mono = 'ui-monospace, SFMono-Regular, "SF Mono", Menlo, Consolas, "Liberation Mono", ' +
               'monospace';
  await expectStyles([
    ['body', 'fontFamily',
      '-apple-system, BlinkMacSystemFont, "Segoe UI", Helvetica, Arial, sans-serif'],
    ['body', 'fontSize', '20px'], ['body', 'lineHeight', 32], ['body', 'maxWidth', '860px'],
    ['body', 'paddingTop', '32px'], ['body', 'paddingLeft', '48px'],
    ['body', 'paddingRight', '48px'], ['body', 'paddingBottom', '64px'],
    ['body', 'marginTop', '0px'], ['body', 'overflowWrap', 'break-word'],
    // Headings: the shared rule, then the sizes in em of the body's 20px.
    ...['h1', 'h2', 'h3', 'h4', 'h5', 'h6'].flatMap((h) => [
      [h, 'marginTop', '24px'], [h, 'marginBottom', '16px'], [h, 'fontWeight', '600']]),
    ['h1', 'fontSize', '40px'], ['h1', 'lineHeight', 50], ['h1', 'paddingBottom', 12],
    ['h1', 'borderBottomWidth', '1px'], ['h1', 'borderBottomStyle', 'solid'],
    ['h2', 'fontSize', '30px'], ['h2', 'paddingBottom', 9], ['h2', 'borderBottomWidth', '1px'],
    ['h3', 'fontSize', '25px'], ['h4', 'fontSize', '20px'], ['h5', 'fontSize', 17.5],
    ['h6', 'fontSize', 17], ['h3', 'borderBottomStyle', 'none'],
    ['p', 'marginTop', '0px'], ['p', 'marginBottom', '16px'],
    ['ul', 'marginBottom', '16px'], ['ul', 'paddingLeft', '40px'],
    ['li', 'marginTop', '0px'], ['nextLi', 'marginTop', '5px'],
    ['link', 'textDecorationLine', 'none'],
    ['strong', 'fontWeight', '600'], ['em', 'fontStyle', 'italic'],
    // Inline code: 85% of 20px, padding in its own em.
    ['code', 'fontSize', 17], ['code', 'paddingTop', 3.4], ['code', 'paddingLeft', 6.8],
    ['code', 'marginLeft', '0px'], ['code', 'borderTopLeftRadius', '6px'],
    ['code', 'fontFamily', mono],
    ['pre', 'paddingTop', '16px'], ['pre', 'paddingLeft', '16px'], ['pre', 'overflowX', 'auto'],
    ['pre', 'fontSize', 17], ['pre', 'lineHeight', 24.65], ['pre', 'borderTopLeftRadius', '6px'],
    ['pre', 'marginBottom', '16px'],
    ['preCode', 'fontSize', 17], ['preCode', 'paddingLeft', '0px'],
    ['preCode', 'borderTopWidth', '0px'], ['preCode', 'borderTopLeftRadius', '6px'],
    ['blockquote', 'paddingLeft', '20px'], ['blockquote', 'paddingTop', '0px'],
    ['blockquote', 'borderLeftWidth', '5px'], ['blockquote', 'borderLeftStyle', 'solid'],
    ['table', 'display', 'block'], ['table', 'maxWidth', '100%'], ['table', 'overflowX', 'auto'],
    ['table', 'borderCollapse', 'collapse'], ['table', 'borderSpacing', '0px'],
    ['th', 'paddingTop', '6px'], ['th', 'paddingLeft', '13px'], ['th', 'fontWeight', '600'],
    ['td', 'paddingRight', '13px'], ['td', 'borderLeftWidth', '1px'],
    ['td', 'borderLeftStyle', 'solid'], ['row1', 'borderTopWidth', '1px'],
    ['img', 'maxWidth', '100%'],
    ['hr', 'height', '5px'], ['hr', 'marginTop', '24px'], ['hr', 'marginBottom', '24px'],
    ['hr', 'paddingTop', '0px'], ['hr', 'borderTopStyle', 'none'],
  ]);
  // The column is centred.
  const [left, right] = await page.evaluate(() => {
    const r = document.body.getBoundingClientRect();
    return [r.left, document.documentElement.clientWidth - r.right];
  });
  assert.ok(left > 100 && Math.abs(left - right) < 1, `body at ${left}px and ${right}px`);
});

test('links are underlined on hover', async () => {
  await load();
  await page.hover(ELEMENTS.link);
  await expectStyles([['link', 'textDecorationLine', 'underline']]);
  await page.mouse.move(0, 0);
  await expectStyles([['link', 'textDecorationLine', 'none']]);
});

test('task boxes are drawn by the stylesheet', async () => {
  await load();
  await expectStyles(['unchecked', 'checked'].flatMap((box) => [
    [box, 'appearance', 'none'], [box, 'borderTopWidth', '2px'],
    [box, 'borderTopStyle', 'solid'], [box, 'borderTopLeftRadius', '4px'],
    [box, 'verticalAlign', 'middle'],
  ]).concat([
    ['unchecked', 'backgroundImage', 'none'],
    ['checked', 'backgroundImage', /^url\("data:image\/svg\+xml,/],
    ['checked', 'backgroundSize', '75% auto'], ['checked', 'backgroundRepeat', 'no-repeat'],
    ['checked', 'backgroundPosition', '50% 50%'],
  ]));
  // 1.2em square with a .4em gap on the right, in the box's own font size.
  const [width, height, margin, font] = await computed(
    [['checked', 'width'], ['checked', 'height'], ['checked', 'marginRight'],
     ['checked', 'fontSize']]).then((v) => v.map(parseFloat));
  assert.ok(Math.abs(width - 1.2 * font) < 0.01 && Math.abs(height - 1.2 * font) < 0.01,
            `box ${width}x${height} at font size ${font}`);
  assert.ok(Math.abs(margin - 0.4 * font) < 0.01, `right margin ${margin}`);
});

test('the check mark is a white tick of two round-ended strokes', async () => {
  await load();
  // The tick drawn eight times its 16-unit view box; alpha and colour at points on and off it.
  // The strokes run from (2.75, 8.75) to (6, 12) and on to (13.25, 4.75), 1.5 units wide; `d`
  // moves a point across a stroke, perpendicular to it.
  const d = (t) => t / Math.SQRT2;
  const on = [[2.75, 8.75], [6, 12], [13.25, 4.75], // the ends and the corner
    [4.375, 10.375], [4.375 + d(0.45), 10.375 - d(0.45)], [4.375 - d(0.45), 10.375 + d(0.45)],
    [9.625, 8.375], [9.625 + d(0.45), 8.375 + d(0.45)], [9.625 - d(0.45), 8.375 - d(0.45)],
    [2.75 - d(0.6), 8.75 - d(0.6)], [13.25 + d(0.6), 4.75 - d(0.6)]]; // inside the round ends
  const off = [[6, 8], [6, 10.4], [6, 13.2], // inside the V, both sides of the corner
    [4.375 + d(1.1), 10.375 - d(1.1)], [4.375 - d(1.1), 10.375 + d(1.1)],
    [9.625 + d(1.1), 8.375 + d(1.1)], [9.625 - d(1.1), 8.375 - d(1.1)],
    [2.75 - d(1.1), 8.75 - d(1.1)], [13.25 + d(1.1), 4.75 - d(1.1)], // beyond the round ends
    [1, 1], [15, 15], [1, 15], [15, 1]];
  const samples = await page.evaluate(async ({ on, off }) => {
    const url = getComputedStyle(document.querySelector('input:checked')).backgroundImage
      .match(/^url\("(.*)"\)$/)[1];
    const image = new Image();
    image.src = url;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = canvas.height = 128;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0, 128, 128);
    const at = ([x, y]) => Array.from(context.getImageData(Math.floor(x * 8), Math.floor(y * 8),
                                                           1, 1).data);
    return { on: on.map(at), off: off.map(at) };
  }, { on, off });
  samples.on.forEach((pixel, i) =>
    assert.deepEqual(pixel, [255, 255, 255, 255], `no white ink at ${on[i]}`));
  samples.off.forEach((pixel, i) => assert.equal(pixel[3], 0, `ink off the tick at ${off[i]}`));
});

// --- Colours in the four combinations ------------------------------------------------------

const COMBINATIONS = [
  { name: 'light', darkClass: false, scheme: 'light' },
  { name: 'dark class, engine light', darkClass: true, scheme: 'light' },
  { name: 'engine dark, no class', darkClass: false, scheme: 'dark' },
  { name: 'dark class and engine dark', darkClass: true, scheme: 'dark' },
];

// [element, property, light, dark, with the class]: `dark` is the value under either dark
// mechanism (missing: the light value stays), `withClass` the value whenever the class is set.
const PALETTE = [
  ['body', 'color', '#24292f', '#e6edf3'], ['body', 'backgroundColor', '#ffffff', '#0d1117'],
  ['h1', 'borderBottomColor', '#d0d7de', '#30363d'],
  ['h2', 'borderBottomColor', '#d0d7de', '#30363d'],
  ['h3', 'color', '#24292f', '#e6edf3'],
  ['h6', 'color', '#57606a', '#8b949e'],
  ['link', 'color', '#0969da', '#2f81f7'],
  ['code', 'backgroundColor', CODE_LIGHT, CODE_DARK],
  ['pre', 'backgroundColor', '#f6f8fa', '#161b22'],
  // Code inside a block stays transparent under both dark mechanisms, although the class's `code`
  // rule outweighs the plain `pre code` rule: no stripe per line.
  ['preCode', 'backgroundColor', TRANSPARENT], ['chromaCode', 'backgroundColor', TRANSPARENT],
  ['blockquote', 'color', '#57606a', '#8b949e'],
  ['blockquote', 'borderLeftColor', '#d0d7de', '#30363d'],
  ['th', 'borderTopColor', '#d0d7de', '#30363d'], ['td', 'borderLeftColor', '#d0d7de', '#30363d'],
  ['th', 'backgroundColor', '#f6f8fa', '#161b22'],
  ['row1', 'backgroundColor', '#ffffff', '#0d1117'],
  ['row1', 'borderTopColor', '#d0d7de', '#21262d'],
  ['row2', 'backgroundColor', '#f6f8fa', '#161b22'],
  ['hr', 'backgroundColor', '#d0d7de', '#30363d'],
  // Checkboxes follow the class only.
  ['unchecked', 'borderTopColor', '#d0d7de', undefined, '#30363d'],
  ['unchecked', 'backgroundColor', TRANSPARENT],
  ['checked', 'borderTopColor', '#1a7f37', undefined, '#3fb950'],
  ['checked', 'backgroundColor', '#1a7f37', undefined, '#3fb950'],
  ['checked', 'backgroundImage', /^url\("data:image\/svg\+xml,/],
  // Highlighted code: the wrapper takes the body's text colour in light.
  ['chroma', 'backgroundColor', '#f6f8fa', '#161b22'], ['chroma', 'color', '#24292f', '#f8f8f2'],
  ['hl', 'backgroundColor', '#e5e5e5', '#3c3d38'],
  ['lnHl', 'backgroundColor', '#e5e5e5', '#3c3d38'],
  ['ln', 'color', '#7f7f7f'], ['lnt', 'color', '#7f7f7f'],
  ['k', 'color', '#000000', '#66d9ef'], ['k', 'fontWeight', '700'],
  ['kd', 'color', '#000000', '#66d9ef'], ['kd', 'fontWeight', '700'],
  ['o', 'color', '#000000', '#ff7b72'], ['o', 'fontWeight', '700'],
  ['nf', 'color', '#990000', '#a6e22e'], ['nf', 'fontWeight', '700'],
  ['s2', 'color', '#dd1144', '#e6db74'], ['s2', 'fontWeight', '400'],
  ['c1', 'color', '#999988', '#75715e'], ['c1', 'fontStyle', 'italic'],
  ['nb', 'color', '#0086b3'],
  ['mi', 'color', '#009999', '#ae81ff'],
  ['err', 'color', '#a61717', '#960050'], ['err', 'backgroundColor', '#e3d2d2', '#1e0010'],
  ['gu', 'color', '#aaaaaa', '#75715e'],
  ['gd', 'color', '#000000', '#ff7b72'], ['gd', 'backgroundColor', '#ffdddd'],
  ['gi', 'color', '#000000', '#a6e22e'], ['gi', 'backgroundColor', '#ddffdd'],
  ['ge', 'color', '#000000'], ['ge', 'fontStyle', 'italic'],
  ['gs', 'fontWeight', '700'],
  // Classes without a rule take the wrapper's text colour.
  ['n', 'color', '#24292f', '#f8f8f2'], ['p_', 'color', '#24292f', '#f8f8f2'],
];

const asComputed = (v) => (typeof v === 'string' && v.startsWith('#') ? rgb(v) : v);

for (const combination of COMBINATIONS) {
  test(`colours: ${combination.name}`, async (t) => {
    await load(combination);
    const dark = combination.darkClass || combination.scheme === 'dark';
    const expected = PALETTE.map(([name, property, light, darkValue, withClass]) => {
      let want = light;
      if (dark && darkValue !== undefined) want = darkValue;
      if (combination.darkClass && withClass !== undefined) want = withClass;
      return [name, property, asComputed(want)];
    });
    await t.test('page, checkboxes and highlighted code', () => expectStyles(expected));

    // The class alone also sets color-scheme on the body, everything in it and pseudo-elements,
    // so the engine draws its own controls dark.
    await t.test('color-scheme', async () => {
      const scheme = combination.darkClass ? 'dark' : 'normal';
      await expectStyles(['body', 'td', 'checked', 'chromaCode'].map((e) => [e, 'colorScheme',
                                                                            scheme]));
      await expectStyles([['p', 'colorScheme', scheme], ['link', 'colorScheme', scheme]],
                         '::before');
    });

    // Colours change, the layout does not.
    await t.test('layout is the same', () => expectStyles([
      ['body', 'fontSize', '20px'], ['h1', 'fontSize', '40px'], ['pre', 'paddingTop', '16px'],
      ['checked', 'appearance', 'none'], ['k', 'fontWeight', '700'],
      ['c1', 'fontStyle', 'italic'], ['line', 'display', 'flex'],
    ]));
  });
}

// --- Highlighting structure --------------------------------------------------------------------

test('highlighted blocks: lines, numbers and the number table', async (t) => {
  for (const combination of [COMBINATIONS[0], COMBINATIONS[3]]) {
    await t.test(combination.name, async () => {
      await load(combination);
      const dark = combination.darkClass;
      await expectStyles([
        // Highlighted blocks are shaped by the code-block rules.
        ['chroma', 'paddingTop', '16px'], ['chroma', 'fontSize', 17],
        ['chroma', 'lineHeight', 24.65], ['chroma', 'overflowX', 'auto'],
        ['chroma', 'borderTopLeftRadius', '6px'], ['chromaCode', 'fontSize', 17],
        ['line', 'display', 'flex'],
        ...['ln', 'lnt'].flatMap((e) => [
          [e, 'whiteSpace', 'pre'], [e, 'userSelect', 'none'], [e, 'marginRight', 6.8],
          [e, 'paddingLeft', 6.8], [e, 'paddingRight', 6.8], [e, 'paddingTop', '0px']]),
        ['lntable', 'borderSpacing', '0px'], ['lntable', 'paddingTop', '0px'],
        ['lntable', 'marginBottom', '0px'], ['lntable', 'borderTopWidth', '0px'],
        ['lntd', 'verticalAlign', 'top'], ['lntd', 'paddingLeft', '0px'],
        ['lntd', 'borderLeftStyle', 'none'],
        // Where the number table's rules are silent, the page's table rules reach it.
        ['lntable', 'display', 'block'],
        ['lntableRow', 'backgroundColor', rgb(dark ? '#0d1117' : '#ffffff')],
        ['lntableRow', 'borderTopColor', rgb(dark ? '#21262d' : '#d0d7de')],
      ]);
      // max-content: the table is as wide as its two cells, not the column.
      const [table, cells] = await page.evaluate(() => {
        const t = document.querySelector('.lntable');
        const tds = [...t.querySelectorAll('td')];
        return [t.getBoundingClientRect().width,
                tds.reduce((sum, td) => sum + td.getBoundingClientRect().width, 0)];
      });
      assert.ok(Math.abs(table - cells) < 1.5, `number table ${table}px, cells ${cells}px`);
    });
  }
});

// Every class of the highlight palettes against its colour and font in light and dark, on spans
// added to a highlighted block; the sample above shows the same on the fixture's own markup.
const TOKENS = [
  // [classes, light colour, light weight/style, dark colour]
  ['k kc kd kp kr', '#000000', 'bold', '#66d9ef'],
  ['kn o ow', '#000000', 'bold', '#ff7b72'],
  ['kt', '#445588', 'bold', '#66d9ef'],
  ['nc', '#445588', 'bold', '#a6e22e'],
  ['na', '#008080', '', '#a6e22e'],
  ['no', '#008080', '', '#66d9ef'],
  ['nv vc vg vi', '#008080', '', null],
  ['nb', '#0086b3', '', null],
  ['bp gh', '#999999', '', null],
  ['nd', '#3c5d5d', 'bold', '#a6e22e'],
  ['ni', '#800080', '', null],
  ['ne nf', '#990000', 'bold', '#a6e22e'],
  ['nl', '#990000', 'bold', null],
  ['nn gp', '#555555', '', null],
  ['nt', '#000080', '', '#ff7b72'],
  ['nx', null, '', '#a6e22e'],
  ['l', null, '', '#ae81ff'],
  ['ld', null, '', '#e6db74'],
  ['s sa sb sc dl sd s2 sh si sx s1', '#dd1144', '', '#e6db74'],
  ['se', '#dd1144', '', '#ae81ff'],
  ['sr', '#009926', '', '#e6db74'],
  ['ss', '#990073', '', '#e6db74'],
  ['m mb mf mh mi il mo', '#009999', '', '#ae81ff'],
  ['c ch cm c1', '#999988', 'italic', '#75715e'],
  ['cs cp cpf', '#999999', 'bold italic', '#75715e'],
  ['gd', '#000000', '', '#ff7b72'],
  ['gi', '#000000', '', '#a6e22e'],
  ['ge', '#000000', 'italic', null],
  ['gs', null, 'bold', null],
  ['gu', '#aaaaaa', '', '#75715e'],
  ['gr gt', '#aa0000', '', null],
  ['go', '#888888', '', null],
  ['gl', null, 'underline', null],
  ['w', '#bbbbbb', '', null],
  ['n fm py vm p g x cl', null, '', null],
].flatMap(([classes, ...rest]) => classes.split(' ').map((c) => [c, ...rest]));

test('every token class in light and both dark mechanisms', async (t) => {
  for (const combination of COMBINATIONS) {
    await t.test(combination.name, async () => {
      await load(combination);
      const dark = combination.darkClass || combination.scheme === 'dark';
      const got = await page.evaluate((classes) => {
        const code = document.querySelector('pre.chroma > code');
        return classes.map((c) => {
          const span = document.createElement('span');
          span.className = c;
          span.textContent = c;
          code.append(span);
          const s = getComputedStyle(span);
          return [s.color, s.fontWeight, s.fontStyle, s.textDecorationLine];
        });
      }, TOKENS.map(([c]) => c));
      const base = dark ? '#f8f8f2' : '#24292f'; // the wrapper's text colour
      const wrong = TOKENS.flatMap(([c, light, font, darkColour], i) => {
        const colour = rgb((dark ? darkColour : null) ?? light ?? base);
        const want = [colour, font.includes('bold') ? '700' : '400',
                      font.includes('italic') ? 'italic' : 'normal',
                      font.includes('underline') ? 'underline' : 'none'];
        return JSON.stringify(got[i]) === JSON.stringify(want) ? []
          : [`${c}: got ${got[i]}, want ${want}`];
      });
      assert.deepEqual(wrong, []);
    });
  }
});

test('.bg gets the wrapper\'s colours', async (t) => {
  for (const combination of COMBINATIONS) {
    await t.test(combination.name, async () => {
      await load(combination);
      const dark = combination.darkClass || combination.scheme === 'dark';
      const [colour, background] = await page.evaluate(() => {
        const div = document.createElement('div');
        div.className = 'bg';
        document.body.append(div);
        const s = getComputedStyle(div);
        return [s.color, s.backgroundColor];
      });
      assert.deepEqual([colour, background],
                       dark ? [rgb('#f8f8f2'), rgb('#161b22')] : [rgb('#24292f'), rgb('#f6f8fa')]);
    });
  }
});

// --- Overflow --------------------------------------------------------------------------------

test('the column and what is wider than it', async (t) => {
  // Wide viewport: the column reaches its 860px; narrow: it fills the window less the padding.
  for (const [width, column] of [[1280, 860], [600, 504]]) {
    await t.test(`window ${width}px`, async () => {
      await load({ width });
      const m = await page.evaluate(() => {
        const box = (e) => e.getBoundingClientRect();
        const body = document.body;
        const s = getComputedStyle(body);
        const find = (selector, text) =>
          [...document.querySelectorAll(selector)].find((e) => e.textContent.includes(text));
        const wideTable = find('table', 'wide column 30');
        const widePre = find('pre', 'wide_code_column_40');
        const images = [...document.querySelectorAll('img')];
        const longWord = find('p', 'one very long word');
        const scrolls = (e) => {
          e.scrollLeft = 40;
          return e.scrollLeft;
        };
        return {
          column: box(body).width - parseFloat(s.paddingLeft) - parseFloat(s.paddingRight),
          left: box(body).left, right: innerWidth - box(body).right,
          page: [document.scrollingElement.scrollWidth, document.scrollingElement.clientWidth],
          table: [box(wideTable).width, wideTable.scrollWidth, scrolls(wideTable)],
          pre: [box(widePre).width, widePre.scrollWidth, scrolls(widePre)],
          wideImage: [box(images[0]).width, box(images[0]).height],
          smallImage: [box(images[1]).width, box(images[1]).height],
          longWord: [longWord.scrollWidth, longWord.clientWidth],
        };
      });
      assert.ok(Math.abs(m.column - column) < 0.5, `column ${m.column}px`);
      if (width > 860 + 96) assert.ok(Math.abs(m.left - m.right) < 1, 'column not centred');
      // Nothing makes the page itself scroll sideways.
      assert.ok(m.page[0] <= m.page[1], `page scrolls sideways: ${m.page}`);
      // The wide table and code block keep to the column and scroll inside their own box.
      for (const [name, [boxWidth, scrollWidth, scrolled]] of [['table', m.table],
                                                               ['pre', m.pre]]) {
        assert.ok(Math.abs(boxWidth - column) < 0.5, `${name} is ${boxWidth}px wide`);
        assert.ok(scrollWidth > boxWidth + 100, `${name} content ${scrollWidth}px`);
        assert.equal(scrolled, 40, `${name} does not scroll`);
      }
      // The 2000 x 50 image shrinks to the column, keeping its shape; the 40 x 20 one stays.
      assert.ok(Math.abs(m.wideImage[0] - column) < 0.5, `wide image ${m.wideImage}`);
      assert.ok(Math.abs(m.wideImage[1] - 50 * column / 2000) < 0.5, `wide image ${m.wideImage}`);
      assert.deepEqual(m.smallImage, [40, 20]);
      // A word longer than the column breaks.
      assert.ok(m.longWord[0] <= m.longWord[1], `long word overflows: ${m.longWord}`);
    });
  }
});

// --- The stylesheet as a whole -----------------------------------------------------------------

test('the stylesheet: self-contained, both dark palettes alike, palette headers in order',
  async () => {
    await load();
    const sheet = await page.evaluate(() => {
      const rules = [...document.styleSheets[0].cssRules];
      const plain = (list) => list.map((r) => [r.selectorText, r.style.cssText]);
      const media = rules.filter((r) => r instanceof CSSMediaRule);
      return {
        text: document.querySelector('style').textContent,
        kinds: [...new Set(rules.map((r) => r.constructor.name))].sort(),
        media: media.map((m) => [m.conditionText, plain([...m.cssRules])]),
        classRules: plain(rules.filter((r) => r instanceof CSSStyleRule &&
                                              r.selectorText.startsWith('body.'))),
      };
    });
    assert.deepEqual(sheet.kinds, ['CSSMediaRule', 'CSSStyleRule']); // no @import, no @font-face
    const urls = [...sheet.text.matchAll(/url\(\s*"?([^")]*)/g)].map((m) => m[1]);
    assert.equal(urls.length, 1);
    assert.match(urls[0], /^data:image\/svg\+xml,/);
    assert.doesNotMatch(urls[0], /[<>#]/); // percent-encoded

    // The media-query page palette has twelve rules, and the class rules repeat each one under
    // the body.dark prefix with the same values.
    assert.equal(sheet.media.length, 2);
    for (const [condition] of sheet.media) assert.equal(condition, '(prefers-color-scheme: dark)');
    const [pagePalette, codePalette] = sheet.media.map(([, rules]) => rules);
    assert.equal(pagePalette.length, 12);
    const prefixed = (selector) => selector.split(', ').map((s) =>
      (s === 'body.markdown-body' ? 'body.markdown-body.dark' : `body.dark ${s}`)).join(', ');
    const classRules = new Map(sheet.classRules);
    for (const [selector, style] of [...pagePalette, ...codePalette]) {
      assert.equal(classRules.get(prefixed(selector)), style, `no class twin for ${selector}`);
    }
    // The highlight palettes come last, light first, each under its header.
    const headers = ['/* Syntax highlighting: github (light) */',
                     '/* Syntax highlighting: monokai (dark — .dark class) */',
                     '/* Syntax highlighting: monokai (dark — media query) */'];
    const at = headers.map((h) => sheet.text.indexOf(h));
    assert.ok(at.every((i, n) => i > 0 && (n === 0 || i > at[n - 1])), `headers at ${at}`);
    assert.ok(sheet.text.lastIndexOf('body.dark hr') < at[0]);
  });
