// The page as an installable app that works offline: after one visit its service
// worker has every file of the page's folder, so with the network off it reloads,
// greets and starts a module; a new build's files replace the cached ones.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { appendFileSync, readFileSync, utimesSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";

import { GREETING, MAIN_MENU, pageFolder, removeFolder, WebSuite } from "./web_page.mjs";

const WEB_SOURCES = path.join(path.dirname(fileURLToPath(import.meta.url)), "..", "..", "web");

// The service worker of a page folder, written as the build writes it.
function writeServiceWorker(folder) {
  execFileSync(process.env.ZORBIX_CMAKE ?? "cmake", [
    `-DPAGE_DIR=${folder}`,
    `-DTEMPLATE=${path.join(WEB_SOURCES, "service_worker.js")}`,
    "-P",
    path.join(WEB_SOURCES, "write_service_worker.cmake"),
  ]);
  return readFileSync(path.join(folder, "service_worker.js"), "utf8");
}

function cacheNameOf(worker) {
  return worker.match(/const CACHE = "(zorbix-[0-9a-f]+)"/)[1];
}

// Resolves once the service worker controls the page and its cache is complete.
async function controlledBy(web, cacheName) {
  const deadline = Date.now() + 15000;
  for (;;) {
    const [controlled, caches] = await web.page.evaluate(async () => [
      navigator.serviceWorker.controller !== null,
      await window.caches.keys(),
    ]);
    if (controlled && caches.join() === cacheName) return;
    if (Date.now() > deadline)
      throw new Error(`not controlled with the cache ${cacheName}: ${controlled}, ${caches}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

test("after one visit the page runs offline, a module included", async (t) => {
  // The fixture module stands in for the probability program (pelko2, item 9).
  const folder = pageFolder({ modules: ["pelko2"] });
  t.after(() => removeFolder(folder));
  const worker = writeServiceWorker(folder);
  for (const file of ["./", "index.html", "zorbix.js", "zorbix.wasm", "pelko2.js", "pelko2.wasm",
                      "THEMEN.ASC", "INFO.ASC", "zorbix_mono.ttf", "xterm.mjs", "zorbix_palette.js",
                      "zorbix.webmanifest"])
    assert.ok(worker.includes(`"${file}"`), `${file} in the cached list`);

  const web = await WebSuite.open(t, { folder });
  await web.waitFor(GREETING);
  await controlledBy(web, cacheNameOf(worker));
  const manifest = await web.page.evaluate(async () =>
    (await fetch(document.querySelector('link[rel="manifest"]').href)).json(),
  );
  assert.equal(manifest.short_name, "ZORBIX");
  assert.equal(manifest.display, "standalone");

  // The network goes: the server ends and the browser is offline.
  web.server.kill();
  await web.page.context().setOffline(true);
  await web.page.reload();
  await web.toMainMenu();
  await web.screenshot("offline-main-menu");
  await web.type("9");
  await web.waitFor("F I X T U R E - M O D U L");
  await web.type("x");
  await web.waitFor(MAIN_MENU);
  // The information text comes from the cached lesson file.
  await web.press("Escape");
  await web.waitFor("V E R L A S S E N ?");
  await web.type("n");
  await web.waitFor(GREETING);
  await web.press("F2");
  await web.waitFor("W I L L K O M M E N   B E I   Z O R B I X !");
  assert.deepEqual(web.errors, []);
});

test("a new build replaces the cached files", async (t) => {
  const folder = pageFolder();
  t.after(() => removeFolder(folder));
  const first = cacheNameOf(writeServiceWorker(folder));
  const web = await WebSuite.open(t, { folder });
  await web.waitFor(GREETING);
  await controlledBy(web, first);

  // The same files give the same cache; a changed file gives a new one.
  assert.equal(cacheNameOf(writeServiceWorker(folder)), first);
  appendFileSync(path.join(folder, "xterm-LICENSE.txt"), "\nneu gebaut\n");
  const second = cacheNameOf(writeServiceWorker(folder));
  assert.notEqual(second, first);
  // Python's server dates files to the second: the new ones a minute on, so that
  // no conditional request finds them unchanged.
  const later = new Date(Date.now() + 60000);
  for (const file of ["xterm-LICENSE.txt", "service_worker.js"])
    utimesSync(path.join(folder, file), later, later);

  await web.page.reload();
  await controlledBy(web, second);
  const cached = await web.page.evaluate(async () =>
    (await (await caches.match("xterm-LICENSE.txt")).text()).endsWith("neu gebaut\n"),
  );
  assert.ok(cached, "the new file is the cached one");
  await web.waitFor(GREETING);
  assert.deepEqual(web.errors, []);
});
