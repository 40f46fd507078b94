// The page's budgets on this machine (scripts/measure-web runs it; figures go to docs/web.md):
// its download, compressed as the server sends it; the time from the start of loading to the
// first frame drawn, in headless Chromium; and its memory after an hour of play at the top.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import {Game, launch, phone, seed, serve, storedCopy} from './browser.mjs';

const [pageFolder, topRecord] = process.argv.slice(2);
const download = fs.readdirSync(pageFolder).map((name) => {
  const bytes = fs.readFileSync(path.join(pageFolder, name));
  return {name, bytes: bytes.length, gzipped: zlib.gzipSync(bytes, {level: 9}).length};
});
for (const file of download)
  console.log(`download ${file.name}: ${file.bytes} bytes, ${file.gzipped} gzipped`);
console.log(`download total: ${download.reduce((sum, f) => sum + f.gzipped, 0)} bytes gzipped`);

const server = await serve(pageFolder);
const chromium = await launch();
try {
  const loads = [];
  for (let run = 0; run < 5; ++run) {
    const context = await chromium.browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(phone);
    await page.goto(server.url, {waitUntil: 'load'});
    // The exported calls are there before the runtime is, and throw until it runs.
    await page.waitForFunction(() => globalThis.Module && Module.calledRun &&
                                         Module._cocoa_first_frame_ms() > 0, {timeout: 120000});
    loads.push(await page.evaluate(() => Module._cocoa_first_frame_ms()));
    await context.close();
  }
  loads.sort((a, b) => a - b);
  console.log(`load to first frame: median ${loads[2].toFixed(0)} ms (${loads.map((l) => l.toFixed(0)).join(', ')})`);

  // An hour of play at the top: the stored record of step_timer --record, 36000 frames of
  // 0.1 s, one drawn each game second. Besides the page's own heaps, the resident memory of
  // the browser's processes that run and draw it (read from /proc: the browser is this
  // machine's); the renderers' figure holds the browser's own idle ones too.
  const context = await chromium.browser.createBrowserContext();
  const top = JSON.parse(fs.readFileSync(topRecord, 'utf8'));
  await seed(context, server.url, {newest: storedCopy(top)});
  const game = await Game.open(context, server.url, '?dt=0.1');
  await game.tap('点击进入游戏按钮');
  const browserSession = await chromium.browser.target().createCDPSession();
  const resident = async (type) => {
    const {processInfo} = await browserSession.send('SystemInfo.getProcessInfo');
    let bytes = 0;
    for (const process of processInfo.filter((p) => p.type === type)) {
      const status = fs.readFileSync(`/proc/${process.id}/status`, 'utf8');
      bytes += Number(/VmRSS:\s+(\d+) kB/.exec(status)[1]) * 1024;
    }
    return bytes;
  };
  const memory = async () => ({
    ...await game.page.evaluate(() => ({
      wasm: Module.HEAP8.length,
      js: performance.memory ? performance.memory.usedJSHeapSize : 0,
    })),
    renderer: await resident('renderer'),
    gpu: await resident('GPU'),
  });
  const start = await memory();
  const began = Date.now();
  for (let second = 0; second < 3600; ++second) await game.step(10);
  const end = await memory();
  const report = await game.report();
  const mb = (bytes) => (bytes / 1048576).toFixed(1);
  const line = (m) => `wasm ${mb(m.wasm)} MB, JS heap ${mb(m.js)} MB, ` +
                      `renderer process ${mb(m.renderer)} MB, GPU process ${mb(m.gpu)} MB`;
  console.log(`memory at the top, at the start: ${line(start)}`);
  console.log(`memory after an hour of play (${report.seconds.toFixed(0)} game seconds, ` +
              `${((Date.now() - began) / 1000).toFixed(0)} s here): ${line(end)}`);
  await context.close();
} finally {
  await chromium.close();
  server.stop();
}
