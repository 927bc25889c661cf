// Loads the web build in the machine's Chromium and checks that the game runs: the page draws the frames
// asked for, logs nothing of the error kinds, raises no page error, and shows a picture with real content.
//   node tests/web/smoke.mjs PAGE_DIR [FRAMES] [SCREENSHOT.png]
import { execFileSync } from "node:child_process";
import { existsSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import puppeteer from "puppeteer-core";
import { servePage } from "../../web/serve.mjs";

const [pageDir, framesText = "240", screenshotFile = ""] = process.argv.slice(2);
if (!pageDir || !existsSync(join(pageDir, "index.html"))) {
  console.error("usage: node smoke.mjs PAGE_DIR [FRAMES] [SCREENSHOT.png] (PAGE_DIR holds index.html)");
  process.exit(2);
}
const frames = Number(framesText);

const server = await servePage(pageDir);
const address = `http://127.0.0.1:${server.address().port}/index.html?frames=${frames}`;

function chromiumPath() {
  if (process.env.EMBERLINE_CHROMIUM) return process.env.EMBERLINE_CHROMIUM;
  return execFileSync("sh", ["-c", "command -v chromium || command -v chromium-browser"]).toString().trim();
}

const flags = ["--disable-background-networking", "--disable-component-update", "--disable-sync",
               "--no-first-run", "--disable-quic", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
               "--window-size=1280,720"];
if (process.getuid?.() === 0) flags.push("--no-sandbox");
const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args: flags,
                                         defaultViewport: { width: 1280, height: 720 } });
const failures = [];
try {
  const page = await browser.newPage();
  page.on("pageerror", (error) => failures.push("page error: " + error.message));
  const started = Date.now();
  await page.goto(address);
  await page.waitForFunction(() => document.getElementById("loading").style.display === "none",
                             { timeout: 60000 });
  const firstFrameMs = Date.now() - started;
  // A picture while the game runs.
  await new Promise((resolve) => setTimeout(resolve, 1500));
  const picture = await page.screenshot({ type: "png" });
  if (screenshotFile) writeFileSync(screenshotFile, picture);
  const colours = await page.evaluate(async (png) => {
    const image = new Image();
    image.src = "data:image/png;base64," + png;
    await image.decode();
    const canvas = document.createElement("canvas");
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const seen = new Set();
    for (let i = 0; i < pixels.length; i += 4 * 97) seen.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
    return seen.size;
  }, picture.toString("base64"));
  await page.waitForFunction(() => window.emberline.ended, { timeout: 120000 });
  const report = await page.evaluate(() => window.emberline);
  if (report.frames !== frames) failures.push(`drew ${report.frames} frames, asked for ${frames}`);
  for (const error of report.errors) failures.push("logged: " + error);
  if (colours < 16) failures.push(`the picture has ${colours} colours: nothing was drawn`);
  console.log(`web: ${report.frames} frames drawn; first frame ${firstFrameMs} ms after loading began; ` +
              `${colours} colours in the picture`);
} catch (error) {
  failures.push(String(error));
} finally {
  await browser.close();
  server.close();
}
for (const failure of failures) console.error("FAIL " + failure);
process.exit(failures.length ? 1 : 0);
