// A static server for the built page, on this machine only (127.0.0.1), serving the page's own files; a
// file's precompressed copy beside it (.br, else .gz) goes out instead when the browser takes it.
//   node web/serve.mjs FOLDER [PORT]      (PORT 0 picks a free one; the address is printed)
import { createReadStream, existsSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join, normalize, sep } from "node:path";
import { Readable } from "node:stream";
import { fileURLToPath } from "node:url";

const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
                ".data": "application/octet-stream", ".webmanifest": "application/manifest+json",
                ".svg": "image/svg+xml", ".png": "image/png" };
const encodings = [["br", ".br"], ["gzip", ".gz"]];

// The file to send for what the browser accepts, and its encoding (null: as it is).
function encoded(file, accepted) {
  const takes = (accepted ?? "").split(",").map((part) => part.trim().split(";")[0]);
  for (const [encoding, suffix] of encodings)
    if (takes.includes(encoding) && existsSync(file + suffix)) return [file + suffix, encoding];
  return [file, null];
}

// A slow link, for benchmarks: every answer waits `latencyMs`, and the bodies of all answers share
// `bytesPerSecond`, whoever asked (the page or its service worker, whose downloads the browser's own
// throttling of a page does not slow).
function slowLink({ latencyMs, bytesPerSecond }) {
  let freeAt = 0;  // when the link has sent what it was given so far
  const pace = (chunk) => {
    freeAt = Math.max(freeAt, performance.now()) + (1000 * chunk.length) / bytesPerSecond;
    return new Promise((resolve) => setTimeout(resolve, freeAt - performance.now()));
  };
  return {
    wait: () => new Promise((resolve) => setTimeout(resolve, latencyMs)),
    send: (file, response) => Readable.from((async function* () {
      for await (const chunk of createReadStream(file, { highWaterMark: 16384 })) {
        await pace(chunk);
        yield chunk;
      }
    })()).pipe(response),
  };
}

// `onSent(bytes)`, when given, hears the size of each body sent (as sent: precompressed or not); `link`,
// when given ({ latencyMs, bytesPerSecond }), slows every answer down to that link.
export function servePage(folder, port = 0, onSent = () => {}, link = null) {
  const paced = link && slowLink(link);
  const server = createServer(async (request, response) => {
    if (paced) await paced.wait();
    let path;
    try {
      path = normalize(decodeURIComponent(new URL(request.url, "http://page").pathname)).replace(/^[/\\]+/, "");
    } catch {
      response.writeHead(400).end();
      return;
    }
    const file = join(folder, path || "index.html");
    if (path.split(sep).includes("..") || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    // Checked again on every use, and not sent again while unchanged (the offline cache fills that way).
    const modified = new Date(Math.floor(statSync(file).mtimeMs / 1000) * 1000);
    const since = Date.parse(request.headers["if-modified-since"] ?? "");
    if (since >= modified.getTime()) {
      response.writeHead(304, { "Cache-Control": "no-cache", "Last-Modified": modified.toUTCString() }).end();
      return;
    }
    const [sent, encoding] = encoded(file, request.headers["accept-encoding"]);
    const headers = { "Content-Type": types[extname(file)] ?? "application/octet-stream", "Cache-Control": "no-cache",
                      "Content-Length": statSync(sent).size, "Vary": "Accept-Encoding",
                      "Last-Modified": modified.toUTCString() };
    if (encoding) headers["Content-Encoding"] = encoding;
    response.writeHead(200, headers);
    if (paced) paced.send(sent, response);
    else createReadStream(sent).pipe(response);
    onSent(headers["Content-Length"]);
  });
  return new Promise((resolve) => server.listen(port, "127.0.0.1", () => resolve(server)));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder, port = "8080"] = process.argv.slice(2);
  if (!folder || !existsSync(join(folder, "index.html"))) {
    console.error("usage: node serve.mjs FOLDER [PORT] (FOLDER holds index.html)");
    process.exit(2);
  }
  const server = await servePage(folder, Number(port));
  console.log(`Emberline is served at http://127.0.0.1:${server.address().port}/ (Ctrl+C ends it)`);
}
