// The page's part of the game, run before it starts.
// - The game's arguments: `--data-dir /parador`, then each `arg` of the page's address in order;
//   a `script` there is written to a file and run with `--script` (the game's own script commands).
// - /parador, the game's data folder, lives in the browser's IndexedDB: mounted and filled from it
//   before main runs. Each fsync copies it back before it returns (emscripten's fsync under
//   Asyncify), so a save is kept once SQLite has committed it; `Module.paradorKeep()` copies it
//   too when the tab is hidden or closed (the log, which is not synced), one copy at a time, the
//   last one asked for always made.
// - The game's log lines reach the console at their level: errors as errors, warnings as warnings.
// - When the game ends, `Module.exitStatus` holds its exit status; `Module.paradorKeeping()`
//   tells whether a copy to IndexedDB is still on its way.
(function () {
  const query = new URLSearchParams(typeof location === 'undefined' ? '' : location.search);
  const args = ['--data-dir', '/parador'].concat(query.getAll('arg'));
  const script = query.get('script');
  if (script !== null) args.push('--script', '/tmp/page-script.txt');
  Module.arguments = args;

  let copying = false;
  let again = false;
  Module.paradorKeep = function () {
    if (copying) { again = true; return; }
    copying = true;
    FS.syncfs(false, function (problem) {
      copying = false;
      if (problem) console.error('[error] The save could not be copied to IndexedDB: ' + problem);
      if (again) { again = false; Module.paradorKeep(); }
      else if (Module.onKept) Module.onKept();
    });
  };

  Module.paradorKeeping = function () { return copying; };

  Module.preRun = (Module.preRun || []).concat(function () {
    if (script !== null) FS.writeFile('/tmp/page-script.txt', script);
    FS.mkdir('/parador');
    FS.mount(IDBFS, {}, '/parador');
    addRunDependency('parador-kept');
    FS.syncfs(true, function (problem) {
      if (problem) console.error('[error] The save could not be read from IndexedDB: ' + problem);
      removeRunDependency('parador-kept');
    });
    addEventListener('pagehide', Module.paradorKeep);
    addEventListener('visibilitychange', function () { if (document.visibilityState === 'hidden') Module.paradorKeep(); });
  });

  Module.print = function (line) { console.log(line); };
  Module.printErr = function (line) {
    if (/\[(error|critical)\]|^parador: /.test(line)) console.error(line);
    else if (/\[warning\]/.test(line)) console.warn(line);
    else console.log(line);
  };
})();
