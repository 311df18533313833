// How fast the page is ready to play, and how much it transfers: the page is loaded RUNS times
// from Python's http.server on localhost (what `make web-serve` runs), each time in a fresh
// browser context (an empty cache), until the game waits at its menu. A world is then opened
// once, which loads the checker. Bytes are counted as the browser received them, headers too.
// Usage: node load_bench.mjs BUILD_WEB_DIR [RUNS]
import { spawn } from "node:child_process";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { launchBrowser, openGame, waitForState } from "./harness.mjs";

const [root, runsText = "10"] = process.argv.slice(2);
if (root === undefined) {
  console.error("usage: node load_bench.mjs BUILD_WEB_DIR [RUNS]");
  process.exit(2);
}
const runs = Number(runsText);
const world = join(fileURLToPath(new URL("worlds", import.meta.url)), "maly.xml");

// Python's static server on a free port of 127.0.0.1; resolves with { url, close }.
function servePython(folder) {
  const server = spawn("python3", ["-u", "-m", "http.server", "0", "--bind", "127.0.0.1",
    "--directory", folder], { stdio: ["ignore", "pipe", "ignore"] });
  return new Promise((resolve, reject) => {
    server.on("error", reject);
    server.stdout.on("data", (chunk) => {
      const port = /port (\d+)/.exec(String(chunk));
      if (port !== null) {
        resolve({ url: `http://127.0.0.1:${port[1]}/`, close: () => server.kill() });
      }
    });
  });
}

// Counts the bytes the page receives from now on.
async function countBytes(page) {
  const counter = { bytes: 0 };
  const session = await page.createCDPSession();
  await session.send("Network.enable");
  session.on("Network.loadingFinished", (event) => {
    counter.bytes += event.encodedDataLength;
  });
  return counter;
}

const server = await servePython(root);
const chromium = await launchBrowser();
try {
  const readyTimes = [];
  let loadBytes = 0;
  let checkerBytes = 0;
  for (let run = 0; run < runs; run += 1) {
    const game = await openGame(chromium.browser, "about:blank");
    const received = await countBytes(game.page);
    await game.page.goto(server.url);
    await waitForState(game.page, "line");
    // From the start of the navigation to the menu waiting for a choice.
    readyTimes.push(
      await game.page.evaluate(() => performance.getEntriesByName("vrdol-ready")[0].startTime),
    );
    loadBytes = received.bytes;
    if (run === 0) {
      const before = received.bytes;
      const input = await game.page.$("#world-file");
      await input.uploadFile(world);
      await game.page.waitForFunction(() => document.querySelector("#findings li") !== null);
      checkerBytes = received.bytes - before;
    }
    await game.close();
  }
  readyTimes.sort((a, b) => a - b);
  const median = readyTimes[Math.floor(readyTimes.length / 2)];
  console.log(
    `web runs=${runs} ready_ms_median=${median.toFixed(0)} ready_ms_max=${readyTimes.at(-1).toFixed(0)} ` +
      `load_bytes=${loadBytes} checker_bytes=${checkerBytes} total_bytes=${loadBytes + checkerBytes}`,
  );
} finally {
  await chromium.close();
  server.close();
}
