// The page of ZORBIX: an 80x25 xterm.js terminal in the CGA colours, and the host
// that the suite's WebAssembly modules run on (Module.zorbixHost): it shows their
// bytes, keeps the key bytes typed until a module takes them, starts modules and
// waits for their exit, and keeps their results journal in the browser's storage.
import { Terminal } from "./xterm.mjs";

(function () {
  const COLUMNS = 80;
  const ROWS = 25;
  const FOOTER_PX = 28;
  const FONT = '"ZorbixMono", "DejaVu Sans Mono", monospace';
  // The 16 screen colours in the terminal's order (red and blue trade places with
  // the screen's): brown is the dark yellow.
  const CGA_THEME = {
    background: "#000000",
    foreground: "#aaaaaa",
    cursor: "#aaaaaa",
    cursorAccent: "#000000",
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
  const PROGRAM_NAME = /^[a-z][a-z0-9_]*$/;
  const PROGRAM_FOLDER = "/zorbix/";
  const JOURNAL_KEY = "zorbix.ergebnisse";
  const JOURNAL_FILE = "ergebnisse.csv";
  const BYTE_ORDER_MARK = "\ufeff";

  const term = new Terminal({
    cols: COLUMNS,
    rows: ROWS,
    fontFamily: FONT,
    fontSize: 16,
    lineHeight: 1,
    letterSpacing: 0,
    theme: CGA_THEME,
    cursorBlink: true,
    cursorStyle: "underline",
    scrollback: 0,
    minimumContrastRatio: 1,
    drawBoldTextInBrightColors: false,
  });
  const restart = document.getElementById("restart");
  const download = document.getElementById("download");
  const encoder = new TextEncoder();

  // The lesson files, fetched once for all modules; a missing one stays missing.
  const dataFiles = Promise.all(
    window.ZORBIX_DATA_FILES.map((name) =>
      fetch(name)
        .then((response) => (response.ok ? response.arrayBuffer() : null))
        .catch(() => null)
        .then((buffer) => [name, buffer]),
    ),
  );

  // The results journal: the CSV text the modules append to, kept for this page in
  // the browser's storage, where it outlives reloads and restarts of the browser.
  const journal = {
    // The whole journal, "" before the first record; null when the storage is closed.
    read() {
      try {
        return window.localStorage.getItem(JOURNAL_KEY) ?? "";
      } catch {
        return null;
      }
    },
    // Appends one record, after the header in a journal still empty; false when the
    // storage refuses it (full, or closed to this page).
    append(header, line) {
      try {
        const kept = window.localStorage.getItem(JOURNAL_KEY) ?? "";
        window.localStorage.setItem(JOURNAL_KEY, (kept === "" ? header : kept) + line);
      } catch {
        return false;
      }
      showDownload();
      return true;
    },
  };

  // The download link shows once there is a journal to download.
  function showDownload() {
    download.hidden = !journal.read();
  }

  download.addEventListener("click", (event) => {
    event.preventDefault();
    const text = journal.read();
    if (!text) return;
    // The byte order mark that tells spreadsheet programs the file is UTF-8 (the
    // module's text reached the page without it).
    const marked = text.startsWith(BYTE_ORDER_MARK) ? text : BYTE_ORDER_MARK + text;
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([marked], { type: "text/csv;charset=utf-8" }));
    link.download = JOURNAL_FILE;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  });

  const host = {
    term,
    journal,
    keys: [], // the bytes of each key typed, oldest first
    keyPosition: 0,
    wakeUp: null,

    write(bytes) {
      term.write(bytes);
    },
    writeLine(text) {
      term.write(text.replace(/\n/g, "\r\n") + "\r\n");
    },
    // The next byte typed, plus 256 when it ends its key's bytes; -1 when none waits.
    takeByte() {
      if (host.keys.length === 0) return -1;
      const key = host.keys[0];
      const byte = key[host.keyPosition++];
      if (host.keyPosition < key.length) return byte;
      host.keys.shift();
      host.keyPosition = 0;
      return byte | 256;
    },
    // Resolves once a byte waits or after milliseconds (-1: no limit).
    waitForKey(milliseconds) {
      return new Promise((resolve) => {
        if (host.keys.length > 0) return resolve();
        let timer = null;
        const done = () => {
          if (timer !== null) clearTimeout(timer);
          host.wakeUp = null;
          resolve();
        };
        if (milliseconds >= 0) timer = setTimeout(done, milliseconds);
        host.wakeUp = done;
      });
    },
    // Starts a fresh instance of the named module with the parameters and resolves
    // to its exit code, or to -1 when there is no such module.
    async runProgram(name, args) {
      if (!PROGRAM_NAME.test(name)) return -1;
      const factory = await loadProgram(name);
      if (factory === null) return -1;
      return startInstance(factory, name, args);
    },
  };

  term.onData((data) => {
    host.keys.push(encoder.encode(data));
    if (host.wakeUp) host.wakeUp();
  });

  // The bell: a short beep.
  let audio = null;
  term.onBell(() => {
    audio = audio || new AudioContext();
    const tone = audio.createOscillator();
    const volume = audio.createGain();
    tone.type = "square";
    tone.frequency.value = 800;
    volume.gain.value = 0.05;
    tone.connect(volume).connect(audio.destination);
    tone.start();
    tone.stop(audio.currentTime + 0.1);
  });

  const factories = new Map();
  function loadProgram(name) {
    if (!factories.has(name)) {
      factories.set(
        name,
        new Promise((resolve) => {
          const script = document.createElement("script");
          script.src = name + ".js";
          script.onload = () => resolve(window["ZorbixProgram_" + name] || null);
          script.onerror = () => {
            factories.delete(name);
            script.remove();
            resolve(null);
          };
          document.head.append(script);
        }),
      );
    }
    return factories.get(name);
  }

  // Each program's code is compiled once; every start instantiates it afresh.
  const compiled = new Map();
  function compile(name) {
    if (!compiled.has(name)) {
      const compiling = fetch(name + ".wasm").then((response) => {
        if (!response.ok) throw new Error(`${name}.wasm: ${response.status}`);
        if (response.headers.get("Content-Type") === "application/wasm")
          return WebAssembly.compileStreaming(response);
        return response.arrayBuffer().then((bytes) => WebAssembly.compile(bytes));
      });
      compiling.catch(() => compiled.delete(name));
      compiled.set(name, compiling);
    }
    return compiled.get(name);
  }

  // The module's files: the lesson files beside the program's own file, which
  // /proc/self/exe names, as on Linux.
  function layOutFiles(module, name) {
    module.addRunDependency("zorbix-files");
    dataFiles.then((files) => {
      const fs = module.FS;
      fs.mkdir(PROGRAM_FOLDER);
      for (const [file, buffer] of files)
        if (buffer !== null) fs.writeFile(PROGRAM_FOLDER + file, new Uint8Array(buffer));
      fs.writeFile(PROGRAM_FOLDER + name, "");
      fs.symlink(PROGRAM_FOLDER + name, "/proc/self/exe");
      fs.chdir("/home/web_user");
      module.removeRunDependency("zorbix-files");
    });
  }

  function startInstance(factory, name, args) {
    return new Promise((resolve) => {
      let ended = false;
      const end = (code) => {
        if (ended) return;
        ended = true;
        resolve(code);
      };
      factory({
        arguments: args,
        thisProgram: PROGRAM_FOLDER + name,
        zorbixHost: host,
        print: host.writeLine,
        printErr: host.writeLine,
        preRun: [(module) => layOutFiles(module, name)],
        instantiateWasm: (imports, receiveInstance) => {
          compile(name)
            .then((code) =>
              WebAssembly.instantiate(code, imports).then((instance) => receiveInstance(instance, code)),
            )
            .catch(() => end(-1));
          return {};
        },
        // A program that has waited for the page ends through zorbixExit, one
        // that ends before through exit().
        zorbixExit: end,
        onExit: end,
        // A module that crashed has still run.
        onAbort: () => end(134),
      }).catch(() => end(134));
    });
  }

  // The largest whole font size at which the 80x25 screen fits the window.
  function fitFont() {
    const width = window.innerWidth;
    const height = window.innerHeight - FOOTER_PX;
    const screen = term.element.querySelector(".xterm-screen");
    let size = term.options.fontSize;
    for (let tries = 0; tries < 4; ++tries) {
      const scale = Math.min(width / screen.offsetWidth, height / screen.offsetHeight);
      const next = Math.max(6, Math.floor(size * scale));
      if (next === size) break;
      size = next;
      term.options.fontSize = size;
    }
    while (size > 6 && (screen.offsetWidth > width || screen.offsetHeight > height)) {
      term.options.fontSize = --size;
    }
  }

  async function startZorbix() {
    restart.hidden = true;
    host.keys = [];
    host.keyPosition = 0;
    term.reset();
    term.focus();
    const code = await host.runProgram("zorbix", []);
    if (code < 0) host.writeLine("ZORBIX konnte nicht geladen werden.");
    term.write("\x1b[?25l"); // the last screen stays, without a cursor
    restart.hidden = false;
    restart.focus();
  }

  // While ZORBIX runs the keyboard stays with the terminal, wherever the page is clicked.
  document.addEventListener("mouseup", () => {
    if (restart.hidden) term.focus();
  });

  restart.addEventListener("click", (event) => {
    event.preventDefault();
    startZorbix();
  });

  showDownload();

  // ZORBIX's code loads while the font does.
  loadProgram("zorbix");
  compile("zorbix");
  window.zorbix = { term, host };
  document.fonts.load("16px ZorbixMono").finally(() => {
    term.open(document.getElementById("screen"));
    fitFont();
    window.addEventListener("resize", fitFont);
    startZorbix();
  });
})();
