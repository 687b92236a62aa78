// The web page around the program's screen: the canvas sized to the page (the program draws
// its 4:3 letterbox inside it), the keys given to the canvas on loading and a hint over it
// whenever they go elsewhere, the key card folded on a narrow window, full screen on F11, the
// screen as a PNG, the print preview, the service worker that lets the page start offline, and
// the program's start with its options from the address (?no-title).
(function () {
  'use strict';
  const screen = document.getElementById('screen');
  const stage = document.getElementById('stage');
  const note = document.getElementById('note');

  function say(text, isProblem) {
    note.textContent = text;
    note.classList.toggle('problem', !!isProblem);
  }
  function page() { return Module.veldrisPage; }
  function backToScreen() { screen.focus(); }
  veldrisFolder.init({ say: say, backToScreen: backToScreen });

  // The canvas's pixels follow its size on the page, device pixels and all.
  function fitCanvas() {
    const ratio = window.devicePixelRatio || 1;
    const width = Math.max(1, Math.round(screen.clientWidth * ratio));
    const height = Math.max(1, Math.round(screen.clientHeight * ratio));
    if (screen.width !== width || screen.height !== height) {
      screen.width = width;
      screen.height = height;
    }
    if (window.Module && Module.veldrisPage) Module.veldrisPage.damaged = true;
  }
  new ResizeObserver(fitCanvas).observe(screen);
  fitCanvas();

  // The keys go to the canvas; while they go elsewhere a hint over it says to click it. The
  // hint takes that click itself, so that it is not a stroke of the mouse pen as well.
  function showFocus() { stage.classList.toggle('unfocused', document.activeElement !== screen || !document.hasFocus()); }
  screen.addEventListener('focus', showFocus);
  screen.addEventListener('blur', showFocus);
  window.addEventListener('focus', showFocus);
  window.addEventListener('blur', showFocus);
  document.getElementById('focusHint').addEventListener('click', function () { wakeSound(); screen.focus(); });
  screen.focus();
  showFocus();

  // The key card stays open beside a large screen; under a small one it waits to be opened.
  const narrow = window.matchMedia('(max-width: 760px)');
  const keyCard = document.getElementById('keyCard');
  keyCard.open = !narrow.matches;
  narrow.addEventListener('change', function () { keyCard.open = !narrow.matches; });

  // Sound may only start after the user did something on the page.
  function wakeSound() {
    const p = window.Module && Module.veldrisPage;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!p || !Context) return;
    if (!p.audio) { try { p.audio = new Context(); } catch (e) { return; } }
    if (p.audio.state !== 'running') p.audio.resume();
  }
  screen.addEventListener('keydown', wakeSound, true);
  screen.addEventListener('mousedown', function () { wakeSound(); screen.focus(); });
  screen.addEventListener('contextmenu', function (event) { event.preventDefault(); });
  // A drag that leaves the canvas still belongs to it, up to the release of the button.
  screen.addEventListener('pointerdown', function (event) { screen.setPointerCapture(event.pointerId); });

  // Full screen is the screen alone. Esc is the program's menu key: where the browser lets the
  // page keep it, it does not end full screen (holding it down still does, as does F11).
  function toggleFullScreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen();
      return;
    }
    if (!stage.requestFullscreen) return;
    stage.requestFullscreen().then(function () {
      if (navigator.keyboard && navigator.keyboard.lock) navigator.keyboard.lock(['Escape']).catch(function () {});
      screen.focus();
    }).catch(function (error) { say('No full screen here: ' + error.message, true); });
  }
  document.addEventListener('fullscreenchange', function () {
    if (!document.fullscreenElement && navigator.keyboard && navigator.keyboard.unlock) navigator.keyboard.unlock();
    screen.focus();
  });
  window.addEventListener('keydown', function (event) {
    if (event.key !== 'F11' || event.ctrlKey || event.altKey || event.metaKey) return;
    event.preventDefault();
    event.stopPropagation();
    toggleFullScreen();
  }, true);
  document.getElementById('fullScreen').addEventListener('click', toggleFullScreen);

  // The screen at its own resolution, as the program's --screenshot writes it.
  document.getElementById('screenshot').addEventListener('click', function () {
    const frame = page().frameCanvas;
    if (!frame) return;
    frame.toBlob(function (blob) { veldrisFolder.offer(blob, 'VELDRIS.PNG'); }, 'image/png');
    screen.focus();
  });

  // The printer file of the folder as the paper would show it, the desktop's print-preview
  // decoder compiled into the page: one page at 360 dots an inch, as a PNG to look at or keep.
  const preview = document.getElementById('preview');
  const previewSheet = document.getElementById('previewSheet');
  let previewPng = null;
  function showPreview() {
    const number = Math.max(1, Math.floor(Number(document.getElementById('previewPage').value)) || 1);
    const a4 = document.getElementById('previewPaper').value === 'a4' ? 1 : 0;
    Module._veldrisPrintPreview(number, a4);
    const shown = page().preview;
    if (!shown || !shown.canvas) {
      preview.hidden = true;
      say('No print preview: ' + (shown ? shown.problem : 'the page is not ready'), true);
      return Promise.resolve(false);
    }
    return new Promise(function (resolve) {
      shown.canvas.toBlob(function (blob) {
        if (previewSheet.src) URL.revokeObjectURL(previewSheet.src);
        previewPng = blob;
        previewSheet.src = URL.createObjectURL(blob);
        document.getElementById('previewTitle').textContent =
          'LPT1.PRN, page ' + shown.number + ' of ' + shown.count + ' (' + shown.canvas.width + ' × ' +
          shown.canvas.height + ' dots)';
        preview.hidden = false;
        document.getElementById('previewClose').focus();
        say('Print preview of LPT1.PRN.');
        resolve(true);
      }, 'image/png');
    });
  }
  document.getElementById('printPreview').addEventListener('click', function () { showPreview(); });
  document.getElementById('previewShow').addEventListener('click', function () { showPreview(); });
  document.getElementById('previewDownload').addEventListener('click', function () {
    if (previewPng) veldrisFolder.offer(previewPng, 'LPT1.PNG');
  });
  function closePreview() {
    preview.hidden = true;
    screen.focus();
  }
  document.getElementById('previewClose').addEventListener('click', closePreview);
  preview.addEventListener('keydown', function (event) { if (event.key === 'Escape') closePreview(); });

  window.addEventListener('pagehide', function () { if (window.Module && Module.veldrisPage) Module.veldrisPage.keepFiles(); });

  // The page, its script and its WebAssembly are kept by the service worker for the next visit
  // without a network. Only a server can give one; a page opened from the disk runs without.
  const offline = 'serviceWorker' in navigator && /^https?:$/.test(location.protocol)
    ? navigator.serviceWorker.register('PageServiceWorker.js').then(function () { return navigator.serviceWorker.ready; })
    : Promise.reject(new Error('no service worker here'));
  offline.catch(function () {});

  const query = new URLSearchParams(location.search);
  const options = [];
  if (query.has('no-title')) options.push('--no-title');

  window.Module = {
    canvas: screen,
    arguments: options,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    onRuntimeInitialized: function () {
      const p = page();
      p.screen = screen;
      p.damaged = true;
      p.running = true;
      p.filesKept = veldrisFolder.list;
      stage.classList.remove('loading');
      say(p.storageProblem ? 'Files are kept for this visit only: ' + p.storageProblem
                           : 'Files are kept in this browser, also without a network.', !!p.storageProblem);
      veldrisFolder.list();
      screen.focus();
      showFocus();
    },
    onAbort: function (what) {
      say('VELDRIS stopped (' + what + '). Reload the page to start again; the saved files are kept.', true);
    },
    onProgramEnded: function (status) {
      page().keepFiles(veldrisFolder.list);
      say(status === 0 ? 'VELDRIS has ended. Reload the page to start again.'
                       : 'VELDRIS ended with status ' + status + '. Reload the page to start again.', status !== 0);
    },
  };

  // For the page's tests: the program's own frame and screen text, a promise that the folder
  // is stored, the folder's files, the print preview and the service worker.
  window.veldris = {
    frame: function () {
      const frame = page().frameCanvas;
      if (!frame) return null;
      const data = frame.getContext('2d').getImageData(0, 0, frame.width, frame.height).data;
      return { width: frame.width, height: frame.height, rgba: Array.prototype.slice.call(data) };
    },
    screenText: function () { return page().ask('veldrisScreenText'); },
    keepFiles: function () {
      return new Promise(function (resolve) { page().keepFiles(resolve); });
    },
    files: function () { return veldrisFolder.files(); },
    put: function (files) { return veldrisFolder.put(files); },
    // Shows the print preview; true once its PNG is in the page, false with the reason said.
    printPreview: function () { return showPreview(); },
    note: function () { return note.textContent; },
    // Resolves once the service worker is active, with every file it keeps in its cache.
    offlineReady: function () { return offline.then(function () { return true; }); },
  };
})();
