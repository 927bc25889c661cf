// The page as a phone player meets it, in the machine's Chromium emulating a phone (412x915 CSS pixels
// at 2.625, touch, an Android user agent): progress that survives a closed tab, a browser killed in the
// background and a second tab; a run paused by leaving and by the on-screen control; sound after a tap
// made of touch events only; rotations mid-run; a failed download; no download without WebGL; a second
// visit offline.
//   node tests/web/phone.mjs PAGE_DIR [PICTURE_FOLDER] [CASE...]
import { existsSync, writeFileSync } from "node:fs";
import { join } from "node:path";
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
