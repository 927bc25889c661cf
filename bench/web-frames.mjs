// A live frame of the game compiled for the web, under node (the same code the page runs, drawing
// aside): a god-mode run with the spawner's enemies, ten minutes of game time, minus the same start with no
// frames, per frame. Each build's rounds are interleaved with the others', so that the machine's load
// falls on all alike; prints the median and the range of each, and each build's ratio to the first.
//   node bench/web-frames.mjs BUILD_DIR [BUILD_DIR...] [--rounds N]     (each holds emberline.js)
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

const words = process.argv.slice(2);
const roundsAt = words.indexOf("--rounds");
const rounds = roundsAt >= 0 ? Number(words.splice(roundsAt, 2)[1]) : 5;
const builds = words;
if (!builds.length || !(rounds > 0)) {
  console.error("usage: node bench/web-frames.mjs BUILD_DIR [BUILD_DIR...] [--rounds N]");
  process.exit(2);
}
const seconds = 600, frames = seconds * 60;
const folder = mkdtempSync(join(tmpdir(), "emberline-web-frames-"));
const script = (played) => {
  const file = join(folder, `run-${played}.scn`);
  writeFileSync(file, ["load Gameplay", "call GameController GameController.PlayerStart",
                       "set GameController GameController.isGod true",
                       "set GameController GameController.isGodTimeMax 1000000", `seconds ${played}`, ""].join("\n"));
  return file;
};
const scripts = { run: script(seconds), start: script(0) };
const timed = (build, file) => {
  const started = process.hrtime.bigint();
  execFileSync("node", [join(build, "emberline.js"), "--headless", "--assets", "assets", "--seed", "1",
                        "--settings", join(folder, "settings.json"), "--script", file], { stdio: "ignore" });
  return Number(process.hrtime.bigint() - started) / 1e6;
};
const perFrame = builds.map(() => []);
try {
  for (let round = 0; round < rounds; ++round) {
    const order = builds.map((_, i) => i).sort(() => Math.random() - 0.5);
    for (const i of order) perFrame[i].push((timed(builds[i], scripts.run) - timed(builds[i], scripts.start)) / frames);
  }
} finally {
  rmSync(folder, { recursive: true, force: true });
}
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
for (const [i, build] of builds.entries()) {
  const values = perFrame[i];
  const ratio = median(values) / median(perFrame[0]);
  console.log(`${build}: ${median(values).toFixed(3)} ms a frame (${Math.min(...values).toFixed(3)} to ` +
              `${Math.max(...values).toFixed(3)}, ${rounds} rounds)${i ? `, ${ratio.toFixed(3)} of the first's` : ""}`);
}
