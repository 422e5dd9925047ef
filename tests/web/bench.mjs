// The page's benchmark, in the same Chromium as its test: the time from loading the page to the
// game's first frame (a first visit, and a visit the service worker serves), what a first visit
// downloads, and the frames per second on the hub and in a live match, each with the browser
// thread's time per frame (the game's step and its drawing calls; the pixels themselves are
// filled by the browser's GPU process, here a software one). Phone screens: 412 x 915 CSS pixels
// at 1 and at 2.625 device pixels each. Prints a table, or JSON with --json.
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import { Finger, frames, launch, phone, phoneContext, site, startServer, state, until } from './browser.mjs';
import { openCoachForm, openGame, playToLiveMatch, startCareer } from './career.mjs';

const kSampleMs = 5000;

// Times each animation frame's work on the page's thread.
function timeFrames() {
  const next = window.requestAnimationFrame.bind(window);
  window.tarvolinFrameMs = [];
  window.requestAnimationFrame = (callback) => next((t) => {
    const start = performance.now();
    callback(t);
    window.tarvolinFrameMs.push(performance.now() - start);
  });
}

async function firstFrameMs(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.calledRun && Module._tarvolin_state &&
                                   Module.tarvolinState().frame >= 1, null, { polling: 'raf', timeout: 60000 });
  return page.evaluate(() => performance.now());
}

// Frames per second of the game and of the page, and the page thread's time per frame.
async function sample(page) {
  const start = await state(page);
  await page.evaluate(() => { window.tarvolinFrameMs = []; });
  const t0 = Date.now();
  await page.waitForTimeout(kSampleMs);
  const end = await state(page);
  const seconds = (Date.now() - t0) / 1000;
  const ms = (await page.evaluate(() => window.tarvolinFrameMs)).sort((a, b) => a - b);
  const pick = (q) => ms[Math.min(ms.length - 1, Math.floor(q * ms.length))] ?? 0;
  return {
    game_fps: +((end.frame - start.frame) / seconds).toFixed(1),
    page_fps: +(ms.length / seconds).toFixed(1),
    frame_ms_median: +pick(0.5).toFixed(2),
    frame_ms_p95: +pick(0.95).toFixed(2),
  };
}

function siteSizes() {
  let raw = 0, gzip = 0;
  for (const name of readdirSync(site)) {
    const file = join(site, name);
    if (!statSync(file).isFile()) continue;
    raw += statSync(file).size;
    gzip += gzipSync(readFileSync(file), { level: 9 }).length;
  }
  return { raw, gzip };
}

async function run() {
  const { server, url } = await startServer();
  const browser = await launch();
  const results = { site: siteSizes() };
  try {
    for (const scale of [1, phone.scale]) {
      const context = await phoneContext(browser, { ...phone, scale });
      await context.addInitScript(timeFrames);
      const page = await context.newPage();
      let downloaded = 0;
      page.on('requestfinished', async (request) => {
        const sizes = await request.sizes().catch(() => null);
        if (sizes) downloaded += sizes.responseBodySize + sizes.responseHeadersSize;
      });
      const first = await firstFrameMs(page, url);
      await page.evaluate(() => navigator.serviceWorker.ready);
      const firstDownload = downloaded;
      const again = await firstFrameMs(page, url);  // from the service worker's copies
      const finger = new Finger(page, { ...phone, scale });
      await openGame(page, url);
      await openCoachForm(page, finger);
      await startCareer(page, finger);
      await frames(page, 120);  // the hub settled
      const hub = await sample(page);
      await playToLiveMatch(page, finger);
      await frames(page, 60);
      const match = await sample(page);
      results[`scale ${scale}`] = {
        first_frame_ms: Math.round(first),
        first_frame_again_ms: Math.round(again),
        downloaded_bytes: firstDownload,
        hub,
        live_match: match,
      };
      await context.close();
    }
  } finally {
    await browser.close();
    server.close();
  }
  return results;
}

const results = await run();
if (process.argv.includes('--json')) {
  console.log(JSON.stringify(results, null, 2));
} else {
  const mb = (n) => (n / 1e6).toFixed(2) + ' MB';
  console.log(`the page's files: ${mb(results.site.raw)} (${mb(results.site.gzip)} gzipped)`);
  for (const [name, r] of Object.entries(results)) {
    if (name === 'site') continue;
    console.log(`\n${phone.width} x ${phone.height} CSS pixels, ${name.replace('scale ', '')} device pixels each:`);
    console.log(`  page load to first frame: ${r.first_frame_ms} ms (again, from the service worker: ${r.first_frame_again_ms} ms)`);
    console.log(`  downloaded on a first visit: ${mb(r.downloaded_bytes)}`);
    for (const [what, s] of [['hub', r.hub], ['live match', r.live_match]]) {
      console.log(`  ${what}: ${s.game_fps} game frames/s, ${s.page_fps} page frames/s, ` +
                  `page thread ${s.frame_ms_median} ms a frame (95%: ${s.frame_ms_p95} ms)`);
    }
  }
}
