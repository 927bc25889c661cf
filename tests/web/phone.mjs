// The page as a phone player meets it, in the machine's Chromium emulating a phone (412x915 CSS pixels
// at 2.625, touch, an Android user agent): progress that survives a closed tab, a browser killed in the
// background and a second tab; a run paused by leaving, by the on-screen control and by going elsewhere
// and coming Back; every screen's layout on the common phone shapes held either way, in both languages;
// sound after a tap made of touch events only; rotations mid-run; a failed download; no download without
// WebGL; a second visit offline.
//   node tests/web/phone.mjs PAGE_DIR [PICTURE_FOLDER] [CASE...]
import { existsSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { layoutFaults } from "./phoneLayout.mjs";
import { playAreaShare, phoneSession, quietly, sleep, waitForGame } from "./phoneBrowser.mjs";

const [pageDir, pictures = "", ...only] = process.argv.slice(2);
if (!pageDir || !existsSync(join(pageDir, "index.html"))) {
  console.error("usage: node phone.mjs PAGE_DIR [PICTURE_FOLDER] [CASE...]");
  process.exit(2);
}

const read = (page, selector, property) => page.evaluate((s, p) => window.emberline.read(s, p), selector, property);
const readNumber = async (page, selector, property) => Number(await read(page, selector, property));

// What the browser's storage holds, read by a fresh page of the same profile before the game starts.
async function storedProgress(session) {
  const page = await session.open("");
  await waitForGame(page);
  const stored = await page.evaluate(() => {
    try {
      return JSON.parse(new TextDecoder().decode(FS.readFile("/saves/settings.json")));
    } catch {
      return null;
    }
  });
  await page.close();
  return stored;
}

async function waitUntil(what, holds, timeoutMs = 30000) {
  const until = Date.now() + timeoutMs;
  while (Date.now() < until) {
    if (await holds()) return;
    await sleep(100);
  }
  throw new Error(`timed out waiting until ${what}`);
}

// From the intro through the main menu's PLAY and the start menu's RUN, as a player does.
async function startRun(page) {
  await waitForGame(page);
  await waitUntil("the intro", async () => (await read(page, "Canvas", "active")) === "true");
  await sleep(500);
  await page.keyboard.press("Enter");  // skips the intro
  await waitUntil("the main menu", async () => (await read(page, "Canvas/MainPanel", "active")) === "true");
  await sleep(300);
  await page.keyboard.press("Enter");  // PLAY
  await waitUntil("the start menu", async () => (await read(page, "Canvas/StartGameMenu", "active")) === "true");
  await sleep(300);
  await page.keyboard.press("Enter");  // RUN
  await waitUntil("the run", async () => (await read(page, "GameController", "GameController.playerState")) === "Running");
}

// Phones of the common shapes, in CSS pixels at their pixel ratios.
const phoneShapes = [{ width: 360, height: 640, deviceScaleFactor: 3 }, { width: 390, height: 844, deviceScaleFactor: 3 },
                     { width: 412, height: 915, deviceScaleFactor: 2.625 }, { width: 430, height: 932, deviceScaleFactor: 3 }];
// Pictures of these screens are kept, in portrait on the smallest phone and the largest.
const picturedScreens = ["run", "pause", "game over", "shop", "options"];
// Not yet held to the touch sizes in landscape: the options panel's ten rows in one column are a finger
// high in portrait only (a phone held sideways, 360 CSS pixels high, holds no ten rows of 44).
const notYetInLandscape = { options: /\/Canvas\/OptionsPanel\/[A-Za-z]+$/ };

// The screen the page shows, checked on every phone shape held either way; the page ends on the first.
async function checkShapes(session, page, screen, language) {
  for (const shape of phoneShapes) {
    for (const landscape of [false, true]) {
      await session.shape(page, shape, landscape);
      await sleep(250);
      const name = `${shape.width}x${shape.height}${landscape ? " landscape" : ""}`;
      const faults = await layoutFaults(page, { notYetTouchSized: landscape ? notYetInLandscape[screen] : null });
      for (const fault of faults.slice(0, 8)) check(false, `${language} ${screen}, ${name}: ${fault}`);
      if (pictures && language === "English" && !landscape && picturedScreens.includes(screen) && shape.width !== 390 &&
          shape.width !== 412) {
        writeFileSync(join(pictures, `web-portrait-${screen.replace(" ", "-")}-${shape.width}x${shape.height}.png`),
                      await page.screenshot({ type: "png" }));
      }
    }
  }
  await session.shape(page, phoneShapes[0], false);
  await sleep(350);
}

const score = (page) => readNumber(page, "GameController", "GameController.score");
const best = (page) => readNumber(page, "GlobalVariables", "GlobalVariables.bestScore");

const cases = {
  async "closed tab mid-run keeps the best score"(session) {
    const page = await session.open("?seed=1");
    await startRun(page);
    await waitUntil("a score of 3", async () => (await score(page)) >= 3);
    const bestSeen = await best(page);
    await page.close({ runBeforeUnload: false });
    const stored = await storedProgress(session);
    check(stored?.ScoreBest >= bestSeen, `best ${bestSeen} on screen, ${JSON.stringify(stored)} stored`);
  },

  async "closed tab on the game-over menu keeps the new best"(session) {
    const page = await session.open("?seed=1");
    await startRun(page);
    await waitUntil("the game-over menu", async () => (await read(page, "Canvas/GameOverMenu", "active")) === "true", 90000);
    const runScore = await score(page);
    check(await read(page, "Canvas/GameOverMenu/#gp_NewBest", "active") === "true", "no NEW BEST line");
    await page.close({ runBeforeUnload: false });
    const stored = await storedProgress(session);
    check(stored?.ScoreBest === runScore, `scored ${runScore}, ${JSON.stringify(stored)} stored`);
  },

  async "hidden, then the browser killed, keeps the best score"(session) {
    const page = await session.open("?seed=1");
    await startRun(page);
    await waitUntil("a score of 3", async () => (await score(page)) >= 3);
    const bestSeen = await best(page);
    await session.hide(page);
    await sleep(2500);  // the browser writes its storage to disk a moment later, as a phone's would
    await session.kill();
    const stored = await storedProgress(session);
    check(stored?.ScoreBest >= bestSeen, `best ${bestSeen} on screen, ${JSON.stringify(stored)} stored`);
  },

  async "a second tab saves nothing until the first has gone"(session) {
    const first = await session.open("?seed=1");
    await startRun(first);
    await waitUntil("a score of 3", async () => (await score(first)) >= 3);
    // The second tab comes to the front: the first, hidden, saves its progress.
    const second = await session.open("");
    await waitForGame(second);
    const notice = await second.evaluate(() => getComputedStyle(document.getElementById("notice")).display !== "none" &&
                                              document.getElementById("notice").textContent);
    check(/open in another tab/.test(notice || ""), `the second tab shows no notice: ${notice}`);
    const firstBest = await best(first);
    check(firstBest > 0, "the first tab scored nothing");
    // The second tab, with the progress it read before, chooses DEUTSCH, which saves.
    await second.bringToFront();
    await waitUntil("the second tab's main menu", async () => (await read(second, "Canvas/MainPanel", "active")) === "true" ||
                      (await second.keyboard.press("Enter"), false));
    await sleep(300);
    await session.tapElement(second, "Canvas/MainPanel/German");
    await waitUntil("German", async () => (await read(second, "Canvas", "LanguageManager.language")).includes("de-DE"));
    await sleep(500);
    const copy = await second.evaluate(() => JSON.parse(JSON.parse(localStorage.getItem("emberline:/saves/settings.json")).text));
    check(copy.ScoreBest === firstBest, `the first tab's best ${firstBest}, the stored copy's ${copy.ScoreBest}`);
    // Once the first tab closes, the second owns the saves and starts from what the first stored.
    await first.close({ runBeforeUnload: false });
    await waitUntil("the second tab to take the saves", async () => {
      try {
        return await second.evaluate(() => window.emberline.ownsSaves && window.emberline.frames >= 0 &&
                                           document.getElementById("loading").style.display === "none");
      } catch {
        return false;  // reloading
      }
    });
    await waitUntil("the progress loaded again", async () => (await best(second)) === firstBest);
  },

  async "hidden and back shows the pause menu"(session) {
    const page = await session.open("?seed=1");
    await startRun(page);
    await waitUntil("a score of 2", async () => (await score(page)) >= 2);
    await session.hide(page);
    await sleep(1000);
    await page.bringToFront();
    await sleep(500);
    check(await read(page, "Canvas/PauseMenu", "active") === "true", "no pause menu after coming back");
    check(await read(page, "GameController", "GameController.paused") === "true", "the run goes on");
  },

  async "Back after leaving resumes the run, paused"(session) {
    const page = await session.open("?seed=1");
    await startRun(page);
    await waitUntil("a score of 2", async () => (await score(page)) >= 2);
    const bestSeen = await best(page);
    await session.leave(page);
    await page.goBack();
    check(await page.evaluate(() => window.emberline.restored) === true, "the page was loaded again, not restored");
    await sleep(500);
    check(await read(page, "Canvas/PauseMenu", "active") === "true", "no pause menu after Back");
    check(await best(page) >= bestSeen, "the progress was lost");
    const paused = await score(page);
    await session.tapElement(page, "Canvas/PauseMenu/Resume");
    await waitUntil("the run to go on", async () => (await score(page)) > paused, 5000);
    check(await read(page, "Canvas/PauseMenu", "active") === "false", "the pause menu stays after RESUME");
  },

  async "every screen fits every phone shape, in both languages"(session) {
    for (const language of ["English", "German"]) {
      const page = await session.open("?seed=1");
      await waitForGame(page);
      await waitUntil("the intro", async () => (await read(page, "Canvas", "active")) === "true");
      await sleep(500);
      await session.touchTap(page, 0.5, 0.5);  // skips the intro
      await waitUntil("the main menu", async () => (await read(page, "Canvas/MainPanel", "active")) === "true");
      await sleep(300);
      if (language === "German") {
        await session.tapElement(page, "Canvas/MainPanel/German");
        await waitUntil("German", async () => (await read(page, "Canvas", "LanguageManager.language")).includes("de-DE"));
      }
      await checkShapes(session, page, "main menu", language);
      await session.tapElement(page, "Canvas/MainPanel/Options");
      await waitUntil("the options", async () => (await read(page, "Canvas/OptionsPanel", "active")) === "true");
      await checkShapes(session, page, "options", language);
      await session.tapElement(page, "Canvas/OptionsPanel/Back");
      await waitUntil("the main menu again", async () => (await read(page, "Canvas/MainPanel", "active")) === "true");
      await session.tapElement(page, "Canvas/MainPanel/Play");
      await waitUntil("the start menu", async () => (await read(page, "Canvas/StartGameMenu", "active")) === "true");
      await sleep(300);
      await checkShapes(session, page, "start menu", language);
      await session.tapElement(page, "Canvas/StartGameMenu/Shop");
      await waitUntil("the shop", async () => (await read(page, "Canvas/UpgradesMenu", "active")) === "true");
      await checkShapes(session, page, "shop", language);
      await session.tapElement(page, "Canvas/UpgradesMenu/Back");
      await waitUntil("the start menu again", async () => (await read(page, "Canvas/UpgradesMenu", "active")) === "false");
      // With ASSIST, so that its marks are on the HUD and the game-over panel (the choice is kept from
      // the first language's pass).
      if ((await read(page, "Canvas/HUD/#gp_AssistMark", "active")) !== "true") {
        await session.tapElement(page, "Canvas/StartGameMenu/Assist");
        await waitUntil("ASSIST", async () => (await read(page, "Canvas/HUD/#gp_AssistMark", "active")) === "true");
      }
      // Paused soon, so that the run is still on when it is checked after.
      await session.tapElement(page, "Canvas/StartGameMenu/Start");
      await waitUntil("the run", async () => (await read(page, "GameController", "GameController.playerState")) === "Running");
      await sleep(1500);  // the run's first taunt has popped in
      await session.tapElement(page, "Canvas/UIRoot/PauseButton");
      await waitUntil("the pause menu", async () => (await read(page, "Canvas/PauseMenu", "active")) === "true");
      await checkShapes(session, page, "pause", language);
      await session.tapElement(page, "Canvas/PauseMenu/Resume");
      await waitUntil("the run again", async () => (await read(page, "Canvas/PauseMenu", "active")) === "false");
      await checkShapes(session, page, "run", language);
      await waitUntil("the game-over menu", async () => (await read(page, "Canvas/GameOverMenu", "active")) === "true", 90000);
      check(await read(page, "Canvas/GameOverMenu/#gp_AssistMark", "active") === "true", "no ASSIST mark on the game-over panel");
      await checkShapes(session, page, "game over", language);
      await page.close();
    }
  },

  async "the on-screen pause control pauses"(session) {
    const page = await session.open("?seed=1");
    await startRun(page);
    await sleep(300);
    await session.tapElement(page, "Canvas/UIRoot/PauseButton");
    await waitUntil("the pause menu", async () => (await read(page, "Canvas/PauseMenu", "active")) === "true", 3000);
    const paused = await score(page);
    await sleep(1200);
    check(await score(page) === paused, "the score rises under the pause menu");
  },

  async "sound runs after a tap of touch events only"(session) {
    const page = await session.open("");
    const state = () => quietly(page, "window.Module?.SDL2?.audioContext?.state ?? 'none'");
    await waitUntil("the sound to be made", async () => (await state()) !== "none");
    await sleep(1500);
    check(await state() === "suspended", `the sound is ${await state()} before any tap: the browser's rule is not in force`);
    await session.touchTap(page, 0.5, 0.5);
    await sleep(800);
    check(await state() === "running", `the sound is ${await state()} after a tap`);
  },

  async "rotations mid-run keep the run and fill the screen"(session) {
    const page = await session.open("?seed=1");
    await startRun(page);
    let before = await score(page);
    for (const [name, landscape] of [["landscape", true], ["portrait", false], ["landscape-again", true]]) {
      await session.rotate(page, landscape);
      await sleep(1000);
      const picture = await page.screenshot({ type: "png" });
      if (pictures) writeFileSync(join(pictures, `web-rotated-${name}.png`), picture);
      const share = await playAreaShare(page, picture);
      check(share >= 0.97, `${name}: the game fills ${Math.round(share * 100)} % of the screen`);
      // The same run goes on (it may have ended by itself meanwhile, with no jumps): no new scene.
      const now = await score(page);
      check(now >= before && await read(page, "GameController", "GameController.playerState") !== "Still",
            `${name}: the run was lost (score ${before}, then ${now})`);
      before = now;
    }
  },

  async "a first visit is small from any server"(session) {
    const page = await session.open("");
    await waitForGame(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await sleep(1500);  // the worker fills its cache
    const brotli = session.bytesSent();
    // The same files again, as a server that sends gzip only, or the files as they are, would send them.
    const paths = [...new Set(session.requested)];
    const sent = async (encoding) => {
      let bytes = 0;
      for (const path of paths) {
        // As sent: the body fetch() hands over would be decoded already.
        const response = await fetch(new URL(path, session.address), { headers: { "Accept-Encoding": encoding } });
        bytes += Number(response.headers.get("Content-Length"));
        await response.body?.cancel();
      }
      return bytes;
    };
    const gzip = await sent("gzip"), plain = await sent("identity");
    console.log(`  a first visit: ${brotli} bytes with brotli, ${gzip} with gzip, ${plain} plain (${paths.join(" ")})`);
    check(brotli <= 1000000, `${brotli} bytes with brotli, over 1,000,000`);
    check(gzip <= 1100000, `${gzip} bytes with gzip, over 1,100,000`);
  },

  async "every icon the page and its manifest name is there, at its size"(session) {
    const get = async (path) => {
      const response = await fetch(new URL(path, session.address));
      check(response.ok, `${path} answered ${response.status}`);
      return { type: response.headers.get("Content-Type") ?? "", bytes: Buffer.from(await response.arrayBuffer()) };
    };
    const page = (await get("index.html")).bytes.toString();
    const icons = [...page.matchAll(/<link rel="(icon|apple-touch-icon)" href="([^"]+)"(?: sizes="([^"]+)")?/g)]
      .map(([, rel, src, sizes]) => ({ src, sizes: sizes ?? (rel === "icon" ? "any" : ""), purpose: rel }));
    const manifest = JSON.parse((await get("manifest.webmanifest")).bytes.toString());
    icons.push(...manifest.icons.map((icon) => ({ ...icon, src: new URL(icon.src, new URL("manifest.webmanifest", session.address)).pathname })));
    check(icons.some((icon) => icon.purpose === "apple-touch-icon"), "the page names no Apple touch icon");
    for (const wanted of ["192x192", "512x512"])
      check(manifest.icons.some((icon) => icon.sizes === wanted && icon.type === "image/png"), `the manifest has no ${wanted} PNG`);
    check(manifest.icons.some((icon) => icon.purpose === "maskable" && icon.type === "image/png"), "the manifest has no maskable PNG");
    for (const icon of icons) {
      const { type, bytes } = await get(icon.src);
      if (icon.sizes === "any") {
        check(/svg/.test(type), `${icon.src} is ${type}, not a drawing`);
        continue;
      }
      const png = bytes.subarray(1, 4).toString() === "PNG";
      const size = png ? `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}` : "not a PNG";
      check(png && (icon.sizes === "" || size === icon.sizes), `${icon.src}: ${size}, named ${icon.sizes}`);
      if (icon.purpose === "apple-touch-icon") check(bytes[25] === 2, `${icon.src} is not opaque`);  // colour type RGB
    }
  },

  async "a download that fails says which file"(session) {
    const page = await session.newPage();
    await page.setRequestInterception(true);
    page.on("request", (request) => (/index\.data$/.test(new URL(request.url()).pathname)
      ? request.respond({ status: 404, body: "" }) : request.continue()));
    await session.goto(page, "");
    await page.waitForFunction(() => window.emberline.errors.length > 0, { timeout: 30000 });
    const message = await page.evaluate(() => document.getElementById("message").textContent);
    check(/index\.data answered 404/.test(message) && /Reload the page/.test(message), `the page says: ${message}`);
  },

  async "without WebGL nothing is downloaded"(session) {
    const page = await session.open("", { webgl: false });
    await sleep(1500);
    const message = await page.evaluate(() => document.getElementById("message").textContent);
    check(/needs WebGL/.test(message), `the page says: ${message}`);
    check(!session.requested.some((path) => /index\.(js|wasm|data)$/.test(path)),
          `downloaded without WebGL: ${session.requested.join(", ")}`);
  },

  async "a second visit starts offline"(session) {
    const page = await session.open("");
    await waitForGame(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await sleep(500);
    await page.close();
    session.stopServing();
    const started = Date.now();
    const again = await session.open("");
    await waitForGame(again);
    const ms = Date.now() - started;
    check(await again.evaluate(() => window.emberline.errors.length) === 0, "errors offline");
    console.log(`  offline from the cache: running ${ms} ms after loading began`);
  },
};

let failures = [];
const check = (holds, what) => { if (!holds) failures.push(what); };
let failed = 0;
for (const [name, run] of Object.entries(cases)) {
  if (only.length && !only.some((word) => name.includes(word))) continue;
  failures = [];
  const options = name.startsWith("sound") ? { autoplayRule: true } : {};
  try {
    await phoneSession(pageDir, options, async (session) => {
      await run(session);
      for (const error of session.pageErrors) failures.push("page error: " + error);
    });
  } catch (error) {
    failures.push(String(error));
  }
  if (failures.length) ++failed;
  console.log(`${failures.length ? "FAIL" : "ok"} ${name}`);
  for (const failure of failures) console.log("  " + failure);
}
process.exit(failed ? 1 : 0);
