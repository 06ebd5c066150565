// Debian's Chromium, headless, driven through its DevTools protocol over a pipe
// (--remote-debugging-pipe: requests go in on the browser's fd 3 and answers and events come out
// on its fd 4, each message JSON ended by a NUL). No port is opened and nothing is installed
// beside Chromium and node: the few calls the browser tests make, as small functions.
import { spawn } from 'node:child_process';

// What a scripted, headless browser needs besides the test's own arguments: no throttling of a
// tab in the background, no sound, colours as the page writes them.
const quietArgs = ['--headless', '--remote-debugging-pipe', '--disable-background-timer-throttling',
  '--disable-backgrounding-occluded-windows', '--disable-renderer-backgrounding', '--disable-hang-monitor',
  '--disable-ipc-flooding-protection', '--disable-popup-blocking', '--hide-scrollbars', '--mute-audio',
  '--force-color-profile=srgb', '--password-store=basic', '--use-mock-keychain'];

/** The text of a console call's arguments, as a person reading the console would see it. */
function consoleText(args) {
  return args.map((arg) => ('value' in arg ? String(arg.value) : arg.description ?? arg.type)).join(' ');
}

class Page {
  constructor(browser, targetId, sessionId) {
    Object.assign(this, { browser, targetId, sessionId, listeners: {}, loaded: [], pointer: { x: 0, y: 0 } });
    this.urls = new Map();  // request id → url, for the failures
    this.mouse = { move: (x, y, { steps = 1 } = {}) => this.moveMouse(x, y, steps) };
  }
  send(method, params = {}) { return this.browser.send(method, params, this.sessionId); }
  on(name, listener) { (this.listeners[name] ??= []).push(listener); }
  emit(name, value) { for (const listener of this.listeners[name] ?? []) listener(value); }

  event(method, params) {
    if (method === 'Page.loadEventFired') this.loaded.splice(0).forEach((resolve) => resolve());
    if (method === 'Runtime.consoleAPICalled') this.emit('console', { type: params.type, text: consoleText(params.args) });
    if (method === 'Log.entryAdded') this.emit('console', { type: params.entry.level, text: params.entry.text });
    if (method === 'Runtime.exceptionThrown') {
      const details = params.exceptionDetails;
      this.emit('pageerror', details.exception?.description ?? details.text);
    }
    if (method === 'Network.requestWillBeSent') {
      this.urls.set(params.requestId, params.request.url);
      this.emit('request', params.request.url);
    }
    if (method === 'Network.loadingFailed' && !params.canceled) this.emit('requestfailed', this.urls.get(params.requestId));
  }

  setViewport({ width, height }) {
    return this.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: 1, mobile: false });
  }
  evaluateOnNewDocument(fn) { return this.send('Page.addScriptToEvaluateOnNewDocument', { source: `(${fn})()` }); }
  async goto(url) {
    const loaded = new Promise((resolve) => this.loaded.push(resolve));
    const { errorText } = await this.send('Page.navigate', { url });
    if (errorText) throw new Error(`cannot load ${url}: ${errorText}`);
    await loaded;
  }
  /** `fn` run in the page with `args` (JSON values), its result (awaited) as a JSON value. */
  async evaluate(fn, ...args) {
    const { result, exceptionDetails } = await this.send('Runtime.evaluate', {
      expression: `(${fn})(...${JSON.stringify(args)})`, awaitPromise: true, returnByValue: true,
    });
    if (exceptionDetails) throw new Error(exceptionDetails.exception?.description ?? exceptionDetails.text);
    return result.value;
  }
  /** Waits until `fn` is true in the page, asking every `polling` ms, for at most `timeout` ms. */
  async waitForFunction(fn, { timeout = 30000, polling = 100 } = {}) {
    const until = Date.now() + timeout;
    while (!(await this.evaluate(fn))) {
      if (Date.now() > until) throw new Error(`waited ${timeout} ms for ${fn}`);
      await new Promise((resolve) => setTimeout(resolve, polling));
    }
  }
  async moveMouse(x, y, steps) {
    const from = this.pointer;
    for (let i = 1; i <= steps; ++i) {
      const at = { x: from.x + ((x - from.x) * i) / steps, y: from.y + ((y - from.y) * i) / steps };
      await this.send('Input.dispatchMouseEvent', { type: 'mouseMoved', ...at });
    }
    this.pointer = { x, y };
  }
  close() { return this.browser.send('Target.closeTarget', { targetId: this.targetId }); }
}

class Browser {
  constructor(child) {
    Object.assign(this, { child, next: 1, waiting: new Map(), pages: new Map(), buffer: '' });
    child.stdio[4].on('data', (chunk) => this.receive(chunk));
    this.exited = new Promise((resolve) => child.on('exit', resolve));
    this.exited.then(() => {
      for (const { reject } of this.waiting.values()) reject(new Error('Chromium has ended'));
    });
  }
  receive(chunk) {
    this.buffer += chunk.toString('utf8');
    let end;
    while ((end = this.buffer.indexOf('\0')) >= 0) {
      const message = JSON.parse(this.buffer.slice(0, end));
      this.buffer = this.buffer.slice(end + 1);
      if (message.id !== undefined) {
        const { resolve, reject, method } = this.waiting.get(message.id);
        this.waiting.delete(message.id);
        if (message.error) reject(new Error(`${method}: ${message.error.message}`));
        else resolve(message.result);
      } else if (message.sessionId) {
        this.pages.get(message.sessionId)?.event(message.method, message.params);
      }
    }
  }
  send(method, params = {}, sessionId = undefined) {
    const id = this.next++;
    return new Promise((resolve, reject) => {
      this.waiting.set(id, { resolve, reject, method });
      this.child.stdio[3].write(JSON.stringify({ id, method, params, ...(sessionId ? { sessionId } : {}) }) + '\0');
    });
  }
  /** A new tab, in `context` (a browser context's id) or the default one. */
  async newPage(context = undefined) {
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank', ...(context ? { browserContextId: context } : {}) });
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(this, targetId, sessionId);
    this.pages.set(sessionId, page);
    await Promise.all(['Page.enable', 'Runtime.enable', 'Network.enable', 'Log.enable'].map((method) => page.send(method)));
    return page;
  }
  /** A context of its own (its own storage: an empty IndexedDB), with `newPage` and `close`. */
  async createBrowserContext() {
    const { browserContextId } = await this.send('Target.createBrowserContext');
    return {
      newPage: () => this.newPage(browserContextId),
      close: () => this.send('Target.disposeBrowserContext', { browserContextId }),
    };
  }
  defaultBrowserContext() { return { newPage: () => this.newPage() }; }
  async close() {
    await this.send('Browser.close').catch(() => {});
    const late = setTimeout(() => this.child.kill('SIGKILL'), 5000);
    await this.exited;
    clearTimeout(late);
  }
}

/** Starts /usr/bin/chromium with the profile folder `userDataDir` and these arguments. */
export async function launch({ userDataDir, args = [] }) {
  const child = spawn('/usr/bin/chromium', [...quietArgs, `--user-data-dir=${userDataDir}`, ...args, 'about:blank'],
    { stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe'] });
  const browser = new Browser(child);
  await browser.send('Browser.getVersion');  // the pipe answers once the browser is up
  return browser;
}
