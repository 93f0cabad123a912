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
const MB = 1024 * 1024;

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

// Frames drawn per second over `seconds` while `act` runs alongside.
async function framesPerSecond(book, seconds, act) {
  const before = await book.page.evaluate(() => [Module.framesDrawn, performance.now()]);
  const acting = act ? act() : Promise.resolve();
  await book.page.waitForTimeout(seconds * 1000);
  await acting;
  const after = await book.page.evaluate(() => [Module.framesDrawn, performance.now()]);
  return ((after[0] - before[0]) * 1000) / (after[1] - before[1]);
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
    await book.tap('Canvas/Book/BookPanel/RightNext/Pagina1(Clone)/Texto');
    await book.page.waitForTimeout(600);
    const turning = await framesPerSecond(book, 1.2, () =>
      book.tap('Canvas/Book/BookPanel/RightNext/Pagina1(Clone)/Texto'));
    console.log(`${label}: ${turning.toFixed(1)} frames per second while a page turns`);

    for (const game of GAMES) {
      await book.open(`${url}?scene=${game}&seed=1`);
      await book.page.waitForTimeout(1500);
      const fps = await framesPerSecond(book, 4, async () => {
        if (game.startsWith('Basquete')) return book.dragWorld([1.667, 0.972], [0.472, -0.939], 0.4);
        for (let i = 0; i < 6; ++i) {
          await book.tapAt([width / 2, height / 2]);
          await book.page.waitForTimeout(500);
        }
      });
      console.log(`${label}: ${fps.toFixed(1)} frames per second while ${game} plays`);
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
