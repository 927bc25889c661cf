// The page's layout read as a phone player meets it, on one screen of the game: the game's interface
// elements (window.emberline.layout()) and the page's own (the full-screen control, the line about
// turning the phone, the two-tab notice), all in CSS pixels. Returns what is wrong, as lines.
//   - no touch target and no text reaches outside the screen (a text by the box its words take; a
//     decoration, an ember drawn for the background, may);
//   - no two elements that take a finger overlap, and no text lies over one that is not its own label;
//   - every touch target is at least 44 CSS pixels across, JUMP 48, the aim stick 120 in portrait;
//   - every text is at least 12 CSS pixels, the HUD's labels 11;
//   - in landscape, the run's controls and their labels leave the way in clear: the first unit of world
//     at the right edge, and the ground's line over the right half of the world's view.
// A screen may name the rule it is not yet held to (`notYet`, a pattern of paths, for touch sizes).
const hudLabels = /\/#gp_(Score|Best|Aim|Jump|Multishot)$/;
const runControls = /\/Canvas\/UIRoot\/(btnJump|AimJoystick|#gp_Jump|#gp_Aim)$/;
const minimumTouch = 44;
// CSS pixels either side of the ground's line that count as the line.
const lineReach = 3;

// Waits until the game has laid itself out for the page's size (a resize reaches it at its next frame).
export async function settledLayout(page) {
  await page.waitForFunction(() => {
    const [width, height] = window.emberline.layout().screen;
    return Math.abs(width - Math.round(innerWidth * devicePixelRatio)) <= 1 &&
           Math.abs(height - Math.round(innerHeight * devicePixelRatio)) <= 1;
  }, { timeout: 10000, polling: 50 });
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
}

export async function layoutFaults(page, { notYetTouchSized = null } = {}) {
  await settledLayout(page);
  const { elements, pageElements, width, height, world, groundLine } = await page.evaluate(() => {
    const ratio = devicePixelRatio;
    const css = (box) => ({ x: box.x / ratio, y: box.y / ratio, width: box.width / ratio, height: box.height / ratio });
    const layout = window.emberline.layout();
    const world = { ...css(layout.world), top: layout.world.top, bottom: layout.world.bottom };
    // The scene's ground line, where the run's controls are (an error's text reads as no number).
    const groundLine = Number(window.emberline.read("Canvas/UIRoot", "ThumbControls.groundLine"));
    const elements = layout.elements.map((element) => ({
      path: element.path, touch: element.touch, box: css(element), drawn: element.drawn && css(element.drawn),
      textPixels: element.fontPixels && element.fontPixels / ratio,
    }));
    const shown = (node) => node && getComputedStyle(node).display !== "none" && node.textContent !== null;
    const pageElements = [];
    const fullscreen = document.getElementById("fullscreen");
    if (shown(fullscreen)) pageElements.push({ path: "page #fullscreen", touch: true, box: fullscreen.getBoundingClientRect().toJSON() });
    for (const id of ["turn", "notice"]) {
      const node = document.getElementById(id);
      if (!shown(node) || !node.textContent) continue;
      const words = document.createRange();
      words.selectNodeContents(node);
      pageElements.push({ path: "page #" + id, touch: false, box: node.getBoundingClientRect().toJSON(),
                          drawn: words.getBoundingClientRect().toJSON(),
                          textPixels: parseFloat(getComputedStyle(node).fontSize) });
    }
    return { elements, pageElements, width: innerWidth, height: innerHeight, world, groundLine };
  });
  const all = [...elements, ...pageElements];
  const faults = [];
  const seen = (box) => `[${[box.x, box.y, box.width, box.height].map((v) => v.toFixed(1)).join(", ")}]`;
  const overlap = (a, b) => a.x < b.x + b.width - 0.5 && b.x < a.x + a.width - 0.5 &&
                            a.y < b.y + b.height - 0.5 && b.y < a.y + a.height - 0.5;
  const within = (outer, inner) => inner.path.startsWith(outer.path + "/");
  const portrait = width < height;
  for (const element of all) {
    const box = element.drawn ?? element.box;
    if ((element.touch || element.drawn) && (box.x < -0.5 || box.y < -0.5 || box.x + box.width > width + 0.5 || box.y + box.height > height + 0.5))
      faults.push(`${element.path} ${seen(box)} reaches outside the screen ${width}x${height}`);
    if (element.textPixels !== undefined) {
      const least = hudLabels.test(element.path) ? 11 : 12;
      if (element.textPixels < least - 0.01) faults.push(`${element.path}: text ${element.textPixels.toFixed(1)} px, under ${least}`);
    }
    if (!element.touch || notYetTouchSized?.test(element.path)) continue;
    const least = /\/AimJoystick$/.test(element.path) && portrait ? 120 : /\/btnJump$/.test(element.path) ? 48 : minimumTouch;
    if (Math.min(element.box.width, element.box.height) < least - 0.01)
      faults.push(`${element.path} ${seen(element.box)}: smaller than ${least} px`);
  }
  const targets = all.filter((element) => element.touch);
  for (let i = 0; i < targets.length; ++i) {
    for (let j = i + 1; j < targets.length; ++j) {
      const [a, b] = [targets[i], targets[j]];
      if (!within(a, b) && !within(b, a) && overlap(a.box, b.box))
        faults.push(`${a.path} ${seen(a.box)} overlaps ${b.path} ${seen(b.box)}`);
    }
  }
  for (const text of all.filter((element) => element.drawn)) {
    for (const target of targets) {
      if (!within(target, text) && overlap(text.drawn, target.box))
        faults.push(`${text.path} ${seen(text.drawn)} lies over ${target.path} ${seen(target.box)}`);
    }
  }
  if (!portrait && world.top !== undefined) faults.push(...wayInFaults(all, world, groundLine, seen, overlap));
  return faults;
}

// The run's controls and their labels in landscape, against the first unit of world at the right edge and
// the ground's line over the right half of the view.
function wayInFaults(elements, world, groundLine, seen, overlap) {
  const perUnit = world.height / (world.top - world.bottom);
  const right = world.x + world.width;
  const wayIn = [{ what: "the first unit of world at the right edge", x: right - perUnit, y: world.y, width: perUnit, height: world.height }];
  if (Number.isFinite(groundLine)) {
    const line = world.y + (world.top - groundLine) * perUnit;
    wayIn.push({ what: "the ground's line at the right", x: world.x + world.width / 2, y: line - lineReach, width: world.width / 2,
                 height: 2 * lineReach });
  }
  const faults = [];
  for (const element of elements.filter((element) => runControls.test(element.path))) {
    const box = element.drawn ?? element.box;
    for (const place of wayIn)
      if (overlap(box, place)) faults.push(`${element.path} ${seen(box)} covers ${place.what} ${seen(place)}`);
  }
  return faults;
}
