// Measures the page in Debian's Chromium, headless: the time from the page's start to the game's
// first presented frame, and the work of one frame on the table and in a match (the time from the
// browser's animation frame to the game handing the page back, median over 600 frames). Prints
// one line each; not a test (it asserts nothing): tools/web/measure.sh runs it against the page
// on the loopback dev server.
//
//   node tests/web/measure.mjs PAGE_URL
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launch } from './chromium.mjs';

const [pageUrl] = process.argv.slice(2);
const profile = mkdtempSync(join(tmpdir(), 'parador-measure-'));
const browser = await launch({
  userDataDir: profile,
  args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--window-size=720,1280', '--disable-background-networking',
         '--disable-component-update', '--no-first-run', '--disable-sync'],
});

/** Loads the page with these arguments and script and waits for the game to end; returns the
 * page's record of frames ([start, end] of each frame's work) and of marked console lines. */
async function run(args, script) {
  const context = await browser.createBrowserContext();  // each run with an empty IndexedDB
  const page = await context.newPage();
  await page.setViewport({ width: 720, height: 1280 });
  await page.evaluateOnNewDocument(() => {
    // A frame's work: from the animation frame the game waited for to its next wait.
    window.frames_ = [];
    window.marks_ = [];
    let started = null;
    const request = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => {
      if (started !== null) window.frames_.push([started, performance.now()]);
      return request((time) => { started = performance.now(); callback(time); });
    };
    const log = console.log.bind(console);
    console.log = (...parts) => { window.marks_.push([performance.now(), String(parts[0])]); log(...parts); };
  });
  const query = new URLSearchParams();
  for (const arg of args) query.append('arg', arg);
  if (script) query.set('script', script);
  await page.goto(`${pageUrl}?${query}`);
  await page.waitForFunction(() => window.Module && Module.exitStatus !== undefined, { timeout: 300000, polling: 100 });
  const record = await page.evaluate(() => ({ frames: window.frames_, marks: window.marks_, status: Module.exitStatus }));
  if (record.status !== 0) throw new Error(`the game ended with status ${record.status}`);
  await context.close();
  return record;
}

const at = (record, text) => (record.marks.find(([, line]) => line.includes(text)) || [NaN])[0];
const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
/** The median work of the frames after the console line `after`. */
function frameWork(record, after) {
  const from = at(record, after);
  return median(record.frames.filter(([start]) => start > from).slice(60).map(([start, end]) => end - start));
}

const first = await run(["--exit-after-first-frame"]);
console.log(`page start to first frame: ${at(first, 'first frame presented').toFixed(0)} ms`);

const newCareer = 'wait 1\ntap Botão_NovoJogo\nframes 2\ntap Começar\nframes 2\n';
const table = await run(['--verbose'], `${newCareer}frames 660\nquit\n`);
console.log(`table frame: ${frameWork(table, 'Screen "Tabela" loaded').toFixed(2)} ms (median of 600)`);

const match = await run(['--verbose', '--seed', '7'], `${newCareer}tap Botão1\nframes 2\ntap Play\nframes 10\npointer 300 900\nframes 660\nquit\n`);
console.log(`match frame: ${frameWork(match, 'Screen "field" loaded').toFixed(2)} ms (median of 600)`);

await browser.close();
rmSync(profile, { recursive: true, force: true });
