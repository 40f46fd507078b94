// The page as phones show it (headless Chromium at 360 x 640, 360 x 800 and 412 x 915 points,
// two pixels a point, unless --size names one): for each size the HUD over the factory of a
// player some levels in, the planting area's technology panel, the tutorial, the offline
// earnings panel, the settings (whether the game is kept safe), the transfer code's dialog, the
// staff page and a later season's HUD and confirmation; and at 360 x 800 (or the one size) the
// start screen, a manager's hire, the phone turned sideways and upright again. Each picture is
// taken at a fixed 0.1 s a frame, so it is the
// same on every run.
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
const size = option('--size');
const [out, pageFolder = 'build/web/page'] = args;
const sizes = size ? [size.split('x').map(Number)] : [[360, 640], [360, 800], [412, 915]];
if (!out || sizes.some(([width, height]) => !width || !height)) {
  console.error('usage: node tools/take_phone_screenshots.mjs OUT_FOLDER [PAGE_FOLDER] ' +
                '[--language CODE] [--size WIDTHxHEIGHT]');
  process.exit(2);
}
fs.mkdirSync(out, {recursive: true});
const query = '?dt=0.1' + (language ? '&language=' + language : '');
const phones = sizes.map(([width, height]) => (
    {width, height, deviceScaleFactor: 2, isMobile: true, hasTouch: true}));
// The size that also shows the start screen and the phone turned.
const middle = phones.length === 1 ? phones[0] : phones[1];

const server = await serve(pageFolder);
const chromium = await launch();

// A game in a browser context of its own, its storage holding `change(record)` of a new
// player's record (none: a new player), and `career` beside it.
async function open(viewport, change, career) {
  const context = await chromium.browser.createBrowserContext();
  if (change) {
    const record = await newPlayerRecord(chromium.browser, server.url);
    change(record);
    const values = JSON.parse(storedCopy(record));
    if (career) values.career = JSON.stringify(career);
    await seed(context, server.url, {newest: JSON.stringify(values)});
  }
  return {context, game: await Game.open(context, server.url, query, {viewport})};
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

// A player some levels in, back after `minutesAway` minutes.
const playing = (minutesAway) => (record) => {
  record['新手引导已完成'] = true;
  record['金币'] = 1234567.89;
  record['当前星级'] = 1;
  record['离线时间'] = new Date(Date.now() - minutesAway * 60 * 1000).toISOString();
  for (const [technology, level] of [['人工数量', 2], ['叉车数量', 2], ['采集速度', 3],
                                     ['商品售价', 3], ['叉车容量', 3]])
    record['科技数据'][technology]['等级'] = level;
};

// A second season's player with fame and every manager hired, four stars into the season.
const seasoned = (record) => {
  playing(0)(record);
  record['当前星级'] = 4;
};
const managers = {season: 2, fame: 27, earned: 2.6e11,
                  staff: {'种植区经理': 25, '生产区经理': 25, '管理区经理': 16}};

try {
  for (const viewport of phones) {
    const size = `${viewport.width}x${viewport.height}`;
    {
      const {context, game} = await open(viewport, playing(0));
      await game.tap('点击进入游戏按钮');
      await game.tap('视频激励显示按钮');
      await game.tap('视频激励按钮');
      await game.step(1000);  // a minute and a half of sales for the HUD to tell of
      await shot(game, `phone-${size}-hud.png`);
      await game.tap('种植区按钮');
      await game.step(10);
      await shot(game, `phone-${size}-panel.png`);
      if (viewport === middle) {
        await game.tap('科技面板关闭按钮');
        await turn(game, {...viewport, width: viewport.height, height: viewport.width,
                          isLandscape: true});
        await shot(game, 'phone-sideways.png');
        await turn(game, viewport);
        await shot(game, 'phone-upright-again.png');
      }
      await context.close();
    }
    {
      const {context, game} = await open(viewport, playing(0));
      await game.tap('点击进入游戏按钮');
      await game.tap('设置按钮');
      await game.page.waitForFunction(() => document.getElementById('keep-status').textContent);
      await game.step(10);
      await shot(game, `phone-${size}-settings.png`);
      await game.tap('转移码按钮');
      await shot(game, `phone-${size}-transfer.png`);
      await context.close();
    }
    {
      const {context, game} = await open(viewport, playing(45));
      await game.tap('点击进入游戏按钮');
      await game.step(15);  // the main screen looks for offline earnings every second
      await shot(game, `phone-${size}-offline.png`);
      await context.close();
    }
    {
      const {context, game} = await open(viewport, playing(0),
                                         {season: 1, staff: {'种植区经理': 3}});
      await game.tap('点击进入游戏按钮');
      await game.tap('种植区按钮');
      await game.tap('员工标签按钮');
      await game.step(10);
      await shot(game, `phone-${size}-staff.png`);
      if (viewport === middle) {
        await game.tap('生产区经理雇佣按钮');
        await game.step(10);
        await shot(game, 'phone-staff-hired.png');
      }
      await context.close();
    }
    {
      const {context, game} = await open(viewport, seasoned, managers);
      if (viewport === middle) {
        await game.step(20);
        await shot(game, 'phone-season-start-screen.png');
      }
      await game.tap('点击进入游戏按钮');
      await game.step(40);
      await shot(game, `phone-${size}-season-hud.png`);
      await game.tap('赛季按钮');
      await game.step(10);
      await shot(game, `phone-${size}-season.png`);
      await context.close();
    }
    {
      const {context, game} = await open(viewport, null);
      await game.step(20);
      if (viewport === middle) await shot(game, 'phone-start.png');
      for (const step of ['点击进入游戏按钮', '引导开始按钮', '第一步']) await game.tap(step);
      await game.step(20);
      await shot(game, `phone-${size}-tutorial.png`);
      await context.close();
    }
  }
} finally {
  await chromium.close();
  server.stop();
}
