// Browser tests of the page scripts: the zoom controller and the resize reporter, run in the real
// page that wrap makes (written by page_fixture) in headless Chromium, with the two page functions
// replaced by recorders. Usage: node tests/page/browser/run.mjs <path to page_fixture>
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { setTimeout as sleep } from 'node:timers/promises';

const chromiumPath = '/usr/bin/chromium';
const fixture = process.argv[2];

// Missing tools fail the run: a skipped browser suite would look like a passing one.
function fail(message) {
  console.error(`page script tests: ${message}`);
  process.exit(1);
}
if (!fixture || !existsSync(fixture)) fail(`page_fixture not found (got ${fixture ?? 'nothing'})`);
if (!existsSync(chromiumPath)) fail(`${chromiumPath} is missing (Debian package chromium)`);
let chromium;
try {
  ({ chromium } = await import('playwright-core'));
} catch (error) {
  fail('cannot load playwright-core (run npm install at the top of the checkout): ' +
       error.message);
}

// Factors as the zoom controller computes them, step by step from 1.
const IN = [1.1, 1.2100000000000002, 1.3310000000000004];
const OUT = [0.9090909090909091, 0.8264462809917354];
const SIXTEEN_IN = 4.594972986357222;
const TWELVE_OUT = 0.31863081771035645;

// A 100px-wide marker shows the body's scaling; the tall block gives the wheel something to scroll.
const BODY = '<p>Text</p><div id="marker" style="width:100px;height:10px"></div>' +
             '<div style="height:5000px"></div>';

const pages = new Map();
function pageHtml({ zoom = 1, dark = false, body = BODY } = {}) {
  const key = JSON.stringify([zoom, dark, body]);
  if (!pages.has(key)) {
    const args = ['--zoom', String(zoom), ...(dark ? ['--dark'] : [])];
    pages.set(key, execFileSync(fixture, args, { input: body }).toString('utf8'));
  }
  return pages.get(key);
}

let browser;
before(async () => {
  browser = await chromium.launch({
    executablePath: chromiumPath,
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
});
after(async () => {
  await browser?.close();
});

// The recorders stand in for the host's page functions and exist before the page's own scripts
// run; `missing` leaves named ones out.
function installRecorders(missing) {
  window.__calls = [];
  for (const name of ['__norla_saveZoom', '__norla_saveSize']) {
    if (missing.includes(name)) continue;
    window[name] = (...args) => {
      window.__calls.push([name, ...args]);
      return Promise.resolve(null);
    };
  }
}

// Records, after the page scripts' own listeners, whether they cancelled the event. Modifier
// keydowns are left out: only the zoom keys and the wheel matter here.
function recordCancelling() {
  window.__prevented = [];
  const modifiers = ['Control', 'Meta', 'Shift', 'Alt'];
  for (const type of ['keydown', 'wheel']) {
    window.addEventListener(type, (e) => {
      if (!modifiers.includes(e.key)) window.__prevented.push(e.defaultPrevented);
    }, { passive: false });
  }
}

async function newPage({ clock = false, without = [] } = {}) {
  const context = await browser.newContext({ viewport: { width: 800, height: 600 } });
  const page = await context.newPage();
  await page.addInitScript(installRecorders, without);
  if (clock) await page.clock.install();
  const state = { html: '', loads: 0 };
  await page.route('http://norla.test/**', (route) =>
    route.fulfill({ body: state.html, contentType: 'text/html; charset=utf-8' }));
  return { context, page, state };
}

async function load({ page, state }, html, clock) {
  state.html = html;
  await page.goto(`http://norla.test/page-${++state.loads}.html`);
  // The installed clock follows real time until paused; from here on only runFor moves it.
  if (clock) await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 1000);
  await page.evaluate(recordCancelling);
  await page.mouse.move(200, 200);
}

// Starting a renderer is the slow part of a test, so the plain tests share one page and load
// each test's document into it; tests with a clock or a missing page function get a context of
// their own.
let shared;
async function withPage(html, run, { clock = false, without = [] } = {}) {
  if (clock || without.length > 0) {
    const own = await newPage({ clock, without });
    try {
      await load(own, html, clock);
      await run(own.page);
    } finally {
      await own.context.close();
    }
    return;
  }
  shared ??= await newPage();
  try {
    await load(shared, html, false);
    await run(shared.page);
  } catch (error) {
    // A failed test may leave a modifier held; the next test starts on a fresh page.
    await shared.context.close();
    shared = undefined;
    throw error;
  }
}

const calls = (page, name) =>
  page.evaluate((n) => window.__calls.filter((c) => c[0] === n).map((c) => c.slice(1)), name);
const zoomReports = async (page) => (await calls(page, '__norla_saveZoom')).map((args) => {
  assert.equal(args.length, 1);
  return args[0];
});
const sizeReports = (page) => calls(page, '__norla_saveSize');
const prevented = (page) => page.evaluate(() => window.__prevented);
const bodyZoom = (page) => page.evaluate(() => document.body.style.zoom);
const markerWidth = (page) =>
  page.evaluate(() => document.getElementById('marker').getBoundingClientRect().width);

async function wheel(page, dx, dy, modifier) {
  if (modifier) await page.keyboard.down(modifier);
  await page.mouse.wheel(dx, dy);
  if (modifier) await page.keyboard.up(modifier);
}

async function steps(page, count, direction) {
  for (let i = 0; i < count; i++) await wheel(page, 0, direction === 'in' ? -100 : 100, 'Control');
}

// --- Start value from data-zoom ------------------------------------------------------------

test('data-zoom start values', async (t) => {
  // Attributes that wrap never writes are made by editing a real page.
  const withAttribute = (value) => pageHtml({ zoom: 1.21 }).replace(
    ' data-zoom="1.2100"', value === undefined ? '' : ` data-zoom="${value}"`);
  const cases = [
    { name: '1.0000 stays unreported', html: pageHtml({ zoom: 1 }), start: 1, reported: false },
    { name: '1.2100 is applied and reported', html: pageHtml({ zoom: 1.21 }), start: 1.21,
      reported: true },
    { name: 'missing attribute', html: withAttribute(undefined), start: 1, reported: false },
    { name: 'empty attribute', html: withAttribute(''), start: 1, reported: false },
    { name: 'non-numeric (nan)', html: pageHtml({ zoom: NaN }), start: 1, reported: false },
    { name: 'non-numeric text', html: withAttribute('large'), start: 1, reported: false },
    { name: 'leading numeric part', html: withAttribute('1.5000x'), start: 1.5, reported: true },
    { name: '0.0000', html: pageHtml({ zoom: 0 }), start: 1, reported: false },
    { name: 'below 0.3', html: pageHtml({ zoom: 0.2999 }), start: 1, reported: false },
    { name: 'negative', html: pageHtml({ zoom: -1.21 }), start: 1, reported: false },
    { name: 'above 5', html: pageHtml({ zoom: 5.0001 }), start: 1, reported: false },
    { name: '0.3000 is accepted', html: pageHtml({ zoom: 0.3 }), start: 0.3, reported: true },
    { name: '5.0000 is accepted', html: pageHtml({ zoom: 5 }), start: 5, reported: true },
  ];
  for (const c of cases) {
    await t.test(c.name, () => withPage(c.html, async (page) => {
      assert.deepEqual(await zoomReports(page), c.reported ? [c.start] : []);
      assert.equal(await bodyZoom(page), c.reported ? String(c.start) : '');
      assert.ok(Math.abs((await markerWidth(page)) - 100 * c.start) < 0.5);
      // The next step starts from the start factor.
      await steps(page, 1, 'in');
      assert.equal((await zoomReports(page)).at(-1), Math.min(5, c.start * 1.1));
    }));
  }
});

// --- Wheel ---------------------------------------------------------------------------------

test('Ctrl with the wheel steps by 1.1 and reports each exact factor', async (t) => {
  await t.test('upward zooms in', () => withPage(pageHtml(), async (page) => {
    await steps(page, 3, 'in');
    assert.deepEqual(await zoomReports(page), IN);
    assert.deepEqual(await prevented(page), [true, true, true]);
    assert.equal(Number(await bodyZoom(page)).toFixed(4), '1.3310');
    assert.ok(Math.abs((await markerWidth(page)) - 133.1) < 0.5);
  }));
  await t.test('downward zooms out', () => withPage(pageHtml(), async (page) => {
    await steps(page, 2, 'out');
    assert.deepEqual(await zoomReports(page), OUT);
  }));
  await t.test('one event is one step', () => withPage(pageHtml(), async (page) => {
    await wheel(page, 0, -1, 'Control');
    await wheel(page, 0, -1000, 'Control');
    assert.deepEqual(await zoomReports(page), IN.slice(0, 2));
  }));
  await t.test('sideways movement zooms out', () => withPage(pageHtml(), async (page) => {
    await wheel(page, 100, 0, 'Control');
    assert.deepEqual(await zoomReports(page), OUT.slice(0, 1));
    assert.deepEqual(await prevented(page), [true]);
  }));
});

test('the wheel without Ctrl scrolls and reports nothing', async (t) => {
  for (const modifier of [undefined, 'Meta', 'Alt']) {
    await t.test(modifier ?? 'no modifier', () => withPage(pageHtml(), async (page) => {
      await wheel(page, 0, 200, modifier);
      await page.waitForFunction(() => window.scrollY > 0 || window.scrollX > 0);
      assert.deepEqual(await zoomReports(page), []);
      assert.deepEqual(await prevented(page), [false]);
      assert.equal(await bodyZoom(page), '');
    }));
  }
});

test('limits: 5 after the 17th step in, 0.3 after the 13th step out, still reported', async (t) => {
  await t.test('in', () => withPage(pageHtml(), async (page) => {
    await steps(page, 18, 'in');
    const reports = await zoomReports(page);
    assert.equal(reports.length, 18);
    assert.equal(reports[15], SIXTEEN_IN);
    assert.deepEqual(reports.slice(16), [5, 5]);
    assert.equal(await bodyZoom(page), '5');
  }));
  await t.test('out', () => withPage(pageHtml(), async (page) => {
    await steps(page, 14, 'out');
    const reports = await zoomReports(page);
    assert.equal(reports.length, 14);
    assert.equal(reports[11], TWELVE_OUT);
    assert.deepEqual(reports.slice(12), [0.3, 0.3]);
  }));
  await t.test('seventeen in and seventeen out miss 1; Ctrl+0 returns to exactly 1',
    () => withPage(pageHtml(), async (page) => {
      await steps(page, 17, 'in');
      await steps(page, 17, 'out');
      const last = (await zoomReports(page)).at(-1);
      assert.notEqual(last, 1);
      assert.equal(last.toFixed(4), '0.9892');
      await page.keyboard.press('Control+0');
      assert.equal((await zoomReports(page)).at(-1), 1);
      assert.equal(await bodyZoom(page), '1');
    }));
});

// --- Keys ----------------------------------------------------------------------------------

test('Ctrl and Meta keys', async (t) => {
  const cases = [
    { keys: 'Control+Equal', zoom: 1, reports: [1.1] },
    { keys: 'Control+Shift+Equal', zoom: 1, reports: [1.1] }, // "+"
    { keys: 'Control+NumpadAdd', zoom: 1, reports: [1.1] },
    { keys: 'Meta+Equal', zoom: 1, reports: [1.1] },
    { keys: 'Control+Alt+Equal', zoom: 1, reports: [1.1] },
    { keys: 'Control+Minus', zoom: 1, reports: [OUT[0]] },
    { keys: 'Meta+Minus', zoom: 1, reports: [OUT[0]] },
    { keys: 'Control+NumpadSubtract', zoom: 1, reports: [OUT[0]] },
    { keys: 'Control+0', zoom: 1.21, reports: [1.21, 1] },
    { keys: 'Meta+0', zoom: 1.21, reports: [1.21, 1] },
    { keys: 'Control+0', zoom: 1, reports: [1] }, // applied and reported even without a change
    { keys: 'Control+KeyC', zoom: 1, reports: [] },
    { keys: 'Control+KeyF', zoom: 1, reports: [] },
    { keys: 'Control+Digit1', zoom: 1, reports: [] },
    { keys: 'Equal', zoom: 1, reports: [] },
    { keys: 'Shift+Equal', zoom: 1, reports: [] },
    { keys: 'Alt+Minus', zoom: 1, reports: [] },
    { keys: 'Digit0', zoom: 1, reports: [] },
  ];
  for (const c of cases) {
    const html = pageHtml({ zoom: c.zoom });
    await t.test(`${c.keys} from ${c.zoom}`, () => withPage(html, async (page) => {
      await page.keyboard.press(c.keys);
      assert.deepEqual(await zoomReports(page), c.reports);
      // The default action is cancelled exactly when the key zoomed.
      const atLoad = c.zoom === 1 ? 0 : 1;
      assert.equal((await prevented(page)).at(-1), c.reports.length > atLoad);
    }));
  }
  await t.test('a held key steps on every repeat', () => withPage(pageHtml(), async (page) => {
    await page.keyboard.down('Control');
    for (let i = 0; i < 3; i++) await page.keyboard.down('Equal'); // the later ones are repeats
    await page.keyboard.up('Equal');
    await page.keyboard.up('Control');
    assert.deepEqual(await zoomReports(page), IN);
  }));
});

// --- Resize reporter -----------------------------------------------------------------------

const fireResize = (page) => page.evaluate(() => window.dispatchEvent(new Event('resize')));
const outerSize = (page) => page.evaluate(() => [window.outerWidth, window.outerHeight]);

test('resize reports', async (t) => {
  await t.test('nothing at load', () => withPage(pageHtml({ zoom: 1.21 }), async (page) => {
    await page.clock.runFor(2000);
    assert.deepEqual(await sizeReports(page), []);
  }, { clock: true }));

  await t.test('a burst gives one report 500 ms after its last event',
    () => withPage(pageHtml(), async (page) => {
      for (let i = 0; i < 20; i++) { // events 100 ms apart for two seconds
        await fireResize(page);
        await page.clock.runFor(100);
      }
      await fireResize(page);
      await page.clock.runFor(499);
      assert.deepEqual(await sizeReports(page), []);
      await page.clock.runFor(1);
      assert.deepEqual(await sizeReports(page), [await outerSize(page)]);
      await page.clock.runFor(5000);
      assert.equal((await sizeReports(page)).length, 1);
    }, { clock: true }));

  await t.test('two bursts 600 ms apart give two reports',
    () => withPage(pageHtml(), async (page) => {
      for (let burst = 0; burst < 2; burst++) {
        for (let i = 0; i < 5; i++) {
          await fireResize(page);
          await page.clock.runFor(100);
        }
        await page.clock.runFor(500); // 600 ms of quiet after the burst's last event
      }
      const size = await outerSize(page);
      assert.deepEqual(await sizeReports(page), [size, size]);
    }, { clock: true }));

  await t.test('a real resize reports the new outer size as whole numbers',
    () => withPage(pageHtml(), async (page) => {
      await page.evaluate(() => {
        window.__resizes = 0;
        window.addEventListener('resize', () => window.__resizes++);
      });
      const before = await outerSize(page);
      await page.setViewportSize({ width: 640, height: 480 });
      // The engine delivers the resize event on its own schedule, in real time.
      for (let i = 0; i < 200 && !(await page.evaluate(() => window.__resizes)); i++) {
        await sleep(10);
      }
      await page.clock.runFor(500);
      const reports = await sizeReports(page);
      const size = await outerSize(page);
      assert.notDeepEqual(size, before);
      assert.equal(size[0], 640);
      assert.deepEqual(reports, [size]);
      assert.ok(reports[0].every(Number.isInteger));
    }, { clock: true }));
});

// --- Pages where the scripts cannot run ----------------------------------------------------

test('without __norla_saveZoom the load-time report stops the resize reporter too', () =>
  withPage(pageHtml({ zoom: 1.21 }), async (page) => {
    await fireResize(page);
    await page.clock.runFor(1000);
    assert.deepEqual(await sizeReports(page), []);
  }, { clock: true, without: ['__norla_saveZoom'] }));

test('an unclosed comment in the document swallows the scripts', () =>
  withPage(pageHtml({ body: '<p>Text</p><!-- never closed' }), async (page) => {
    await page.keyboard.press('Control+Equal');
    await wheel(page, 0, -100, 'Control');
    assert.deepEqual(await zoomReports(page), []);
    assert.deepEqual(await prevented(page), [false, false]);
  }));
