// The page of the browser edition: the game's terminal, the run of the game in it, the worlds a
// player opens from their disk and the checker's findings on them. Nothing is stored in the
// browser: the worlds opened live in this page's memory until it is closed.
import { Terminal } from "./xterm/xterm.mjs";
import { checkWorld } from "./checker.js";
import { splitKeys } from "./keys.js";
import { Run } from "./run.js";

// The colours of the Linux text console, in the order of the ANSI colour numbers.
const LINUX_CONSOLE_THEME = {
  foreground: "#aaaaaa",
  background: "#000000",
  cursor: "#aaaaaa",
  black: "#000000",
  red: "#aa0000",
  green: "#00aa00",
  yellow: "#aa5500",
  blue: "#0000aa",
  magenta: "#aa00aa",
  cyan: "#00aaaa",
  white: "#aaaaaa",
  brightBlack: "#555555",
  brightRed: "#ff5555",
  brightGreen: "#55ff55",
  brightYellow: "#ffff55",
  brightBlue: "#5555ff",
  brightMagenta: "#ff55ff",
  brightCyan: "#55ffff",
  brightWhite: "#ffffff",
};

const FONT_SIZE = 16;
const SMALLEST_FONT_SIZE = 8;

const terminal = new Terminal({
  cols: 80,
  rows: 25,
  convertEol: true,
  cursorBlink: true,
  fontFamily: '"DejaVu Sans Mono", "Liberation Mono", Consolas, monospace',
  fontSize: FONT_SIZE,
  theme: LINUX_CONSOLE_THEME,
});
terminal.open(document.getElementById("terminal"));

// The screen keeps its 80 columns, the PC text console's; in a window too narrow for them at the
// usual font size, the font gets smaller until they fit (down to a size still readable).
function fitFont() {
  const screen = document.querySelector("#terminal .xterm-screen");
  const columnWidth = screen.getBoundingClientRect().width / terminal.cols / terminal.options.fontSize;
  const room = document.body.clientWidth - 40; // the terminal's padding and border, a margin
  const size = Math.floor(room / (terminal.cols * columnWidth));
  terminal.options.fontSize = Math.max(SMALLEST_FONT_SIZE, Math.min(FONT_SIZE, size));
}
fitFont();
window.addEventListener("resize", fitFont);

const openedWorlds = new Map(); // file name in data/ → bytes, for this page's lifetime
let run = null;

// The page's state for its own panels and for tests: "loading", "line" or "key" (the game waits
// for typing or for one key), "pause", "running", "ended", or "failed" (the game cannot start). The first wait for typing is the
// moment the page is ready to play, marked for whoever measures the load.
function setState(state) {
  document.body.dataset.state = state;
  if (state === "line" && performance.getEntriesByName("vrdol-ready").length === 0) {
    performance.mark("vrdol-ready");
  }
}

function showWorldList() {
  const names = run.worldNames().filter((name) => name !== "data");
  document.getElementById("world-list").textContent = names.join(", ");
}

async function startRun() {
  if (run !== null) {
    run.abandon();
  }
  terminal.reset();
  document.getElementById("ended").hidden = true;
  setState("loading");
  const thisRun = new Run(terminal, setState, (exitCode, failure) => {
    setState("ended");
    document.getElementById("end-text").textContent =
      failure === undefined ? "Hra skončila." : `Hra skončila chybou (${failure}).`;
    document.getElementById("ended").hidden = false;
    document.getElementById("restart").focus();
  });
  run = thisRun;
  try {
    await thisRun.start(openedWorlds);
  } catch (error) {
    // No WebAssembly, or the module's files could not be fetched: say so instead of a blank
    // screen.
    setState("failed");
    showFailure(`Hru se nepodařilo spustit (${error}).`);
    return;
  }
  showWorldList();
  terminal.focus();
}

function showFailure(text) {
  const failure = document.getElementById("failure");
  failure.textContent = text;
  failure.hidden = false;
}

terminal.onData((data) => run?.type(splitKeys(data)));

document.getElementById("restart").addEventListener("click", () => startRun());

// A world file's name in data/: the picked file's name, ".xml" at the end whatever its case.
// Backslashes would be folder separators to the game, so they become underscores.
function dataName(fileName) {
  let name = fileName.replace(/\.xml$/i, "").replaceAll("\\", "_");
  if (/^\.*$/.test(name)) {
    name = "svet";
  }
  return name;
}

function showFindings(lines) {
  const list = document.getElementById("findings");
  list.replaceChildren();
  for (const line of lines) {
    const item = document.createElement("li");
    item.textContent = line;
    const severity = / (error|warning): /.exec(line);
    item.className = severity !== null ? severity[1] : "summary";
    list.append(item);
  }
  document.getElementById("check").hidden = false;
}

async function openWorld(file) {
  const bytes = new Uint8Array(await file.arrayBuffer());
  const name = dataName(file.name);
  const fileName = `${name}.xml`;
  openedWorlds.set(fileName, bytes);
  run.addWorld(fileName, bytes);
  showWorldList();
  document.getElementById("world-name").textContent =
    `Svět je v data/${fileName}. Načteš ho v menu volbou 2 a jménem: ${name}`;
  try {
    const { lines } = await checkWorld(`data/${fileName}`, bytes);
    showFindings(lines);
  } catch (error) {
    showFindings([`Kontrolu světa se nepodařilo spustit (${error}).`]);
  }
  terminal.focus();
}

const picker = document.getElementById("world-file");
document.getElementById("open-world").addEventListener("click", () => picker.click());
picker.addEventListener("change", () => {
  const file = picker.files[0];
  picker.value = "";
  if (file !== undefined) {
    openWorld(file);
  }
});

// The tests (and anyone curious) reach the terminal here.
globalThis.vrdol = { terminal };

startRun();
