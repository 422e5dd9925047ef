// The page around the game: its loading screen, the browser's back key, web addresses opened
// once a press is released, the end of the program, and the service worker that lets the page
// start again with no network. Loaded before tarvolin.js, which reads the Module it sets up.
'use strict';

(function () {
  var canvas = document.getElementById('canvas');
  var cover = document.getElementById('cover');
  var bar = document.getElementById('bar');
  var note = document.getElementById('note');

  // The page's few words, in the game's three languages.
  var lang = (navigator.language || 'en').slice(0, 2);
  var words = {
    en: { stopped: 'The game has stopped. Reload the page to play again.',
          ended: 'The game is closed.', again: 'PLAY AGAIN' },
    it: { stopped: 'Il gioco si è fermato. Ricarica la pagina per giocare ancora.',
          ended: 'Il gioco è chiuso.', again: 'GIOCA ANCORA' },
    es: { stopped: 'El juego se ha detenido. Vuelve a cargar la página para jugar.',
          ended: 'El juego está cerrado.', again: 'JUGAR OTRA VEZ' },
  }[lang === 'it' || lang === 'es' ? lang : 'en'];

  function showCover(text, button) {
    cover.hidden = false;
    bar.parentNode.hidden = true;
    note.textContent = text;
    if (button) {
      var again = document.createElement('button');
      again.textContent = words.again;
      again.onclick = function () { location.reload(); };
      note.appendChild(document.createElement('br'));
      note.appendChild(again);
    }
  }

  // A web address from the game opens in a new tab, never while a press is still down: the tab
  // would take the rest of the press. The browser allows a new tab only just after a press, so
  // one asked for during a press waits for its release.
  var pressed = false;
  var waitingUrl = null;
  function openTab(url) {
    window.open(url, '_blank', 'noopener,noreferrer');
  }
  window.addEventListener('pointerdown', function () { pressed = true; }, true);
  window.addEventListener('pointerup', function () {
    pressed = false;
    if (waitingUrl !== null) {
      var url = waitingUrl;
      waitingUrl = null;
      openTab(url);
    }
  }, true);
  window.addEventListener('pointercancel', function () {
    pressed = false;
    waitingUrl = null;  // a press that did not end as a tap opens nothing
  }, true);

  // The browser's back key (a phone's back button or gesture) stays on the page and is the
  // game's back key. An extra history entry takes the first back; it is laid after a press,
  // since browsers skip entries a page adds on its own.
  var guarded = false;
  function guard() {
    if (guarded) return;
    history.pushState({ tarvolin: true }, '');
    guarded = true;
  }
  window.addEventListener('pointerdown', guard, true);
  window.addEventListener('keydown', guard, true);
  window.addEventListener('popstate', function () {
    guarded = false;
    if (Module.calledRun && Module._tarvolin_back_key) Module._tarvolin_back_key();
    guard();
  });

  // The canvas takes no browser gestures of its own (scroll, zoom, menus).
  canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });

  window.Module = {
    canvas: canvas,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    // The loader reports "Downloading data... (done/total)" while it fetches the game.
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
      if (m) bar.style.width = (100 * Number(m[1]) / Number(m[2])).toFixed(1) + '%';
    },
    onRuntimeInitialized: function () {
      cover.hidden = true;
    },
    onAbort: function () {
      showCover(words.stopped, false);
    },
    tarvolinOpenUrl: function (url) {
      if (pressed) {
        waitingUrl = url;
      } else {
        openTab(url);
      }
    },
    // EXIT: a page cannot close itself unless the browser opened it as an app window.
    tarvolinEnded: function () {
      window.close();
      showCover(words.ended, true);
    },
  };

  // Once loaded, the page starts again with no network (sw.js).
  if ('serviceWorker' in navigator && window.isSecureContext) {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('sw.js').catch(function (e) {
        console.warn('tarvolin: no offline start', e);
      });
    });
  }
})();
