// The browser build played as a person plays it on a phone, in Debian's Chromium: a new career
// made by taps, three days played with CONTINUE, a save refused by a full storage and then made,
// the page reloaded, CONTINUE finding the same date and money, and the page starting again with
// no network. The browser's back key stands for the game's; a web address waits for the press's
// release. And the headless driver, built for the browser, writes the very save.ini the
// desktop's writes from the same seed. Pictures of the hub go to build-web/screens/, beside the
// desktop's in build/screens/.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { serve } from '../../web/serve.mjs';

import {
  Finger, frames, launch, phone, phoneContext, root, startServer, state, until,
} from './browser.mjs';
import {
  closeMessages, kContinueCareer, openCoachForm, openGame, playDay, room, save, startCareer,
} from './career.mjs';

let browser, server, url;
before(async () => {
  ({ server, url } = await startServer());
  browser = await launch();
});
after(async () => {
  await browser?.close();
  server?.close();
});

function storedSave(page) {
  return page.evaluate(() => localStorage.getItem('tarvolin:career/save.ini'));
}

test('a career made by taps, saved, and found again after a reload and with no network', async () => {
  const context = await phoneContext(browser);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  const finger = new Finger(page);

  await openGame(page, url);
  assert.equal(await storedSave(page), null, 'a new browser holds no career');
  // The canvas covers the screen, at the device's own pixels.
  assert.deepEqual(await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return [c.clientWidth, c.clientHeight, c.width, c.height];
  }), [phone.width, phone.height, Math.floor(phone.width * phone.scale),
       Math.floor(phone.height * phone.scale)]);

  // NEW GAME; the browser's back key goes back to the menu, as Escape does on the desktop.
  await openCoachForm(page, finger);
  await page.goBack();
  await until(page, 'the back key back to the menu', (s) => s.room === room.mainMenu);
  assert.equal(new URL(page.url()).origin, new URL(url).origin, 'the back key stays on the page');

  // The career: NEW GAME again, OK with the coach's defaults, League A, its first club, YES.
  await openCoachForm(page, finger);
  await startCareer(page, finger);

  // Three days with CONTINUE.
  const first = await state(page);
  let day = first;
  for (let k = 0; k < 3; k++) day = await playDay(page, finger);
  assert.notDeepEqual([day.day, day.month], [first.day, first.month]);
  await frames(page, 10);
  mkdirSync(join(root, 'build-web', 'screens'), { recursive: true });
  await page.screenshot({ path: join(root, 'build-web', 'screens', 'web_hub.png') });

  // A storage that refuses the save: the game says so, and the storage keeps what it had.
  await page.evaluate(() => {
    window.realSetItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function () {
      throw new DOMException('the storage is full', 'QuotaExceededError');
    };
  });
  const before = await storedSave(page);
  assert.match(await save(page, finger), /GAME NOT SAVED!/);
  assert.equal(await storedSave(page), before);
  await closeMessages(page, finger);
  await page.evaluate(() => { Storage.prototype.setItem = window.realSetItem; });

  // The save, confirmed once the storage holds it.
  assert.match(await save(page, finger), /Game saved correctly/);
  const saved = await storedSave(page);
  assert.ok(saved && saved.length > 100000, 'the storage holds the whole save');
  await closeMessages(page, finger);
  const atSave = await until(page, 'the hub again', (s) => s.room === room.hub && !s.dialog);
  const career = (s) => [s.day, s.month, s.year, s.coins, s.budget];

  // A reload: CONTINUE finds the career where it was saved.
  const resume = async () => {
    await openGame(page, url);
    await finger.tap(...kContinueCareer);
    return until(page, 'the saved career', (s) => s.room === room.hub && s.frame > 5);
  };
  let again = await resume();
  assert.deepEqual(career(again), career(atSave));
  await frames(page, 10);
  await page.screenshot({ path: join(root, 'build-web', 'screens', 'web_hub_after_reload.png') });

  // Once loaded, the page starts again with no network.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.setOffline(true);
  again = await resume();
  assert.deepEqual(career(again), career(atSave));
  await context.setOffline(false);

  assert.deepEqual(errors, []);
  await context.close();
});

test('a web address opens in a new tab, and only once the press that asked for it is released', async () => {
  const context = await phoneContext(browser);
  const page = await context.newPage();
  await openGame(page, url);
  const finger = new Finger(page);
  const opened = [];
  context.on('page', (p) => opened.push(p));
  const address = url + 'manifest.webmanifest';
  await finger.press(360, 1200);  // below the menu's buttons
  await page.evaluate((a) => Module.tarvolinOpenUrl(a), address);
  await page.waitForTimeout(300);
  assert.equal(opened.length, 0, 'nothing opens under the finger');
  await finger.release();
  await until(page, 'the new tab', () => opened.length === 1, 10000);
  await opened[0].waitForLoadState();
  assert.equal(opened[0].url(), address);
  assert.equal(await opened[0].evaluate(() => window.opener), null, 'the new tab cannot reach the game');
  await context.close();
});

test('the same seed gives the same save.ini bytes in the browser and on the desktop', async () => {
  // Long enough for matches, the market and the sponsors' money: numbers of every kind.
  const args = ['--seed', '7', '--coach', 'Aldo', 'Verdi', '--club', '20', '--days', '45',
                '--market', '--save', 'save.ini'];
  const desktopSim = join(root, 'build', 'tarvolin-sim');
  assert.ok(existsSync(desktopSim), `no ${desktopSim}: build the desktop first (./test.sh)`);
  const folder = mkdtempSync(join(tmpdir(), 'tarvolin-save-'));
  try {
    const run = spawnSync(desktopSim, args, { cwd: folder, encoding: 'utf8' });
    assert.equal(run.status, 0, run.stderr);
    const desktop = readFileSync(join(folder, 'save.ini'));

    const simServer = await serve(join(root, 'build-web', 'sim'), 0);
    const simUrl = `http://127.0.0.1:${simServer.address().port}/`;
    const context = await browser.newContext();
    const page = await context.newPage();
    // A blank page of the driver's own address, to load it into.
    await page.route(simUrl + 'run.html', (route) =>
      route.fulfill({ contentType: 'text/html', body: '<!doctype html><title>sim</title>' }));
    await page.goto(simUrl + 'run.html');
    const bytes = await page.evaluate(async ({ src, args }) => {
      await new Promise((ready) => {
        window.Module = { onRuntimeInitialized: ready, print() {}, printErr() {} };
        const script = document.createElement('script');
        script.src = src;
        document.body.appendChild(script);
      });
      const status = Module.callMain(args);
      if (status) throw new Error(`the driver stopped with ${status}`);
      return Array.from(Module.FS.readFile('save.ini'));
    }, { src: simUrl + 'tarvolin-sim.js', args });
    await context.close();
    simServer.close();

    const browserSave = Buffer.from(bytes);
    assert.ok(desktop.length > 100000);
    assert.ok(browserSave.equals(desktop),
              `the saves differ (${browserSave.length} and ${desktop.length} bytes)`);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});
