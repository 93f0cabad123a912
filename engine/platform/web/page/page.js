// The storybook's side of its browser page, run before the program starts:
// the saves' stored file system, the first touch (full screen and sound, which
// a browser grants only from a touch), and the figures the page keeps for its
// tests and benchmarks (Module.framesDrawn, Module.firstFrameAt).
var Module = typeof Module !== 'undefined' ? Module : {};

// SDL's sound calls two helpers of the web runtime that a link leaves out
// unless they are named with a "$", which the build's tools do not pass on.
function autoResumeAudioContext(context) {
  ['keydown', 'mousedown', 'touchstart', 'touchend'].forEach(function (event) {
    document.addEventListener(event, function () {
      if (context.state === 'suspended') context.resume();
    }, {once: true, capture: true});
  });
}
function dynCall(signature, pointer, args) {
  return getWasmTableEntry(pointer).apply(null, args || []);
}

Module.framesDrawn = 0;
Module.firstFrameAt = 0;
Module.savesStored = 0;
Module.fullScreenAsked = false;

// SDL keeps the saves under /libsdl; there they live in the page's IndexedDB,
// read back in before the program starts.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('stored saves');
  FS.syncfs(true, function (error) {
    if (error) console.warn('storybook: the stored saves could not be read: ' + error);
    removeRunDependency('stored saves');
  });
});

// Stores the saves after each write; a write while storing stores again after.
var storingSaves = false;
var storeSavesAgain = false;
Module.storeSaves = function () {
  if (storingSaves) {
    storeSavesAgain = true;
    return;
  }
  storingSaves = true;
  FS.syncfs(false, function (error) {
    storingSaves = false;
    if (error) console.error('storybook: the saves could not be stored: ' + error);
    else Module.savesStored++;
    if (storeSavesAgain) {
      storeSavesAgain = false;
      Module.storeSaves();
    }
  });
};

Module.frameDrawn = function () {
  Module.framesDrawn++;
  if (!Module.firstFrameAt) Module.firstFrameAt = performance.now();
};

Module.stopped = function () {
  Module.hasStopped = true;
};

function resumeSound() {
  var sdl = Module['SDL2'];
  if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') sdl.audioContext.resume();
}

function askFullScreen() {
  if (Module.fullScreenAsked) return;
  Module.fullScreenAsked = true;
  var page = document.documentElement;
  if (document.fullscreenElement || !page.requestFullscreen) return;
  page.requestFullscreen({navigationUI: 'hide'}).catch(function (error) {
    console.info('storybook: full screen refused: ' + error);
  });
}

// Touch (and, for a mouse, the release of a press) is where a browser lets a
// page go full screen and start sound. Listened for on the window before the
// canvas takes the event.
function onFirstTouches() {
  askFullScreen();
  resumeSound();
}
// The browser's back button is the app's back key (as a phone's is): one
// entry of the page's own stays in front of the page in the history, and going
// back from it sends the key and puts the entry back. Guarded again on a touch,
// since a browser may pass over an entry made before the reader touched.
var BACK_GUARD = 'storybook-back';
function guardBack() {
  if (!history.state || history.state.storybook !== BACK_GUARD)
    history.pushState({storybook: BACK_GUARD}, '');
}
function onHistoryBack() {
  if (history.state && history.state.storybook === BACK_GUARD) return;
  if (calledRun) Module._storybook_back();
  guardBack();
}

// The page's own events; the build with threads runs this script in its
// workers too, which have no window.
if (typeof window === 'object') {
  window.addEventListener('touchend', onFirstTouches, true);
  window.addEventListener('mouseup', onFirstTouches, true);
  window.addEventListener('keydown', resumeSound, true);
  window.addEventListener('popstate', onHistoryBack);
  guardBack();
  window.addEventListener('touchend', guardBack, true);
  window.addEventListener('mouseup', guardBack, true);
  window.addEventListener('pagehide', function () {
    Module.storeSaves();
  });
}
