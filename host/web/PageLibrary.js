// The page's side of the web host (declared in PageCalls.h): the canvas, Web Audio, the files
// and what the page shows around the screen. The state lives in `veldrisPage` (PageStart.js).
mergeInto(LibraryManager.library, {
  pageSetFrame: function (rgba, width, height) {
    var page = veldrisPage;
    if (!page.frameCanvas || page.frameCanvas.width !== width || page.frameCanvas.height !== height) {
      page.frameCanvas = document.createElement('canvas');
      page.frameCanvas.width = width;
      page.frameCanvas.height = height;
    }
    var pixels = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4).slice(), width, height);
    page.frameCanvas.getContext('2d').putImageData(pixels, 0, 0);
  },

  pageDrawFrame: function (factorX, factorY, shownX, shownY, shownWidth, shownHeight, smoothed) {
    var page = veldrisPage;
    var frame = page.frameCanvas;
    if (!frame || !page.screen) return;
    // Every pixel first becomes an exact block, then the blocks are shrunk smoothly onto the
    // letterbox: all rows and all columns of the frame get the same share of the canvas.
    var width = frame.width * factorX, height = frame.height * factorY;
    if (!page.enlarged) page.enlarged = document.createElement('canvas');
    var enlarged = page.enlarged;
    if (enlarged.width !== width || enlarged.height !== height) {
      enlarged.width = width;
      enlarged.height = height;
    }
    var blocks = enlarged.getContext('2d');
    blocks.imageSmoothingEnabled = false;
    blocks.drawImage(frame, 0, 0, width, height);
    var out = page.screen.getContext('2d', { alpha: false });
    out.fillStyle = '#000';
    out.fillRect(0, 0, page.screen.width, page.screen.height);
    out.imageSmoothingEnabled = !!smoothed;
    out.imageSmoothingQuality = 'high';
    out.drawImage(enlarged, shownX, shownY, shownWidth, shownHeight);
    page.frameShown();
  },

  // The zoomed view, the host's own pixels at the canvas's size: only the rectangle given changed.
  pageDrawView: function (rgba, width, height, x, y, w, h) {
    var page = veldrisPage;
    if (!page.screen || page.screen.width !== width || page.screen.height !== height) return;
    var pixels = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), width, height);
    page.screen.getContext('2d', { alpha: false }).putImageData(pixels, 0, 0, x, y, w, h);
    page.frameShown();
  },
  pageViewChanged: function (zoom, grid) {
    var page = veldrisPage;
    page.zoom = zoom;
    page.grid = !!grid;
    var zoomButton = document.getElementById('zoom');
    if (zoomButton) zoomButton.textContent = 'Zoom ' + zoom + '\u00d7';
    var gridButton = document.getElementById('grid');
    if (gridButton) gridButton.setAttribute('aria-pressed', grid ? 'true' : 'false');
    // The keys go on to the program, not to the button clicked.
    if (page.screen) page.screen.focus();
  },

  pageOutputWidth: function () { return veldrisPage.screen ? veldrisPage.screen.width : 640; },
  pageOutputHeight: function () { return veldrisPage.screen ? veldrisPage.screen.height : 480; },
  pageCanvasPixelsPerUnit: function () {
    var screen = veldrisPage.screen;
    return screen && screen.clientWidth > 0 ? screen.width / screen.clientWidth : 1;
  },
  pageTakeDamage: function () {
    var damaged = veldrisPage.damaged;
    veldrisPage.damaged = false;
    return damaged;
  },
  pageInputSeen: function (delivered) {
    var page = veldrisPage;
    if (delivered && page.keySeenAt === null) page.keySeenAt = performance.now();
    // The program sleeps until the input is its: it wakes as soon as this event is over.
    if (page.wake) Promise.resolve().then(page.wake);
  },
  // Leaves the program's wait (its stack unwound by Asyncify) to the browser for at most `ms`.
  pageSleep: function (ms) {
    Asyncify.handleSleep(function (wakeUp) {
      var page = veldrisPage;
      var timer = null;
      function wake() {
        if (page.wake !== wake) return;
        page.wake = null;
        clearTimeout(timer);
        wakeUp();
      }
      page.wake = wake;
      timer = setTimeout(wake, ms);
    });
  },
  pageWaitingForKey: function () {
    // Whatever the keys read so far did to the screen has been drawn.
    veldrisPage.keyWaits++;
    veldrisPage.keySeenAt = null;
  },
  pageKeepFiles: function () { veldrisPage.keepFiles(); },

  pageQueueTone: function (frequency, seconds) {
    var page = veldrisPage;
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    if (!page.audio) {
      try { page.audio = new Context(); } catch (e) { return 0; }
    }
    var audio = page.audio;
    // Before the user touched the page the browser keeps the sound off; then nothing queues.
    if (audio.state !== 'running') { audio.resume(); return 0; }
    var start = Math.max(audio.currentTime, page.toneEnd);
    if (seconds > 0) {
      page.toneLog.push([frequency, seconds]);
      if (frequency > 0) {
        var tone = audio.createOscillator();
        var loudness = audio.createGain();
        tone.type = 'square';
        tone.frequency.value = frequency;
        loudness.gain.value = 0.15;
        tone.connect(loudness).connect(audio.destination);
        tone.start(start);
        tone.stop(start + seconds);
        page.tones.push(tone);
        tone.onended = function () {
          var at = page.tones.indexOf(tone);
          if (at >= 0) page.tones.splice(at, 1);
        };
      }
      page.toneEnd = start + seconds;
    }
    return Math.max(0, page.toneEnd - audio.currentTime);
  },
  pageStopTones: function () {
    var page = veldrisPage;
    page.tones.splice(0).forEach(function (tone) { try { tone.stop(); } catch (e) {} });
    page.toneEnd = 0;
  },

  // The print preview's page, painted paper white and ink black as the desktop's PNG has it.
  pagePreviewPage: function (ink, width, height, number, count) {
    var page = veldrisPage;
    var canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    var context = canvas.getContext('2d');
    var pixels = context.createImageData(width, height);
    var rgba = pixels.data;
    var dots = HEAPU8.subarray(ink, ink + width * height);
    for (var i = 0, at = 0; i < dots.length; i++, at += 4) {
      var shade = dots[i] ? 0 : 255;
      rgba[at] = shade;
      rgba[at + 1] = shade;
      rgba[at + 2] = shade;
      rgba[at + 3] = 255;
    }
    context.putImageData(pixels, 0, 0);
    page.preview = { canvas: canvas, number: number, count: count, problem: null };
  },
  pagePreviewFailed: function (reason) {
    veldrisPage.preview = { canvas: null, number: 0, count: 0, problem: UTF8ToString(reason) };
  },

  pageProgramEnded: function (status) {
    veldrisPage.ended = status;
    if (Module['onProgramEnded']) Module['onProgramEnded'](status);
  },
});
