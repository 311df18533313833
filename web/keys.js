// What the terminal sends, cut into keys: one character, or one whole escape sequence (an arrow
// or function key, Alt with a key), so a key wait takes one key and a paste is typing.

// CSI (ESC [ parameters final), SS3 (ESC O letter), Alt with a key (ESC and one character), or
// a lone Escape.
const ESCAPE_SEQUENCE = /^\x1b(?:\[[\x30-\x3f]*[\x20-\x2f]*[\x40-\x7e]|O.|.)?/su;

export function splitKeys(data) {
  const keys = [];
  let at = 0;
  while (at < data.length) {
    let key;
    if (data[at] === "\x1b") {
      key = ESCAPE_SEQUENCE.exec(data.slice(at))[0];
    } else {
      key = String.fromCodePoint(data.codePointAt(at));
    }
    keys.push(key);
    at += key.length;
  }
  return keys;
}
