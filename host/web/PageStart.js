// The web host's start in the page: the current folder is a folder of the browser's storage
// (IndexedDB), read in before the program starts and written back whenever a file changed.
// What the page around the screen needs (its canvas, the folder, the measured times) is kept
// in `veldrisPage`; the page reaches it as Module.veldrisPage.
var veldrisPage = {
  folder: '/veldris',
  screen: Module['canvas'] || null,  // the canvas in the page
  frameCanvas: null,    // the program's frame at its own size
  enlarged: null,       // the frame enlarged by whole factors
  damaged: true,        // the canvas needs its picture again
  filesDirty: false,
  syncing: false,
  syncWaiters: [],
  storageProblem: null, // why the folder is not kept, if it is not
  audio: null,
  toneEnd: 0,           // when the last queued tone ends, on the audio clock
  tones: [],            // the oscillators still to sound
  toneLog: [],          // every tone queued, [frequency or 0 for silence, seconds]
  keySeenAt: null,      // when the last key event arrived that has not been drawn yet
  keyToFrameMs: [],     // how long each key took to reach the canvas
  firstFrameMs: null,   // from the start of loading to the first frame drawn
  keyWaits: 0,          // how often the program found no key waiting
  preview: null,        // the last print preview: {canvas, number, count, problem}
  zoom: 1,              // the view's zoom and grid, as the buttons show them
  grid: false,
  ended: null,
  running: false,       // the runtime is up: the folder and the program's calls are there
  filesKept: null,      // called after each write of the folder, to show what it holds
};
Module['veldrisPage'] = veldrisPage;

// A frame reached the canvas: the first one's time, and the time since the key it shows.
veldrisPage.frameShown = function () {
  var now = performance.now();
  if (veldrisPage.firstFrameMs === null) veldrisPage.firstFrameMs = now;
  if (veldrisPage.keySeenAt !== null) {
    veldrisPage.keyToFrameMs.push(now - veldrisPage.keySeenAt);
    veldrisPage.keySeenAt = null;
  }
};

// Writes the folder back to the browser's storage; `done` is called once it is there (or the
// storage refused). Only one write runs at a time; a change meanwhile writes again after it.
veldrisPage.keepFiles = function (done) {
  if (done) veldrisPage.syncWaiters.push(done);
  if (veldrisPage.syncing) return;
  if (!veldrisPage.filesDirty) {
    var waiting = veldrisPage.syncWaiters.splice(0);
    waiting.forEach(function (f) { f(veldrisPage.storageProblem); });
    return;
  }
  veldrisPage.filesDirty = false;
  veldrisPage.syncing = true;
  FS.syncfs(false, function (error) {
    veldrisPage.syncing = false;
    if (error) veldrisPage.storageProblem = String(error);
    if (veldrisPage.filesDirty) { veldrisPage.keepFiles(); return; }
    if (veldrisPage.filesKept) veldrisPage.filesKept();
    var waiting = veldrisPage.syncWaiters.splice(0);
    waiting.forEach(function (f) { f(veldrisPage.storageProblem); });
  });
};

// Asks the program one of its questions: a C function of a text (or of nothing) and, where
// given, of some bytes (a pointer and a length), that gives a text back. The page may ask while
// the program waits; not through ccall, which under Asyncify waits for the program to end.
veldrisPage.ask = function (name, text, bytes) {
  var held = [];
  function hold(size) {
    var at = _malloc(Math.max(size, 1));
    held.push(at);
    return at;
  }
  try {
    var args = [];
    if (text !== undefined) {
      var size = lengthBytesUTF8(text) + 1;
      var textAt = hold(size);
      stringToUTF8(text, textAt, size);
      args.push(textAt);
    }
    if (bytes !== undefined) {
      var bytesAt = hold(bytes.length);
      HEAPU8.set(bytes, bytesAt);
      args.push(bytesAt, bytes.length);
    }
    return UTF8ToString(Module['_' + name].apply(null, args));
  } finally {
    held.forEach(function (at) { _free(at); });
  }
};

Module['preRun'] = [].concat(Module['preRun'] || []);
Module['preRun'].push(function () {
  var folder = veldrisPage.folder;
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  // Every change to a file goes through one of these; the terminal's output does not count.
  ['write', 'truncate', 'ftruncate', 'rename', 'unlink', 'rmdir', 'mkdir', 'chmod', 'utime'].forEach(function (name) {
    var original = FS[name];
    FS[name] = function (target) {
      if (!(target && target.tty)) veldrisPage.filesDirty = true;
      return original.apply(this, arguments);
    };
  });
  addRunDependency('veldris-folder');
  FS.syncfs(true, function (error) {
    // Without the storage (a private window may refuse it) the folder still works for this visit.
    if (error) veldrisPage.storageProblem = String(error);
    FS.chdir(folder);
    removeRunDependency('veldris-folder');
  });
});
