// The folder of the web page as the user sees it: the list of its files with their sizes, files
// put in from the upload button or dropped anywhere on the page, downloads, and deleting. A file
// put in is checked first (a type of the program's, a size its files can have) and named by the
// program's own short-name rule, which the page asks the program for: an 8.3 name stands for
// itself, a longer one is offered the alias the desktop would show for it. Replacing a file
// and deleting one are asked about first. The folder is the program's current folder, kept in
// the browser's storage by PageStart.js.
var veldrisFolder = (function () {
  'use strict';

  // The kinds of file the program opens: pictures, part images, slide lists and chart data.
  const kTypes = /\.(PIK|CGA|SLD|2AX|3AX)$/i;
  const kTypeNames = '.PIK, .CGA, .SLD, .2AX or .3AX';
  // Far beyond any file of those kinds (a picture is 16,391 bytes): anything larger is none.
  const kLargest = 1 << 20;

  const fileList = document.getElementById('fileList');
  const upload = document.getElementById('upload');
  const dropZone = document.getElementById('dropZone');
  const dialog = document.getElementById('ask');
  const askName = document.getElementById('askName');
  const askProblem = document.getElementById('askProblem');

  // What the rest of the page lends the folder: its status line and the way back to the screen.
  let hooks = { say: function () {}, backToScreen: function () {} };
  let shownList = null;   // what the list shows, to leave it alone when nothing changed
  let lastPut = null;     // the file put in last, marked in the list
  let nameCheck = null;   // while the dialog asks for a name: the name's problem, or ''

  function page() { return window.Module && Module.veldrisPage; }
  function ready() { return !!(page() && page().running); }
  function pathOf(name) { return page().folder + '/' + name; }

  function sizeText(bytes) { return bytes.toLocaleString('en') + (bytes === 1 ? ' byte' : ' bytes'); }

  // The files of the folder, by name, with their sizes.
  function entries() {
    if (!ready()) return [];
    return FS.readdir(page().folder).filter(function (name) {
      return name !== '.' && name !== '..' && FS.isFile(FS.stat(pathOf(name)).mode);
    }).sort().map(function (name) { return { name: name, size: FS.stat(pathOf(name)).size }; });
  }

  function exists(name) { return FS.analyzePath(pathOf(name)).exists; }

  // The name the program gives a file of the user's in the folder; '' when none can stand for it.
  function folderName(hostName, bytes) { return page().ask('veldrisFolderName', hostName, bytes || new Uint8Array(0)); }

  function offer(blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
  }

  function keep() { return new Promise(function (resolve) { page().keepFiles(resolve); }); }

  function button(text, label, className, action) {
    const made = document.createElement('button');
    made.type = 'button';
    made.className = 'button small ' + className;
    made.textContent = text;
    made.setAttribute('aria-label', label);
    made.addEventListener('click', action);
    return made;
  }

  function list() {
    if (!ready()) return;
    const files = entries();
    const shown = JSON.stringify([files, lastPut]);
    if (shown === shownList) return;
    shownList = shown;
    fileList.textContent = '';
    if (!files.length) {
      const empty = document.createElement('li');
      empty.className = 'empty';
      empty.textContent = 'No files yet: what you save (S) or upload is kept here.';
      fileList.appendChild(empty);
      return;
    }
    files.forEach(function (file) {
      const row = document.createElement('li');
      row.dataset.name = file.name;
      if (file.name === lastPut) row.className = 'fresh';
      const name = document.createElement('span');
      name.className = 'name';
      name.textContent = file.name;
      const size = document.createElement('span');
      size.className = 'size';
      size.textContent = sizeText(file.size);
      const about = document.createElement('span');
      about.className = 'file';
      about.append(name, size);
      row.append(about,
                 button('Download', 'Download ' + file.name, 'download', function () { download(file.name); }),
                 button('Delete', 'Delete ' + file.name, 'danger delete', function () { remove(file.name); }));
      fileList.appendChild(row);
    });
  }

  function download(name) {
    if (!exists(name)) { list(); return; }
    offer(new Blob([FS.readFile(pathOf(name))]), name);
    hooks.say('Downloading ' + name + '.');
  }

  // Asks in the page's dialog; resolves to true for the first answer. With `name` the dialog
  // also asks for a name, offering that one, and resolves to the name typed (false for No).
  function ask(text, yes, no, name, check) {
    document.getElementById('askText').textContent = text;
    document.getElementById('askYes').textContent = yes;
    document.getElementById('askNo').textContent = no;
    document.getElementById('askNameLine').hidden = name === undefined;
    askProblem.textContent = '';
    askName.value = name || '';
    nameCheck = name === undefined ? null : check;
    return new Promise(function (resolve) {
      dialog.addEventListener('close', function answered() {
        dialog.removeEventListener('close', answered);
        nameCheck = null;
        const agreed = dialog.returnValue === 'yes';
        resolve(agreed && name !== undefined ? askName.value.trim().toUpperCase() : agreed);
      });
      dialog.returnValue = '';
      dialog.showModal();
      if (name !== undefined) askName.select();
    });
  }
  document.getElementById('askYes').addEventListener('click', function (event) {
    if (!nameCheck) return;
    const problem = nameCheck(askName.value.trim().toUpperCase());
    askProblem.textContent = problem;
    if (problem) event.preventDefault();
  });

  // A name the user typed for a file from outside: an 8.3 name of one of the program's types.
  function nameProblem(name) {
    if (!kTypes.test(name)) return 'The name must end in ' + kTypeNames + '.';
    if (folderName(name) !== name)
      return 'Not an 8.3 name: up to eight letters or digits, a dot and the three of the type, no blanks.';
    return '';
  }

  // Puts one file of the user's into the folder; resolves to its name there, or null.
  async function putOne(file) {
    if (!kTypes.test(file.name)) {
      hooks.say(file.name + ': VELDRIS opens only ' + kTypeNames + ' files.', true);
      return null;
    }
    if (file.size > kLargest) {
      hooks.say(file.name + ': too large for a VELDRIS file (' + sizeText(file.size) + ').', true);
      return null;
    }
    const bytes = new Uint8Array(await file.arrayBuffer());
    let name = folderName(file.name, bytes);
    if (!name) {
      hooks.say(file.name + ': no 8.3 name can stand for it.', true);
      return null;
    }
    const same = function () {
      const held = FS.readFile(pathOf(name));
      return held.length === bytes.length && held.every(function (b, i) { return b === bytes[i]; });
    };
    if (exists(name) && same()) {
      hooks.say(file.name + ' is in the folder already' + (name === file.name.toUpperCase() ? '' : ' as ' + name) +
                ', the same to the byte.');
      return name;
    }
    if (name !== file.name.toUpperCase()) {
      name = await ask('“' + file.name + '” is longer than the 8.3 names VELDRIS knows its files by. ' +
                       'Put it in the folder as:', 'Put it in', 'Skip it', name, nameProblem);
      if (!name) {
        hooks.say(file.name + ' was not put in the folder.');
        return null;
      }
    }
    if (exists(name)) {
      const held = FS.readFile(pathOf(name));
      if (same()) {
        hooks.say(name + ' is in the folder already, the same to the byte.');
        return name;
      }
      const replace = await ask(name + ' is in the folder already (' + sizeText(held.length) + '). Replace it with ' +
                                file.name + ' (' + sizeText(bytes.length) + ')?', 'Replace it', 'Keep the old one');
      if (!replace) {
        hooks.say(name + ' is kept as it was.');
        return null;
      }
    }
    FS.writeFile(pathOf(name), bytes);
    await keep();
    hooks.say(name + ' is in the folder' + (/\.PIK$/.test(name) ? ': L loads it.' : '.'));
    return name;
  }

  // One question at a time: files dropped while a question is open wait for their turn.
  let turn = Promise.resolve();
  function inTurn(work) {
    const done = turn.then(work);
    turn = done.catch(function () {});
    return done;
  }

  // Puts the files in one after the other, each with its own questions; resolves to the names
  // they have in the folder (null for a file left out).
  function put(files) { return inTurn(function () { return putAll(files); }); }
  async function putAll(files) {
    if (!ready()) {
      hooks.say('VELDRIS is still loading: put the files in once it shows its screen.', true);
      return [];
    }
    const names = [];
    for (const file of files) {
      const name = await putOne(file);
      if (name) lastPut = name;
      names.push(name);
      list();
    }
    hooks.backToScreen();
    return names;
  }

  function remove(name) { return inTurn(function () { return removeNow(name); }); }
  async function removeNow(name) {
    const sure = await ask('Delete ' + name + ' from the folder? It is gone from this browser for good.',
                           'Delete it', 'Keep it');
    if (sure && exists(name)) {
      FS.unlink(pathOf(name));
      await keep();
      hooks.say(name + ' is deleted.');
    } else if (!sure) {
      hooks.say(name + ' is kept.');
    }
    list();
    hooks.backToScreen();
  }

  upload.addEventListener('change', function () {
    const chosen = Array.prototype.slice.call(upload.files);
    upload.value = '';
    put(chosen);
  });

  // Files dragged over the page show where they go; dropped anywhere, they are put in.
  function carriesFiles(event) { return event.dataTransfer && Array.prototype.indexOf.call(event.dataTransfer.types, 'Files') >= 0; }
  let dragDepth = 0;
  document.addEventListener('dragenter', function (event) {
    if (!carriesFiles(event)) return;
    event.preventDefault();
    dragDepth++;
    dropZone.hidden = false;
  });
  document.addEventListener('dragover', function (event) {
    if (!carriesFiles(event)) return;
    event.preventDefault();
    event.dataTransfer.dropEffect = 'copy';
  });
  document.addEventListener('dragleave', function (event) {
    if (!carriesFiles(event)) return;
    if (--dragDepth <= 0) { dragDepth = 0; dropZone.hidden = true; }
  });
  document.addEventListener('drop', function (event) {
    if (!carriesFiles(event)) return;
    event.preventDefault();
    dragDepth = 0;
    dropZone.hidden = true;
    put(Array.prototype.slice.call(event.dataTransfer.files));
  });

  return {
    // `say(text, isProblem)` shows a message; `backToScreen()` gives the keys back to the screen.
    init: function (given) { hooks = given; },
    list: list,
    put: put,
    offer: offer,
    files: function () { return entries().map(function (file) { return file.name; }); },
  };
})();
