// The game module's own side of the page (linked in with --pre-js, so it sees the module's file
// system): the career's folder, kept in the browser's local storage for the page, and the read-out
// the page's tests use.
//
// Local storage answers at once: a file is kept, or refused (full, or not allowed), before the
// call returns. So a save is confirmed, or reported failed, within the game's own save, as on the
// desktop; an asynchronous store would leave the game saying "saved" before knowing.

var kCareerFolder = '/career';
var kStoreKey = 'tarvolin:career/';  // + the file's name

// Bytes and the stored text, one character a byte, so every file comes back exactly.
function textOfBytes(bytes) {
  var parts = [];
  for (var i = 0; i < bytes.length; i += 8192)
    parts.push(String.fromCharCode.apply(null, bytes.subarray(i, i + 8192)));
  return parts.join('');
}
function bytesOfText(text) {
  var bytes = new Uint8Array(text.length);
  for (var i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
  return bytes;
}
function careerStore() {
  try {
    return window.localStorage;
  } catch (e) {
    return null;  // storage the page may not use: the career lives as long as the page
  }
}

// The game works in its current folder, as on the desktop: here the career's folder, filled
// with what the storage holds before the game starts, so CONTINUE finds the career.
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  FS.mkdir(kCareerFolder);
  FS.chdir(kCareerFolder);
  var store = careerStore();
  if (!store) return;
  for (var i = 0; i < store.length; i++) {
    var key = store.key(i);
    var name = key.slice(kStoreKey.length);
    if (key.indexOf(kStoreKey) === 0 && name && name.indexOf('/') < 0)
      FS.writeFile(kCareerFolder + '/' + name, bytesOfText(store.getItem(key)));
  }
  // Asks the browser not to clear the career when space runs short; it may say no.
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
});

// Keeps the file the game has just written whole (src/platform/web_storage.cpp): 0 once the
// storage holds it. When the storage refuses it, the folder gets back what the storage holds.
Module['tarvolinKeepFile'] = function (path) {
  var file = PATH_FS.resolve(path);
  var name = file.slice(kCareerFolder.length + 1);
  var store = careerStore();
  if (file.indexOf(kCareerFolder + '/') !== 0 || !name || name.indexOf('/') >= 0 || !store) return 1;
  try {
    store.setItem(kStoreKey + name, textOfBytes(FS.readFile(file)));
    return 0;
  } catch (e) {
    console.warn('tarvolin: the storage did not keep ' + name, e);
  }
  try {
    var old = store.getItem(kStoreKey + name);
    if (old === null) FS.unlink(file);
    else FS.writeFile(file, bytesOfText(old));
  } catch (e) {
    console.warn('tarvolin: ' + name + ' could not be put back', e);
  }
  return 1;
};

// What the page's tests and benchmark read of the running game (src/app/main.cpp).
Module['tarvolinState'] = function () {
  return JSON.parse(UTF8ToString(Module['_tarvolin_state']()));
};
