// Debian's Chromium, headless, driven through playwright-core: a fresh
// profile per session and no network beyond localhost. Shared by the browser
// test and the benchmark.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');

export const CHROMIUM = process.env.STORYBOOK_CHROMIUM || '/usr/bin/chromium';

// A touch screen of this size, in a fresh profile; close() removes the profile.
export async function openTouchScreen(width, height) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'storybook-browser-'));
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--autoplay-policy=user-gesture-required'];
  // Chromium's sandbox refuses to run as root; a normal user keeps it.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: CHROMIUM, headless: true, args,
    viewport: { width, height }, hasTouch: true, isMobile: true, deviceScaleFactor: 1,
  });
  const page = context.pages()[0] || (await context.newPage());
  const cdp = await context.newCDPSession(page);
  const log = [];
  page.on('console', (message) => log.push(message.text()));
  page.on('pageerror', (error) => log.push('page error: ' + error.message));
  return {
    page, cdp, log,
    async close() {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// The storybook in a page: asks the probe, and touches where it says.
export class Storybook {
  constructor(screen) {
    this.page = screen.page;
    this.cdp = screen.cdp;
  }

  async open(url) {
    await this.page.goto(url);
    await this.page.waitForFunction(() => window.Module && Module.firstFrameAt > 0,
      null, { timeout: 60000 });
  }

  probe(request) {
    return this.page.evaluate((text) => JSON.parse(
      Module.ccall('storybook_probe', 'string', ['string'], [text])), JSON.stringify(request));
  }

  // Screen pixels (origin bottom-left) to the page's CSS pixels.
  async cssPoint([x, y]) {
    return this.page.evaluate(([sx, sy]) => {
      const canvas = document.getElementById('canvas');
      const box = canvas.getBoundingClientRect();
      return [box.left + sx * box.width / canvas.width,
        box.top + (canvas.height - sy) * box.height / canvas.height];
    }, [x, y]);
  }

  async touch(type, point) {
    const touchPoints = point ? [{ x: point[0], y: point[1], id: 1, radiusX: 4, radiusY: 4 }] : [];
    await this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
  }

  async tapAt(css) {
    await this.touch('touchStart', css);
    await this.page.waitForTimeout(60);
    await this.touch('touchEnd');
  }

  // Taps an object's centre; false when it is not on the screen.
  async tap(path) {
    const answer = await this.probe({ object: path });
    if (!answer.point) return false;
    await this.tapAt(await this.cssPoint(answer.point));
    return true;
  }

  // A finger drawn between two world points over `seconds`, resting at the end before it lifts.
  async dragWorld(from, to, seconds) {
    const start = await this.cssPoint((await this.probe({ world: from })).point);
    const end = await this.cssPoint((await this.probe({ world: to })).point);
    await this.drag(start, end, seconds);
  }

  // The same between two points of the page, in `steps` moves.
  async drag(start, end, seconds, steps = 8) {
    await this.touch('touchStart', start);
    for (let i = 1; i <= steps; ++i) {
      await this.page.waitForTimeout((seconds * 1000) / steps);
      await this.touch('touchMove', [start[0] + ((end[0] - start[0]) * i) / steps,
        start[1] + ((end[1] - start[1]) * i) / steps]);
    }
    await this.page.waitForTimeout(100);
    await this.touch('touchEnd');
  }

  // Polls until `check(probe answer)` holds, or `orElse()` does; throws with
  // `what` after the timeout.
  async waitFor(request, check, what, seconds = 15, orElse = null) {
    const end = Date.now() + seconds * 1000;
    let answer;
    while (Date.now() < end) {
      answer = await this.probe(request);
      if (check(answer) || (orElse && (await orElse()))) return answer;
      await this.page.waitForTimeout(100);
    }
    throw new Error(`timed out waiting for ${what}; last answer ${JSON.stringify(answer)}`);
  }

  waitForScene(name, seconds = 15) {
    return this.waitFor({}, (a) => a.scene === name, `the scene ${name}`, seconds);
  }
}
