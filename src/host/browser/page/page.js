// The page around the program: the canvas at 4:3, the keys, the taps and clicks, full
// screen, the link, the form, and window.sundotte, through which the program and tests
// reach it. The build puts this file at the start of sundotte.js, the program's script,
// which instantiates the code that index.html compiles from the start.
window.Module = {
  instantiateWasm(imports, ready) {
    window.sundotteCode.then((module) => WebAssembly.instantiate(module, imports)).then(ready, (reason) => {
      window.sundotte.note("Le programme n'a pas pu être chargé / The program could not be loaded: " +
        reason);
    });
    return {};
  },
};

(function () {
  "use strict";
  const screen = document.getElementById("screen");
  const canvas = document.getElementById("canvas");
  const context = canvas.getContext("2d");

  // The keys by their place, as USB keyboard usages: the numbers the program's keyboard
  // BIOS table is written in.
  const usages = { Enter: 40, Escape: 41, Backspace: 42, Tab: 43, Space: 44, Minus: 45,
    Equal: 46, BracketLeft: 47, BracketRight: 48, Backslash: 49, Semicolon: 51, Quote: 52,
    Backquote: 53, Comma: 54, Period: 55, Slash: 56, CapsLock: 57, PrintScreen: 70,
    ScrollLock: 71, Pause: 72, Insert: 73, Home: 74, PageUp: 75, Delete: 76, End: 77,
    PageDown: 78, ArrowRight: 79, ArrowLeft: 80, ArrowDown: 81, ArrowUp: 82, NumLock: 83,
    NumpadDivide: 84, NumpadMultiply: 85, NumpadSubtract: 86, NumpadAdd: 87, NumpadEnter: 88,
    Numpad0: 98, NumpadDecimal: 99, IntlBackslash: 100, ControlLeft: 224, ShiftLeft: 225,
    AltLeft: 226, MetaLeft: 227, ControlRight: 228, ShiftRight: 229, AltRight: 230,
    MetaRight: 231 };
  for (let k = 0; k < 26; ++k) usages["Key" + String.fromCharCode(65 + k)] = 4 + k;
  for (let k = 1; k <= 9; ++k) usages["Digit" + k] = 29 + k;
  usages.Digit0 = 39;
  for (let k = 1; k <= 12; ++k) usages["F" + k] = 57 + k;
  for (let k = 1; k <= 9; ++k) usages["Numpad" + k] = 88 + k;
  const space = 44;

  let wake = null;  // ends the program's sleep early, while it sleeps
  // The words beside the picture and the panel beneath it (the form, the help) are laid out
  // once the first picture is painted.
  let panelLaidOut = false;
  let subtitleTick = null;  // when the subtitles shown were printed
  const subtitles = document.getElementById("subtitles");
  const pacing = document.getElementById("pacing");

  // The trace's lines, the latest `traceLimit` of them at least: when `newer` holds that
  // many it becomes `older`, so that keeping them costs no copying a line.
  let traceLimit = Infinity;
  let older = [];
  let newer = [];

  // What a test may have put there before the page loaded (an ontick hook) stays.
  const sundotte = Object.assign(window.sundotte || {}, {
    ended: null,
    firstPictureMs: null,  // when the first picture was put into the canvas (performance.now())
    endedMs: null,
    keys: [],  // key-downs not yet taken by the program: usage, then the modifiers' bits

    putPicture(rgba, width, height) {
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
      }
      // The pixels are read where the program keeps them, not copied first.
      const pixels = new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length);
      context.putImageData(new ImageData(pixels, width, height), 0, 0);
      if (sundotte.firstPictureMs === null) {
        sundotte.firstPictureMs = performance.now();
        // Once this picture is painted.
        requestAnimationFrame(() => setTimeout(layOutPanel));
      }
    },

    // One line or several, each with its line break.
    addTrace(lines) {
      for (const line of lines.split(/(?<=\n)/)) newer.push(line);
      if (newer.length >= traceLimit) {
        older = newer;
        newer = [];
      }
    },

    limitTrace(lines) {
      traceLimit = lines;
    },

    sleep(ms) {
      return new Promise((resolve) => {
        const done = () => {
          wake = null;
          resolve();
        };
        if (ms <= 0) {
          // A message, unlike a timer of 0, is not held back when it comes often.
          const channel = new MessageChannel();
          channel.port1.onmessage = done;
          channel.port2.postMessage(null);
          return;
        }
        const timer = setTimeout(done, ms);
        wake = () => {
          clearTimeout(timer);
          done();
        };
      });
    },

    print(text, attribute, lineBreak) {
      const terminal = document.getElementById("terminal");
      const span = document.createElement("span");
      span.className = "a" + attribute;
      span.textContent = text + (lineBreak ? "\n" : "");
      terminal.append(span);
      terminal.hidden = false;
    },

    subtitle(tick, french, english) {
      if (tick !== subtitleTick) subtitles.replaceChildren();
      subtitleTick = tick;
      const line = document.createElement("p");
      const inFrench = document.createElement("span");
      inFrench.lang = "fr";
      inFrench.textContent = french;
      const inEnglish = document.createElement("span");
      inEnglish.lang = "en";
      inEnglish.textContent = english;
      line.append(inFrench, " ", inEnglish);
      subtitles.append(line);
    },

    clearSubtitles() {
      subtitles.replaceChildren();
      subtitleTick = null;
    },

    // The English beneath the picture, or only for screen readers.
    showSubtitles(on) {
      document.body.classList.toggle("subtitled", on);
      document.getElementById("english").setAttribute("aria-pressed", String(on));
      const field = document.getElementById("sub");
      if (field) field.checked = on;
    },

    // pace: times the period pace, while the machine draws at it; null once it is done.
    paced(pace) {
      if (pace === null) {
        pacing.textContent = "";
        return;
      }
      document.body.classList.add("paced");
      pacing.hidden = false;
      const line = (text, lang) => {
        const span = document.createElement("span");
        span.lang = lang;
        span.textContent = text;
        return span;
      };
      pacing.replaceChildren(...(pace === 1
        ? [line("La machine dessine comme un PC de 1995.", "fr"),
          line("The machine draws as a PC of 1995 did.", "en")]
        : [line(`La machine dessine ${pace} fois plus vite qu'un PC de 1995.`, "fr"),
          line(`The machine draws ${pace} times as fast as a PC of 1995 did.`, "en")]));
    },

    // Shown at once, the words beside the picture with it.
    note(text) {
      layOutPanel();
      const line = document.createElement("p");
      line.textContent = text;
      document.getElementById("notes").append(line);
      console.warn("sundotte: " + text);
    },

    end(status, message) {
      layOutPanel();
      if (message) sundotte.note(message);
      sundotte.endedMs = performance.now();
      sundotte.ended = status;
      const again = document.getElementById("again");
      again.hidden = false;
      // From the show to what comes next; a visitor busy in the form stays there.
      if (document.activeElement === canvas || document.activeElement === document.body) {
        again.focus();
      }
    },
  });
  // The trace so far, in the trace file's lines (its latest lines only, where limited).
  Object.defineProperty(sundotte, "trace", {
    enumerable: true,
    get() {
      const fromOlder = Math.min(older.length, traceLimit - newer.length);
      return older.slice(older.length - fromOlder).join("") + newer.join("");
    },
  });
  window.sundotte = sundotte;

  function keyDown(usage, mods) {
    sundotte.keys.push(usage | (mods << 16));
    if (wake) wake();
  }

  // Keys that move about the page, and the browser's and the system's shortcuts, are
  // theirs: the show never sees them.
  function browsersKey(event) {
    return event.code === "Tab" || event.ctrlKey || event.metaKey ||
      ["F5", "F11", "F12"].includes(event.code) || (event.altKey && event.code.startsWith("Arrow"));
  }

  canvas.addEventListener("keydown", (event) => {
    if (browsersKey(event)) return;
    const mods = (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) |
      (event.getModifierState("CapsLock") ? 8 : 0) | (event.getModifierState("NumLock") ? 16 : 0);
    keyDown(usages[event.code] || 0, mods);
    event.preventDefault();
  });
  canvas.addEventListener("pointerdown", (event) => {
    if (event.button !== 0) return;
    canvas.focus();
    // A tap or a click is a Space press, so that a phone can end a pause and the show.
    keyDown(space, 0);
  });
  window.addEventListener("load", () => canvas.focus());
  canvas.focus();

  document.getElementById("fullscreen").addEventListener("click", () => {
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else if (screen.requestFullscreen) {
      screen.requestFullscreen().then(() => canvas.focus(), () => {});
    }
  });
  document.getElementById("again").addEventListener("click", () => location.reload());

  // The subtitles on and off, the address saying so, for the link to copy.
  document.getElementById("english").addEventListener("click", () => {
    const on = !document.body.classList.contains("subtitled");
    sundotte.showSubtitles(on);
    const address = new URL(location.href);
    if (on) {
      address.searchParams.set("sub", "en");
    } else {
      address.searchParams.delete("sub");
    }
    history.replaceState(null, "", address);
  });

  // The link to this very show, for a chat or a friend.
  const copied = document.getElementById("copied");
  document.getElementById("copy").addEventListener("click", async () => {
    const link = location.href;
    try {
      await navigator.clipboard.writeText(link);
      copied.textContent = "Lien copié / Link copied";
    } catch {
      // No clipboard for the page (an address that is not https): the link to copy by hand.
      copied.textContent = "Le lien / The link: " + link;
    }
  });

  // The words beside the picture, and the panel: the form, then the help. The form gives
  // the command tail of its options, in the help's order, as the address; when it is laid
  // out, it takes the options of the address it came from.
  function layOutPanel() {
    if (panelLaidOut) return;
    panelLaidOut = true;
    document.getElementById("side").hidden = false;
    const template = document.getElementById("options-form");
    template.replaceWith(template.content);
    document.getElementById("help").hidden = false;
    const form = document.getElementById("options");
    const query = location.search.substring(1);
    const parameters = new URLSearchParams(query);
    const decoded = (text) => {
      try {
        return decodeURIComponent(text);
      } catch {
        return text;  // a "%" without its two digits: the program takes it as it is too
      }
    };
    const addressTail = query.includes("=") ? parameters.get("tail") || "" : decoded(query);
    for (const slot of addressTail.split("/").slice(1, 11)) {
      const letter = slot.trim().charAt(0).toUpperCase();
      const value = slot.trim().substring(1).trim();
      const field = { S: "scene", T: "speed", D: "duration", R: "red", V: "green", B: "blue" }[letter];
      if (letter === "X") {
        form.elements.skip.checked = true;
      } else if (field === "scene" || field === "speed") {
        const known = [...form.elements[field].options].some((option) => option.value === value);
        if (known) form.elements[field].value = value;
      } else if (field && /^[0-9]+$/.test(value)) {
        form.elements[field].value = value;
      }
    }
    const pace = (parameters.get("pace") || "").trim().toLowerCase();
    if (pace && pace !== "instant") {
      if (![...form.elements.pace.options].some((option) => option.value === pace)) {
        form.elements.pace.add(new Option(pace, pace));
      }
      form.elements.pace.value = pace;
    }
    form.elements.sub.checked = document.body.classList.contains("subtitled");
    sundotte.formTail = function () {
      const value = (name) => form.elements[name].value.trim();
      let tail = "";
      if (form.elements.skip.checked) tail += "/X";
      if (value("scene")) tail += "/S" + value("scene");
      if (value("speed") && value("speed") !== "2") tail += "/T" + value("speed");
      if (value("duration")) tail += "/D" + value("duration");
      for (const [name, letter] of [["red", "R"], ["green", "V"], ["blue", "B"]]) {
        if (value(name)) tail += "/" + letter + value(name);
      }
      return tail;
    };
    sundotte.formAddress = function () {
      const clock = new URLSearchParams(location.search).get("clock");
      const query = "tail=" + encodeURIComponent(sundotte.formTail()).replace(/%2F/g, "/") +
        (clock ? "&clock=" + encodeURIComponent(clock).replace(/%3A/g, ":") : "") +
        (form.elements.pace.value ? "&pace=" + encodeURIComponent(form.elements.pace.value) : "") +
        (form.elements.sub.checked ? "&sub=en" : "");
      return location.pathname + "?" + query;
    };
    form.addEventListener("submit", (event) => {
      event.preventDefault();
      location.assign(sundotte.formAddress());
    });
  }
})();
