// The world checker of the command line (vrdol-check), compiled for the page: each check is a
// fresh run of its module on one file, and its output lines are the findings.

let loading = null;

// Loads the checker's module the first time a world is checked, so the page starts without it.
function loadChecker() {
  if (loading === null) {
    loading = new Promise((resolve, reject) => {
      const script = document.createElement("script");
      script.src = "vrdol-check.js";
      script.onload = () => resolve(globalThis.createVrdolCheck);
      script.onerror = () => reject(new Error("vrdol-check.js"));
      document.head.append(script);
    });
  }
  return loading;
}

// Checks `bytes` as the world file `path` (e.g. "data/svet.xml"); resolves with the checker's
// output lines, in order, and its exit code (0 clean, 1 errors, 2 unreadable).
export async function checkWorld(path, bytes) {
  const createVrdolCheck = await loadChecker();
  const lines = [];
  const module = await createVrdolCheck({
    print: (line) => lines.push(line),
    printErr: (line) => lines.push(line),
  });
  const folder = path.slice(0, path.lastIndexOf("/"));
  module.FS.mkdirTree(`/${folder}`);
  module.FS.writeFile(`/${path}`, bytes);
  module.FS.chdir("/");
  const exitCode = module.callMain([path]);
  return { lines, exitCode };
}
