// What the browser test checks of the page around the program's screen: its text and key
// card, the hint when the keys go elsewhere, the folder's list, the questions before a file is
// replaced or deleted, files dropped on the page, what makes it installable, and its layout at
// a laptop's and a phone's size, photographed for the README. Each check reports through
// `report(ok, text)`, as the key-script comparisons of page-test.js do.
'use strict';

const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');

// The sizes the page is photographed at, and the README's pictures of them.
const kShots = [
  { width: 1280, height: 800, file: 'web-page-1280x800.png', keyCardOpen: true },
  { width: 412, height: 915, file: 'web-page-412x915.png', keyCardOpen: false },
];
// The browser and fonts the README's pictures were taken with are written beside them. Taken
// with the same, a fresh photograph must be the same to the pixel. With another Chromium or other
// fonts the edges of letters may fall otherwise, so then the two may differ in at most
// kShotSlack of their pixels (a pixel differs when a channel is off by more than
// kShotChannelSlack): enough to see a box, a colour or a line of text moved, not a word changed.
const kShotMaker = 'web-page-browser.txt';
const kShotSlack = 0.01;
const kShotChannelSlack = 24;

// The key card's entries, as a newcomer needs them first.
const kKeyCard = ['H', 'Esc', 'keypad', 'D', 'M', 'E', 'Ctrl', 'Z', 'F11'];

async function pageText(page, report) {
  const text = await page.evaluate(() => ({
    title: document.querySelector('h1').textContent,
    tagline: document.getElementById('tagline').textContent,
    keys: Array.from(document.querySelectorAll('#keyCard kbd')).map((key) => key.textContent),
    meanings: Array.from(document.querySelectorAll('#keyCard dd')).map((meaning) => meaning.textContent),
    open: document.getElementById('keyCard').open,
    focused: document.activeElement && document.activeElement.id,
  }));
  const named = text.title === 'VELDRIS' && /picture editor/.test(text.tagline) && /chart/.test(text.tagline);
  report(named, 'the page names VELDRIS and says what it is: "' + text.tagline + '"');
  const card = kKeyCard.every((key) => text.keys.includes(key)) && text.meanings.some((m) => /help/.test(m)) &&
               text.meanings.some((m) => /menus/.test(m)) && text.meanings.some((m) => /pen/.test(m)) &&
               text.meanings.some((m) => /undo/.test(m)) && text.meanings.some((m) => /full screen/.test(m));
  report(card && text.open, 'the key card is open beside the screen: ' + text.keys.join(' ') + ' — ' +
         text.meanings.join('; '));
  report(text.focused === 'screen', 'the screen has the keys once the page is loaded (the focus is on "' +
         text.focused + '")');
}

function hintShown(page) {
  return page.evaluate(() => getComputedStyle(document.getElementById('focusHint')).display !== 'none');
}

// Keys that go elsewhere are told over the screen; clicking the hint gives them back.
async function focusHint(page, report) {
  const before = await hintShown(page);
  await page.evaluate(() => document.getElementById('fullScreen').focus());
  const away = await hintShown(page);
  await page.click('#focusHint');
  const back = await page.evaluate(() => document.activeElement.id);
  const after = await hintShown(page);
  report(!before && away && back === 'screen' && !after,
         'the "click to type" hint: ' + (before ? 'shown' : 'hidden') + ' with the keys on the screen, ' +
         (away ? 'shown' : 'hidden') + ' with them elsewhere, and a click on it gives them to "' + back + '"');
}

// F11 shows the screen alone, with the keys still on it, and F11 again comes back.
async function fullScreen(page, report) {
  await page.focus('#screen');
  await page.keyboard.press('F11');
  await page.waitForFunction(() => document.fullscreenElement, { timeout: 5000 }).catch(() => {});
  const full = await page.evaluate(() => ({
    shown: document.fullscreenElement && document.fullscreenElement.id,
    keys: document.activeElement.id,
  }));
  await page.keyboard.press('F11');
  await page.waitForFunction(() => !document.fullscreenElement, { timeout: 5000 }).catch(() => {});
  const back = await page.evaluate(() => !document.fullscreenElement && document.activeElement.id === 'screen');
  report(full.shown === 'stage' && full.keys === 'screen' && back,
         'F11 shows "' + full.shown + '" alone with the keys on "' + full.keys + '", and F11 again ' +
         (back ? 'comes back' : 'does not come back'));
}

// The list of the folder, as it shows after every step: each file with its size.
async function folderList(page, report, step) {
  await page.waitForFunction(() => {
    const shown = Array.from(document.querySelectorAll('#fileList li[data-name]')).map((row) => row.dataset.name);
    return JSON.stringify(shown) === JSON.stringify(veldris.files());
  }, { timeout: 5000 }).catch(() => {});
  const list = await page.evaluate(() => {
    const folder = Module.veldrisPage.folder;
    return {
      shown: Array.from(document.querySelectorAll('#fileList li[data-name]')).map((row) =>
        row.querySelector('.name').textContent + ' ' + row.querySelector('.size').textContent),
      held: veldris.files().map((name) => name + ' ' + FS.stat(folder + '/' + name).size.toLocaleString('en') + ' bytes'),
    };
  });
  const same = list.held.length > 0 && JSON.stringify(list.shown) === JSON.stringify(list.held);
  report(same, step + ': the list shows the folder: ' + list.shown.join(', ') +
         (same ? '' : ' (the folder holds ' + list.held.join(', ') + ')'));
}

// The question the page asks, once it is open.
async function question(page) {
  await page.waitForSelector('#ask[open]', { timeout: 5000 });
  return page.evaluate(() => ({
    text: document.getElementById('askText').textContent,
    name: document.getElementById('askNameLine').hidden ? null : document.getElementById('askName').value,
  }));
}

async function answer(page, button) {
  await page.click(button);
  await page.waitForFunction(() => !document.getElementById('ask').open, { timeout: 5000 });
}

function folderBytes(page, name) {
  return page.evaluate((name) => {
    try {
      return Array.from(FS.readFile(Module.veldrisPage.folder + '/' + name));
    } catch (e) {
      return null;
    }
  }, name);
}

// An upload over a file of the folder asks first; an upload of the very same bytes does not.
async function uploadOverAFile(page, report, scratch, original) {
  const name = path.basename(original);
  const bytes = fs.readFileSync(original);
  const other = Buffer.from(bytes);
  other[100] ^= 0xff;
  fs.mkdirSync(path.join(scratch, 'other'), { recursive: true });
  const changed = path.join(scratch, 'other', name);
  fs.writeFileSync(changed, other);
  const input = await page.$('#upload');
  await input.uploadFile(changed);
  const asked = await question(page);
  await answer(page, '#askNo');
  const kept = Buffer.from(await folderBytes(page, name) || []);
  report(/is in the folder already/.test(asked.text) && kept.equals(bytes),
         'an upload over ' + name + ' asks first ("' + asked.text + '"); kept as it was');
  await input.uploadFile(original);
  await page.waitForFunction(() => /the same to the byte/.test(veldris.note()), { timeout: 5000 }).catch(() => {});
  const note = await page.evaluate(() => veldris.note());
  const open = await page.evaluate(() => document.getElementById('ask').open);
  report(!open && /the same to the byte/.test(note), 'the same file again is not asked about: "' + note + '"');
}

// A file dropped anywhere on the page goes in as an upload does: a long name is offered the
// alias the program gives it. Resolves to the name it has in the folder.
async function dropFile(page, report, file, alias) {
  const base64 = fs.readFileSync(file).toString('base64');
  const zone = await page.evaluate((name, base64) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const transfer = new DataTransfer();
    transfer.items.add(new File([bytes], name));
    const target = document.getElementById('keyCard');
    const send = (type) => target.dispatchEvent(new DragEvent(type, { bubbles: true, cancelable: true, dataTransfer: transfer }));
    send('dragenter');
    send('dragover');
    const shown = !document.getElementById('dropZone').hidden;
    send('drop');
    return { shown, hidden: document.getElementById('dropZone').hidden };
  }, path.basename(file), base64);
  report(zone.shown && zone.hidden, 'files dragged over the page show where they go, and the mark goes with the drop');
  const asked = await question(page);
  report(asked.name === alias, 'dropped "' + path.basename(file) + '": "' + asked.text + '", offered as ' + asked.name);
  await answer(page, '#askYes');
  await page.waitForFunction((name) => veldris.files().includes(name), { timeout: 5000 }, alias).catch(() => {});
  const held = Buffer.from(await folderBytes(page, alias) || []);
  report(held.equals(fs.readFileSync(file)), alias + ' is in the folder, byte for byte the dropped file');
}

// The same file put in again is the one in the folder already: no question, no second alias.
async function dropAgain(page, report, file, alias) {
  const base64 = fs.readFileSync(file).toString('base64');
  const again = await page.evaluate(async (name, base64) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const names = await veldris.put([new File([bytes], name)]);
    return { names, files: veldris.files(), note: veldris.note() };
  }, path.basename(file), base64);
  report(again.names[0] === alias && again.files.filter((name) => name.startsWith(alias.slice(0, 6))).length === 1,
         'the same file dropped again is the one in the folder: "' + again.note + '"');
}

// Deleting asks first: No keeps the file, Yes deletes it and the list follows.
async function deleteFile(page, report, name) {
  const row = '#fileList li[data-name="' + name + '"] .delete';
  await page.click(row);
  const asked = await question(page);
  await answer(page, '#askNo');
  const kept = (await page.evaluate(() => veldris.files())).includes(name);
  await page.click(row);
  await question(page);
  await answer(page, '#askYes');
  await page.waitForFunction((name) => !document.querySelector('#fileList li[data-name="' + name + '"]'),
                             { timeout: 5000 }, name).catch(() => {});
  const after = await page.evaluate((name) => ({
    held: veldris.files().includes(name),
    shown: !!document.querySelector('#fileList li[data-name="' + name + '"]'),
  }), name);
  report(/Delete/.test(asked.text) && kept && !after.held && !after.shown,
         'deleting ' + name + ' asks first ("' + asked.text + '"): No keeps it, Yes deletes it from the folder and the list');
}

// Installable: the browser finds nothing missing, the start address is the page itself with
// nothing skipped, and the icons are there at their sizes.
async function installable(page, report, url) {
  const cdp = await page.createCDPSession();
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  await cdp.detach();
  report(installabilityErrors.length === 0, 'the browser can install the page' +
         (installabilityErrors.length ? ': ' + JSON.stringify(installabilityErrors) : ''));
  const manifest = await page.evaluate(async () => {
    const address = new URL(document.querySelector('link[rel=manifest]').href);
    const read = await (await fetch(address)).json();
    const start = new URL(read.start_url, address);
    const icons = [];
    for (const icon of read.icons) {
      const image = new Image();
      image.src = new URL(icon.src, address).href;
      await image.decode();
      icons.push({ sizes: icon.sizes, width: image.naturalWidth, height: image.naturalHeight });
    }
    return { start: start.href, icons };
  });
  report(manifest.start === url, 'the installed page starts at ' + manifest.start + ', the title screen and all');
  const sized = manifest.icons.filter((icon) => icon.sizes !== 'any');
  report(sized.length >= 2 && sized.every((icon) => icon.sizes === icon.width + 'x' + icon.height),
         'its icons: ' + manifest.icons.map((icon) => icon.sizes + ' ' + icon.width + 'x' + icon.height).join(', '));
}

// Waits until the canvas has its new size and the program has drawn into it.
async function settled(page) {
  await page.waitForFunction(() => {
    const screen = document.getElementById('screen');
    const ratio = window.devicePixelRatio || 1;
    return screen.width === Math.max(1, Math.round(screen.clientWidth * ratio)) && !Module.veldrisPage.damaged;
  }, { timeout: 10000 });
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
}

// Nothing wider than the window: no sideways scrolling, every control inside it.
function layout(page) {
  return page.evaluate(() => {
    const width = document.documentElement.clientWidth;
    const outside = Array.from(document.querySelectorAll('button, label, canvas, kbd, li, h1, p'))
      .filter((element) => element.offsetParent !== null)
      .filter((element) => { const box = element.getBoundingClientRect(); return box.left < 0 || box.right > width + 0.5; })
      .map((element) => element.id || element.textContent.slice(0, 20));
    const screen = document.getElementById('screen').getBoundingClientRect();
    return { width, scrollWidth: document.documentElement.scrollWidth, outside,
             screen: Math.round(screen.width) + 'x' + Math.round(screen.height),
             keyCardOpen: document.getElementById('keyCard').open };
  });
}

// The share of the pixels in which a photograph differs from the README's, compared in the
// browser; a channel may be off by `channelSlack`.
function shotDifference(page, fresh, kept, channelSlack) {
  return page.evaluate(async (freshBase64, keptBase64, channelSlack) => {
    async function pixels(base64) {
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
                                            { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
      const canvas = document.createElement('canvas');
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return { width: image.width, height: image.height, data: context.getImageData(0, 0, image.width, image.height).data };
    }
    const a = await pixels(freshBase64), b = await pixels(keptBase64);
    if (a.width !== b.width || a.height !== b.height) return 1;
    let differing = 0;
    for (let i = 0; i < a.data.length; i += 4) {
      if (Math.abs(a.data[i] - b.data[i]) > channelSlack || Math.abs(a.data[i + 1] - b.data[i + 1]) > channelSlack ||
          Math.abs(a.data[i + 2] - b.data[i + 2]) > channelSlack) differing++;
    }
    return differing / (a.width * a.height);
  }, fresh.toString('base64'), kept.toString('base64'), channelSlack);
}

// The browser and the fonts that draw the page's text, as the pictures' maker is written down.
async function shotMaker(browser) {
  let fonts = 'fonts unknown';
  try {
    fonts = execFileSync('dpkg-query', ['-W', '-f', '${Package} ${Version}', 'fonts-dejavu-core'], { encoding: 'utf8' });
  } catch (e) {}
  return (await browser.version()) + ', ' + fonts + '\n';
}

// The page at each size: its layout checked and photographed. With `shotsFolder` the pictures
// are written there (make docs); without, they are compared with the README's in docs/images.
async function photographs(page, report, checkLetterbox, shotsFolder, docsImages) {
  const viewport = page.viewport();
  const maker = await shotMaker(page.browser());
  if (shotsFolder) fs.writeFileSync(path.join(shotsFolder, kShotMaker), maker);
  const keptMaker = fs.existsSync(path.join(docsImages, kShotMaker)) ? fs.readFileSync(path.join(docsImages, kShotMaker), 'utf8') : '';
  const sameMaker = keptMaker === maker;
  for (const shot of kShots) {
    await page.setViewport({ width: shot.width, height: shot.height });
    await settled(page);
    await page.focus('#screen');
    const laid = await layout(page);
    const box = await checkLetterbox(page);
    report(laid.scrollWidth <= laid.width && laid.outside.length === 0 && box.litOutside === 0 && box.litInside > 0,
           shot.width + 'x' + shot.height + ': nothing wider than the window (' + laid.scrollWidth + ' of ' + laid.width +
           (laid.outside.length ? '; outside: ' + laid.outside.join(', ') : '') + '), the screen ' + laid.screen +
           ' with its picture in the letterbox');
    report(laid.keyCardOpen === shot.keyCardOpen, shot.width + 'x' + shot.height + ': the key card is ' +
           (laid.keyCardOpen ? 'open' : 'folded'));
    const fresh = Buffer.from(await page.screenshot({ type: 'png' }));
    if (shotsFolder) {
      fs.writeFileSync(path.join(shotsFolder, shot.file), fresh);
      console.log('wrote ' + path.join(shotsFolder, shot.file));
      continue;
    }
    const kept = path.join(docsImages, shot.file);
    if (!fs.existsSync(kept)) {
      report(false, 'docs/images/' + shot.file + ' is missing: run make docs');
      continue;
    }
    const slack = sameMaker ? 0 : kShotSlack;
    const difference = await shotDifference(page, fresh, fs.readFileSync(kept), sameMaker ? 0 : kShotChannelSlack);
    report(difference <= slack, 'docs/images/' + shot.file + ' is current: ' + (difference * 100).toFixed(3) +
           '% of its pixels differ, ' + (sameMaker ? 'taken by the same browser and fonts' :
           'allowing ' + kShotSlack * 100 + '% as it was taken by ' + (keptMaker.trim() || 'an unknown browser')) +
           (difference <= slack ? '' : ': run make docs'));
  }
  await page.setViewport(viewport);
  await settled(page);
}

module.exports = { pageText, focusHint, fullScreen, folderList, uploadOverAFile, dropFile, dropAgain, deleteFile, installable,
                   photographs };
