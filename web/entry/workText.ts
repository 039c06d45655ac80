// The working copy of typed text: a string the rules read and blank, and for each of its code units
// the span of the typed text it came from, so every recognised piece maps back to what was typed.

export interface WorkText {
  readonly typed: string;
  text: string;
  /** For each code unit of `text`, where its source begins and ends in the typed text. */
  srcStart: number[];
  srcEnd: number[];
}

const MARK = /\p{M}/u;

/**
 * A composed (NFC) copy of the text. Decomposed accents (common in pasted Vietnamese) would otherwise
 * slip past the word lists, which are written composed. Each base letter with its marks is composed on
 * its own, so a composed unit maps to the whole typed cluster.
 */
export function composedWork(typed: string): WorkText {
  if (!/\p{M}/u.test(typed)) {
    const ids = Array.from({ length: typed.length }, (_, i) => i);
    return { typed, text: typed, srcStart: ids, srcEnd: ids.map((i) => i + 1) };
  }
  let text = '';
  const srcStart: number[] = [];
  const srcEnd: number[] = [];
  let i = 0;
  while (i < typed.length) {
    const cp = typed.codePointAt(i)!;
    let j = i + (cp > 0xffff ? 2 : 1);
    while (j < typed.length) {
      const next = typed.codePointAt(j)!;
      if (!MARK.test(String.fromCodePoint(next))) break;
      j += next > 0xffff ? 2 : 1;
    }
    const cluster = typed.slice(i, j).normalize('NFC');
    for (let k = 0; k < cluster.length; k++) {
      srcStart.push(i);
      srcEnd.push(j);
    }
    text += cluster;
    i = j;
  }
  return { typed, text, srcStart, srcEnd };
}

/** The typed span of a working span [start, end). */
export function typedSpan(w: WorkText, start: number, end: number): [number, number] {
  if (end <= start) {
    const at = start < w.srcStart.length ? w.srcStart[start]! : w.typed.length;
    return [at, at];
  }
  return [w.srcStart[start]!, w.srcEnd[end - 1]!];
}

/** Replaces [start, end) of the working text by one character repeated (length kept). */
export function fill(w: WorkText, start: number, end: number, ch: string): void {
  w.text = w.text.slice(0, start) + ch.repeat(end - start) + w.text.slice(end);
}

/** Inserts a character before working position `at`; it maps to an empty typed span there. */
export function insertAt(w: WorkText, at: number, ch: string): void {
  const src = at < w.srcStart.length ? w.srcStart[at]! : w.typed.length;
  w.text = w.text.slice(0, at) + ch + w.text.slice(at);
  w.srcStart.splice(at, 0, src);
  w.srcEnd.splice(at, 0, src);
}
