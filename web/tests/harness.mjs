// What the browser tests and the load measurement share: a static server over build/web/ that
// counts what it sends, headless Chromium driven by puppeteer-core, and reading the game's
// terminal in the page.
import { execFileSync } from "node:child_process";
import { createReadStream, existsSync, mkdtempSync, rmSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join, normalize, resolve } from "node:path";
import puppeteer from "puppeteer-core";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".mjs": "text/javascript",
  ".css": "text/css",
  ".wasm": "application/wasm",
};

// Serves the files of `root` on 127.0.0.1 at a free port, as a plain static host would; resolves
// with { url, sent, close } where `sent` maps each requested path to the bytes sent for it.
export function serve(root) {
  const base = resolve(root);
  const sent = new Map();
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    const file = normalize(join(base, path.endsWith("/") ? `${path}index.html` : path));
    if (!file.startsWith(base) || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    const size = statSync(file).size;
    sent.set(path, size);
    response.writeHead(200, {
      "Content-Type": TYPES[extname(file)] ?? "application/octet-stream",
      "Content-Length": size,
    });
    createReadStream(file).pipe(response);
  });
  return new Promise((done) => {
    server.listen(0, "127.0.0.1", () => {
      const url = `http://127.0.0.1:${server.address().port}/`;
      done({ url, sent, close: () => new Promise((closed) => server.close(closed)) });
    });
  });
}

function findChromium() {
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {
      // not on PATH: try the next name
    }
  }
  throw new Error("no chromium on PATH (Debian: apt-get install chromium)");
}

// Headless Chromium with a fresh profile of its own, removed by close().
export async function launchBrowser() {
  const profile = mkdtempSync(join(tmpdir(), "vrdol-chromium-"));
  const args = [
    "--headless",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
  ];
  if (process.getuid?.() === 0) {
    args.push("--no-sandbox");
  }
  const browser = await puppeteer.launch({
    executablePath: findChromium(),
    headless: true,
    userDataDir: profile,
    args,
  });
  return {
    browser,
    close: async () => {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A page of the game in a context of its own (no state shared with other pages), with every
// error the page reports kept in `errors`.
export async function openGame(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1200, height: 600 });
  const errors = [];
  page.on("pageerror", (error) => errors.push(String(error)));
  page.on("console", (message) => {
    if (message.type() === "error" || message.type() === "warn") {
      errors.push(message.text());
    }
  });
  page.on("requestfailed", (request) => errors.push(`request failed: ${request.url()}`));
  await page.goto(url);
  return { page, errors, close: () => context.close() };
}

// Waits until the game waits in one of `states` ("line", "key", "pause", "ended"); its state.
export async function waitForState(page, states, timeout = 10000) {
  const wanted = Array.isArray(states) ? states : [states];
  await page.waitForFunction((list) => list.includes(document.body.dataset.state), { timeout },
    wanted);
  return page.evaluate(() => document.body.dataset.state);
}

// Every line the terminal holds (scrolled-off lines too), trailing blanks cut.
export function screenLines(page) {
  return page.evaluate(() => {
    const buffer = globalThis.vrdol.terminal.buffer.active;
    const lines = [];
    for (let y = 0; y < buffer.length; y += 1) {
      lines.push(buffer.getLine(y).translateToString(true));
    }
    while (lines.length > 0 && lines[lines.length - 1] === "") {
      lines.pop();
    }
    return lines;
  });
}

// The ANSI palette colour of each character of the first terminal line that holds `text`, as
// [[character, colour], ...] for that text; null when no line holds it.
export function colorsOf(page, text) {
  return page.evaluate((wanted) => {
    const buffer = globalThis.vrdol.terminal.buffer.active;
    for (let y = 0; y < buffer.length; y += 1) {
      const line = buffer.getLine(y);
      const at = line.translateToString(true).indexOf(wanted);
      if (at >= 0) {
        const colors = [];
        for (let x = at; x < at + wanted.length; x += 1) {
          const cell = line.getCell(x);
          colors.push([cell.getChars(), cell.isFgPalette() ? cell.getFgColor() : -1]);
        }
        return colors;
      }
    }
    return null;
  }, text);
}

// Types `text` into the terminal as key presses, then Enter unless `enter` is false.
export async function typeLine(page, text, enter = true) {
  await page.focus("#terminal textarea");
  await page.keyboard.type(text);
  if (enter) {
    await page.keyboard.press("Enter");
  }
}
