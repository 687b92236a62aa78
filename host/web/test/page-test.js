// The web page in a real browser: headless Chromium, driven by puppeteer-core, loads the built
// page from a local server, types key scripts on its canvas and compares the program's frame
// with the headless host's screenshot of the same keys, pixel for pixel. Between the scripts the
// page is reloaded, so the picture saved by the first is loaded back from the browser's storage.
// Around them it checks the page itself (page-checks.js): its text and key card, the folder's
// list and questions, a file dropped on it, that it installs, that the last visit starts with the
// network cut, and its look at a laptop's and a phone's size against the README's pictures.
//
//   node page-test.js --dist host/web/dist --veldris build-test/app/veldris --chromium /usr/bin/chromium
//                     [--shots docs/images]
//
// With --shots the pictures of the page are written into that folder instead (make docs).
// Exits 0 when every check passed, 1 on a difference, 77 (skipped) when the page, the browser
// or the modules are not there.
'use strict';

const { spawn, execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const checks = require('./page-checks.js');

const kSkipped = 77;
const kSource = path.join(__dirname, '..', '..', '..');

// A picture file the page uploads into its folder, and the headless host finds in its own.
const kUpload = path.join(kSource, 'tests', 'scenarios', 'load_picture', 'files', 'HOUSE.PIK');
// A picture drawn by the headless host and dropped on the page under a name longer than 8.3:
// the page offers it the alias the desktop lists it by, and the headless host finds it under
// its long name.
const kDrawing = '&666666666666333333333b 666666666666333333333 n&66666666666666666663333333333333c60{Enter}' +
                 'n6666666c30{Enter}y&6666333333333333333t4VELDRIS{Esc}sshapes{Enter}';
const kDropped = 'shapes and letters.pik';
const kDroppedAlias = 'SHAPES~1.PIK';

// The key scripts, in the headless host's key-script form, each on a freshly loaded page. The
// first draws a stroke with the slow and the fast pen keys, jumps into a corner, draws a box
// there and saves the picture; the second, after the reload, loads it back; the third loads the uploaded picture,
// the first in the chooser.
const kScripts = [
  { name: 'stroke and save', keys: 'd66662222444488889{Right}{Right}{Up}m&d3b 666222 nsstroke{Enter}' },
  { name: 'load after reload', keys: 'l{Enter}', kept: ['STROKE.PIK'] },
  { name: 'load an uploaded picture', keys: 'l{Enter}', upload: kUpload, kept: ['HOUSE.PIK', 'STROKE.PIK'] },
  // The page's print preview of the printed file is the desktop's print-preview PNG.
  { name: 'print into the folder', keys: 'd66662222pp', printed: 'LPT1.PRN', preview: true },
  // The mouse as a second pen: a drag draws the stroke the pen keys would.
  { name: 'drag with the mouse', keys: 'd{mouse 100 50}{press}{mouse 140 80}{release}{mouse 300 20}{press}{release}' },
  // Ctrl+Z takes the stroke back, and beeps once there is nothing left to take back.
  { name: 'beep on an empty history', keys: 'd6{chr 26}{chr 26}{chr 26}', tones: true },
  // A dropped picture with a long name, loaded by its alias from the chooser (second of three).
  { name: 'load a dropped picture', keys: 'l{Right}{Enter}', drop: kDropped, alias: kDroppedAlias, shots: true },
  // K says at once that there is no command shell here; a key gives the picture back.
  { name: 'no command shell', keys: 'd6666k', shellMessage: 'There is no command shell here.  Strike a key...',
    then: 'x', headlessKeys: 'd6666' },
  // The last visit with the network cut: the service worker gives the page, the program runs.
  { name: 'offline visit', keys: 'd66662222', offline: true },
];

function option(name) {
  const at = process.argv.indexOf(name);
  return at >= 0 ? process.argv[at + 1] : undefined;
}

function skip(reason) {
  console.log('SKIPPED: ' + reason);
  process.exit(kSkipped);
}

// Browser key names for the braces of the key-script form.
const kNamedKeys = {
  Enter: 'Enter', Esc: 'Escape', Tab: 'Tab', Backspace: 'Backspace', Left: 'ArrowLeft',
  Right: 'ArrowRight', Up: 'ArrowUp', Down: 'ArrowDown', Home: 'Home', End: 'End',
  PgUp: 'PageUp', PgDn: 'PageDown', Ins: 'Insert', Del: 'Delete',
};
for (let i = 1; i <= 10; i++) kNamedKeys['F' + i] = 'F' + i;

// The script as keystrokes: {text: 'c'} types a character, {press: 'Enter', alt: bool} a key.
function keystrokes(script) {
  const strokes = [];
  for (let i = 0; i < script.length; i++) {
    const c = script[i];
    if (c !== '{') { strokes.push({ text: c }); continue; }
    const end = script.indexOf('}', i + 2);
    const name = script.slice(i + 1, end);
    i = end;
    if (name === '{') { strokes.push({ text: '{' }); continue; }
    const mouse = /^mouse (\d+) (\d+)$/.exec(name);
    if (mouse) { strokes.push({ mouseTo: [Number(mouse[1]), Number(mouse[2])] }); continue; }
    if (name === 'press' || name === 'release' || name === 'press right') { strokes.push({ button: name }); continue; }
    const control = /^chr (\d+)$/.exec(name);
    if (control && control[1] >= 1 && control[1] <= 26) {
      strokes.push({ press: 'Key' + String.fromCharCode(64 + Number(control[1])), ctrl: true });
      continue;
    }
    const alt = /^Alt\+(.)$/.exec(name);
    if (alt) { strokes.push({ press: 'Key' + alt[1].toUpperCase(), alt: true }); continue; }
    if (!kNamedKeys[name]) throw new Error('no browser key for {' + name + '}');
    strokes.push({ press: kNamedKeys[name] });
  }
  return strokes;
}

// The headless host's last screen after each script, run one after the other in one folder.
function headlessScreens(veldris, folder, dropped) {
  return kScripts.map((script, index) => {
    if (script.upload) fs.copyFileSync(script.upload, path.join(folder, path.basename(script.upload)));
    if (script.drop) fs.copyFileSync(dropped, path.join(folder, script.drop));
    const png = path.join(folder, 'screen' + index + '.png');
    const toneFile = path.join(folder, 'tones' + index + '.txt');
    const keys = script.headlessKeys !== undefined ? script.headlessKeys : script.keys;
    execFileSync(veldris, ['--no-title', '--headless', '--keys-text', keys, '--screenshot', png,
                           '--tones', toneFile],
                 { cwd: folder, env: Object.assign({}, process.env, { ASAN_OPTIONS: 'detect_leaks=0' }) });
    const screen = fs.readFileSync(png).toString('base64');
    const printed = script.printed ? fs.readFileSync(path.join(folder, script.printed)).toString('base64') : null;
    const preview = script.preview ? nativePreview(veldris, folder, script.printed) : null;
    // The tones as the page queues them: silence for what the speaker could not sound.
    const tones = fs.readFileSync(toneFile, 'utf8').split('\n').filter(Boolean).map((line) => {
      const [frequency, ticks] = line.split(' ').map(Number);
      return [frequency >= 37 && frequency <= 20000 ? frequency : 0, ticks / 18.2];
    });
    fs.rmSync(toneFile);
    return { screen, printed, preview, tones };
  });
}

// The picture that is dropped on the page, drawn by the headless host in a folder of its own.
function drawPicture(veldris, scratch) {
  const folder = path.join(scratch, 'drawing');
  fs.mkdirSync(folder);
  runVeldris(veldris, folder, ['--no-title', '--headless', '--keys-text', kDrawing]);
  const dropped = path.join(scratch, kDropped);
  fs.renameSync(path.join(folder, 'SHAPES.PIK'), dropped);
  return dropped;
}

// A stream the decoder refuses: ESC * with its mode and length missing.
const kBadStream = Buffer.from([0x1b, 0x2a]);

function runVeldris(veldris, folder, args) {
  return execFileSync(veldris, args, { cwd: folder, encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'],
                                       env: Object.assign({}, process.env, { ASAN_OPTIONS: 'detect_leaks=0' }) });
}

// The desktop's print-preview of the printed file as a PNG, and what it says of a bad stream.
function nativePreview(veldris, folder, printed) {
  const png = path.join(folder, 'preview.png');
  runVeldris(veldris, folder, ['print-preview', printed, png]);
  const bad = path.join(folder, 'BAD.PRN');
  fs.writeFileSync(bad, kBadStream);
  let refusal = null;
  try {
    runVeldris(veldris, folder, ['print-preview', 'BAD.PRN', path.join(folder, 'bad.png')]);
  } catch (error) {
    // "veldris: BAD.PRN: printer command cut short at byte 0 (nothing written)"
    const said = /BAD\.PRN: (.*) \(nothing written\)/.exec(String(error.stderr));
    refusal = said ? said[1] : String(error.stderr);
  }
  fs.rmSync(bad);
  return { png: fs.readFileSync(png).toString('base64'), refusal };
}

// Shows the print preview in the page and compares the PNG it made with the desktop's, decoded
// alike by the browser.
function comparePreview(page, pngBase64) {
  return page.evaluate(async (base64) => {
    async function pixels(blob) {
      const image = await createImageBitmap(blob, { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
      const canvas = document.createElement('canvas');
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return { width: image.width, height: image.height, data: context.getImageData(0, 0, image.width, image.height).data };
    }
    const shown = await veldris.printPreview();
    const result = { shown, note: veldris.note(), width: 0, height: 0, wantWidth: 0, wantHeight: 0,
                     differing: 0, inked: 0, first: null };
    if (!shown) return result;
    const sheet = document.getElementById('previewSheet');
    const got = await pixels(await (await fetch(sheet.src)).blob());
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const want = await pixels(new Blob([bytes], { type: 'image/png' }));
    Object.assign(result, { width: got.width, height: got.height, wantWidth: want.width, wantHeight: want.height });
    if (got.width !== want.width || got.height !== want.height) return result;
    for (let i = 0; i < got.data.length; i += 4) {
      if (!got.data[i]) result.inked++;
      if (got.data[i] !== want.data[i] || got.data[i + 1] !== want.data[i + 1] || got.data[i + 2] !== want.data[i + 2]) {
        result.differing++;
        if (!result.first) result.first = { x: (i / 4) % got.width, y: Math.floor(i / 4 / got.width) };
      }
    }
    return result;
  }, pngBase64);
}

// The preview of a stream the decoder refuses: the page says the decoder's reason.
function previewRefusal(page, badBase64) {
  return page.evaluate(async (base64) => {
    const name = Module.veldrisPage.folder + '/LPT1.PRN';
    const kept = FS.readFile(name);
    FS.writeFile(name, Uint8Array.from(atob(base64), (c) => c.charCodeAt(0)));
    const shown = await veldris.printPreview();
    FS.writeFile(name, kept);
    return { shown, note: veldris.note() };
  }, badBase64);
}

function serve(folder) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '--directory', folder, '0'],
                         { stdio: ['ignore', 'pipe', 'pipe'] });
    let said = '';
    server.stdout.on('data', (chunk) => {
      said += chunk;
      const port = /port (\d+)/.exec(said);
      if (port) resolve({ server, url: 'http://127.0.0.1:' + port[1] + '/' });
    });
    server.stderr.on('data', () => {});
    server.on('exit', (code) => reject(new Error('the file server ended (' + code + ')')));
  });
}

async function loadPage(page, url, again) {
  if (again) await page.reload({ waitUntil: 'load' });
  else await page.goto(url + 'index.html?no-title', { waitUntil: 'load' });
  await page.waitForFunction(() => window.Module && Module.veldrisPage && Module.veldrisPage.firstFrameMs !== null,
                             { timeout: 20000 });
  return page.evaluate(() => Module.veldrisPage.firstFrameMs);
}

// Where a pixel of the 640 x 200 screen is on the page, through the letterbox. The browser gives
// mouse events whole CSS pixels, and the program takes their distance from the canvas cut to a
// whole number again: the point is the whole position nearest the pixel's centre that the
// program takes for that pixel, half a CSS pixel in.
function pagePoint(page, x, y) {
  return page.evaluate((x, y) => {
    const screen = document.getElementById('screen');
    const rect = screen.getBoundingClientRect();
    const perUnit = screen.width / screen.clientWidth;
    const width = screen.width, height = screen.height;
    const boxWidth = width * 3 > height * 4 ? Math.floor(height * 4 / 3) : width;
    const boxHeight = width * 3 > height * 4 ? height : Math.floor(width * 3 / 4);
    const left = Math.floor((width - boxWidth) / 2), top = Math.floor((height - boxHeight) / 2);
    function whole(pixel, count, pageStart, boxStart, boxSize) {
      const centre = pageStart + (boxStart + (pixel + 0.5) * boxSize / count) / perUnit;
      const taken = (at) => Math.floor((Math.trunc(Math.trunc(at - pageStart) * perUnit) - boxStart) * count / boxSize);
      let best = Math.floor(centre);
      for (let at = Math.floor(centre) - 2; at <= Math.floor(centre) + 2; at++)
        if (taken(at) === pixel && (taken(best) !== pixel || Math.abs(at + 0.5 - centre) < Math.abs(best + 0.5 - centre))) best = at;
      return best + 0.5;
    }
    return [whole(x, 640, rect.left, left, boxWidth), whole(y, 200, rect.top, top, boxHeight)];
  }, x, y);
}

// Types the keystrokes on the canvas and returns once the program has read them all.
async function type(page, strokes) {
  await page.focus('#screen');
  for (const stroke of strokes) {
    if (stroke.mouseTo) {
      const [x, y] = await pagePoint(page, stroke.mouseTo[0], stroke.mouseTo[1]);
      await page.mouse.move(x, y);
    } else if (stroke.button === 'press') await page.mouse.down();
    else if (stroke.button === 'release') await page.mouse.up();
    else if (stroke.button === 'press right') {
      await page.mouse.down({ button: 'right' });
      await page.mouse.up({ button: 'right' });
    } else if (stroke.text !== undefined) await page.keyboard.type(stroke.text);
    else if (stroke.ctrl) {
      await page.keyboard.down('ControlLeft');
      await page.keyboard.press(stroke.press);
      await page.keyboard.up('ControlLeft');
    } else if (stroke.alt) {
      await page.keyboard.down('AltLeft');
      await page.keyboard.press(stroke.press);
      await page.keyboard.up('AltLeft');
    } else await page.keyboard.press(stroke.press);
  }
  await drawn(page);
}

// Waits until the program has looked for a key twice more: what came before is drawn then.
async function drawn(page) {
  const waits = await page.evaluate(() => Module.veldrisPage.keyWaits);
  await page.waitForFunction((before) => Module.veldrisPage.keyWaits > before + 1, { timeout: 20000 }, waits);
}

// Compares a canvas of the page with a PNG of its size, pixel for pixel, in the page itself:
// the program's frame (`frame`) or the canvas the page shows (`screen`). Counts the lit pixels
// and the mid-grey ones (the grid) on the way.
function comparePixels(page, which, pngBase64) {
  return page.evaluate(async (which, base64) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
                                          { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
    const expected = document.createElement('canvas');
    expected.width = image.width;
    expected.height = image.height;
    const context = expected.getContext('2d');
    context.drawImage(image, 0, 0);
    const want = context.getImageData(0, 0, image.width, image.height).data;
    const canvas = which === 'frame' ? Module.veldrisPage.frameCanvas : document.getElementById('screen');
    const result = { width: canvas.width, height: canvas.height, wantWidth: image.width, wantHeight: image.height,
                     differing: 0, first: null, lit: 0, grey: 0 };
    if (canvas.width !== image.width || canvas.height !== image.height) return result;
    const got = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    for (let i = 0; i < got.length; i += 4) {
      if (got[i] || got[i + 1] || got[i + 2]) result.lit++;
      if (got[i] === 0x80 && got[i + 1] === 0x80 && got[i + 2] === 0x80) result.grey++;
      if (got[i] !== want[i] || got[i + 1] !== want[i + 1] || got[i + 2] !== want[i + 2]) {
        result.differing++;
        if (!result.first) result.first = { x: (i / 4) % canvas.width, y: Math.floor(i / 4 / canvas.width) };
      }
    }
    return result;
  }, which, pngBase64);
}

// The canvas on the page: black around the 4:3 letterbox the frame is scaled into, the picture
// inside it.
function checkLetterbox(page) {
  return page.evaluate(() => {
    const screen = document.getElementById('screen');
    const width = screen.width, height = screen.height;
    const boxWidth = width * 3 > height * 4 ? Math.floor(height * 4 / 3) : width;
    const boxHeight = width * 3 > height * 4 ? height : Math.floor(width * 3 / 4);
    const left = Math.floor((width - boxWidth) / 2), top = Math.floor((height - boxHeight) / 2);
    const data = screen.getContext('2d').getImageData(0, 0, width, height).data;
    let litOutside = 0, litInside = 0;
    for (let y = 0; y < height; y++) {
      for (let x = 0; x < width; x++) {
        const i = (y * width + x) * 4;
        if (!(data[i] || data[i + 1] || data[i + 2])) continue;
        if (x >= left && x < left + boxWidth && y >= top && y < top + boxHeight) litInside++;
        else litOutside++;
      }
    }
    return { width, height, boxWidth, boxHeight, litOutside, litInside };
  });
}

// The view beside the canvas: the zoom button three times and the grid button show 8x with the
// grid, pixel for pixel the headless host's {view} of the same keys at the canvas's size; the
// wheel towards the user zooms out to 4x.
async function checkView(page, url, veldris, scratch, report) {
  const keys = 'd66662222444488889{Right}{Right}{Up}';
  await loadPage(page, url, true);
  await type(page, keystrokes(keys));
  for (let i = 0; i < 3; i++) await page.click('#zoom');
  await page.click('#grid');
  await page.waitForFunction(() => Module.veldrisPage.zoom === 8 && Module.veldrisPage.grid, { timeout: 20000 });
  await drawn(page);
  const [width, height] = await page.$eval('#screen', (screen) => [screen.width, screen.height]);
  const folder = fs.mkdtempSync(path.join(scratch, 'view-'));
  runVeldris(veldris, folder, ['--no-title', '--headless', '--keys-text', keys + '{zoom 8}{grid on}{view view.png}',
                               '--window-size', width + 'x' + height]);
  const result = await comparePixels(page, 'screen', fs.readFileSync(path.join(folder, 'view.png')).toString('base64'));
  const same = result.differing === 0 && result.width === result.wantWidth && result.height === result.wantHeight &&
               result.grey > 0;
  report(same, 'the zoomed view with its grid: canvas ' + result.width + 'x' + result.height +
         ' against the headless view ' + result.wantWidth + 'x' + result.wantHeight + ', ' + result.differing +
         ' pixels differ' + (result.first ? ' (first at ' + result.first.x + ',' + result.first.y + ')' : '') + ', ' +
         result.grey + ' of the grid\'s eighth lines');
  const label = await page.$eval('#zoom', (button) => button.textContent);
  const box = await page.$eval('#screen', (screen) => {
    const rect = screen.getBoundingClientRect();
    return [rect.left + rect.width / 2, rect.top + rect.height / 2];
  });
  await page.mouse.move(box[0], box[1]);
  await page.mouse.wheel({ deltaY: 100 });
  let zoomedOut = true;
  try {
    await page.waitForFunction(() => Module.veldrisPage.zoom === 4, { timeout: 5000 });
  } catch (e) {
    zoomedOut = false;
  }
  const after = await page.$eval('#zoom', (button) => button.textContent);
  report(zoomedOut && label === 'Zoom 8\u00d7' && after === 'Zoom 4\u00d7',
         'the zoom button said "' + label + '", after the wheel towards the user "' + after + '"');
}

// Cuts the page off the network: the server ends, and every request the page or its service
// worker still makes of it is refused and noted.
async function cutNetwork(page, server) {
  await new Promise((resolve) => {
    server.removeAllListeners('exit');
    server.on('exit', resolve);
    server.kill();
  });
  const refused = [];
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    refused.push(request.url());
    request.abort('internetdisconnected');
  });
  return refused;
}

// The page's frame after a script against the headless host's screen of the same keys.
async function compareScreens(page, script, expected, readyMs, report) {
  const result = await comparePixels(page, 'frame', expected.screen);
  const same = result.differing === 0 && result.width === result.wantWidth && result.height === result.wantHeight;
  const latencies = await page.evaluate(() => Module.veldrisPage.keyToFrameMs.splice(0));
  const slowest = latencies.length ? Math.max(...latencies).toFixed(1) : 'none';
  const box = await checkLetterbox(page);
  report(box.litOutside === 0 && box.litInside > 0, script.name + ': canvas ' + box.width + 'x' + box.height +
         ', letterbox ' + box.boxWidth + 'x' + box.boxHeight + ', ' + box.litInside + ' lit inside, ' +
         box.litOutside + ' outside');
  report(same && result.lit > 0, script.name + ': frame ' + result.width + 'x' + result.height + ' against ' +
         result.wantWidth + 'x' + result.wantHeight + ', ' + result.differing + ' pixels differ' +
         (result.first ? ' (first at ' + result.first.x + ',' + result.first.y + ')' : '') + ', ' + result.lit +
         ' lit; first frame ' + readyMs.toFixed(0) + ' ms after loading began; slowest key to canvas ' + slowest + ' ms');
  if (!same || result.lit === 0) {
    // Both screens stay for a look: the page's frame beside the headless host's.
    const kept = fs.mkdtempSync(path.join(os.tmpdir(), 'veldris-web-failure-'));
    const frame = await page.evaluate(() => Module.veldrisPage.frameCanvas.toDataURL('image/png'));
    fs.writeFileSync(path.join(kept, 'page.png'), Buffer.from(frame.split(',')[1], 'base64'));
    fs.writeFileSync(path.join(kept, 'headless.png'), Buffer.from(expected.screen, 'base64'));
    console.log('  the two screens are in ' + kept);
  }
}

async function comparePrinted(page, script, expected, report) {
  const bytes = await page.evaluate((name) => {
    try {
      const data = FS.readFile(Module.veldrisPage.folder + '/' + name);
      let text = '';
      for (let at = 0; at < data.length; at += 8192) text += String.fromCharCode.apply(null, data.subarray(at, at + 8192));
      return btoa(text);
    } catch (e) {
      return null;
    }
  }, script.printed);
  const size = bytes === null ? 'none' : Buffer.from(bytes, 'base64').length + ' bytes';
  report(bytes !== null && bytes === expected.printed, script.name + ': ' + script.printed + ' in the folder (' + size +
         ') is the headless host\'s (' + Buffer.from(expected.printed, 'base64').length + ' bytes)');
}

async function comparePreviews(page, script, expected, report) {
  const want = expected.preview;
  const result = await comparePreview(page, want.png);
  const same = result.shown && result.differing === 0 && result.inked > 0 &&
               result.width === result.wantWidth && result.height === result.wantHeight;
  report(same, script.name + ': print preview ' + result.width + 'x' + result.height + ' against print-preview\'s ' +
         result.wantWidth + 'x' + result.wantHeight + ', ' + result.differing + ' dots differ' +
         (result.first ? ' (first at ' + result.first.x + ',' + result.first.y + ')' : '') + ', ' + result.inked +
         ' inked; the page says "' + result.note + '"');
  const refused = await previewRefusal(page, kBadStream.toString('base64'));
  report(!refused.shown && want.refusal !== null && refused.note === 'No print preview: LPT1.PRN: ' + want.refusal,
         script.name + ': a bad stream: the page says "' + refused.note + '", print-preview "' + want.refusal + '"');
}

async function compareTones(page, script, expected, report) {
  const played = await page.evaluate(() => Module.veldrisPage.toneLog.splice(0));
  const want = expected.tones;
  const same = want.length > 0 && played.length === want.length &&
               played.every((tone, i) => tone[0] === want[i][0] && Math.abs(tone[1] - want[i][1]) < 1e-9);
  report(same, script.name + ': the page queued ' + JSON.stringify(played) + ', the headless host played ' +
         JSON.stringify(want));
}

async function main() {
  const dist = option('--dist') && path.resolve(option('--dist'));
  const veldris = option('--veldris') && path.resolve(option('--veldris'));
  const chromium = option('--chromium') || '/usr/bin/chromium';
  const shotsFolder = option('--shots') && path.resolve(option('--shots'));
  if (!dist || !fs.existsSync(path.join(dist, 'index.html')) || !fs.existsSync(path.join(dist, 'veldris.wasm')))
    skip('no built page in ' + dist + ' (make web builds it)');
  if (!fs.existsSync(chromium)) skip('no chromium at ' + chromium);
  let puppeteer;
  try {
    puppeteer = require('puppeteer-core');
  } catch (e) {
    skip('puppeteer-core is not installed (npm ci in host/web/test)');
  }
  if (!veldris || !fs.existsSync(veldris)) throw new Error('no headless program at ' + veldris);

  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'veldris-web-'));
  const profile = path.join(scratch, 'profile');
  const folder = path.join(scratch, 'folder');
  fs.mkdirSync(folder);
  const dropped = drawPicture(veldris, scratch);
  const expected = headlessScreens(veldris, folder, dropped);
  const { server, url } = await serve(dist);
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profile,
    // Root has no sandbox for the browser's processes; the page is our own. Sound is allowed
    // before a click, so that the first beep is heard as on the desktop.
    args: ['--no-sandbox', '--disable-gpu', '--mute-audio', '--autoplay-policy=no-user-gesture-required'],
  });
  let failed = false;
  const report = (ok, text) => {
    console.log((ok ? 'ok' : 'FAILED') + ': ' + text);
    if (!ok) failed = true;
  };
  const problems = [];
  try {
    const page = await browser.newPage();
    page.on('pageerror', (error) => problems.push(error.message));
    // Wider than 4:3, so that the letterbox leaves black columns at both sides.
    await page.setViewport({ width: 1200, height: 700 });
    for (let index = 0; index < kScripts.length; index++) {
      const script = kScripts[index];
      let refused = null;
      if (script.offline) {
        await checks.installable(page, report, url);
        const ready = await page.evaluate(() => veldris.offlineReady().catch((error) => String(error)));
        report(ready === true, 'the service worker keeps the page for a visit without a network' +
               (ready === true ? '' : ': ' + ready));
        refused = await cutNetwork(page, server);
      }
      const readyMs = await loadPage(page, url, index > 0);
      if (refused) {
        // The service worker asks the network first; each of those requests is refused, and the
        // page still starts, styled, from its cache.
        const styled = await page.evaluate(() => getComputedStyle(document.getElementById('side')).display === 'flex');
        report(styled && refused.length > 0, script.name + ': the page started with the network cut (' + refused.length +
               ' requests refused), its look and its program from the service worker\'s cache');
      }
      if (index === 0) {
        await checks.pageText(page, report);
        await checks.focusHint(page, report);
        await checks.fullScreen(page, report);
      }
      if (script.upload) {
        const input = await page.$('#upload');
        await input.uploadFile(script.upload);
        const name = path.basename(script.upload);
        await page.waitForFunction((wanted) => veldris.files().includes(wanted), { timeout: 20000 }, name);
        await checks.uploadOverAFile(page, report, scratch, script.upload);
      }
      if (script.drop) await checks.dropFile(page, report, dropped, script.alias);
      if (script.kept) {
        const files = await page.evaluate(() => veldris.files());
        report(script.kept.every((name) => files.includes(name)), script.name + ': the folder holds ' + files.join(' '));
      }
      await type(page, keystrokes(script.keys));
      if (script.shellMessage) {
        const row = (await page.evaluate(() => veldris.screenText())).split('\n')[0];
        report(row === script.shellMessage, script.name + ': K says "' + row + '"');
        await type(page, keystrokes(script.then));
      }
      await compareScreens(page, script, expected[index], readyMs, report);
      if (script.printed) await comparePrinted(page, script, expected[index], report);
      if (script.preview) await comparePreviews(page, script, expected[index], report);
      if (script.tones) await compareTones(page, script, expected[index], report);
      await checks.folderList(page, report, script.name);
      if (script.shots) {
        await checks.photographs(page, report, checkLetterbox, shotsFolder, path.join(kSource, 'docs', 'images'));
        await checks.dropAgain(page, report, dropped, script.alias);
        await checks.deleteFile(page, report, script.alias);
      }
      // The saved picture must be in the browser's storage before the page goes away.
      await page.evaluate(() => veldris.keepFiles());
    }
    await checkView(page, url, veldris, scratch, report);
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(scratch, { recursive: true, force: true });
  }
  for (const problem of problems) console.log('page error: ' + problem);
  if (problems.length) failed = true;
  console.log(failed ? 'The page differs from what it should be.' : 'The page is all it should be, and matches the headless host.');
  process.exit(failed ? 1 : 0);
}

main().catch((error) => {
  console.log('FAILED: ' + (error && error.stack || error));
  process.exit(1);
});
