// A phone in the machine's Chromium: a browser profile of its own (kept across a killed browser), each
// page emulating the phone (412x915 CSS pixels at 2.625, touch, an Android user agent), and the built
// page served on this machine with a record of what was asked for.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "puppeteer-core";
import { servePage } from "../../web/serve.mjs";
import { chromiumPath, measurePicture, sleep, waitForGame } from "./browser.mjs";

export { sleep, waitForGame };

const phone = { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };
const userAgent = "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) " +
                  "Chrome/130.0.0.0 Mobile Safari/537.36";

// Calls `use(session)`; closes the browser, the server and the profile after. With `link`, the server
// answers as over that slow link (web/serve.mjs).
export async function phoneSession(pageDir, { autoplayRule = false, link = null } = {}, use) {
  const profile = mkdtempSync(join(tmpdir(), "emberline-phone-"));
  let bytesSent = 0;  // of the bodies, as sent (precompressed where the browser took it)
  const server = await servePage(pageDir, 0, (bytes) => { bytesSent += bytes; }, link);
  const requested = [];
  server.on("request", (request) => requested.push(new URL(request.url, "http://page").pathname));
  const address = `http://127.0.0.1:${server.address().port}/index.html`;
  const flags = ["--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--no-first-run", "--disable-quic", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                 "--disable-background-timer-throttling", "--disable-renderer-backgrounding"];
  if (autoplayRule) flags.push("--autoplay-policy=document-user-activation-required");
  if (process.getuid?.() === 0) flags.push("--no-sandbox");
  let browser = null;
  const launch = async () => {
    browser ??= await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args: flags,
                                         userDataDir: profile, defaultViewport: null });
    return browser;
  };
  const pageErrors = [];
  const session = {
    address,
    requested,
    pageErrors,
    bytesSent: () => bytesSent,
    async open(query, options = {}) {
      const page = await session.newPage(options);
      await session.goto(page, query);
      return page;
    },
    // A page emulating the phone, before it loads anything.
    async newPage({ webgl = true } = {}) {
      const page = await (await launch()).newPage();
      await page.setUserAgent(userAgent);
      await page.setViewport({ ...phone, isLandscape: false });
      if (!webgl) {
        await page.evaluateOnNewDocument(() => {
          const original = HTMLCanvasElement.prototype.getContext;
          HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
            return /webgl/.test(kind) ? null : original.call(this, kind, ...rest);
          };
        });
      }
      page.on("pageerror", (error) => pageErrors.push(error.message));
      return page;
    },
    goto: (page, query) => page.goto(address + query),
    // The tab goes to another page (of the same server, so that the browser may keep this one to come back to).
    leave: (page) => page.goto(new URL("icon.svg", address).href),
    // Another tab comes to the front: this one is hidden, as when the player switches apps.
    async hide() {
      const other = await (await launch()).newPage();
      await other.bringToFront();
      return other;
    },
    // The browser is killed outright, as a phone does to one in the background.
    async kill() {
      browser.process().kill("SIGKILL");
      await sleep(300);
      browser = null;
    },
    // The page on another phone's screen, held either way.
    shape(page, { width, height, deviceScaleFactor }, landscape) {
      return page.setViewport({ ...phone, deviceScaleFactor, width: landscape ? height : width,
                                height: landscape ? width : height, isLandscape: landscape });
    },
    rotate(page, landscape) {
      const { width, height } = phone;
      return page.setViewport({ ...phone, width: landscape ? height : width, height: landscape ? width : height,
                                isLandscape: landscape });
    },
    // A tap made of touch events only, at a fraction of the page's width and height.
    async touchTap(page, fx, fy) {
      const [width, height] = await quietly(page, "[innerWidth, innerHeight]");
      await touchAt(page, fx * width, fy * height);
    },
    // A finger's tap on an interface element of the game.
    async tapElement(page, selector) {
      const centre = await page.evaluate((s) => window.emberline.read(s, "centre"), selector);
      const [x, y] = centre.split(" ").map(Number);
      if (!Number.isFinite(x)) throw new Error(`${selector}: ${centre}`);
      const ratio = await page.evaluate(() => devicePixelRatio);
      await touchAt(page, x / ratio, y / ratio);
    },
    stopServing() {
      server.close();
      server.closeAllConnections();
    },
  };
  try {
    return await use(session);
  } finally {
    if (browser) await browser.close().catch(() => {});
    server.close();
    server.closeAllConnections();
    rmSync(profile, { recursive: true, force: true });
  }
}

// The value of a JavaScript expression in the page, evaluated as the page itself would (page.evaluate
// counts as a user's gesture, which would let sound start by itself).
export async function quietly(page, expression) {
  const client = await page.createCDPSession();
  const { result } = await client.send("Runtime.evaluate", { expression, returnByValue: true, userGesture: false });
  await client.detach();
  return result.value;
}

async function touchAt(page, x, y) {
  const client = await page.createCDPSession();
  const point = [{ x, y, id: 1 }];
  await client.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: point });
  await sleep(60);
  await client.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await client.detach();
}

// The share of the screen the game draws on: the rows and columns of the picture that are not all the
// black of the bars.
export async function playAreaShare(page, png) {
  return measurePicture(page, png, ({ data, width, height }) => {
    const rows = new Uint8Array(height), columns = new Uint8Array(width);
    for (let y = 0; y < height; y += 2) {
      for (let x = 0; x < width; x += 2) {
        const i = 4 * (y * width + x);
        if (data[i] + data[i + 1] + data[i + 2] > 12) rows[y] = columns[x] = 1;
      }
    }
    const share = (marks) => {
      let first = marks.indexOf(1), last = marks.lastIndexOf(1);
      return first < 0 ? 0 : (last - first + 2) / marks.length;
    };
    return Math.min(1, share(rows)) * Math.min(1, share(columns));
  });
}
