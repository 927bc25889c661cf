// The machine's Chromium, headless, driven over the DevTools protocol (no browser is downloaded), and
// the built page served on this machine.
import { execFileSync } from "node:child_process";
import puppeteer from "puppeteer-core";
import { servePage } from "../../web/serve.mjs";

export function chromiumPath() {
  if (process.env.EMBERLINE_CHROMIUM) return process.env.EMBERLINE_CHROMIUM;
  return execFileSync("sh", ["-c", "command -v chromium || command -v chromium-browser"]).toString().trim();
}

// Calls `use(browser, address)` with a fresh browser (and profile) and the page's address; closes all after.
export async function withBrowser(pageDir, use) {
  const server = await servePage(pageDir);
  const address = `http://127.0.0.1:${server.address().port}/index.html`;
  const flags = ["--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--no-first-run", "--disable-quic", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                 "--window-size=1280,720"];
  if (process.getuid?.() === 0) flags.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args: flags,
                                           defaultViewport: { width: 1280, height: 720 } });
  try {
    return await use(browser, address);
  } finally {
    await browser.close();
    server.close();
    server.closeAllConnections();
  }
}

// Calls `use(page, address)` with a fresh browser page and the page's address; closes all after.
export const withPage = (pageDir, use) =>
  withBrowser(pageDir, async (browser, address) => use(await browser.newPage(), address));

export function waitForGame(page) {
  return page.waitForFunction(() => document.getElementById("loading").style.display === "none",
                              { timeout: 60000 });
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Runs `measure(pixels)` in the page over the screenshot's pixels (an ImageData: data, width, height).
export async function measurePicture(page, png, measure) {
  const pixels = await page.evaluateHandle(async (data) => {
    const image = new Image();
    image.src = "data:image/png;base64," + data;
    await image.decode();
    const canvas = document.createElement("canvas");
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    return context.getImageData(0, 0, image.width, image.height);
  }, png.toString("base64"));
  try {
    return await page.evaluate(measure, pixels);
  } finally {
    await pixels.dispose();
  }
}

// How many colours a sample of the screenshot's pixels has: a blank or failed page has very few.
export async function coloursOf(page, png) {
  return measurePicture(page, png, ({ data }) => {
    const seen = new Set();
    for (let i = 0; i < data.length; i += 4 * 97) seen.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
    return seen.size;
  });
}
