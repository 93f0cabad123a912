// Figures of the storybook's page in headless Chromium on this machine: the
// page's weight, the time to its first drawn frame, and frames per second
// while a page turns and while each game plays, for the build without threads
// (served plainly) and, when built, the one with threads (served cross-origin
// isolated). A measurement, not a test: it prints, and fails only when the
// page cannot be measured.
//   node tools/web/bench.mjs PAGE_DIR [WIDTH HEIGHT]
import fs from 'node:fs';
import path from 'node:path';
import { serve } from './serve.mjs';
import { openTouchScreen, Storybook } from './browser.mjs';

const [pageDir, widthArg, heightArg] = process.argv.slice(2);
const width = Number(widthArg || 844), height = Number(heightArg || 390);
const GAMES = ['Basquete_Game_1', 'Runner_Game_1', 'Veduvad_Game_1', 'Dazodoruz_Game_1'];
// Decimal megabytes, as a download is counted.
const MB = 1000 * 1000;

function size(name) {
  const file = path.join(pageDir, name);
  return fs.existsSync(file) ? fs.statSync(file).size : 0;
}

function weights() {
  for (const name of ['storybook', 'storybook-threads']) {
    if (!size(`${name}.wasm`)) continue;
    const wasm = size(`${name}.wasm`), data = size(`${name}.data`), js = size(`${name}.js`);
    const total = wasm + data;
    console.log(`${name}: wasm ${(wasm / MB).toFixed(2)} MB + data ${(data / MB).toFixed(2)} MB = ` +
      `${(total / MB).toFixed(2)} MB (goal at most 15 MB: ${total <= 15 * MB ? 'met' : 'NOT met'}); ` +
      `script ${(js / 1024).toFixed(0)} KB`);
  }
}

// Frames drawn while `act` runs alongside, over `seconds`: their rate over
// the whole time, and over the stretches of motion alone (frames less than a
// quarter second apart; the page draws nothing while nothing moves), with the
// longest gap between two frames of such a stretch.
async function framesWhile(book, seconds, act) {
  await book.page.evaluate(() => {
    const drawn = Module.frameDrawn;
    Module.frameTimes = [];
    Module.frameDrawn = () => {
      Module.frameTimes.push(performance.now());
      drawn();
    };
  });
  const start = await book.page.evaluate(() => performance.now());
  const acting = act ? act() : Promise.resolve();
  await book.page.waitForTimeout(seconds * 1000);
  await acting;
  const [end, times] = await book.page.evaluate(() => [performance.now(), Module.frameTimes]);
  let moving = 0, frames = 0, longest = 0;
  for (let i = 1; i < times.length; ++i) {
    const gap = times[i] - times[i - 1];
    if (gap >= 250) continue;
    moving += gap;
    ++frames;
    longest = Math.max(longest, gap);
  }
  return {
    overall: (times.length * 1000) / (end - start),
    moving: moving > 0 ? (frames * 1000) / moving : 0,
    longest,
  };
}

function describe(figures) {
  return `${figures.moving.toFixed(1)} frames per second in motion (longest gap ` +
    `${figures.longest.toFixed(0)} ms), ${figures.overall.toFixed(1)} over the whole time`;
}

async function measure(url, label) {
  const screen = await openTouchScreen(width, height);
  const book = new Storybook(screen);
  try {
    await book.open(`${url}?scene=Inicio&seed=3`);
    const first = await book.page.evaluate(() => Module.firstFrameAt);
    const threads = await book.page.evaluate(() => Module.threads);
    console.log(`${label} (${threads ? 'threads' : 'no threads'}), ${width}x${height}: ` +
      `first drawn frame ${(first / 1000).toFixed(2)} s after the page was asked for`);

    await book.open(`${url}?scene=Basquete_Book_1&seed=3`);
    await book.page.waitForTimeout(1500);
    // The spread's two texts shown whole by a tap each: a page turns once its
    // spread has been told.
    await book.tap('Canvas/Book/BookPanel/LeftNext/Pagina0(Clone)/Texto');
    await book.waitFor({ object: 'Canvas/Book/BookPanel/RightNext/Pagina1(Clone)/Texto' },
      (a) => a.text, 'the right page to begin', 20);
    await book.tap('Canvas/Book/BookPanel/RightNext/Pagina1(Clone)/Texto');
    await book.page.waitForTimeout(800);
    // The right page taken near its outer corner, drawn across to the book's
    // left edge by a finger, and let go.
    const right = 'Canvas/Book/BookPanel/RightNext/Pagina1(Clone)';
    const [pageX] = (await book.probe({ object: right })).point;
    const [bookX] = (await book.probe({ object: 'Canvas/Book/BookPanel' })).point;
    const [, lowY] = (await book.probe({ object: `${right}/Texto` })).point;
    const half = pageX - bookX;
    const from = await book.cssPoint([pageX + 0.85 * half, lowY]);
    const to = await book.cssPoint([bookX - 0.85 * half, lowY]);
    const turning = await framesWhile(book, 1.6, () => book.drag(from, to, 1.0, 20));
    await book.page.waitForTimeout(1000);
    const turned = (await book.probe({ object: 'Canvas/Book/BookPanel/LeftNext/Pagina2(Clone)' })).exists;
    if (!turned) throw new Error('the page did not turn under the finger');
    console.log(`${label}, a page turning under a finger: ${describe(turning)}`);

    for (const game of GAMES) {
      await book.open(`${url}?scene=${game}&seed=1`);
      await book.page.waitForTimeout(1500);
      const playing = await framesWhile(book, 4, async () => {
        if (game.startsWith('Basquete')) return book.dragWorld([1.667, 0.972], [0.472, -0.939], 0.4);
        for (let i = 0; i < 6; ++i) {
          await book.tapAt([width / 2, height / 2]);
          await book.page.waitForTimeout(500);
        }
      });
      console.log(`${label}, ${game} playing: ${describe(playing)}`);
    }
  } finally {
    await screen.close();
  }
}

async function main() {
  weights();
  const plain = await serve(pageDir);
  try {
    await measure(plain.url, 'served plainly');
  } finally {
    plain.close();
  }
  if (size('storybook-threads.wasm')) {
    const isolated = await serve(pageDir, { isolated: true });
    try {
      await measure(isolated.url, 'served isolated');
    } finally {
      isolated.close();
    }
  }
}

main().catch((error) => {
  console.error(`web benchmark: ${error.message}`);
  process.exit(1);
});
