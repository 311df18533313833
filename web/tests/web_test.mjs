// The browser edition in headless Chromium: the page as a player meets it, played by typing.
// Usage: node web_test.mjs BUILD_WEB_DIR OUTPUT_DIR VRDOL_CHECK
//   BUILD_WEB_DIR  the folder `make web` built (build/web)
//   OUTPUT_DIR     where the screenshot of a game in progress is written
//   VRDOL_CHECK    the command-line checker, whose words the page must show
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { copyFileSync, mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { after, before, describe, it } from "node:test";
import { fileURLToPath } from "node:url";
import {
  colorsOf,
  launchBrowser,
  openGame,
  screenLines,
  serve,
  typeLine,
  waitForState,
} from "./harness.mjs";

const [root, outputDir, checkerPath] = process.argv.slice(2);
const checkerBinary = checkerPath && resolve(checkerPath);
if (checkerPath === undefined) {
  console.error("usage: node web_test.mjs BUILD_WEB_DIR OUTPUT_DIR VRDOL_CHECK");
  process.exit(2);
}
const WORLDS = join(dirname(fileURLToPath(import.meta.url)), "worlds");

// The ANSI palette numbers of the game's colours (xterm's buffer reports these).
const RED = 1;
const LIGHT_GRAY = 7;
const YELLOW = 11;
const LIGHT_BLUE = 12;
const WHITE = 15;

let server;
let chromium;

before(async () => {
  server = await serve(root);
  chromium = await launchBrowser();
});

after(async () => {
  await chromium?.close();
  await server?.close();
});

// A fresh page of the game, waiting at the menu; closed after `body` whatever happens. The page
// must report no error at all (no failed request, no script error, no refused policy).
async function withGame(body) {
  const game = await openGame(chromium.browser, server.url);
  try {
    await waitForState(game.page, "line");
    await body(game.page);
    assert.deepEqual(game.errors, []);
  } finally {
    await game.close();
  }
}

function lastLine(lines) {
  return lines[lines.length - 1];
}

// The colour of every character of `text` where it first stands on the screen.
async function colorOf(page, text) {
  const cells = await colorsOf(page, text);
  assert.notEqual(cells, null, `"${text}" is on the screen`);
  return [...new Set(cells.filter(([char]) => char !== " ").map(([, color]) => color))];
}

// The game has ended when it waits for its last key after the teardown's line.
function atTheEnd(lines) {
  return /^Odstranuji herni data\.+ok$/.test(lastLine(lines));
}

// Types each command at the game's prompt; a creature's attack waits for a key, which is
// pressed. Stops early when the game ends (the hero may die: fights are random). Resolves with
// true when the game waits for its final key.
async function play(page, commands) {
  for (const command of commands) {
    for (;;) {
      const state = await waitForState(page, ["line", "key"]);
      if (state === "line") {
        break;
      }
      if (atTheEnd(await screenLines(page))) {
        return true;
      }
      await page.keyboard.press("Space");
    }
    await typeLine(page, command);
  }
  const state = await waitForState(page, ["line", "key"]);
  return state === "key" && atTheEnd(await screenLines(page));
}

// Opens `file` of the test worlds with the page's button and waits for the checker's findings.
async function openWorld(page, file) {
  const input = await page.$("#world-file");
  await input.uploadFile(join(WORLDS, file));
  await page.waitForFunction(() => document.querySelector("#findings li.summary") !== null);
  return page.$$eval("#findings li", (items) =>
    items.map((item) => ({ text: item.textContent, kind: item.className })),
  );
}

describe("the browser edition", () => {
  it("shows the title and the menu in the terminal and in the page's text", () =>
    withGame(async (page) => {
      const lines = await screenLines(page);
      assert.ok(lines.some((line) => line.includes("Vrdol - textova dobrodruzna hra")));
      assert.deepEqual(lines.slice(-6), [
        "1. Nová hra",
        "2. Nacíst hru",
        "3. Info",
        "4. Konec hry",
        "",
        "Tvoje volba: ",
      ]);
      assert.deepEqual(await colorOf(page, "V     V"), [RED]);
      assert.deepEqual(await colorOf(page, "1. Nová hra"), [WHITE]);
      const documentText = await page.$eval(".xterm-rows", (rows) =>
        rows.textContent.replaceAll("\u00a0", " "),
      );
      assert.ok(documentText.includes("1. Nová hra"), "assistive tools read the screen");
    }));

  it("lets a key wait take one key and keeps the next for the line after it", () =>
    withGame(async (page) => {
      await typeLine(page, "3");
      assert.equal(await waitForState(page, ["key", "line"]), "key", "the help screen waits");
      await typeLine(page, "x4", false);
      await waitForState(page, "line");
      assert.equal(lastLine(await screenLines(page)), "Tvoje volba: 4");
      // The line editor at work: Home, then a letter before the 4, makes no choice.
      await page.keyboard.press("Home");
      await typeLine(page, "x");
      await waitForState(page, "line");
      const lines = await screenLines(page);
      assert.ok(lines.includes("Tvoje volba: x4"), "the edited line as typed");
      assert.equal(lastLine(lines), "Tvoje volba: ", "no choice: the menu again");
      await typeLine(page, "4");
      await waitForState(page, "ended");
      assert.equal(await page.$eval("#ended", (panel) => panel.hidden), false);
    }));

  it("plays a new game of the shipped world through its rooms to its end, then starts afresh", () =>
    withGame(async (page) => {
      await typeLine(page, "1");
      // The name typed while the loaded world's counts stand waits for the name prompt.
      assert.equal(await waitForState(page, ["pause", "line"]), "pause");
      await typeLine(page, "Jirka");
      const village = [
        "c",
        "seber studna",
        "jdi hos\t", // Tab completes the door's name
        "seber kabat",
        "telo kabat",
        "seber pivo",
        "pouzij pivo",
        "jdi namesti",
        "jdi kovarna",
        "seber kladivo",
        "prava kladivo",
        "jdi namesti",
      ];
      assert.equal(await play(page, village), false, "nothing in the village can end the game");
      const lines = await screenLines(page);
      assert.ok(lines.includes("Jmeno:      Jirka"), "the name typed ahead is the hero's");
      const description = lines.lastIndexOf("Jsi v mistnosti Namesti") + 2;
      assert.deepEqual(
        lines.slice(description, description + 3),
        [
          "Popis mistnosti: Náměstí Vrdolu je tiché a prázdné. Od té doby, co z hory zmizel",
          "Krystal, neteče voda a lidé se bojí vyjít z domů. Cesta na sever vede do lesa a",
          "k dolu.",
        ],
        "the description wraps at word boundaries at the terminal's 80 columns",
      );
      for (const success of ["Dal sis predmet do inventare", "vzal si predmet", "Vypil jsi lahvicku"]) {
        assert.ok(lines.includes(success), success);
      }
      assert.deepEqual(await colorOf(page, "Tento predmet nemuzes sebrat"), [RED]);
      assert.deepEqual(await colorOf(page, "Jsi v mistnosti Kovarna"), [WHITE, YELLOW]);
      assert.deepEqual(await colorOf(page, "Vypil jsi lahvicku"), [LIGHT_BLUE]);
      assert.deepEqual(await colorOf(page, "seber kladivo"), [LIGHT_GRAY]);

      assert.ok(lines.includes("Co chces delat? jdi Hospoda"), "Tab completed the door");
      assert.ok(lines.includes("Jsi v mistnosti Hospoda"));
      // Up brings back the last command: there is no door to the room the hero stands in.
      await page.keyboard.press("ArrowUp");
      await page.keyboard.press("Enter");
      await waitForState(page, "line");
      const again = await screenLines(page);
      assert.equal(again.filter((line) => line === "Co chces delat? jdi namesti").length, 3);
      assert.equal(again.at(-3), "Dvere v teto mistnosti nejsou");

      if (outputDir !== undefined) {
        mkdirSync(outputDir, { recursive: true });
        await page.screenshot({ path: join(outputDir, "game.png") });
      }

      const mountain = [
        "jdi les",
        "utoc vlk",
        "t kozesina",
        "telo kozesina",
        "jdi dul",
        "jdi stola",
        "utoc skret",
        "zvedni mec",
        "prava mec",
        "t lektvar",
        "pouzij lektvar",
        "jdi propast",
        "jdi srdce",
        "utoc obr",
        "seber krystal",
      ];
      assert.equal(await play(page, mountain), true, "the game waits for its final key");
      const end = await screenLines(page);
      const won = end.some((line) => line.includes("Vesnice je zachráněna!"));
      const died = end.includes("Jsi mrtvy, hra konci");
      assert.ok(won !== died, "the game ended by victory or by death, one of them");
      assert.equal(await page.$eval("#ended", (panel) => panel.hidden), true, "not before the key");

      await page.keyboard.press("Space");
      await waitForState(page, "ended");
      assert.equal(await page.$eval("#ended", (panel) => panel.hidden), false);
      assert.deepEqual(
        await page.evaluate(async () => ({
          cookies: document.cookie,
          local: localStorage.length,
          session: sessionStorage.length,
          databases: (await indexedDB.databases()).length,
        })),
        { cookies: "", local: 0, session: 0, databases: 0 },
        "nothing is stored in the browser",
      );

      await page.click("#restart");
      await waitForState(page, "line");
      const fresh = await screenLines(page);
      assert.equal(lastLine(fresh), "Tvoje volba: ");
      assert.ok(!fresh.some((line) => line.includes("Odstranuji")), "the old screen is gone");
      await typeLine(page, "1");
      await waitForState(page, "line");
      await typeLine(page, "Jana");
      assert.equal(await play(page, ["inv"]), false);
      assert.ok((await screenLines(page)).includes("invetar je prazdny"), "a new hero");
    }));

  it("loads a world opened from the disk by its name, also after a restart", () =>
    withGame(async (page) => {
      const findings = await openWorld(page, "maly.xml");
      assert.deepEqual(findings, [{ text: "Souboru: 1, chyb: 0, varovani: 0", kind: "summary" }]);
      assert.match(await page.$eval("#world-name", (p) => p.textContent), /data\/maly\.xml.* maly$/);
      for (let round = 0; round < 2; round += 1) {
        await typeLine(page, "2");
        await waitForState(page, "line");
        await typeLine(page, "maly");
        assert.equal(await play(page, []), false);
        assert.ok((await screenLines(page)).includes("Jsi v mistnosti Sal"));
        await typeLine(page, "konec");
        await waitForState(page, "ended");
        await page.click("#restart");
        await waitForState(page, "line");
      }
    }));

  it("shows the checker's findings on a faulty world and the game's refusal of it", () =>
    withGame(async (page) => {
      const findings = await openWorld(page, "vadny.xml");
      assert.deepEqual(
        findings.map((finding) => finding.text),
        commandLineCheck("vadny.xml"),
        "the words of the command-line checker",
      );
      assert.ok(
        findings.some(
          ({ text, kind }) => kind === "error" && text.startsWith("data/vadny.xml:2:1: error: "),
        ),
        "the unknown element on line 2 is an error",
      );
      await typeLine(page, "2");
      await waitForState(page, "line");
      await typeLine(page, "vadny");
      await waitForState(page, "pause"); // the counts stand for a while, then the screen clears
      assert.deepEqual(await colorOf(page, "Chyba v XML souboru"), [RED]);
      await waitForState(page, "line");
      assert.deepEqual(await colorOf(page, "Svet nema startovni mistnost"), [RED]);
      assert.equal(lastLine(await screenLines(page)), "Tvoje volba: ", "back at the menu");
    }));
});

// What vrdol-check prints for the test world `file` placed at data/`file`, line by line.
function commandLineCheck(file) {
  const folder = mkdtempSync(join(tmpdir(), "vrdol-check-"));
  try {
    mkdirSync(join(folder, "data"));
    copyFileSync(join(WORLDS, file), join(folder, "data", file));
    const run = spawnSync(checkerBinary, [`data/${file}`], { cwd: folder, encoding: "utf8" });
    return (run.stdout + run.stderr).split("\n").filter((line) => line !== "");
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}
