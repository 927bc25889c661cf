// The web page's start in the machine's headless Chromium, each round in a fresh browser and profile:
// - a first visit served from this machine, unthrottled (1280x720): navigation to the first frame on the
//   screen, once in the browser just started and once more in a fresh profile of the same browser, which
//   is running by then (its graphics process has made a WebGL context before);
// - a first visit on a slow phone, in a fresh browser emulating one: what it transfers (the
//   precompressed files web/serve.mjs sends, the service worker's filling of its cache included) and
//   its first frame, over a link of 1.6 Mbit/s with 150 ms latency (emulated by the server, so that the
//   service worker's downloads share it) and the processor slowed 4 times; then a second visit,
//   offline, from the service worker's cache;
// - where the time went in the browser just started, the running one and the slow phone, from the
//   browser's performance timeline (the page marks each moment of its start; the downloads come from
//   the resource timing).
// With --beside, the rounds of other builds are interleaved with the first's (in a random order each
// round) and the ratios of each round's figures to the first's printed: median and range.
//   node bench/web-start.mjs PAGE_DIR [RUNS] [--beside OTHER_PAGE_DIR]...      (./web.sh build first)
import { existsSync } from "node:fs";
import { join } from "node:path";
import { withBrowser } from "../tests/web/browser.mjs";
import { phoneSession, sleep } from "../tests/web/phoneBrowser.mjs";

const words = process.argv.slice(2);
const others = [];
for (let at; (at = words.indexOf("--beside")) >= 0;) others.push(words.splice(at, 2)[1]);
const [pageDir, runsText = "5"] = words;
const pages = [pageDir, ...others];
if (!pageDir || pages.some((dir) => !dir || !existsSync(join(dir, "index.html"))) || !(Number(runsText) > 0)) {
  console.error("usage: node bench/web-start.mjs PAGE_DIR [RUNS] [--beside OTHER_PAGE_DIR]... (each holds index.html)");
  process.exit(2);
}
const runs = Number(runsText);

// Milliseconds from the navigation until the game's first frame is on the screen.
const firstFrame = (page) => page.waitForFunction(() => window.emberline.firstFrameMs, { timeout: 180000 })
  .then((handle) => handle.jsonValue());

// The moments of the start, in milliseconds since the navigation: the page's own marks, and when each of
// the game's files had come in.
const moments = (page) => page.evaluate(() => {
  const found = {};
  for (const mark of performance.getEntriesByType("mark"))
    if (mark.name.startsWith("emberline: ")) found[mark.name.slice(11)] ??= mark.startTime;
  for (const resource of performance.getEntriesByType("resource")) {
    const file = new URL(resource.name).pathname.split("/").pop();
    if (/^index\.(js|wasm|data)$/.test(file)) found[`${file} downloaded`] = resource.responseEnd;
  }
  found["page downloaded"] = performance.getEntriesByType("navigation")[0].responseEnd;
  return found;
});

// The unthrottled first visits of one round: in the browser just started, then in a fresh profile of the
// same browser.
const localVisits = (dir) => withBrowser(dir, async (browser, address) => {
  const visit = async (context) => {
    const page = await context.newPage();
    await page.goto(address);
    const ms = await firstFrame(page);
    const timeline = await moments(page);
    await page.close();
    return { ms, timeline };
  };
  const started = await visit(browser.defaultBrowserContext());
  const fresh = await browser.createBrowserContext();
  const running = await visit(fresh);
  await fresh.close();
  return { started, running };
});

// The phone's network is the server's: its link carries the page's downloads and its service worker's
// alike (the browser's own network throttling would slow the page's alone). Its processor is the
// DevTools protocol's CPU throttling.
const slowLink = { latencyMs: 150, bytesPerSecond: 1.6e6 / 8 };

async function phoneVisit(session, slow) {
  const page = await session.newPage();
  if (slow) await (await page.createCDPSession()).send("Emulation.setCPUThrottlingRate", { rate: 4 });
  const sentBefore = session.bytesSent();
  await session.goto(page, "");
  const ms = await firstFrame(page);
  const timeline = await moments(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await sleep(300);
  await page.close();
  return { ms, timeline, bytes: session.bytesSent() - sentBefore };
}

const phoneVisits = (dir) => phoneSession(dir, { link: slowLink }, async (session) => {
  const slow = await phoneVisit(session, true);
  session.stopServing();
  return { slow: slow.ms, slowTimeline: slow.timeline, bytes: slow.bytes,
           offline: (await phoneVisit(session, false)).ms };
});

const rounds = new Map(pages.map((dir) => [dir, []]));
for (let run = 0; run < runs; ++run) {
  const order = [...pages].sort(() => Math.random() - 0.5);
  for (const dir of order) rounds.get(dir).push({ ...await localVisits(dir), ...await phoneVisits(dir) });
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const ms = (values) => `median ${median(values).toFixed(0)} ms (${Math.min(...values).toFixed(0)} to ` +
                       `${Math.max(...values).toFixed(0)} over ${values.length})`;

// Where the time went in one kind of visit: each moment's median and range over the rounds, in order, with
// the step from the moment before.
function printTimeline(visit, timelines) {
  console.log(`where the time went (${visit}; ms since the navigation, median and range; + the step from the ` +
              "moment before):");
  const names = [...new Set(timelines.flatMap((timeline) => Object.keys(timeline)))];
  const at = names.map((name) => [name, timelines.map((timeline) => timeline[name]).filter(Number.isFinite)])
    .sort((a, b) => median(a[1]) - median(b[1]));
  let before = 0;
  for (const [name, times] of at) {
    const when = median(times);
    console.log(`  ${name.padEnd(24)} ${when.toFixed(0).padStart(6)} ms (${Math.min(...times).toFixed(0)} to ` +
                `${Math.max(...times).toFixed(0)})  +${(when - before).toFixed(0)}`);
    before = when;
  }
}

function printPage(dir) {
  const all = rounds.get(dir);
  console.log(`== ${dir}`);
  console.log("first frame after navigation, unthrottled from 127.0.0.1 (headless Chromium, 1280x720):");
  console.log(`  in the browser just started:   ${ms(all.map((round) => round.started.ms))}`);
  console.log(`  in a browser already running:  ${ms(all.map((round) => round.running.ms))}`);
  printTimeline("browser just started", all.map((round) => round.started.timeline));
  printTimeline("browser running", all.map((round) => round.running.timeline));
  console.log(`first visit on the slow phone transfers ${(all[0].bytes / 1e6).toFixed(3)} MB`);
  console.log(`first frame, slow phone (1.6 Mbit/s, 150 ms, CPU x4): ${ms(all.map((round) => round.slow))}`);
  console.log(`first frame, second visit offline from the cache: ${ms(all.map((round) => round.offline))}`);
  printTimeline("slow phone", all.map((round) => round.slowTimeline));
}

for (const dir of pages) printPage(dir);
for (const other of others) {
  console.log(`== ${other} / ${pageDir}, round by round`);
  const ratio = (figure) => {
    const values = rounds.get(other).map((round, i) => figure(round) / figure(rounds.get(pageDir)[i]));
    return `median ${median(values).toFixed(2)} (${Math.min(...values).toFixed(2)} to ${Math.max(...values).toFixed(2)})`;
  };
  console.log(`  first frame, browser just started:  ${ratio((round) => round.started.ms)}`);
  console.log(`  first frame, browser running:       ${ratio((round) => round.running.ms)}`);
  console.log(`  first frame, slow phone:            ${ratio((round) => round.slow)}`);
  console.log(`  first frame, offline:               ${ratio((round) => round.offline)}`);
}
