// The native program in a tmux pane, as the reference the web page's screen is
// compared with cell for cell.
import { execFileSync } from "node:child_process";
import { randomBytes } from "node:crypto";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";

import { COLUMNS, ROWS } from "./web_page.mjs";

export class TmuxReference {
  constructor(command, cwd) {
    this.socket = "zorbix-web-ref-" + randomBytes(5).toString("hex");
    // The program's results journal goes to a scratch data folder.
    this.dataHome = mkdtempSync(path.join(tmpdir(), "zorbix-web-ref-data-"));
    const env = { ...process.env, TERM: "xterm-256color", LANG: "C.UTF-8", LC_ALL: "C.UTF-8",
                  XDG_DATA_HOME: this.dataHome };
    this.tmux(["-f", "/dev/null", "new-session", "-d", "-s", "ref", "-x", `${COLUMNS}`,
               "-y", `${ROWS}`, "-c", cwd, `${command}; exec sleep 600`], env);
    this.tmux(["set-option", "-g", "escape-time", "0"]);
    this.tmux(["set-option", "-g", "status", "off"]);
  }

  tmux(args, env = process.env) {
    return execFileSync("tmux", ["-L", this.socket, ...args], { env, encoding: "utf8" });
  }

  close() {
    try {
      this.tmux(["kill-server"]);
    } catch {
      // already gone
    }
    rmSync(this.dataHome, { recursive: true, force: true });
  }

  // tmux key names ("Space", "Enter", "Escape").
  send(...keys) {
    this.tmux(["send-keys", "-t", "ref", ...keys]);
  }

  text() {
    return this.tmux(["capture-pane", "-p", "-t", "ref"]);
  }

  async waitFor(text, timeout = 10000) {
    const deadline = Date.now() + timeout;
    while (!this.text().includes(text)) {
      if (Date.now() > deadline) throw new Error(`tmux never showed ${text}:\n${this.text()}`);
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
    // Until the screen has been still for a while.
    let last = this.text();
    for (let still = 0; still < 8; ) {
      await new Promise((resolve) => setTimeout(resolve, 20));
      const now = this.text();
      still = now === last ? still + 1 : 0;
      last = now;
    }
  }

  // Every cell as WebSuite.cells() gives it, read from the pane's colours.
  cells() {
    const lines = this.tmux(["capture-pane", "-p", "-e", "-N", "-t", "ref"]).split("\n");
    const pen = { fg: -1, bg: -1, blink: false };
    const all = [];
    for (let y = 0; y < ROWS; ++y) {
      const row = [];
      const line = lines[y] ?? "";
      for (let i = 0; i < line.length; ) {
        if (line[i] === "\x1b") {
          const end = line.indexOf("m", i);
          applySgr(pen, line.slice(i + 2, end));
          i = end + 1;
          continue;
        }
        const glyph = String.fromCodePoint(line.codePointAt(i));
        i += glyph.length;
        row.push({ glyph, fg: pen.fg, bg: pen.bg, blink: pen.blink });
      }
      while (row.length < COLUMNS) row.push({ glyph: " ", fg: pen.fg, bg: pen.bg, blink: pen.blink });
      all.push(row);
    }
    return all;
  }
}

function applySgr(pen, params) {
  for (const text of (params || "0").split(";")) {
    const code = Number(text || "0");
    if (code === 0) Object.assign(pen, { fg: -1, bg: -1, blink: false });
    else if (code === 5) pen.blink = true;
    else if (code === 25) pen.blink = false;
    else if (code >= 30 && code <= 37) pen.fg = code - 30;
    else if (code === 39) pen.fg = -1;
    else if (code >= 40 && code <= 47) pen.bg = code - 40;
    else if (code === 49) pen.bg = -1;
    else if (code >= 90 && code <= 97) pen.fg = code - 90 + 8;
    else if (code >= 100 && code <= 107) pen.bg = code - 100 + 8;
  }
}

// The cells where the web page's screen differs from the terminal's, as text; a
// blinking cell may be in its hidden phase on the page (foreground as background).
export function screenDifferences(web, terminal) {
  const found = [];
  for (let y = 0; y < terminal.length; ++y) {
    for (let x = 0; x < terminal[y].length; ++x) {
      const w = web[y][x];
      const t = terminal[y][x];
      const fgMatches = w.fg === t.fg || (t.blink && w.fg === w.bg);
      if (w.glyph !== t.glyph || !fgMatches || w.bg !== t.bg || w.blink !== t.blink)
        found.push(`column ${x + 1}, row ${y + 1}: page ${JSON.stringify(w)}, terminal ${JSON.stringify(t)}`);
    }
  }
  return found;
}
