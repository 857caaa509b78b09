// The settings store's side in the page: IndexedDB. The program hands each frame's
// changes as one batch; a batch is applied by the program's own rules (the exported
// minigames_store_apply) to what the database holds, inside one readwrite transaction,
// so it is written whole or not at all, and two tabs' batches apply one after another.
// Other tabs hear of a commit on a BroadcastChannel and read the database again.
"use strict";
var MinigamesStore = (function () {
  var DB = "minigames", STORE = "values";

  function valuesText(keys, values) {
    var lines = [];
    for (var i = 0; i < keys.length; i++) {
      if (typeof values[i] === "number" && Number.isInteger(values[i])) lines.push(keys[i] + "\t" + values[i]);
    }
    return lines.join("\n") + (lines.length ? "\n" : "");
  }
  function parse(text) {
    var out = new Map();
    text.split("\n").forEach(function (line) {
      var tab = line.indexOf("\t");
      if (tab > 0) out.set(line.slice(0, tab), parseInt(line.slice(tab + 1), 10));
    });
    return out;
  }
  function readAll(store, done) {
    var keysReq = store.getAllKeys(), valuesReq = store.getAll();
    valuesReq.onsuccess = function () { done(valuesText(keysReq.result, valuesReq.result)); };
  }

  function open() {
    return new Promise(function (resolve, reject) {
      var req;
      try { req = indexedDB.open(DB, 1); } catch (e) { reject(e); return; }
      req.onupgradeneeded = function () { req.result.createObjectStore(STORE); };
      req.onsuccess = function () { resolve(req.result); };
      req.onerror = function () { reject(req.error); };
      req.onblocked = function () { reject(new Error("blocked")); };
    });
  }

  // Opens the database and reads it; resolves to the store object the program talks to.
  function start(module) {
    return open().then(function (db) {
      return new Promise(function (resolve, reject) {
        var tx = db.transaction(STORE, "readonly");
        readAll(tx.objectStore(STORE), function (text) {
          var channel = typeof BroadcastChannel === "function" ? new BroadcastChannel("minigames-store") : null;
          var fresh = null;         // {text, batch}: the database's values, not yet taken in
          var committed = 0;        // our last batch the database holds
          var busy = 0;
          // `upTo`: a batch of ours that failed counts as done (it is lost, the database
          // is what the tab then shows).
          function reread(upTo) {
            var t = db.transaction(STORE, "readonly");
            readAll(t.objectStore(STORE), function (now) { fresh = { text: now, batch: upTo || committed }; });
          }
          if (channel) channel.onmessage = function () { reread(); };
          var api = {
            initialText: function () { return text; },
            takeIn: function () { var f = fresh; fresh = null; return f; },
            busy: function () { return busy; },
            commit: function (batch, changes) {
              busy++;
              var w = db.transaction(STORE, "readwrite", { durability: "strict" });
              var s = w.objectStore(STORE);
              readAll(s, function (before) {
                var ptr = module.ccall("minigames_store_apply", "number", ["string", "string"], [before, changes]);
                var after = module.UTF8ToString(ptr);
                module._free(ptr);
                var old = parse(before), now = parse(after);
                now.forEach(function (v, k) { if (old.get(k) !== v) s.put(v, k); });
                old.forEach(function (v, k) { if (!now.has(k)) s.delete(k); });
                w.oncomplete = function () {
                  busy--;
                  committed = batch;
                  fresh = { text: after, batch: batch };
                  if (channel) channel.postMessage("changed");
                };
              });
              w.onerror = w.onabort = function () {
                busy--;
                console.warn("minigames: progress could not be saved: " + (w.error && w.error.message));
                committed = batch;
                reread(batch);
              };
            }
          };
          resolve(api);
        });
        tx.onerror = function () { reject(tx.error); };
      });
    });
  }
  return { start: start };
})();
