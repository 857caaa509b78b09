// The page around the program: parameters, loading bar, failures in plain words, the
// browser's Back and Escape, full screen, sound on the first tap, and the hooks the
// program and the browser test use (window.minigames).
"use strict";
(function () {
  var params = new URLSearchParams(location.search);
  var loading = document.getElementById("loading");
  var fill = document.getElementById("loading-fill");
  var canvas = document.getElementById("canvas");
  var state = window.minigames = {
    events: [], scenes: [], frameMs: [], frameAt: [], ended: null, screenshot: null, failed: null, started: false,
    inGame: false, firstFrameAt: null,
    // What a player sees now: the program's object lines (path, position, label text).
    sceneText: function () {
      var ptr = Module._minigames_scene_text();
      var text = Module.UTF8ToString(ptr);
      Module._free(ptr);
      return text;
    },
  };

  function fail(words, heading) {
    state.failed = words;
    document.getElementById("failure-heading").textContent = heading || "The games cannot start here";
    loading.hidden = true;
    document.getElementById("failure-words").textContent = words;
    document.getElementById("failure").hidden = false;
    canvas.hidden = true;
  }
  function progress(share) {
    var pct = Math.max(0, Math.min(100, Math.round(share * 100)));
    fill.style.width = pct + "%";
    loading.setAttribute("aria-valuenow", String(pct));
  }

  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    fail("This browser cannot run WebAssembly, which the games need. Try a current Chrome, Firefox, Safari or Edge.");
    return;
  }
  if (!canvas.getContext || !canvas.getContext("2d")) {
    fail("This browser cannot draw on the page (no canvas), so the games cannot be shown.");
    return;
  }
  if (typeof indexedDB === "undefined" || !indexedDB) {
    fail("This browser does not let the page keep your progress (its storage is turned off, as in some private windows). Allow site data for this page and reload.");
    return;
  }

  // Back: a game opened from the hub gets a history entry, so the browser's Back returns
  // to the hub; in the hub nothing is pushed, and Back leaves the site.
  var hubScene = "Hub";
  function onScene(text) {
    var name = text.split(" ")[0];
    var game = name !== hubScene;
    if (game && !state.inGame && !params.has("build")) history.pushState({ minigamesGame: true }, "");
    if (!game && state.inGame && history.state && history.state.minigamesGame) {
      state.poppingOurs = true;
      history.back();
    }
    state.inGame = game;
  }
  window.addEventListener("popstate", function () {
    if (state.poppingOurs) { state.poppingOurs = false; return; }
    if (state.inGame && window.Module && Module._minigames_back) Module._minigames_back();
  });

  // Sound: browsers let audio start only from a gesture; SDL's context is resumed on the first.
  function unlockAudio() {
    var sdl = window.Module && Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === "suspended") sdl.audioContext.resume();
  }
  ["pointerdown", "touchstart", "keydown"].forEach(function (kind) {
    window.addEventListener(kind, unlockAudio, { capture: true, passive: true });
  });

  document.getElementById("fullscreen").addEventListener("click", function () {
    var stage = document.getElementById("stage");
    if (document.fullscreenElement) document.exitFullscreen();
    else if (stage.requestFullscreen) stage.requestFullscreen().catch(function () {});
    canvas.focus();
  });
  // The tab is going away: what is queued starts committing now.
  window.addEventListener("pagehide", function () { if (window.Module && Module._minigames_save) Module._minigames_save(); });
  document.addEventListener("visibilitychange", function () {
    if (document.hidden && window.Module && Module._minigames_save) Module._minigames_save();
  });

  var moduleParams = {};
  ["build", "seed", "ads", "at", "frames", "width", "store"].forEach(function (k) { if (params.has(k)) moduleParams[k] = params.get(k); });

  function fetchScript() {
    if (!params.has("script")) return Promise.resolve(null);
    return fetch(params.get("script")).then(function (r) {
      if (!r.ok) throw new Error("the script " + params.get("script") + " could not be read (" + r.status + ")");
      return r.text();
    });
  }

  window.Module = {
    canvas: canvas,
    minigamesParams: moduleParams,
    noInitialRun: false,
    print: function (line) { console.log(line); },
    printErr: function (line) { console.warn(line); },
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || "");
      if (m) progress(0.1 + 0.85 * Number(m[1]) / Number(m[2]));
    },
    monitorRunDependencies: function () {},
    preRun: [],
    onRuntimeInitialized: function () { progress(1); },
    minigamesEvent: function (kind, text) {
      state.events.push([kind, text]);
      if (kind === "scene") { state.scenes.push(text); onScene(text); }
    },
    minigamesFailed: function (words) { fail(words); },
    minigamesEnded: function (code) {
      state.ended = code;
      if (!params.has("script")) fail("Reload the page to play again.", "The games have ended");
    },
    minigamesScreenshot: function (path) {
      if (!path) { state.screenshot = ""; return; }
      var bytes = Module.FS.readFile(path);
      var s = "";
      for (var i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      state.screenshot = btoa(s);
    },
    minigamesFrameDone: function (ms) {
      if (state.firstFrameAt === null) {
        state.firstFrameAt = performance.now();
        loading.hidden = true;
      }
      if (state.frameMs.length < 100000) {
        state.frameMs.push(ms);
        state.frameAt.push(performance.now());
      }
    },
  };
  // The store and the script are ready before main runs.
  Module.preRun.push(function () {
    addRunDependency("minigames-page");
    Promise.all([MinigamesStore.start(Module), fetchScript()]).then(function (got) {
      Module.minigamesStore = got[0];
      if (got[1] !== null) moduleParams.scriptText = got[1];
      state.started = true;
      removeRunDependency("minigames-page");
    }, function (e) {
      if (e && /script/.test(String(e.message))) fail("The page could not start: " + e.message + ".");
      else fail("This browser refused the page its storage, so your progress could not be kept. Allow site data for this page (or leave private browsing) and reload.");
    });
  });
  window.addEventListener("error", function (e) {
    if (!state.failed && /wasm|WebAssembly|memory/i.test(String(e.message))) fail("The games stopped: " + e.message);
  });
  progress(0.05);
  var script = document.createElement("script");
  script.src = "minigames.js";
  script.onerror = function () { fail("The game program could not be downloaded. Check the connection and reload."); };
  document.body.appendChild(script);
  canvas.focus();
})();
