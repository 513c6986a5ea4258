// Module programs in the web page: a fresh instance with the start token gets the
// terminal and gives it back, the main menu then complete again; a missing
// module shows the error panel.
import assert from "node:assert/strict";
import { existsSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";

import {
  GREETING,
  MAIN_MENU,
  markedItem,
  pageFolder,
  removeFolder,
  WEB_DIR,
  WebSuite,
} from "./web_page.mjs";

async function toMainMenu(t, folder) {
  const web = await WebSuite.open(t, { folder });
  await web.toMainMenu();
  return web;
}

test("module gets the terminal and gives it back", async (t) => {
  // The fixture module stands in for the probability program (pelko2, item 9).
  const folder = pageFolder({ modules: ["pelko2"] });
  t.after(() => removeFolder(folder));
  const web = await toMainMenu(t, folder);
  await web.press("ArrowUp");
  await web.settle();
  assert.equal(markedItem(await web.rows()), 9);
  const before = await web.cells();

  await web.type("9");
  await web.waitFor("F I X T U R E - M O D U L");
  const fixture = await web.text();
  assert.ok(!fixture.includes(MAIN_MENU), fixture);
  // The module was started with the start token: without it, it would only
  // have printed its refusal.
  assert.ok(!fixture.includes("Dieses Programm benötigt ZORBIX !"), fixture);
  await web.screenshot("fixture-module");

  // Keys typed while the module runs are the module's.
  await web.type("x");
  await web.waitFor("F I X T U R E", { gone: true });
  await web.waitFor(MAIN_MENU);
  assert.deepEqual(await web.cells(), before, "the main menu complete again, cell for cell");
  await web.screenshot("main-menu-after-module");

  // ZORBIX goes on reading keys, and the module starts again as a fresh instance.
  await web.type("9");
  await web.waitFor("F I X T U R E - M O D U L");
  await web.press("Enter");
  await web.waitFor(MAIN_MENU);
  assert.equal(markedItem(await web.rows()), 9);
  await web.press("ArrowDown");
  await web.settle();
  assert.equal(markedItem(await web.rows()), 1);
  assert.deepEqual(web.errors, []);
});

test("missing module shows the error panel", async (t) => {
  const folder = pageFolder({ missing: ["pelko3"] });
  t.after(() => removeFolder(folder));
  const web = await toMainMenu(t, folder);
  await web.type("8");
  await web.waitFor("F  E  H  L  E  R");
  const screen = await web.text();
  assert.ok(screen.includes("Z u g r i f f   auf   P R O G - D a t e i"), screen);
  assert.ok(screen.includes("i s t   n i c h t   m ö g l i c h  !!!"), screen);
  await web.screenshot("error-panel");
  await web.press("Space");
  await web.waitFor(MAIN_MENU);
  assert.equal(markedItem(await web.rows()), 8);
  assert.deepEqual(web.errors, []);
});

test("module started without the start token refuses on the terminal", async (t) => {
  const folder = pageFolder({ modules: ["pelko2"] });
  t.after(() => removeFolder(folder));
  const web = await WebSuite.open(t, { folder });
  await web.waitFor(GREETING);
  // What a module prints reaches the terminal, and its exit code the page.
  const code = await web.page.evaluate(() => window.zorbix.host.runProgram("pelko2", ["falsch"]));
  assert.equal(code, 0);
  await web.waitFor("Dieses Programm benötigt ZORBIX !");
  assert.equal(await web.page.evaluate(() => window.zorbix.host.runProgram("../zorbix", [])), -1);
  assert.deepEqual(web.errors, []);
});

test("every module program of the page refuses without the start token", async (t) => {
  const modules = ["pelko1", "pelko2", "pelko3", "pelko4"].filter((name) =>
    existsSync(path.join(WEB_DIR, `${name}.js`)),
  );
  assert.ok(modules.length > 0, "the page holds module programs");
  const web = await WebSuite.open(t);
  await web.waitFor(GREETING);
  for (const name of modules) {
    await web.page.evaluate(() => window.zorbix.term.reset());
    const code = await web.page.evaluate(
      (module) => window.zorbix.host.runProgram(module, []),
      name,
    );
    assert.equal(code, 0, name);
    await web.waitFor("Dieses Programm benötigt ZORBIX !");
  }
  assert.deepEqual(web.errors, []);
});
