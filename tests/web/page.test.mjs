// The game's page in headless Chromium, played as a phone's player plays it: the start screen
// as the desktop draws it, the tutorial by touch alone, a tap on the map, a reload, a visit
// after half an hour away and a damaged save. Every run steps the game by a fixed 0.1 s a
// frame (?dt=0.1), so what it does does not depend on how fast the machine draws.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before, test} from 'node:test';
import {fileURLToPath} from 'node:url';

// This file's folder (node 18, Debian's, has no import.meta.dirname).
const here = path.dirname(fileURLToPath(import.meta.url));

const pageFolder = process.env.COCOA_PAGE;
// Skipped (CTest's code 77) with the reason where the page or the driver was never made.
for (const [needed, how] of [[path.join(pageFolder || '', 'cocoa-factory.wasm'), 'make web'],
                             [path.join(here, 'node_modules/puppeteer-core'),
                              'scripts/install-web-deps']]) {
  if (!pageFolder || !fs.existsSync(needed)) {
    console.log(`skipped: no ${needed}; ${how} makes it`);
    process.exit(77);
  }
}
const {Game, launch, newPlayerRecord, phone, seed, serve, storedCopy} = await import('./browser.mjs');

const desktopGame = process.env.COCOA_BINARY;
const fixed = '?dt=0.1';
const recordKey = 'moppnlgd';
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'cocoa-page-test-'));

let server, chromium;
before(async () => {
  server = await serve(pageFolder);
  chromium = await launch();
});
after(async () => {
  if (chromium) await chromium.close();
  if (server) server.stop();
  fs.rmSync(work, {recursive: true, force: true});
});

async function withContext(body) {
  const context = await chromium.browser.createBrowserContext();
  try {
    await body(context);
  } finally {
    await context.close();
  }
}

// The copies that the page's storage holds, by key, read at the page's origin.
function storedCopies(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('cocoa-factory', 1);
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const copies = {};
      const cursor = open.result.transaction('preferences').objectStore('preferences').openCursor();
      cursor.onsuccess = () => {
        if (!cursor.result) return resolve(copies);
        copies[cursor.result.key] = cursor.result.value;
        cursor.result['continue']();
      };
    };
  }));
}

// The share of pixels of two PNGs (data URLs) that differ by more than `tolerance` in a
// channel, measured by the browser's own decoder.
function differingShare(page, a, b, tolerance) {
  return page.evaluate(async (a, b, tolerance) => {
    const pixels = async (url) => {
      const image = new Image();
      image.src = url;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, image.width, image.height);
    };
    const [x, y] = [await pixels(a), await pixels(b)];
    if (x.width !== y.width || x.height !== y.height)
      return {share: 1, size: `${x.width}x${x.height} vs ${y.width}x${y.height}`};
    let differing = 0;
    for (let i = 0; i < x.data.length; i += 4)
      for (let c = 0; c < 3; ++c)
        if (Math.abs(x.data[i + c] - y.data[i + c]) > tolerance) {
          ++differing;
          break;
        }
    return {share: differing / (x.width * x.height)};
  }, a, b, tolerance);
}

const dataUrl = (bytes) => 'data:image/png;base64,' + Buffer.from(bytes).toString('base64');

test('the start screen is drawn as the desktop draws it', async () => {
  // The desktop window's size in points, at one pixel a point.
  const size = {width: 450, height: 975};
  const shot = path.join(work, 'desktop-start.png');
  // The same quality on both: Auto starts the page on a cheaper look than the desktop.
  execFileSync(desktopGame, ['play', '--screenshot', shot, '--seconds', '1', '--dt', '0.1',
                             '--quality', 'low', '--data-dir', path.join(work, 'desktop-data')],
               // The GL driver's own allocations outlive the sanitizers' leak check.
               {env: {...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy',
                      ASAN_OPTIONS: 'detect_leaks=0'}});
  await withContext(async (context) => {
    const game = await Game.open(context, server.url,
                                 '?screenshot=/start.png&seconds=1&dt=0.1&quality=low', {
      viewport: {...size, deviceScaleFactor: 1, isMobile: true, hasTouch: true},
      hold: false,
    });
    await game.page.waitForFunction(() => Module._cocoa_screenshot_written(), {timeout: 120000});
    const web = await game.page.evaluate(() => Array.from(Module.FS.readFile('/start.png')));
    fs.writeFileSync(path.join(work, 'web-start.png'), Buffer.from(web));
    const {share, size: mismatch} = await differingShare(
        game.page, dataUrl(fs.readFileSync(shot)), dataUrl(web), 24);
    assert.equal(mismatch, undefined, 'the same size');
    // The same renderer on another GL: edges and text may differ by a little here and there.
    assert.ok(share < 0.02, `${(share * 100).toFixed(2)}% of the pixels differ`);
  });
});

test('a new player finishes the tutorial by touch alone, and a reload keeps it', async () => {
  await withContext(async (context) => {
    // Information lines on the console too: whether a record was stored is told only there.
    const game = await Game.open(context, server.url, fixed + '&log-level=info');
    const steps = ['点击进入游戏按钮', '引导开始按钮', '第一步', '第二步', '第三步', '第四步',
                   '第五步', '第六步', '第七步', '第八步', '第九步', '第十步', '第十一步',
                   '第十二步', '第十三步', '第十四步', '结束按钮'];
    for (const step of steps) await game.tap(step);
    await game.step(30);
    const done = await game.report();
    assert.equal(done.record['新手引导已完成'], true);
    assert.equal(done.controllers['引导'], 0, 'the tutorial is closed');
    const levels = done.record['科技数据'];
    for (const technology of ['叉车容量', '生产线1', '商品售价'])
      assert.equal(levels[technology]['等级'], 2, `${technology} was bought in the tutorial`);

    // Once the save is in the browser's storage (its transaction commits after the frame), a
    // reload starts the game where it was left.
    let stored = '';
    for (let frame = 0; frame < 100 && !stored.includes('新手引导已完成\\":true'); ++frame) {
      await game.step(1);
      stored = (await storedCopies(game.page)).newest || '';
    }
    assert.ok(stored.includes('新手引导已完成\\":true'), 'the end of the tutorial was saved');
    await game.reload();
    const again = await game.report();
    assert.equal(again.record['新手引导已完成'], true);
    assert.deepEqual(again.record['科技数据'], levels);
    assert.ok(game.log.some((line) => line.includes('存在qiaokeli') && !line.includes('不存在')),
              'the stored record was found');
  });
});

// The stored form of a player who finished the tutorial and holds `money`.
async function returningPlayer(money) {
  const record = await newPlayerRecord(chromium.browser, server.url);
  record['新手引导已完成'] = true;
  record['金币'] = money;
  return storedCopy(record);
}

test('a tap on an area of the map opens its technologies; a drag pans and opens nothing',
     async () => {
  await withContext(async (context) => {
    await seed(context, server.url, {newest: await returningPlayer(300)});
    const game = await Game.open(context, server.url, fixed);
    await game.tap('点击进入游戏按钮');
    await game.step(5);
    assert.equal((await game.report()).controllers.c2, 1, 'the HUD over the map');

    const plot = await game.where('地块1');
    assert.ok(plot, 'the first plot is on the screen');
    const client = await game.page.createCDPSession();
    const touch = (type, points) =>
        client.send('Input.dispatchTouchEvent', {type, touchPoints: points});
    await touch('touchStart', [{x: plot.x, y: plot.y}]);
    for (let dy = 10; dy <= 60; dy += 10) {
      await touch('touchMove', [{x: plot.x, y: plot.y + dy}]);
      await game.step(1);
    }
    await touch('touchEnd', []);
    await game.step(2);
    assert.equal((await game.report()).controllers.c2, 1, 'a drag opens nothing');

    await game.tap('地块1');
    const panel = await game.report();
    assert.equal(panel.controllers.c2, 5, 'the technology panel');
    assert.equal(panel.controllers.c4, 1, 'of the planting area');
  });
});

// A page whose clock runs `minutes` ahead, and ahead by more once the test sets
// globalThis.clockShift (in milliseconds) there.
const clockAhead = (minutes) => `(() => {
  const RealDate = Date;
  globalThis.clockShift = ${minutes} * 60 * 1000;
  globalThis.Date = class extends RealDate {
    constructor(...args) { super(...(args.length ? args : [RealDate.now() + clockShift])); }
    static now() { return RealDate.now() + clockShift; }
  };
})()`;

// The page goes hidden as a phone hides it (another app, the screen off), or comes back.
const setHidden = (page, hidden) => page.evaluate((hidden) => {
  Object.defineProperty(document, 'hidden', {get: () => hidden, configurable: true});
  Object.defineProperty(document, 'visibilityState',
                        {get: () => (hidden ? 'hidden' : 'visible'), configurable: true});
  document.dispatchEvent(new Event('visibilitychange'));
}, hidden);
const hide = (page) => setHidden(page, true);

// Half an hour away, however the page was left: closed (its quit sequence saves the time), or
// hidden and then killed by the phone with no word to the page (the hiding saved it).
for (const [how, leave] of [
  ['closed', (game) => game.page.close()],
  ['hidden, then killed', async (game) => {
    await hide(game.page);
    const client = await game.page.createCDPSession();
    const crashed = new Promise((resolve) => game.page.once('error', resolve));
    client.send('Page.crash').catch(() => {});  // answered by no one: the tab is gone
    await crashed;
  }],
]) {
  test(`a visit half an hour after the page was ${how} offers the offline earnings`, async () => {
    await withContext(async (context) => {
      await seed(context, server.url, {newest: await returningPlayer(300)});
      const first = await Game.open(context, server.url, fixed, {before: clockAhead(0)});
      await first.tap('点击进入游戏按钮');
      await first.step(15);
      assert.equal((await first.report()).controllers.c2, 1, 'nothing to collect a moment later');
      // The page is left at a time that no save of its own frames has seen.
      const left = await first.page.evaluate(() => {
        clockShift = 31 * 60 * 1000;
        return Date.now();
      });
      await leave(first);

      const later = await Game.open(context, server.url, fixed, {before: clockAhead(62)});
      const stored = Date.parse((await later.report()).record['离线时间']);
      assert.ok(Math.abs(stored - left) < 60 * 1000,
                `the time the page was left is saved (${new Date(stored).toISOString()})`);
      await later.tap('点击进入游戏按钮');
      await later.step(15);  // the main screen looks for offline earnings every second
      const report = await later.report();
      assert.equal(report.controllers.c2, 2, 'the offline earnings panel');
      assert.ok(report.visible.includes('离线收益金币'), 'with the money earned');
    });
  });
}

// This one runs on the page's own clock, since that clock is what it checks: the page's
// performance.now jumps ten minutes while the page is hidden, as a phone's does.
test('a hidden page waits, and its return is no long step', async () => {
  await withContext(async (context) => {
    const game = await Game.open(context, server.url, '', {
      hold: false,
      before: () => {
        const real = performance.now.bind(performance);
        globalThis.nowShift = 0;
        performance.now = () => real() + nowShift;
      },
    });
    const frames = (count) => game.page.evaluate((count) => new Promise((resolve) => {
      const next = () => (--count > 0 ? requestAnimationFrame(next) : resolve());
      requestAnimationFrame(next);
    }), count);
    const gameTime = async () => (await game.report()).seconds;
    await frames(3);

    await hide(game.page);
    const hidden = await gameTime();
    await game.page.evaluate(() => { nowShift += 10 * 60 * 1000; });
    await frames(5);
    assert.equal(await gameTime(), hidden, 'no game time passes while the page is hidden');

    const back = Date.now();
    await setHidden(game.page, false);
    await frames(5);
    const played = (await gameTime()) - hidden;
    const wall = (Date.now() - back) / 1000;
    assert.ok(played > 0, 'the game runs again');
    assert.ok(played <= wall + 0.1, `${played} s of game time in ${wall} s back`);
  });
});

test('a newer tab takes the game over, and the older one stops and saves nothing more',
     async () => {
  await withContext(async (context) => {
    await seed(context, server.url, {newest: await returningPlayer(300)});
    const first = await Game.open(context, server.url, fixed);
    await first.tap('点击进入游戏按钮');
    await first.step(60);
    const second = await Game.open(context, server.url, fixed);
    const gaveWay = (game) => game.page.evaluate(() => !document.getElementById('elsewhere').hidden);
    await first.page.waitForFunction(() => !document.getElementById('elsewhere').hidden);
    assert.equal(await gaveWay(second), false, 'the newer tab plays');
    const stopped = (await first.report()).seconds;
    await first.step(100);  // ten seconds: two saves, had it gone on
    assert.equal((await first.report()).seconds, stopped, 'the older tab plays no more');

    // "Play here" takes it back; the tab that gives way then leaves nothing as it closes.
    await first.page.bringToFront();
    await Promise.all([first.page.waitForNavigation({waitUntil: 'load'}),
                       first.page.tap('#play-here')]);
    await first.started();
    await second.page.waitForFunction(() => !document.getElementById('elsewhere').hidden);
    await first.page.evaluate(() => Module.cocoaStorage.settled);
    const before = await storedCopies(first.page);
    await second.page.close();
    await first.step(1);
    assert.deepEqual(await storedCopies(first.page), before);
    assert.equal(await first.page.evaluate(() => localStorage.getItem('cocoa-factory.leaving')),
                 null);
  });
});

test('a damaged stored record starts the game from the last good copy, kept aside', async () => {
  await withContext(async (context) => {
    const good = await returningPlayer(12345);
    const damaged = good.slice(0, good.length / 2);  // a write cut off half way
    await seed(context, server.url, {newest: damaged, last_good: good});
    const game = await Game.open(context, server.url, fixed);
    const {record: loaded} = await game.report();
    assert.ok(loaded['金币'] >= 12345, 'the money of the last good copy');
    assert.equal(loaded['新手引导已完成'], true);
    assert.ok(game.log.some((line) => line.includes('is unreadable')), game.log.join('\n'));
    const copies = await storedCopies(game.page);
    assert.equal(copies['unreadable-1'], damaged, 'the damaged copy is kept, not overwritten');
    assert.equal(JSON.parse(JSON.parse(copies.newest)[recordKey])['金币'] >= 12345, true,
                 'the good values are the newest copy again');
  });
});

// A newest copy that reads but holds no record to play on gives way to the copy before it, and
// a minute of play and a reload later the rich record is still the game.
for (const [what, damage] of [
  ['the newest copy is {}', (rich) => [{newest: '{}', last_good: rich}]],
  ['the newest copy holds settings only',
   (rich) => [{newest: JSON.stringify({'settings.music': 'off'}), last_good: rich}]],
  ...[['"NaN"', '"NaN"'], ['-1', '-1'], ['1e999', '1e999']].map(([name, money]) => [
    `the newest copy's money is ${name}`,
    (rich) => [{newest: JSON.stringify({[recordKey]: withMoney(rich, money)}), last_good: rich}]]),
  ['the copy a page left is {}, of a later sequence',
   (rich) => [{newest: rich, sequence: 7},
              {'cocoa-factory.leaving': JSON.stringify({text: '{}', sequence: 99})}]],
]) {
  test(`the newest copy that holds a record wins: ${what}`, async () => {
    await withContext(async (context) => {
      const rich = await returningPlayer(1e15);
      await seed(context, server.url, ...damage(rich));
      const game = await Game.open(context, server.url, fixed);
      assert.ok((await game.report()).record['金币'] >= 1e15, game.log.join('\n'));
      await game.tap('点击进入游戏按钮');
      await game.step(600);  // a minute: a dozen saves, each moving the copies on
      await game.page.evaluate(() => Module.cocoaStorage.settled);
      await game.reload();
      assert.ok((await game.report()).record['金币'] >= 1e15, game.log.join('\n'));
      const copies = await storedCopies(game.page);
      assert.ok(JSON.parse(JSON.parse(copies.newest)[recordKey])['金币'] >= 1e15);
    });
  });
}

// The record of the stored copy `copy` as text, its money written as `money` (JSON text).
function withMoney(copy, money) {
  const record = JSON.parse(JSON.parse(copy)[recordKey]);
  record['金币'] = 424242;
  return JSON.stringify(record).replace('"金币":424242', `"金币":${money}`);
}

// A page that went left its newest copy in its local storage too (the database may not have
// committed it); the next start takes it only when the database missed it.
for (const [what, left, money, asideCopies] of [
  ['a newer one is taken', {sequence: 8, money: 222}, 222, 0],
  ['an older one is not', {sequence: 6, money: 222}, 555, 0],
  ['text not of ours is kept aside', 'not a copy', 555, 1],
]) {
  test(`the copy a page left as it went: ${what}`, async () => {
    await withContext(async (context) => {
      const leaving = typeof left === 'string' ? left : JSON.stringify(
          {sequence: left.sequence, text: await returningPlayer(left.money)});
      await seed(context, server.url, {newest: await returningPlayer(555), sequence: 7},
                 {'cocoa-factory.leaving': leaving});
      const game = await Game.open(context, server.url, fixed);
      assert.equal((await game.report()).record['金币'], money);
      await game.page.evaluate(() => Module.cocoaStorage.settled);
      assert.equal(await game.page.evaluate(() => localStorage.getItem('cocoa-factory.leaving')),
                   null, 'gone once the database has it');
      const copies = await storedCopies(game.page);
      assert.equal(Object.keys(copies).filter((key) => key.startsWith('unreadable-')).length,
                   asideCopies);
      if (asideCopies) assert.equal(copies['unreadable-1'], left);
    });
  });
}

test('a browser without WebGL2 is told why the game does not open', async () => {
  await withContext(async (context) => {
    const page = await context.newPage();
    await page.evaluateOnNewDocument(() => {
      const real = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function(kind, ...rest) {
        return kind === 'webgl2' ? null : real.call(this, kind, ...rest);
      };
    });
    await page.goto(server.url, {waitUntil: 'load'});
    await page.waitForFunction(() => /cannot open/.test(document.getElementById('status').textContent) &&
                                     !document.getElementById('status').hidden, {timeout: 120000});
    assert.match(await page.$eval('#status', (status) => status.textContent), /WebGL2/);
  });
});

test('the settings export the saved game and import it back with the same checks', async () => {
  await withContext(async (context) => {
    await seed(context, server.url, {newest: await returningPlayer(777)});
    const game = await Game.open(context, server.url, fixed);
    const {page} = game;
    const dialogs = [];
    page.on('dialog', (dialog) => {
      dialogs.push(dialog.message());
      dialog.accept();
    });
    const downloads = path.join(work, 'downloads');
    const browserSession = await chromium.browser.target().createCDPSession();
    await browserSession.send('Browser.setDownloadBehavior', {
      behavior: 'allow', downloadPath: downloads, browserContextId: context.id,
      eventsEnabled: true});
    const downloaded = new Promise((resolve) => browserSession.on('Browser.downloadProgress',
        (event) => { if (event.state === 'completed') resolve(); }));
    // A player's finger on the settings button over the factory, then on one of its rows.
    const fromSettings = async (row) => {
      if ((await game.report()).controllers.c2 !== 4) await game.tap('设置按钮');
      await game.tap(row);
    };
    const picked = path.join(work, 'picked.save');
    const pick = async (text) => {
      fs.writeFileSync(picked, text);
      const [chooser] = await Promise.all([page.waitForFileChooser(), fromSettings('导入存档按钮')]);
      await chooser.accept([picked]);
    };

    await game.tap('点击进入游戏按钮');
    await fromSettings('导出存档按钮');
    await downloaded;
    const file = fs.readFileSync(path.join(downloads, 'cocoa-factory.save'), 'utf8');
    const envelope = JSON.parse(file);
    assert.equal(envelope.format, 'cocoa-factory-save');
    assert.equal(JSON.parse(envelope.record)['金币'], 777);

    // A file damaged on the way, or one far too long to be a save, is refused with the reason
    // and changes nothing.
    for (const [wrong, reason] of [[file.replace('777', '778'), /checksum|crc/i],
                                   ['x'.repeat(2 << 20), /too long/]]) {
      dialogs.length = 0;
      await pick(wrong);
      for (let frame = 0; frame < 50 && !dialogs.some((d) => /not imported/.test(d)); ++frame)
        await game.step(1);
      assert.match(dialogs.find((d) => /not imported/.test(d)) || '', reason);
      assert.ok(!dialogs.some((d) => /Replace the game/.test(d)),
                'the player is not asked about a file that cannot go in');
      assert.equal((await game.report()).record['金币'] >= 777, true);
    }

    // The sound file goes in once the player agrees, and the page starts again on it.
    const exported = JSON.parse(envelope.record);
    await Promise.all([page.waitForNavigation({waitUntil: 'load'}), pick(file)]);
    assert.ok(dialogs.some((d) => /Replace the game/.test(d)), 'the player was asked');
    await game.started();
    assert.deepEqual((await game.report()).record['科技数据'], exported['科技数据']);
    const copies = await storedCopies(page);
    assert.ok(Object.keys(JSON.parse(copies.newest)).some((key) => key.includes('before_import')),
              'the replaced record is kept');
  });
});

// What the page keeps of its asking the browser to keep its storage, and of its reminder.
const keepKey = 'cocoa-factory.keep';
const keepState = (page) => page.evaluate(
    (key) => JSON.parse(localStorage.getItem(key) || '{}'), keepKey);
const keepChange = (page, change) => page.evaluate((key, change) => localStorage.setItem(
    key, JSON.stringify(Object.assign(JSON.parse(localStorage.getItem(key) || '{}'), change))),
    keepKey, change);
// Counts the page's requests to keep its storage; the browser answers each as ever.
function countPersistRequests() {
  const persist = navigator.storage.persist.bind(navigator.storage);
  globalThis.persistRequests = 0;
  navigator.storage.persist = () => {
    ++globalThis.persistRequests;
    return persist();
  };
}

// Chromium keeps a site's storage when the site has earned it (here, when the test grants it),
// and says so when asked: the page asks after a purchase, keeps the browser's answer, and its
// settings say it; a day later it asks again. Where the browser keeps it already, nothing is
// asked and no reminder comes.
for (const granted of [false, true]) {
  test(`the page asks to keep its storage after a purchase and the settings tell the answer ` +
       `(${granted ? 'kept' : 'not kept'})`, async () => {
    await withContext(async (context) => {
      if (granted)
        await (await chromium.browser.target().createCDPSession()).send('Browser.grantPermissions', {
          origin: new URL(server.url).origin, permissions: ['durableStorage'],
          browserContextId: context.id});
      // Rich, and the planting area at its top, so that its first technology can be bought again.
      const rich = await newPlayerRecord(chromium.browser, server.url);
      rich['新手引导已完成'] = true;
      rich['金币'] = 1e8;
      rich['科技数据']['种植区']['等级'] = 10;
      await seed(context, server.url, {newest: storedCopy(rich)});
      const game = await Game.open(context, server.url, fixed, {before: countPersistRequests});
      const {page} = game;
      const requests = () => page.evaluate(() => persistRequests);
      const buy = async () => {
        await game.tap('种植区按钮');
        await game.tap('科技升级按钮');
        await game.tap('科技面板关闭按钮');
        await game.step(5);
      };
      const settingsSay = async () => {
        await game.tap('设置按钮');
        await game.step(2);
        const said = await game.text('存档保管按钮');
        await game.tap('设置关闭按钮');
        return said;
      };
      await game.tap('点击进入游戏按钮');
      await game.step(5);
      assert.equal(await requests(), 0, 'nothing to keep yet');
      await buy();
      if (granted) {
        assert.equal(await page.evaluate(() => navigator.storage.persisted()), true);
        assert.match(await settingsSay(), /Kept safe on this device/);
        assert.equal(await requests(), 0, 'kept already: nothing to ask');
      } else {
        await page.waitForFunction(
            (key) => 'answer' in JSON.parse(localStorage.getItem(key) || '{}'), {}, keepKey);
        assert.equal(await requests(), 1);
        assert.equal((await keepState(page)).answer, false, 'the answer is kept');
        assert.equal(await page.evaluate(() => navigator.storage.persisted()), false,
                     "it is the browser's");
        assert.match(await settingsSay(), /This browser may clear the game/);
        // Asked again a day later, while the answer may change, not before.
        await buy();
        assert.equal(await requests(), 1, 'not twice in a day');
        await keepChange(page, {asked: Date.now() - 25 * 3600 * 1000});
        await buy();
        await page.waitForFunction(() => persistRequests === 2);
      }

      // A player of half an hour is reminded where the game may be cleared, not where it is kept.
      await keepChange(page, {played: 4000});
      await page.evaluate(() => Module.checkReminder());
      assert.equal(await page.$eval('#reminder', (r) => r.hidden), granted);
    });
  });
}

// The transfer code as two phones carry it: copied on one, in a browser of its own, and pasted
// on the other, or opened there through its link (the QR code's), brings the same game.
test('a transfer code carries the game from one browser to another, pasted or as its link',
     async () => {
  const other = await launch();
  try {
    let copied, record;
    await withContext(async (context) => {
      await (await chromium.browser.target().createCDPSession()).send('Browser.grantPermissions', {
        origin: new URL(server.url).origin,
        permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'],
        browserContextId: context.id});
      const played = await newPlayerRecord(chromium.browser, server.url);
      played['新手引导已完成'] = true;
      played['金币'] = 86420.5;
      played['当前星级'] = 2;
      played['科技数据']['采集速度']['等级'] = 7;
      await seed(context, server.url, {newest: storedCopy(played)});
      const game = await Game.open(context, server.url, fixed);
      await game.tap('点击进入游戏按钮');
      await game.tap('设置按钮');
      await game.tap('转移码按钮');
      assert.equal(await game.page.$eval('#keep', (k) => k.hidden), false, 'the dialog is open');
      const code = await game.page.$eval('#keep-code', (field) => field.value);
      assert.match(code, /^CF1\.[A-Za-z0-9_-]+$/);
      await game.page.click('#keep-copy');
      await game.page.waitForFunction(() => document.getElementById('keep-message').textContent);
      copied = await game.page.evaluate(() => navigator.clipboard.readText());
      assert.ok(copied.endsWith('#transfer=' + code), copied);
      record = JSON.parse(JSON.parse((await storedCopies(game.page)).newest).moppnlgd);
      // The back gesture closes the dialog, and the settings stay open.
      await game.page.evaluate(() => history.back());
      await game.page.waitForFunction(() => document.getElementById('keep').hidden);
      await game.step(2);
      assert.equal((await game.report()).controllers.c2, 4);
    });

    const carried = async (game) => {
      const arrived = (await game.report()).record;
      for (const key of ['科技数据', '金币', '当前星级', '新手引导已完成'])
        assert.deepEqual(arrived[key], record[key], key);
      const copies = await storedCopies(game.page);
      assert.ok(Object.keys(JSON.parse(copies.newest)).some((k) => k.startsWith('moppnlgd.before_import')),
                'the game it replaced is kept');
    };
    const accept = (page) => page.on('dialog', (dialog) => dialog.accept());
    {
      const context = await other.browser.createBrowserContext();
      await seed(context, server.url, {newest: await returningPlayer(1)});
      const game = await Game.open(context, server.url, fixed);
      accept(game.page);
      await game.tap('点击进入游戏按钮');
      await game.tap('设置按钮');
      await game.tap('转移码按钮');
      await game.page.$eval('#keep-paste', (field, text) => { field.value = text; }, copied);
      await Promise.all([game.page.waitForNavigation({waitUntil: 'load'}),
                         game.page.click('#keep-bring')]);
      await game.started();
      await carried(game);
      await context.close();
    }
    {
      const context = await other.browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport(phone);
      accept(page);
      const game = new Game(page, server.url, true);
      // Loaded with the link, then again on the game it brought.
      const again = new Promise((resolve) => {
        let loads = 0;
        page.on('load', () => { if (++loads === 2) resolve(); });
      });
      await page.goto(server.url + fixed + copied.slice(copied.indexOf('#')));
      await again;
      await game.started();
      await carried(game);
      assert.equal(new URL(page.url()).hash, '', 'the address keeps no code');
      await context.close();
    }
  } finally {
    await other.close();
  }
});

test('a damaged or foreign transfer code is refused with the reason and changes nothing',
     async () => {
  await withContext(async (context) => {
    await seed(context, server.url, {newest: await returningPlayer(777)});
    const game = await Game.open(context, server.url, fixed);
    const {page} = game;
    const asked = [];
    page.on('dialog', (dialog) => {
      asked.push(dialog.message());
      dialog.dismiss();
    });
    await game.tap('点击进入游戏按钮');
    await game.tap('设置按钮');
    await game.tap('转移码按钮');
    const code = await page.$eval('#keep-code', (field) => field.value);
    const middle = Math.floor(code.length / 2);
    const before = await storedCopies(page);
    for (const [what, text, reason] of [
      ['a letter changed', code.slice(0, middle) + (code[middle] === 'A' ? 'B' : 'A') +
                           code.slice(middle + 1), /damaged transfer code/],
      ['cut short', code.slice(0, code.length - 12), /damaged transfer code/],
      ['of a newer game', 'CF9.' + code.slice(4), /version this game does not read/],
      ['foreign text', 'https://example.org/some-other-game?id=12', /nor a transfer code/],
      ['nothing', '   ', /Paste a transfer code first/],
    ]) {
      await page.$eval('#keep-message', (line) => { line.textContent = ''; });
      await page.$eval('#keep-paste', (field, text) => { field.value = text; }, text);
      await page.click('#keep-bring');
      await page.waitForFunction(() => document.getElementById('keep-message').textContent);
      assert.match(await page.$eval('#keep-message', (line) => line.textContent), reason, what);
    }
    assert.deepEqual(asked, [], 'the player was asked about none of them');
    assert.deepEqual(await storedCopies(page), before, 'nothing was stored');
    await game.step(2);
    assert.equal((await game.report()).controllers.c2, 4, 'the game plays on');
  });
});

// Once a week at most, a player of half an hour in a browser that may clear the game is told
// how to keep it.
test('the reminder comes after half an hour of play, and then not again for a week', async () => {
  await withContext(async (context) => {
    await seed(context, server.url, {newest: await returningPlayer(300)},
               {[keepKey]: JSON.stringify({played: 1795})});
    const game = await Game.open(context, server.url, fixed);
    const {page} = game;
    await game.tap('点击进入游戏按钮');
    const check = () => page.evaluate(() => {
      Module.checkReminder();
      return !document.getElementById('reminder').hidden;
    });
    await check();
    await game.step(20);  // two game seconds: not yet half an hour
    assert.equal(await check(), false);
    await game.step(50);
    assert.equal(await check(), true, 'half an hour played, over two visits');
    await page.click('#reminder-later');
    await game.reload();
    await game.step(50);
    assert.equal(await check(), false, 'not again within the week');
    await keepChange(page, {reminded: Date.now() - 8 * 24 * 3600 * 1000});
    // Its button opens the remedies.
    assert.equal(await check(), true, 'a week later');
    await page.click('#reminder-keep');
    assert.equal(await page.$eval('#keep', (k) => k.hidden), false);
    assert.match(await page.$eval('#keep-status', (s) => s.textContent), /may clear your game/);
  });
});

// Fingers as a phone's screen reports them: every event lists the fingers still down.
function fingers(game) {
  const client = game.page.createCDPSession();
  return async (type, points) => (await client).send('Input.dispatchTouchEvent',
      {type, touchPoints: points.map(([x, y], id) => ({x, y, id}))});
}

// A second finger makes the press a pinch, which presses nothing: whichever finger lands first
// (a frame apart, as real fingers do) and whichever lifts first.
for (const [target, what] of [['种植区热点', 'an area of the map'],
                              ['采集加速显示按钮', 'a boost button']]) {
  for (const first of ['on it', 'beside it']) {
    for (const lift of ['the one on it', 'the other one']) {
      test(`a second finger cancels a press on ${what}: the finger ${first} lands first, ` +
           `${lift} lifts first`, async () => {
        await withContext(async (context) => {
          await seed(context, server.url, {newest: await returningPlayer(300)});
          const game = await Game.open(context, server.url, fixed);
          await game.tap('点击进入游戏按钮');
          await game.step(5);
          const on = await game.where(target);
          assert.ok(on, `${target} is on the screen`);
          const touch = fingers(game);
          const a = [on.x, on.y], b = [on.x - 60, on.y + 80];
          const [one, two] = first === 'on it' ? [a, b] : [b, a];
          await touch('touchStart', [one]);
          await game.step(1);
          await touch('touchStart', [one, two]);
          await game.step(1);
          await touch('touchEnd', [lift === 'the one on it' ? (one === a ? two : one)
                                                           : (one === a ? one : two)]);
          await game.step(1);
          await touch('touchEnd', []);
          await game.step(3);
          assert.equal((await game.report()).controllers.c2, 1, 'nothing opened');

          // The same finger alone taps it.
          await game.tap(target);
          assert.notEqual((await game.report()).controllers.c2, 1, 'a tap opens it');
        });
      });
    }
  }
}

test('a boost button keeps its place: its timer takes it and the others stay still', async () => {
  await withContext(async (context) => {
    await seed(context, server.url, {newest: await returningPlayer(300)});
    const game = await Game.open(context, server.url, fixed);
    await game.tap('点击进入游戏按钮');
    const column = ['视频激励显示按钮', '采集加速显示按钮', '叉车加速显示按钮', '货车加速显示按钮',
                    '投资显示按钮'];
    const before = [];
    for (const name of column) before.push(await game.where(name));
    await game.tap('视频激励显示按钮');
    await game.tap('视频激励按钮');
    await game.step(30);
    assert.equal((await game.where('视频激励显示按钮')), null, 'the running boost shows its timer');
    for (const [i, name] of column.entries())
      if (i > 0) assert.deepEqual(await game.where(name), before[i], `${name} stayed`);
    assert.deepEqual(await game.where('计时背景4'), before[0], 'the timer is where the button was');
    // A second tap where the button was starts nothing and opens nothing.
    await game.page.touchscreen.touchStart(before[0].x, before[0].y);
    await game.step(1);
    await game.page.touchscreen.touchEnd();
    await game.step(2);
    assert.equal((await game.report()).controllers.c2, 1);
  });
});

test('what the tutorial rings answers a tap, as its button does', async () => {
  await withContext(async (context) => {
    const game = await Game.open(context, server.url, fixed);
    for (const step of ['点击进入游戏按钮', '引导开始按钮', '第一步', '第二步']) await game.tap(step);
    await game.step(10);
    assert.equal((await game.report()).controllers['n520/c1'], 3, 'the ring around the area');
    // The ring's upper part, away from its Open button: 140 of the design's pixels up.
    const ring = await game.where('引导圈');
    assert.ok(ring);
    const {width, height} = game.page.viewport();
    const at = {x: ring.x, y: ring.y - 140 * Math.min(width / 750, height / 1624)};
    await game.page.touchscreen.touchStart(at.x, at.y);
    await game.step(1);
    await game.page.touchscreen.touchEnd();
    await game.step(5);
    const report = await game.report();
    assert.equal(report.controllers.c2, 5, 'the technology panel opened');
    assert.equal(report.controllers['n520/c1'], 4, 'and the tutorial moved on');
  });
});

test("the browser's back gesture closes an open panel, and then leaves the page", async () => {
  await withContext(async (context) => {
    await seed(context, server.url, {newest: await returningPlayer(300)});
    const game = await Game.open(context, server.url, fixed);
    await game.tap('点击进入游戏按钮');
    await game.tap('种植区按钮');
    assert.equal((await game.report()).controllers.c2, 5);
    const address = game.page.url();
    await game.page.evaluate(() => history.back());
    await game.page.waitForFunction(() => !history.state);
    await game.step(2);
    assert.equal((await game.report()).controllers.c2, 1, 'the panel closed');
    assert.equal(game.page.url(), address, 'still the game');
    // A panel closed in the game leaves no step of history behind it.
    await game.tap('种植区按钮');
    await game.tap('科技面板关闭按钮');
    await game.step(2);
    await game.page.waitForFunction(() => !history.state);
    assert.equal((await game.report()).controllers.c2, 1);
  });
});

test("the interface keeps clear of a phone's notch and home bar", async () => {
  await withContext(async (context) => {
    await seed(context, server.url, {newest: await returningPlayer(300)});
    const game = await Game.open(context, server.url, fixed);
    await game.tap('点击进入游戏按钮');
    const top = await game.where('设置按钮'), bottom = await game.where('种植区按钮');
    const client = await game.page.createCDPSession();
    await client.send('Emulation.setSafeAreaInsetsOverride', {insets: {top: 40, bottom: 30}});
    await game.page.evaluate(() => window.dispatchEvent(new Event('resize')));
    await game.step(2);
    const topAfter = await game.where('设置按钮'), bottomAfter = await game.where('种植区按钮');
    assert.ok(topAfter.y > top.y + 10, `the top row moved down (${top.y} to ${topAfter.y})`);
    assert.ok(bottomAfter.y < bottom.y - 10,
              `the bottom row moved up (${bottom.y} to ${bottomAfter.y})`);
  });
});

// A server of its own, which a test may stop: the network gone.
async function installedPage(context, folder) {
  const own = await serve(folder);
  const game = await Game.open(context, own.url, fixed);
  await game.page.evaluate(() => navigator.serviceWorker.ready);
  await game.page.waitForFunction(() => navigator.serviceWorker.controller, {timeout: 60000});
  return {own, game};
}

test('the page is installable: manifest, icons and a worker that keeps it', async () => {
  // In the browser's own profile: Chromium installs nothing from a private window.
  {
    const {own, game} = await installedPage(chromium.browser.defaultBrowserContext(), pageFolder);
    try {
      const client = await game.page.createCDPSession();
      const {installabilityErrors} = await client.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, []);
      const manifest = JSON.parse(fs.readFileSync(path.join(pageFolder, 'manifest.json'), 'utf8'));
      const sizes = manifest.icons.map((icon) => `${icon.sizes} ${icon.purpose}`);
      for (const needed of ['192x192 any', '512x512 any', '512x512 maskable'])
        assert.ok(sizes.includes(needed), needed);
    } finally {
      await game.page.close();
      own.stop();
    }
  }
});

test('after a first visit the game starts without network, with its record', async () => {
  await withContext(async (context) => {
    const {own, game} = await installedPage(context, pageFolder);
    await game.tap('点击进入游戏按钮');
    await game.step(60);  // saves on the way
    const money = (await game.report()).record['金币'];
    own.stop();
    await game.reload();
    const again = await game.report();
    assert.equal(again.record['金币'] >= money, true, 'the record came back');
    assert.equal(again.record['新手引导已完成'], false);
    assert.ok(await game.where('点击进入游戏按钮'), 'the start screen');
  });
});

test('a new version of the page takes over whole, and the old one is dropped', async () => {
  const folder = fs.mkdtempSync(path.join(work, 'page-'));
  fs.cpSync(pageFolder, folder, {recursive: true});
  await withContext(async (context) => {
    const {own, game} = await installedPage(context, folder);
    try {
      const kept = () => game.page.evaluate(() => caches.keys());
      const [first] = await kept();
      const worker = path.join(folder, 'service-worker.js');
      fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(/const version = '[^']*'/,
                                                                       "const version = 'next'"));
      fs.appendFileSync(path.join(folder, 'index.html'), '<!-- the next version -->\n');
      await game.page.evaluate(async () => (await navigator.serviceWorker.ready).update());
      await game.page.waitForFunction(async () => {
        const names = await caches.keys();
        return names.length === 1 && names[0] === 'cocoa-factory-next';
      }, {timeout: 60000, polling: 200});
      assert.notEqual(first, 'cocoa-factory-next');
      own.stop();
      await game.reload();
      const html = await game.page.content();
      assert.ok(html.includes('the next version'), 'the new version starts, whole');
    } finally {
      own.stop();
    }
  });
});
