// The storybook's page played by touch in headless Chromium, on two phone
// shapes and a tablet: choose a language, open a story, turn a page, answer
// its decision, reach and win the first basketball level, go back twice with
// the browser's back button, then reload and find the language kept. A phone
// held upright first shows the picture asking to turn it, and is turned.
// Screenshots of each step are checked and kept.
//   node tools/web/browser_test.mjs PAGE_DIR SHOT_DIR [DESKTOP_SAVES_DIR]
// DESKTOP_SAVES_DIR holds the files a desktop run wrote after choosing
// English; the page's files after the same choice must be the same bytes.
import fs from 'node:fs';
import path from 'node:path';
import { serve } from './serve.mjs';
import { openTouchScreen, Storybook } from './browser.mjs';
import { decodePng, colourCount, changedShare } from './png.mjs';

const [pageDir, shotDir, desktopSaves] = process.argv.slice(2);
const SAVES = '/libsdl/Storybook Makers/Storybook';
const SCREENS = [
  { name: 'phone_portrait', width: 390, height: 844, turned: { width: 844, height: 390 } },
  { name: 'phone_landscape', width: 844, height: 390 },
  { name: 'tablet', width: 1024, height: 768 },
  // Served with the headers that allow shared memory, the page runs its
  // build with threads, when there is one.
  { name: 'tablet_threads', width: 1024, height: 768, isolated: true },
];
// The first basketball level's shot, as its own script aims it, in world
// units: the game measures a drag in the world, so these points throw the same
// on every screen shape, wherever the camera puts them on the screen.
const SHOT_FROM = [1.667, 0.972];
const SHOT_TO = [0.472, -0.939];

function check(condition, message) {
  if (!condition) throw new Error(message);
}

async function shot(book, screen, name) {
  const png = await book.page.screenshot();
  fs.writeFileSync(path.join(shotDir, `${screen.name}_${name}.png`), png);
  const picture = decodePng(png);
  check(picture.width === screen.width && picture.height === screen.height,
    `${name}: the page is ${picture.width}x${picture.height}, not the screen's size`);
  // A drawn scene, not an empty or single-coloured canvas.
  check(colourCount(picture) >= 40, `${name}: only ${colourCount(picture)} colours on the screen`);
  return picture;
}

function savedFiles(book) {
  return book.page.evaluate((folder) => {
    const files = {};
    for (const name of Module.FS.readdir(folder))
      if (name !== '.' && name !== '..' && Module.FS.isFile(Module.FS.stat(`${folder}/${name}`).mode))
        files[name] = Array.from(Module.FS.readFile(`${folder}/${name}`));
    return files;
  }, SAVES);
}

async function chooseLanguage(book, screen) {
  await book.waitForScene('Inicio');
  await book.page.waitForTimeout(900);
  const first = await shot(book, screen, 'language');
  check(await book.tap('CV_IdiomaPickScript/Escolha/Botoes/English'), 'no English button on the screen');
  await book.waitForScene('StageSelect', 5);
  check(await book.page.evaluate(() => Module.fullScreenAsked), 'the first tap did not ask for full screen');
  await book.page.waitForTimeout(900);
  const title = await book.probe({ object: 'Canvas/Titulo' });
  check(title.text === 'Stories', `the stage list is titled ${title.text}`);
  const list = await shot(book, screen, 'stage_list');
  check(changedShare(first, list) > 0.05, 'the stage list looks like the language screen');
  if (desktopSaves) {
    await book.page.waitForFunction(() => Module.savesStored > 0, null, { timeout: 5000 });
    const files = await savedFiles(book);
    for (const name of fs.readdirSync(desktopSaves)) {
      check(files[name], `the page saved no ${name}`);
      check(Buffer.from(files[name]).equals(fs.readFileSync(path.join(desktopSaves, name))),
        `the page's ${name} differs from the desktop's`);
    }
  }
}

// Reads the book by touch, a tap at a time, to the end of its first part.
async function readToTheGame(book, screen) {
  check(await book.tap('Canvas/Lista/StageEntry(Clone)'), 'no story on the stage list');
  await book.waitForScene('Basquete_Book_1', 5);
  let turned = false, answered = false;
  const end = Date.now() + 120000;
  while (Date.now() < end) {
    await book.page.waitForTimeout(700);
    const answer = await book.probe({ object: 'Canvas/Respostas/Resposta2' });
    if (answer.scene === 'Basquete_Game_1') break;
    const play = await book.probe({ object: 'Canvas/Book/BookPanel/RightNext/Pagina7(Clone)/Jogar' });
    if (play.active && play.point) {
      await shot(book, screen, 'book_end');
      await book.tap('Canvas/Book/BookPanel/RightNext/Pagina7(Clone)/Jogar');
      continue;
    }
    if (answer.active) {
      if (!answered) await shot(book, screen, 'decision');
      if (answer.interactable) {
        await book.tap('Canvas/Respostas/Resposta2');
        answered = true;
      }
      continue;
    }
    // The right page's text: shown whole on the first tap, turned on the next.
    for (let page = 7; page >= 1; page -= 2) {
      const text = `Canvas/Book/BookPanel/RightNext/Pagina${page}(Clone)/Texto`;
      if ((await book.probe({ object: text })).point) {
        await book.tap(text);
        break;
      }
    }
    if (!turned && (await book.probe({ object: 'Canvas/Book/BookPanel/LeftNext/Pagina2(Clone)' })).exists) {
      turned = true;
      await book.page.waitForTimeout(600);
      await shot(book, screen, 'page_turned');
    }
  }
  await book.waitForScene('Basquete_Game_1', 5);
  check(turned, 'no page turned');
  check(answered, 'the decision was not answered');
  const decisions = await book.probe({ pref: 'Decisions' });
  check(decisions.value === -1, `the decision total is ${decisions.value}`);
}

// Throws until the level is won. A thrown ball goes once it has landed, but
// the one that wins stays where it is behind the winning panel.
async function winTheFirstLevel(book, screen) {
  await book.page.waitForTimeout(1200);
  await shot(book, screen, 'basketball');
  const won = 'Interface/Paineis/Vitoria/Conteudo/Continuar';
  const isWon = async () => (await book.probe({ object: won })).active;
  for (let attempt = 0; attempt < 6 && !(await isWon()); ++attempt) {
    await book.dragWorld(SHOT_FROM, SHOT_TO, 0.4);
    await book.page.waitForTimeout(1500);
    await book.waitFor({ object: 'Bola(Clone)' }, (a) => !a.exists, 'the ball to go or the win', 10,
      isWon);
    await book.page.waitForTimeout(400);
  }
  await book.waitFor({ object: won }, (a) => a.interactable, 'the winning panel', 6);
  const tries = await book.probe({ object: 'Interface/Tentativas/Texto' });
  check(tries.text === 'Tries: 4', `won with ${tries.text}, not with two baskets in two throws`);
  await book.page.waitForTimeout(1500);
  await shot(book, screen, 'basketball_won');
}

// The browser's back button is the app's back key, each time it is pressed:
// on the winning panel it goes on as Continue does, in a book it leaves for
// the stage list, and the page stays.
async function backButtonGoesBack(book, screen) {
  const url = book.page.url();
  await book.page.evaluate(() => history.back());
  await book.waitForScene('Basquete_Book_2', 8);
  await book.page.waitForTimeout(1500);
  await book.page.evaluate(() => history.back());
  await book.waitForScene('StageSelect', 8);
  check(book.page.url() === url, `the back button left the page for ${book.page.url()}`);
  await book.page.waitForTimeout(900);
  await shot(book, screen, 'back_to_stage_list');
}

async function reloadKeepsTheLanguage(book, screen) {
  await book.page.reload();
  await book.page.waitForFunction(() => window.Module && Module.firstFrameAt > 0, null,
    { timeout: 60000 });
  await book.waitForScene('StageSelect', 5);
  await book.page.waitForTimeout(900);
  const title = await book.probe({ object: 'Canvas/Titulo' });
  check(title.text === 'Stories', `after a reload the stage list is titled ${title.text}`);
  await shot(book, screen, 'reloaded');
}

async function main() {
  fs.mkdirSync(shotDir, { recursive: true });
  const plain = await serve(pageDir);
  const isolated = await serve(pageDir, { isolated: true });
  const threads = fs.existsSync(path.join(pageDir, 'storybook-threads.wasm'));
  let failed = 0;
  try {
    for (const screen of SCREENS) {
      if (screen.isolated && !threads) {
        console.log(`browser test ${screen.name}: skipped, no build with threads in ${pageDir}`);
        continue;
      }
      const server = screen.isolated ? isolated : plain;
      const touchScreen = await openTouchScreen(screen.width, screen.height);
      const book = new Storybook(touchScreen);
      const started = Date.now();
      try {
        await book.open(`${server.url}?seed=3`);
        const threaded = await book.page.evaluate(() => Module.threads);
        check(threaded === Boolean(screen.isolated),
          `the page ${threaded ? 'runs' : 'does not run'} its build with threads`);
        if (screen.turned) {
          await book.waitFor({}, (a) => a.upright, 'the picture asking to turn the phone', 5);
          await shot(book, screen, 'turn_device');
          screen.width = screen.turned.width;
          screen.height = screen.turned.height;
          await book.page.setViewportSize({ width: screen.width, height: screen.height });
          await book.waitFor({}, (a) => !a.upright, 'the story after turning the phone', 5);
        }
        await chooseLanguage(book, screen);
        await readToTheGame(book, screen);
        await winTheFirstLevel(book, screen);
        await backButtonGoesBack(book, screen);
        await reloadKeepsTheLanguage(book, screen);
        const errors = touchScreen.log.filter((line) => /page error|Aborted|exception/i.test(line));
        check(errors.length === 0, `the page reported: ${errors.join(' | ')}`);
        console.log(`browser test ${screen.name}: passed in ` +
          `${((Date.now() - started) / 1000).toFixed(1)} s`);
      } catch (error) {
        ++failed;
        console.error(`browser test ${screen.name}: FAILED: ${error.message}`);
        await touchScreen.page.screenshot({ path: path.join(shotDir, `${screen.name}_failure.png`) })
          .catch(() => {});
        console.error(touchScreen.log.slice(-30).join('\n'));
      } finally {
        await touchScreen.close();
      }
    }
  } finally {
    plain.close();
    isolated.close();
  }
  process.exit(failed ? 1 : 0);
}

main();
