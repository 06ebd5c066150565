// The browser build in Debian's Chromium, headless, driven through its DevTools pipe: a career's
// first steps played with the game's own script commands (the keeper kicked off by the mouse),
// the page reloaded and the career found as it was (IndexedDB), the screens compared with the
// desktop's headless screenshots of the same scripts, and a season of autoplay to its end. Any
// error in the page's console fails it.
//
//   node browser_test.mjs PAGE_URL REFERENCE_DIR OUT_DIR
//
// PAGE_URL is the page on the loopback dev server; REFERENCE_DIR holds the desktop's pictures of
// first_steps.script and reload.script; the page's pictures and report.json go to OUT_DIR.
import { readFileSync, writeFileSync, mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launch } from './chromium.mjs';

const [pageUrl, referenceDir, outDir] = process.argv.slice(2);
const here = new URL('.', import.meta.url).pathname;
mkdirSync(outDir, { recursive: true });

// The game logs this at error level by design, each time the menu opens with a career stored
// (its app-open ad is asked for before one has loaded): the reload below meets it.
const designedErrorLines = [/\[error\] App open ad is not ready yet\.$/];
// The page draws through WebGL, the desktop's headless run through SDL's software renderer: the
// same screen differs only where they round differently, the edges of scaled pictures and of
// rounded shapes (measured: at most 2.2 % of the pixels, on the menu's scaled title, by more than
// 2 levels of a channel; text and flat colours alike).
const offShareTolerance = 0.025;
const failures = [];
const fail = (what) => { failures.push(what); console.error(`FAIL: ${what}`); };

const profile = mkdtempSync(join(tmpdir(), 'parador-chromium-'));
const browser = await launch({
  userDataDir: profile,
  args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--window-size=720,1280',
         // Nothing of Chromium's own reaches out: no updates, sync, metrics or safe browsing.
         '--disable-background-networking', '--disable-component-update', '--disable-sync',
         '--disable-default-apps', '--disable-domain-reliability', '--disable-client-side-phishing-detection',
         '--no-first-run', '--no-default-browser-check', '--metrics-recording-only', '--no-pings',
         '--disable-features=Translate,OptimizationHints,MediaRouter,AutofillServerCommunication'],
});

/** A tab whose console, errors and requests are watched for whichever run it is showing. */
async function newTab(context) {
  const page = await context.newPage();
  await page.setViewport({ width: 720, height: 1280 });
  const run = { name: '', lines: [], duringMatch: null };
  page.on('console', (message) => {
    const text = message.text;
    run.lines.push(text);
    if (message.type === 'error' && !designedErrorLines.some((line) => line.test(text))) fail(`${run.name}: console error: ${text}`);
    if (run.duringMatch && text.includes('Screen "field" loaded')) run.duringMatch(page);
  });
  page.on('pageerror', (error) => fail(`${run.name}: page error: ${error}`));
  page.on('requestfailed', (url) => fail(`${run.name}: request failed: ${url}`));
  page.on('request', (url) => {
    if (url.startsWith('data:') || url === 'about:blank') return;
    if (!['127.0.0.1', 'localhost', '[::1]'].includes(new URL(url).hostname)) fail(`${run.name}: asked ${url}`);
  });
  return { page, run };
}

/** Loads the page in `tab` with the game's arguments and script; resolves once the game has ended. */
async function play(tab, name, { args = [], script, duringMatch = null } = {}) {
  Object.assign(tab.run, { name, lines: [], duringMatch });
  const query = new URLSearchParams();
  for (const arg of args) query.append('arg', arg);
  if (script !== undefined) query.set('script', script);
  const started = Date.now();
  const { page } = tab;
  await page.goto(`${pageUrl}?${query}`);
  await page.waitForFunction(() => window.Module && Module.exitStatus !== undefined, { timeout: 600000, polling: 200 });
  await page.waitForFunction(() => !Module.paradorKeeping(), { timeout: 30000 });
  const status = await page.evaluate(() => Module.exitStatus);
  console.log(`${name}: the game ended with status ${status} after ${Date.now() - started} ms`);
  const lines = tab.run.lines;
  if (status !== 0) fail(`${name}: the game ended with status ${status}: ${lines.filter((l) => l.startsWith('parador:')).join(' | ')}`);
  return { page, lines };
}

/** The pictures a script wrote into the page's files, saved in OUT_DIR. */
async function takePictures(page, names) {
  const pictures = await page.evaluate((files) => files.map((file) => {
    try {
      const bytes = Module.FS.readFile('/' + file);
      let text = '';
      for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      return btoa(text);
    } catch (e) { return null; }
  }), names);
  names.forEach((file, i) => {
    if (pictures[i] === null) fail(`the page wrote no ${file}`);
    else writeFileSync(join(outDir, file), Buffer.from(pictures[i], 'base64'));
  });
}

/** How far two PNG pictures are apart (within `rows` of them, all by default): the largest
 * channel difference and the share of pixels off by more than 2 levels. */
async function difference(page, a, b, rows = null) {
  const url = (file) => 'data:image/png;base64,' + readFileSync(file).toString('base64');
  return page.evaluate(async (first, second, rows) => {
    const pixels = async (src) => {
      const bitmap = await createImageBitmap(await (await fetch(src)).blob());
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      return { width: bitmap.width, height: bitmap.height, data: context.getImageData(0, 0, bitmap.width, bitmap.height).data };
    };
    const [p, q] = [await pixels(first), await pixels(second)];
    if (p.width !== q.width || p.height !== q.height) return { size: `${p.width}x${p.height} against ${q.width}x${q.height}` };
    let largest = 0, off = 0;
    const [from, to] = rows ? [rows[0] * p.width * 4, rows[1] * p.width * 4] : [0, p.data.length];
    for (let i = from; i < to; i += 4) {
      let pixel = 0;
      for (let c = 0; c < 3; ++c) pixel = Math.max(pixel, Math.abs(p.data[i + c] - q.data[i + c]));
      largest = Math.max(largest, pixel);
      if (pixel > 2) ++off;
    }
    return { largest, offShare: off / ((to - from) / 4) };
  }, url(a), url(b), rows);
}

const report = { differences: {} };
try {
  // A career's first steps, the keeper kicked off by the real mouse moving over the canvas.
  const tab = await newTab(browser.defaultBrowserContext());
  const steered = { moves: 0 };
  const firstSteps = await play(tab, 'first steps', {
    args: ['--seed', '7', '--verbose'],
    script: readFileSync(join(here, 'first_steps.script'), 'utf8'),
    duringMatch: async (page) => {
      for (let x = 200; x <= 520; x += 40, ++steered.moves) await page.mouse.move(x, 900 + (x % 80), { steps: 4 });
    },
  });
  if (steered.moves === 0) fail('first steps: the match never started, so the mouse never moved');
  if (!firstSteps.lines.some((line) => /\[info\] Round 1 booked: /.test(line))) fail('first steps: round 1 was not booked');
  await takePictures(firstSteps.page, ['menu.png', 'newgame.png', 'table.png', 'locker.png', 'match.png', 'booked.png', 'standings.png']);

  // The page again: the career is found in IndexedDB.
  const reload = await play(tab, 'reload', { args: ['--seed', '7'], script: readFileSync(join(here, 'reload.script'), 'utf8') });
  await takePictures(reload.page, ['continued.png']);

  // The career after the reload is the one left: the same standings (the header and the table,
  // canvas rows 0 to 690; below them the matchday shown moves on to the next round's fixtures).
  const kept = await difference(reload.page, join(outDir, 'continued.png'), join(outDir, 'standings.png'), [0, 690]);
  report.differences['continued.png against standings.png'] = kept;
  console.log(`continued.png: against the standings before the reload, ${JSON.stringify(kept)}`);
  if (kept.size || kept.largest !== 0) fail(`the table after the reload is not the one before it: ${JSON.stringify(kept)}`);

  for (const file of ['menu.png', 'newgame.png', 'table.png', 'locker.png']) {
    const measured = await difference(reload.page, join(outDir, file), join(referenceDir, file));
    report.differences[file] = measured;
    console.log(`${file}: against the desktop's, ${JSON.stringify(measured)}`);
    if (measured.size) fail(`${file}: the page's picture is ${measured.size}`);
    else if (measured.offShare > offShareTolerance) fail(`${file}: ${(100 * measured.offShare).toFixed(2)} % of the pixels differ from the desktop's`);
  }

  // A season of autoplay, headless in the page, in a context of its own (an empty IndexedDB).
  await tab.page.close();
  const season = await play(await newTab(await browser.createBrowserContext()), 'autoplay', { args: ['--headless', '--seed', '7', '--autoplay', '13'] });
  const rows = season.lines.filter((line) => /^\s*\d+\s+\S.*\s13\s+\d+\s+\d+\s+\d+\s+\d+$/.test(line));
  report.autoplayRows = rows.length;
  if (rows.length !== 14) fail(`autoplay: ${rows.length} of 14 teams have played 13 rounds`);
} catch (error) {
  fail(`the test stopped: ${error.stack || error}`);
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
report.failures = failures;
writeFileSync(join(outDir, 'report.json'), JSON.stringify(report, null, 2));
console.log(failures.length === 0 ? 'The browser test passed.' : `The browser test failed: ${failures.length} problems (see above).`);
process.exit(failures.length === 0 ? 0 : 1);
