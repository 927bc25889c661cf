// Loads the web build in the machine's Chromium and checks that the game runs: the page draws the frames
// asked for, logs nothing of the error kinds, raises no page error, and shows a picture with real content.
//   node tests/web/smoke.mjs PAGE_DIR [FRAMES] [SCREENSHOT.png]
import { existsSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { coloursOf, sleep, waitForGame, withPage } from "./browser.mjs";

const [pageDir, framesText = "240", screenshotFile = ""] = process.argv.slice(2);
if (!pageDir || !existsSync(join(pageDir, "index.html"))) {
  console.error("usage: node smoke.mjs PAGE_DIR [FRAMES] [SCREENSHOT.png] (PAGE_DIR holds index.html)");
  process.exit(2);
}
const frames = Number(framesText);

const failures = [];
try {
  await withPage(pageDir, async (page, address) => {
    page.on("pageerror", (error) => failures.push("page error: " + error.message));
    const started = Date.now();
    await page.goto(`${address}?frames=${frames}`);
    await waitForGame(page);
    const readyMs = Date.now() - started;
    await sleep(1500);  // a picture while the game runs
    const picture = await page.screenshot({ type: "png" });
    if (screenshotFile) writeFileSync(screenshotFile, picture);
    const colours = await coloursOf(page, picture);
    await page.waitForFunction(() => window.emberline.ended, { timeout: 120000 });
    const report = await page.evaluate(() => window.emberline);
    if (report.frames !== frames) failures.push(`drew ${report.frames} frames, asked for ${frames}`);
    for (const error of report.errors) failures.push("logged: " + error);
    if (colours < 16) failures.push(`the picture has ${colours} colours: nothing was drawn`);
    console.log(`web: ${report.frames} frames drawn; running ${readyMs} ms after loading began; ` +
                `${colours} colours in the picture`);
  });
} catch (error) {
  failures.push(String(error));
}
for (const failure of failures) console.error("FAIL " + failure);
process.exit(failures.length ? 1 : 0);
