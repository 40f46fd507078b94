// The page in a real browser: Debian's Chromium, headless, driven by puppeteer-core, with the
// page served by web/serve.py. Each test gets a browser context of its own, so its IndexedDB
// starts empty and lives as long as the context, across reloads.
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import puppeteer from 'puppeteer-core';

// This file's folder (node 18, Debian's, has no import.meta.dirname).
const here = path.dirname(fileURLToPath(import.meta.url));

export const chromium = process.env.COCOA_CHROMIUM || '/usr/bin/chromium';

// Serves `folder` on a free port of the loopback; resolves to {url, stop}.
export function serve(folder) {
  const server = spawn('python3', [path.join(here, '../../web/serve.py'), folder,
                                   '--port', '0', '--bind', '127.0.0.1', '--quiet'],
                       {stdio: ['ignore', 'pipe', 'inherit']});
  return new Promise((resolve, reject) => {
    server.on('exit', (code) => reject(new Error(`the page server ended (${code})`)));
    server.stdout.on('data', (data) => {
      const found = /localhost:(\d+)/.exec(String(data));
      if (found)
        resolve({url: `http://127.0.0.1:${found[1]}/`, stop: () => server.kill()});
    });
  });
}

// The machine has no network and no display: software WebGL, nothing fetched by the browser.
export async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'cocoa-chromium-'));
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                '--disable-background-networking', '--disable-component-update',
                '--disable-sync', '--no-first-run', `--user-data-dir=${profile}`,
                // A hidden or slow page is still to be driven by the test.
                '--disable-background-timer-throttling', '--disable-renderer-backgrounding'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath: chromium, headless: true, args});
  return {browser, close: async () => {
    await browser.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }};
}

// Puts `copies` (key to value) in the page's storage, and `local` (key to text) in its local
// storage, before the game opens, from a page of the same origin that is not the game.
export async function seed(context, url, copies, local = {}) {
  const page = await context.newPage();
  await page.goto(url + 'no-game-here', {waitUntil: 'load'});
  await page.evaluate((local) => {
    for (const [key, value] of Object.entries(local)) localStorage.setItem(key, value);
  }, local);
  await page.evaluate((copies) => new Promise((resolve, reject) => {
    const open = indexedDB.open('cocoa-factory', 1);
    open.onupgradeneeded = () => open.result.createObjectStore('preferences');
    open.onsuccess = () => {
      const transaction = open.result.transaction('preferences', 'readwrite');
      for (const [key, value] of Object.entries(copies))
        transaction.objectStore('preferences').put(value, key);
      transaction.oncomplete = () => { open.result.close(); resolve(); };
      transaction.onerror = () => reject(transaction.error);
    };
  }), copies);
  await page.close();
}

// A new player's record as the page makes it, from a browser context of its own, last here a
// moment ago; `storedCopy` gives the text of a stored copy that holds it.
export async function newPlayerRecord(browser, url) {
  const context = await browser.createBrowserContext();
  try {
    const game = await Game.open(context, url, '?dt=0.1');
    const record = (await game.report()).record;
    record['离线时间'] = new Date().toISOString();
    return record;
  } finally {
    await context.close();
  }
}

// A returning player has seen the first-time hints (their pop-ups would stand over what a test
// taps), unless `others` says otherwise.
export const hintsSeen = {'hint.tasks': 'seen', 'hint.boosts': 'seen', 'hint.area_upgrade': 'seen',
                          'hint.unlock_spots': 'seen'};
export const storedCopy = (record, others = hintsSeen) =>
    JSON.stringify({moppnlgd: JSON.stringify(record), ...others});

// A phone held upright, at a small size: the browser draws in software here.
export const phone = {width: 240, height: 520, deviceScaleFactor: 1, isMobile: true,
                      hasTouch: true};

// The game on a page of its own; `query` is the page's command line (?dt=0.1 and so on).
export class Game {
  constructor(page, url, hold) {
    this.page = page;
    this.url = url;
    this.hold = hold;
    this.log = [];
    page.on('console', (message) => this.log.push(message.text()));
    page.on('pageerror', (error) => this.log.push(`page error: ${error.message}`));
  }

  // `hold`: the test steps the frames (see step); otherwise the page runs on its own.
  static async open(context, url, query = '', {viewport = phone, before = null, hold = true} = {}) {
    const page = await context.newPage();
    await page.setViewport(viewport);
    if (before) await page.evaluateOnNewDocument(before);
    const game = new Game(page, url, hold);
    await game.goto(query);
    return game;
  }

  async goto(query) {
    await this.page.goto(this.url + query, {waitUntil: 'load'});
    await this.started();
  }

  async reload() {
    await this.page.reload({waitUntil: 'load'});
    await this.started();
  }

  // Once the game runs, the test holds the animation frames and steps the game itself.
  async started() {
    await this.page.waitForFunction(
        () => globalThis.Module && Module.calledRun && Module._cocoa_report, {timeout: 120000});
    if (this.hold) await this.page.evaluate(() => Module._cocoa_hold_frames(1));
    await this.step(1);
  }

  // `frames` frames of the page's fixed dt, the last one drawn.
  step(frames) {
    return this.page.evaluate((frames) => Module._cocoa_step_frames(frames), frames);
  }

  // The run report of the game as it stands (see app/run_report.hpp).
  report() {
    return this.page.evaluate(() => {
      const text = Module._cocoa_report();
      const report = JSON.parse(Module.UTF8ToString(text));
      Module._free(text);
      return report;
    });
  }

  // The text the shown component of that name shows, or null.
  text(name) {
    return this.page.evaluate((name) => {
      const bytes = Module.lengthBytesUTF8(name) + 1;
      const pointer = Module._malloc(bytes);
      Module.stringToUTF8(name, pointer, bytes);
      const text = Module._cocoa_text(pointer);
      Module._free(pointer);
      if (!text) return null;
      const shown = Module.UTF8ToString(text);
      Module._free(text);
      return shown;
    }, name);
  }

  // Where the shown component or active scene object of that name is, in CSS pixels.
  where(name) {
    return this.page.evaluate((name) => {
      const out = Module._malloc(8);
      const text = Module._malloc(name.length * 4 + 1);
      Module.stringToUTF8(name, text, name.length * 4 + 1);
      const found = Module._cocoa_where(text, out);
      const at = found ? {x: Module.HEAPF32[out >> 2], y: Module.HEAPF32[(out >> 2) + 1]} : null;
      Module._free(text);
      Module._free(out);
      return at;
    }, name);
  }

  // Waits until `name` is on the screen, then a finger taps it.
  // Waits (at most two game minutes) until `name` is on the screen, then a finger taps it: the
  // game sees the press on one frame and the lift on the next.
  async tap(name) {
    let at = await this.where(name);
    for (let frames = 0; !at && frames < 1200; frames += 10) {
      await this.step(10);
      at = await this.where(name);
    }
    if (!at) throw new Error(`"${name}" never came on the screen`);
    await this.page.touchscreen.touchStart(at.x, at.y);
    await this.step(1);
    await this.page.touchscreen.touchEnd();
    await this.step(2);
  }
}
