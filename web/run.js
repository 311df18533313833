// One run of the game: a fresh instance of the WebAssembly module, with all its state new, on
// the page's terminal. The module's console reaches the page through the host made here.

// Keys typed while the game does not read are kept for its next read, up to this many.
const TYPE_AHEAD_LIMIT = 4096;

export class Run {
  // `onState(state)` hears "line", "key", "pause" or "running"; `onEnd(exitCode, failure)` the
  // end, with the reason when the module stopped on an error of its own (out of memory).
  constructor(terminal, onState, onEnd) {
    this.terminal = terminal;
    this.onState = onState;
    this.onEnd = onEnd;
    this.keys = [];
    this.waiter = null;
    this.ended = false;
    this.waits = 0; // counts every wait begun and every wait over, so a late state is dropped
    this.module = null;
  }

  // Stops this run for good: it shows nothing more and its waits never end.
  abandon() {
    this.ended = true;
    this.waiter = null;
  }

  // Starts the module with the files of `extraWorlds` (name → bytes) beside the shipped data/.
  async start(extraWorlds) {
    this.module = await globalThis.createVrdol({
      host: this.host(),
      noInitialRun: true,
      onAbort: (what) => {
        if (!this.ended) {
          this.abandon();
          this.onEnd(1, String(what));
        }
      },
      print: (line) => console.log(line),
      printErr: (line) => console.warn(line),
    });
    for (const [file, bytes] of extraWorlds) {
      this.module.FS.writeFile(`/data/${file}`, bytes);
    }
    this.module.callMain([]);
  }

  // A file of data/ added while the game runs: the menu's load choice finds it by name.
  addWorld(file, bytes) {
    if (this.module !== null && !this.ended) {
      this.module.FS.writeFile(`/data/${file}`, bytes);
    }
  }

  // The names of the worlds in the module's data/, without ".xml".
  worldNames() {
    if (this.module === null) {
      return [];
    }
    return this.module.FS.readdir("/data")
      .filter((name) => name.endsWith(".xml"))
      .map((name) => name.slice(0, -4));
  }

  // Keys typed into the terminal.
  type(keys) {
    if (this.ended) {
      return;
    }
    for (const key of keys) {
      if (this.waiter !== null) {
        const deliver = this.waiter;
        this.waiter = null;
        this.resume();
        deliver(key);
      } else if (this.keys.length < TYPE_AHEAD_LIMIT) {
        this.keys.push(key);
      }
    }
  }

  resume() {
    this.waits += 1;
    this.onState("running");
  }

  host() {
    // The state is told once the terminal has drawn everything written before the wait, so
    // whoever sees "line" or "key" sees the screen the game waits on.
    const tell = (state) => {
      this.waits += 1;
      const wait = this.waits;
      this.terminal.write("", () => {
        if (!this.ended && wait === this.waits) {
          this.onState(state);
        }
      });
    };
    return {
      show: (text) => {
        if (!this.ended) {
          this.terminal.write(text);
        }
      },
      nextKey: (wait) => {
        if (this.keys.length > 0) {
          return Promise.resolve(this.keys.shift());
        }
        tell(wait);
        return new Promise((resolve) => {
          this.waiter = resolve;
        });
      },
      sleep: (milliseconds) => {
        tell("pause");
        return new Promise((resolve) =>
          setTimeout(() => {
            if (!this.ended) {
              this.resume();
              resolve();
            }
          }, milliseconds),
        );
      },
      columns: () => this.terminal.cols,
      ended: (exitCode) => {
        if (this.ended) {
          return;
        }
        this.abandon();
        this.terminal.write("", () => this.onEnd(exitCode));
      },
    };
  }
}
