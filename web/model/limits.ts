export const TITLE_MAX = 500;
export const NOTES_MAX = 20_000;
export const AGENT_TITLE_MAX = TITLE_MAX;
export const AGENT_TEXT_MAX = NOTES_MAX;
/** New tasks the service takes in a day once AI agents are on (they share the allowance). */
export const AGENT_NEW_TASKS_PER_DAY = 1000;
export const SECTION_NAME_MAX = 60;
export const DAY_NOTE_MAX = 1_000;

function isHighSurrogate(code: number): boolean {
  return code >= 0xd800 && code <= 0xdbff;
}

const segmenter = typeof Intl.Segmenter === 'function' ? new Intl.Segmenter(undefined, { granularity: 'grapheme' }) : null;

/** The characters of a text as a person counts them: an emoji with its modifiers, a flag or a letter with its accents is one. */
export function graphemes(text: string): string[] {
  return segmenter ? Array.from(segmenter.segment(text), (s) => s.segment) : Array.from(text);
}

// Code units past the cut that are looked at, enough for any character that spans the cut.
const CUT_LOOKAHEAD = 64;

/**
 * The longest start of `text` within `max` code units that ends on a whole character as a person
 * sees it: an emoji with its modifiers, a flag or a letter with its accents is kept or left whole,
 * so a cut text never ends in half a character (which a file name or an encoder would refuse).
 */
export function cutText(text: string, max: number): string {
  if (text.length <= max) return text;
  const n = Math.max(0, max);
  let end = 0;
  // Only the characters up to the cut are looked at: splitting the whole of a long text (a pasted
  // book, a forwarded mail) takes minutes, and where characters break near the cut does not depend
  // on text far beyond it.
  for (const character of graphemes(text.slice(0, n + CUT_LOOKAHEAD))) {
    if (end + character.length > n) break;
    end += character.length;
  }
  return text.slice(0, end);
}

/**
 * Applies an edit under a limit, shortening only the inserted middle: the
 * unchanged beginning and end always survive, and an edit never makes a text
 * that is already over the limit any longer.
 */
export function limitEdit(previous: string, next: string, limit: number): string {
  if (next.length <= limit || next.length <= previous.length) return next;
  const maxPrefix = Math.min(previous.length, next.length);
  let prefix = 0;
  while (prefix < maxPrefix && previous.charCodeAt(prefix) === next.charCodeAt(prefix)) prefix++;
  const maxSuffix = previous.length - prefix;
  let suffix = 0;
  while (suffix < maxSuffix && previous.charCodeAt(previous.length - 1 - suffix) === next.charCodeAt(next.length - 1 - suffix)) suffix++;
  const middle = next.slice(prefix, next.length - suffix);
  const room = Math.max(limit, previous.length) - (next.length - middle.length);
  if (room <= 0) return previous;
  let take = middle.slice(0, room);
  if (take.length > 0 && isHighSurrogate(take.charCodeAt(take.length - 1))) take = take.slice(0, -1);
  if (take === '') return previous;
  return next.slice(0, prefix) + take + next.slice(next.length - suffix);
}

export function limitTitle(previous: string, next: string): string {
  return limitEdit(previous, next, TITLE_MAX);
}

export function limitNotes(previous: string, next: string): string {
  return limitEdit(previous, next, NOTES_MAX);
}
