// The page's side of the web host: the canvas, keys and clicks, sound, the
// browser's storage and the kiosk behaviour. The program calls the
// Module.tolimbo* functions; the page calls the program's web_* exports.
'use strict';

var Module = (function () {
  const params = new URLSearchParams(location.search);
  const testEvents = params.get('events');
  const canvas = document.getElementById('screen');
  const ctx2d = canvas.getContext('2d');
  let image = null;
  let started = false;
  let storageKept = false;

  // Keys as the program's key translation knows them (HostKey's order).
  const named = { Enter: 2, NumpadEnter: 2, Backspace: 3, Escape: 4, Tab: 5,
    F1: 6, F2: 7, F3: 8, F4: 9, F5: 10, F6: 11, F7: 12, F8: 13, F9: 14, F10: 15, F11: 16, F12: 17,
    ArrowUp: 18, ArrowDown: 19, ArrowLeft: 20, ArrowRight: 21, PageUp: 22, PageDown: 23,
    Home: 24, End: 25, Insert: 26, Delete: 27 };
  // The unshifted character of a key of the main block, by its place on a US keyboard.
  const places = { Minus: '-', Equal: '=', BracketLeft: '[', BracketRight: ']', Backslash: '\\',
    Semicolon: ';', Quote: "'", Backquote: '`', Comma: ',', Period: '.', Slash: '/', Space: ' ' };
  function unshifted(code) {
    if (/^Key[A-Z]$/.test(code)) return code.charCodeAt(3) + 32;
    if (/^Digit[0-9]$/.test(code)) return code.charCodeAt(5);
    return places[code] ? places[code].charCodeAt(0) : 0;
  }

  // Fits the canvas into the window at 4:3, as the old screen was shown.
  function fit() {
    const w = window.innerWidth, h = window.innerHeight;
    const width = Math.min(w, h * 4 / 3);
    canvas.style.width = Math.floor(width) + 'px';
    canvas.style.height = Math.floor(width * 3 / 4) + 'px';
  }
  window.addEventListener('resize', fit);
  fit();

  // A big arrow pointer, easy for a child to follow.
  const pointer = (function () {
    const c = document.createElement('canvas');
    c.width = c.height = 48;
    const g = c.getContext('2d');
    g.beginPath();
    g.moveTo(2, 2); g.lineTo(2, 40); g.lineTo(12, 31); g.lineTo(20, 46); g.lineTo(27, 43);
    g.lineTo(19, 28); g.lineTo(32, 28); g.closePath();
    g.fillStyle = '#fff'; g.fill(); g.lineWidth = 2.5; g.strokeStyle = '#000'; g.stroke();
    return 'url(' + c.toDataURL() + ') 2 2, default';
  })();

  let audio = null;
  function startSound() {
    if (audio || !Module._web_start_sound) return;
    const AudioContextType = window.AudioContext || window.webkitAudioContext;
    if (!AudioContextType) return;
    audio = new AudioContextType();
    const frames = 2048;
    const node = audio.createScriptProcessor(frames, 0, 1);
    const buffer = Module._malloc(frames * 2);
    Module._web_start_sound(audio.sampleRate);
    node.onaudioprocess = (e) => {
      const out = e.outputBuffer.getChannelData(0);
      Module._web_render_sound(buffer, out.length);
      const samples = Module.HEAP16.subarray(buffer >> 1, (buffer >> 1) + out.length);
      for (let i = 0; i < out.length; ++i) out[i] = samples[i] / 32768;
    };
    node.connect(audio.destination);
  }

  let leftAlt = false;
  function keyDown(e) {
    if (e.code === 'AltLeft') leftAlt = true;
    startSound();
    const key = named[e.code] !== undefined ? named[e.code] : named[e.key];
    let hostKey = key !== undefined ? key : 0, character = 0;
    if (hostKey === 0) {
      character = unshifted(e.code);
      if (character) hostKey = 1;
    }
    const typed = e.key.length === 1 || (e.key.length === 2 && e.key.codePointAt(0) > 0xFFFF) ? e.key.codePointAt(0) : 0;
    Module._web_key_down(hostKey, character, leftAlt && e.altKey ? 1 : 0, e.ctrlKey ? 1 : 0, e.shiftKey ? 1 : 0,
                         e.repeat ? 1 : 0, e.ctrlKey || (leftAlt && e.altKey) ? 0 : typed);
    // Backspace, the function keys, Tab, Alt combinations and the rest stay with Tolimbo.
    e.preventDefault();
  }
  function keyUp(e) {
    if (e.code === 'AltLeft') leftAlt = false;
    e.preventDefault();
  }

  function driverSteps(e) {
    const r = canvas.getBoundingClientRect();
    const x = Math.floor((e.clientX - r.left) * 640 / r.width);
    const y = Math.floor((e.clientY - r.top) * 200 / r.height);
    return [Math.max(0, Math.min(639, x)), Math.max(0, Math.min(199, y))];
  }

  function attachInput() {
    document.addEventListener('keydown', keyDown);
    document.addEventListener('keyup', keyUp);
    window.addEventListener('blur', () => { leftAlt = false; });
    canvas.addEventListener('mousemove', (e) => { const p = driverSteps(e); Module._web_mouse_move(p[0], p[1]); });
    canvas.addEventListener('mousedown', (e) => {
      startSound();
      const p = driverSteps(e);
      const button = e.button === 0 ? 0 : e.button === 2 ? 1 : e.button === 1 ? 2 : -1;
      Module._web_mouse_press(button, p[0], p[1]);
      e.preventDefault();
    });
    canvas.addEventListener('contextmenu', (e) => e.preventDefault());
    document.getElementById('full').addEventListener('click', async () => {
      startSound();
      try {
        await document.documentElement.requestFullscreen();
        if (navigator.keyboard && navigator.keyboard.lock) await navigator.keyboard.lock();
      } catch (err) { /* the browser said no: play on in the page */ }
      canvas.focus();
    });
    document.getElementById('again').addEventListener('click', () => location.reload());
    // A parent's picture file (NAME.p11) dropped on the page joins the others.
    document.addEventListener('dragover', (e) => e.preventDefault());
    document.addEventListener('drop', async (e) => {
      e.preventDefault();
      for (const file of e.dataTransfer.files) {
        if (!/\.p11$/i.test(file.name) || file.size > 1 << 20) continue;
        const name = file.name.replace(/[^A-Za-z0-9._-]/g, '').slice(-12);
        if (!name) continue;
        FS.writeFile('/tolimbo/' + name, new Uint8Array(await file.arrayBuffer()));
        Module.tolimboSyncFiles();
        alert(name + ' is kept. It shows for its word the next time Tolimbo starts (reload the page).');
      }
    });
  }

  // The shipped files, seeded once into the browser's storage; names compared
  // whatever their case, so a parent's saved file is never shadowed.
  function seed() {
    const have = FS.readdir('/tolimbo').map((n) => n.toUpperCase());
    for (const name of FS.readdir('/shipped')) {
      if (name === '.' || name === '..' || have.includes(name.toUpperCase())) continue;
      FS.writeFile('/tolimbo/' + name, FS.readFile('/shipped/' + name));
    }
  }

  return {
    canvas: canvas,
    arguments: testEvents !== null ? ['--events=' + testEvents, '--time=' + (params.get('time') || '10:00:00')] : [],
    preRun: [function () {
      FS.mkdir('/tolimbo');
      if (testEvents !== null) {  // the test mode starts from the shipped files every time
        seed();
        return;
      }
      FS.mount(IDBFS, {}, '/tolimbo');
      Module.addRunDependency('tolimbo-storage');
      // A browser that keeps no storage (a private window, a locked-down
      // profile) may never answer: after a moment, play on with the shipped
      // files, kept for this visit only.
      let settled = false;
      const settle = (kept) => {
        if (settled) return;
        settled = true;
        storageKept = kept;
        seed();
        if (kept) FS.syncfs(false, () => {});
        else console.warn('tolimbo: the browser keeps no storage; changes last until the page is closed');
        Module.removeRunDependency('tolimbo-storage');
      };
      setTimeout(() => settle(false), 2000);
      FS.syncfs(true, (err) => settle(!err));
    }],
    onRuntimeInitialized: function () {
      attachInput();
      canvas.focus();
    },
    tolimboShowFrame: function (pixels, width, height) {
      if (canvas.width !== width || canvas.height !== height || !image) {
        canvas.width = width; canvas.height = height;
        image = ctx2d.createImageData(width, height);
      }
      const source = Module.HEAPU32.subarray(pixels >> 2, (pixels >> 2) + width * height);
      const data = image.data;
      for (let i = 0, j = 0; i < source.length; ++i, j += 4) {
        const p = source[i];
        data[j] = (p >> 16) & 255; data[j + 1] = (p >> 8) & 255; data[j + 2] = p & 255; data[j + 3] = 255;
      }
      ctx2d.putImageData(image, 0, 0);
      if (!started) {
        started = true;
        console.info('tolimbo: first screen ' + Math.round(performance.now()) + ' ms after the page began to load');
      }
    },
    tolimboShowPointer: function (shown) { canvas.style.cursor = shown ? pointer : 'none'; },
    tolimboSyncFiles: function () { if (storageKept) FS.syncfs(false, () => {}); },
    // The test mode's session has run out: the screen as it stands, for the check to read.
    tolimboScriptDone: function () {
      const rgba = ctx2d.getImageData(0, 0, canvas.width, canvas.height).data;
      let hex = canvas.width + 'x' + canvas.height + ':';
      for (let j = 0; j < rgba.length; j += 4)
        hex += ((rgba[j] << 16) | (rgba[j + 1] << 8) | rgba[j + 2]).toString(16).padStart(6, '0');
      document.getElementById('result').textContent = hex;
      document.title = 'tolimbo-done';
    },
    tolimboEnded: function (code) {
      if (testEvents !== null) { Module.tolimboScriptDone(); return; }
      canvas.style.display = 'none';
      document.getElementById('notice').style.display = 'flex';
    },
  };
})();
