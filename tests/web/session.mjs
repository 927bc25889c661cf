// A player's session in the machine's Chromium, with the keyboard only: the intro is skipped, the main
// menu's PLAY and the start menu's RUN are pressed, the player aims (an arrow key held) and jumps, the run
// shows its score; after the game-over menu's AGAIN has saved, a reload finds the best score and the
// gems in the browser's storage.
//   node tests/web/session.mjs PAGE_DIR [PICTURE_FOLDER]
import { existsSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { coloursOf, sleep, waitForGame, withPage } from "./browser.mjs";

const [pageDir, pictures = ""] = process.argv.slice(2);
if (!pageDir || !existsSync(join(pageDir, "index.html"))) {
  console.error("usage: node session.mjs PAGE_DIR [PICTURE_FOLDER]");
  process.exit(2);
}

const stored = (page) => page.evaluate(() => {
  try {
    return JSON.parse(new TextDecoder().decode(FS.readFile("/saves/settings.json")));
  } catch {
    return null;
  }
});

const failures = [];
const check = (holds, what) => { if (!holds) failures.push(what); };
try {
  await withPage(pageDir, async (page, address) => {
    page.on("pageerror", (error) => failures.push("page error: " + error.message));
    await page.goto(`${address}?seed=1`);
    await waitForGame(page);
    await sleep(800);
    await page.keyboard.press("Enter");  // skips the intro
    await sleep(1200);
    await page.keyboard.press("Enter");  // PLAY
    await sleep(1500);
    await page.keyboard.press("Enter");  // RUN
    await sleep(500);
    await page.keyboard.down("ArrowRight");  // aims: the gun fires by itself
    await sleep(700);
    await page.keyboard.press("Space");
    await sleep(300);
    const running = await page.screenshot({ type: "png" });
    await page.keyboard.up("ArrowRight");
    if (pictures) writeFileSync(join(pictures, "web-session-run.png"), running);
    check(await coloursOf(page, running) >= 16, "the run's picture is blank");

    // Without more jumps the course ends the run; the game-over menu's AGAIN saves the progress.
    let saved = null;
    for (let tries = 0; tries < 30 && !(saved && saved.ScoreBest > 0); ++tries) {
      await sleep(2000);
      await page.keyboard.press("Enter");
      saved = await stored(page);
    }
    check(saved && saved.ScoreBest > 0, `no best score was saved: ${JSON.stringify(saved)}`);
    await sleep(1000);  // the copy to the browser's storage is asynchronous
    const report = await page.evaluate(() => window.emberline);
    for (const error of report.errors) failures.push("logged: " + error);

    await page.reload();
    await waitForGame(page);
    const reloaded = await stored(page);
    check(reloaded && saved && reloaded.ScoreBest === saved.ScoreBest && reloaded.TotalGems === saved.TotalGems,
          `the reload lost progress: saved ${JSON.stringify(saved)}, found ${JSON.stringify(reloaded)}`);
    console.log(`web session: best score ${saved?.ScoreBest} and ${saved?.TotalGems} gems saved and found again ` +
                "after a reload");
  });
} catch (error) {
  failures.push(String(error));
}
for (const failure of failures) console.error("FAIL " + failure);
process.exit(failures.length ? 1 : 0);
