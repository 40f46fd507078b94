// The page's frame rate as a player sees it (scripts/measure-web and scripts/bench-report run
// it): headless Chromium on its software GL, a phone of 360 x 800 CSS pixels at each device
// pixel ratio asked for, a stored game of some hours, the page running on its own animation
// frames from its first frame for `seconds` seconds, on its automatic quality. Every animation
// frame's time is taken in the page; the first ten seconds are told apart from the rest, the
// steady frames. Prints one JSON line a ratio, with the machine's load averages at its end and
// how the page drew (cocoa_drawing) at its first frame and its last:
//   node frame_rate.mjs PAGE_FOLDER RECORD_FILE [SECONDS] [RATIO...]
import fs from 'node:fs';
import os from 'node:os';

import {launch, seed, serve, storedCopy} from './browser.mjs';

const [pageFolder, recordFile, secondsText = '60', ...ratioTexts] = process.argv.slice(2);
const seconds = Number(secondsText);
const ratios = ratioTexts.length ? ratioTexts.map(Number) : [3, 1];
const firstSeconds = 10;

const record = JSON.parse(fs.readFileSync(recordFile, 'utf8'));
record['离线时间'] = new Date().toISOString();  // no offline earnings over the factory

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length ? sorted[Math.floor(sorted.length / 2)] : 0;
};

const server = await serve(pageFolder);
const chromium = await launch();
try {
  for (const ratio of ratios) {
    const context = await chromium.browser.createBrowserContext();
    await seed(context, server.url, {newest: storedCopy(record)});
    const page = await context.newPage();
    await page.setViewport({width: 360, height: 800, deviceScaleFactor: ratio, isMobile: true,
                            hasTouch: true});
    // Each animation frame's time, from the page's first on.
    await page.evaluateOnNewDocument(() => {
      globalThis.frameTimes = [];
      const tick = (t) => {
        frameTimes.push(t);
        requestAnimationFrame(tick);
      };
      requestAnimationFrame(tick);
    });
    await page.goto(server.url, {waitUntil: 'load'});
    await page.waitForFunction(() => globalThis.Module && Module.calledRun &&
                                         Module._cocoa_first_frame_ms() > 0, {timeout: 120000});
    const firstFrame = await page.evaluate(() => Module._cocoa_first_frame_ms());
    const drawing = () => page.evaluate(() => {
      const text = Module._cocoa_drawing();
      const drawn = JSON.parse(Module.UTF8ToString(text));
      Module._free(text);
      return drawn;
    });
    const start = await drawing();
    // Into the factory, as the player taps: the press on one frame, the lift on a later one.
    const where = () => page.evaluate(() => {
      const name = '点击进入游戏按钮';
      const out = Module._malloc(8);
      const text = Module._malloc(64);
      Module.stringToUTF8(name, text, 64);
      const found = Module._cocoa_where(text, out);
      const at = found ? {x: Module.HEAPF32[out >> 2], y: Module.HEAPF32[(out >> 2) + 1]} : null;
      Module._free(text);
      Module._free(out);
      return at;
    });
    let at = await where();
    for (let tries = 0; !at && tries < 100; ++tries) {
      await new Promise((resolve) => setTimeout(resolve, 100));
      at = await where();
    }
    if (at) {
      await page.touchscreen.touchStart(at.x, at.y);
      await new Promise((resolve) => setTimeout(resolve, 150));
      await page.touchscreen.touchEnd();
    }
    await page.waitForFunction((end) => performance.now() >= end, {timeout: 0, polling: 500},
                               firstFrame + seconds * 1000);
    const times = await page.evaluate((firstFrame) => frameTimes.filter((t) => t >= firstFrame),
                                      firstFrame);
    const end = await drawing();
    const first = [], steady = [];
    for (let i = 1; i < times.length; ++i)
      (times[i] - firstFrame < firstSeconds * 1000 ? first : steady).push(times[i] - times[i - 1]);
    const span = (times[times.length - 1] - times[0]) / 1000;
    const steadySpan = steady.reduce((sum, d) => sum + d, 0) / 1000;
    console.log(JSON.stringify({
      ratio,
      entered: Boolean(at),
      seconds: span,
      frames: times.length,
      fps: (times.length - 1) / span,
      steady_fps: steady.length / steadySpan,
      steady_median_ms: median(steady),
      steady_worst_ms: Math.max(...steady),
      first_median_ms: median(first),
      first_worst_ms: Math.max(...first),
      load: os.loadavg(),
      start,
      end,
    }));
    await context.close();
  }
} finally {
  await chromium.close();
  server.stop();
}
