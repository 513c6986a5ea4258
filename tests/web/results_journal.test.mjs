// The page's results journal: a graded series is kept in the browser's storage, is
// still there after a reload, and "Ergebnisse herunterladen" downloads it as CSV.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { test } from "node:test";

import { answerTimesTable, toTimesTableStart } from "./times_table_series.mjs";
import { WebSuite } from "./web_page.mjs";

const HEADER =
  "\ufeffDatum;Uhrzeit;Programm;Training;Einstellungen;Punkte;Punkte möglich;Zeit (s);" +
  "Zeit erlaubt (s);Zeitstrafe;Notenwert;Note;benotet";
const RECORD = /^\d{4}-\d\d-\d\d;\d\d:\d\d:\d\d;zorbix;EINMALEINS;Stufe \(1\);20;24;\d+,\d;72,0;0;2,44;gut;ja$/;

async function downloadedJournal(web) {
  const [download] = await Promise.all([web.page.waitForEvent("download"), web.page.click("#download")]);
  assert.equal(download.suggestedFilename(), "ergebnisse.csv");
  return readFileSync(await download.path(), "utf8");
}

test("a graded series survives a reload and is downloaded", async (t) => {
  const web = await WebSuite.open(t);
  await web.toMainMenu();
  assert.ok(await web.page.isHidden("#download"), "no journal yet, nothing to download");

  await toTimesTableStart(web);
  await web.press("Space");
  await web.waitFor("die  Z e i t  läuft !");
  await answerTimesTable(web, new Set([3, 10, 17, 24]));
  await web.waitFor("B e w e r t u n g");
  assert.ok((await web.text()).includes("Das entspricht der Note:  gut"));
  await web.page.waitForSelector("#download", { state: "visible" });
  await web.screenshot("journal-link");

  await web.page.reload();
  await web.toMainMenu();
  assert.equal(await web.page.textContent("#download"), "Ergebnisse herunterladen");
  const lines = (await downloadedJournal(web)).split("\n");
  assert.equal(lines[0], HEADER);
  assert.match(lines[1], RECORD);
  assert.deepEqual(lines.slice(2), [""]);
  // The click went to the link: the keyboard is still the terminal's.
  await web.press("Escape");
  await web.waitFor("V E R L A S S E N ?");
  assert.deepEqual(web.errors, []);
});
