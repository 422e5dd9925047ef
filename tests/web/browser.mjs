// What the career test and the page's benchmark share: the page served on this machine, Debian's
// Chromium driven headless on a phone's screen with touch, and taps at the game's own
// coordinates (its 720 x 1280 view, letterboxed in the page).
import { accessSync, constants } from 'node:fs';
import { delimiter, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';

import { serve } from '../../web/serve.mjs';

export const root = resolve(fileURLToPath(import.meta.url), '../../..');
// The page: build-web/site/, or another build's folder named in TARVOLIN_WEB_SITE.
export const site = process.env.TARVOLIN_WEB_SITE || join(root, 'build-web', 'site');

// A phone held upright: 412 x 915 CSS pixels at 2.625 device pixels each.
export const phone = { width: 412, height: 915, scale: 2.625 };
export const kViewWidth = 720;
export const kViewHeight = 1280;

// Chromium from TARVOLIN_CHROMIUM, else the first of its usual names on PATH.
export function findChromium() {
  if (process.env.TARVOLIN_CHROMIUM) return process.env.TARVOLIN_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
      const file = join(dir, name);
      try {
        accessSync(file, constants.X_OK);
        return file;
      } catch {}
    }
  }
  throw new Error('no Chromium on PATH: install it (scripts/setup.sh web-test) or set TARVOLIN_CHROMIUM');
}

export async function launch() {
  const args = [
    // This machine reaches no network: none of the browser's own services may try.
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--disable-default-apps', '--no-first-run', '--no-default-browser-check', '--disable-quic',
  ];
  // Chromium will not start as root with its sandbox; nobody else loses it.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return chromium.launch({ executablePath: findChromium(), args });
}

export async function startServer() {
  const server = await serve(site, 0);
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

export async function phoneContext(browser, size = phone) {
  return browser.newContext({
    viewport: { width: size.width, height: size.height },
    deviceScaleFactor: size.scale,
    isMobile: true,
    hasTouch: true,
  });
}

// The running game's read-out (src/app/main.cpp), or null before it runs.
export function state(page) {
  return page.evaluate(() =>
    window.Module && Module.calledRun && Module._tarvolin_state ? Module.tarvolinState() : null);
}

// Waits until test(state) holds; fails with the last state seen.
export async function until(page, what, test, timeoutMs = 60000) {
  const end = Date.now() + timeoutMs;
  let last = null;
  for (;;) {
    last = await state(page);
    if (last && test(last)) return last;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}; the game stands at ${JSON.stringify(last)}`);
    await page.waitForTimeout(50);
  }
}

// Waits for the game to run n more frames.
export async function frames(page, n) {
  const start = (await state(page)).frame;
  await until(page, `${n} frames`, (s) => s.frame >= start + n);
}

// A finger on the page, at the game's view coordinates.
export class Finger {
  constructor(page, size = phone) {
    this.page = page;
    const scale = Math.min(size.width / kViewWidth, size.height / kViewHeight);
    this.scale = scale;
    this.left = (size.width - kViewWidth * scale) / 2;
    this.top = (size.height - kViewHeight * scale) / 2;
  }
  async session() {
    this.cdp ??= await this.page.context().newCDPSession(this.page);
    return this.cdp;
  }
  point(x, y) {
    return { x: this.left + x * this.scale, y: this.top + y * this.scale };
  }
  async send(type, points) {
    await (await this.session()).send('Input.dispatchTouchEvent', { type, touchPoints: points });
  }
  async press(x, y) {
    await this.send('touchStart', [this.point(x, y)]);
    await frames(this.page, 1);
  }
  async move(x, y) {
    await this.send('touchMove', [this.point(x, y)]);
    await frames(this.page, 1);
  }
  async release() {
    await this.send('touchEnd', []);
    await frames(this.page, 1);
  }
  // Down in one frame, up in a later one, as a person taps.
  async tap(x, y) {
    await this.press(x, y);
    await this.release();
  }
  // Presses at (x, y0), moves to y1 in `steps` frames and lifts there.
  async drag(x, y0, y1, steps) {
    await this.press(x, y0);
    for (let k = 1; k <= steps; k++) await this.move(x, y0 + ((y1 - y0) * k) / steps);
    await this.release();
  }
}
