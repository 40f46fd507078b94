// The page as a phone shows it (headless Chromium, 390 x 844 points at three pixels a point
// unless --size says otherwise): the start screen, the tutorial's first step, the HUD over the
// factory of a player some levels in, the planting area's technology panel, the offline
// earnings of a player back after 40 minutes, the phone turned sideways, and upright again.
// Each picture is taken at a fixed 0.1 s a frame, so it is the same on every run.
//
//   node tools/take_phone_screenshots.mjs OUT_FOLDER [PAGE_FOLDER] [--language zh-Hans]
//       [--size 360x640]                                  # default build/web/page
import fs from 'node:fs';
import path from 'node:path';

import {Game, launch, newPlayerRecord, seed, serve, storedCopy} from
    '../tests/web/browser.mjs';

const args = process.argv.slice(2);
function option(name) {
  const at = args.indexOf(name);
  return at < 0 ? null : args.splice(at, 2)[1];
}
const language = option('--language');
const [width, height] = (option('--size') || '390x844').split('x').map(Number);
const [out, pageFolder = 'build/web/page'] = args;
if (!out || !width || !height) {
  console.error('usage: node tools/take_phone_screenshots.mjs OUT_FOLDER [PAGE_FOLDER] ' +
                '[--language CODE] [--size WIDTHxHEIGHT]');
  process.exit(2);
}
fs.mkdirSync(out, {recursive: true});
const query = '?dt=0.1' + (language ? '&language=' + language : '');
const upright = {width, height, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const sideways = {...upright, width: upright.height, height: upright.width, isLandscape: true};

const server = await serve(pageFolder);
const chromium = await launch();

// A game in a browser context of its own, its storage holding `change(record)` of a new
// player's record (none: a new player).
async function open(change) {
  const context = await chromium.browser.createBrowserContext();
  if (change) {
    const record = await newPlayerRecord(chromium.browser, server.url);
    change(record);
    await seed(context, server.url, {newest: storedCopy(record)});
  }
  return {context, game: await Game.open(context, server.url, query, {viewport: upright})};
}

// The page's canvas takes a new size on the resize event that follows; the test's frames are
// held, so the game draws again only once that has happened.
async function turn(game, viewport) {
  await game.page.setViewport(viewport);
  await game.page.waitForFunction(
      (width) => document.getElementById('canvas').width === width,
      {}, viewport.width * viewport.deviceScaleFactor);
  await game.step(5);
}

async function shot(game, name) {
  await game.step(1);
  await game.page.screenshot({path: path.join(out, name)});
  console.log(path.join(out, name));
}

try {
  {
    const {context, game} = await open(null);
    await game.step(20);
    await shot(game, 'phone-start.png');
    await game.tap('点击进入游戏按钮');
    await game.step(10);
    await shot(game, 'phone-tutorial.png');
    await context.close();
  }
  {
    const {context, game} = await open((record) => {
      record['新手引导已完成'] = true;
      record['离线时间'] = new Date(Date.now() - 40 * 60 * 1000).toISOString();
    });
    await game.tap('点击进入游戏按钮');
    await game.step(15);  // the main screen looks for offline earnings every second
    await shot(game, 'phone-offline.png');
    await context.close();
  }
  {
    const {context, game} = await open((record) => {
      record['新手引导已完成'] = true;
      record['金币'] = 1200;
      record['当前星级'] = 1;
      for (const [technology, level] of [['人工数量', 2], ['叉车数量', 2], ['采集速度', 3],
                                         ['商品售价', 3], ['叉车容量', 3]])
        record['科技数据'][technology]['等级'] = level;
    });
    await game.tap('点击进入游戏按钮');
    await game.step(1000);  // a minute and a half of sales for the HUD to tell of
    await shot(game, 'phone-hud.png');
    await game.tap('种植区按钮');
    await game.step(10);
    await shot(game, 'phone-panel.png');
    await game.tap('科技面板关闭按钮');
    await turn(game, sideways);
    await shot(game, 'phone-sideways.png');
    await turn(game, upright);
    await shot(game, 'phone-upright-again.png');
    await context.close();
  }
} finally {
  await chromium.close();
  server.stop();
}
