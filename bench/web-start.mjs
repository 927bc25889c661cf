// The web page's start on a slow phone, in the machine's headless Chromium emulating one: what a first
// visit transfers (the precompressed files web/serve.mjs sends) and how long until the first frame, under
// the DevTools protocol's network and CPU throttling (1.6 Mbit/s down, 750 kbit/s up, 150 ms latency,
// CPU x4); then a second visit, offline, from the service worker's cache. Each is repeated in a fresh
// browser profile; the median and the spread are printed.
//   node bench/web-start.mjs PAGE_DIR [RUNS]      (./web.sh build first)
import { existsSync } from "node:fs";
import { join } from "node:path";
import { phoneSession, sleep } from "../tests/web/phoneBrowser.mjs";

const [pageDir, runsText = "5"] = process.argv.slice(2);
if (!pageDir || !existsSync(join(pageDir, "index.html"))) {
  console.error("usage: node bench/web-start.mjs PAGE_DIR [RUNS]");
  process.exit(2);
}
const runs = Number(runsText);
const slowPhone = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };

// Milliseconds from the start of loading until the game's first frame has been drawn.
const firstFrame = (page) => page.waitForFunction(() => window.emberline.firstFrameMs, { timeout: 180000 })
  .then((handle) => handle.jsonValue());

async function visit(session, throttled) {
  const page = await session.newPage();
  const client = await page.createCDPSession();
  if (throttled) {
    await client.send("Network.enable");
    await client.send("Network.emulateNetworkConditions", slowPhone);
    await client.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  }
  const sentBefore = session.bytesSent();
  await session.goto(page, "");
  const ms = await firstFrame(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await sleep(300);
  await page.close();
  return { ms, bytes: session.bytesSent() - sentBefore };
}

const first = [], cached = [];
let transferred = 0;
for (let run = 0; run < runs; ++run) {
  await phoneSession(pageDir, {}, async (session) => {
    const cold = await visit(session, true);
    first.push(cold.ms);
    transferred = cold.bytes;
    session.stopServing();
    cached.push((await visit(session, false)).ms);
  });
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const spread = (values) => `${Math.min(...values).toFixed(0)} to ${Math.max(...values).toFixed(0)}`;
console.log(`first visit transfers ${(transferred / 1e6).toFixed(3)} MB`);
console.log(`first frame, slow phone (1.6 Mbit/s, 150 ms, CPU x4): median ${median(first).toFixed(0)} ms ` +
            `(${spread(first)} over ${runs})`);
console.log(`first frame, second visit offline from the cache: median ${median(cached).toFixed(0)} ms ` +
            `(${spread(cached)} over ${runs})`);
