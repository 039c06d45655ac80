// Time estimates ("estimate 2h", "Dauer 90 min", "見積30分"), read in every language at once: each
// language's words live in its own table, and the pattern is the union of them.
import { ENGLISH_ESTIMATE } from './englishRules';
import { JAPANESE_ESTIMATE } from './japanese';
import { B, escapeRe, type Parse } from './markers';
import { RULE_LANGUAGES, RULE_TABLES, type EstimateWords } from './ruleTables';

const SPACED: readonly EstimateWords[] = [ENGLISH_ESTIMATE, ...RULE_LANGUAGES.map((code) => RULE_TABLES[code].estimate)];
const ALL: readonly EstimateWords[] = [...SPACED, JAPANESE_ESTIMATE];

/** One alternation of the words, longest first, so that a word wins over its own beginning. */
function anyOf(words: Iterable<string>): string {
  return [...new Set(words)]
    .sort((a, b) => b.length - a.length)
    .map(escapeRe)
    .join('|');
}

const HOUR_WORDS = anyOf(ALL.flatMap((w) => w.hours));
const MINUTE_WORDS = anyOf(ALL.flatMap((w) => w.minutes));
const AMOUNT = `(\\d{1,4}(?:[.,]\\d{1,3})?)\\s{0,3}`;
const HOUR_AMOUNT = `${AMOUNT}(?:${HOUR_WORDS})(?:\\s{0,3}(\\d{1,2})(?:\\s{0,3}(?:${MINUTE_WORDS}))?)?(?![\\p{L}\\p{N}])`;
const MIN_AMOUNT = `${AMOUNT}(?:${MINUTE_WORDS})(?![\\p{L}\\p{N}])`;

function estimateRe(french: boolean): RegExp {
  const spaced = anyOf([...SPACED.flatMap((w) => w.leads), ...(french ? [] : ENGLISH_ESTIMATE.notInFrench)]);
  const lead = `(?:${B}(?:${spaced})|(?:${anyOf(JAPANESE_ESTIMATE.leads)}))(?![\\p{L}])\\s{0,3}:?\\s{0,3}`;
  return new RegExp(`${lead}(?:${HOUR_AMOUNT}|${MIN_AMOUNT})`, 'iu');
}
const ESTIMATE_FR = estimateRe(true);
const ESTIMATE = estimateRe(false);

/** Takes the first estimate of 1 minute to 24 hours and gives its minutes; null when there is none. */
export function readEstimate(p: Parse, french: boolean): number | null {
  const m = (french ? ESTIMATE_FR : ESTIMATE).exec(p.text);
  if (!m) return null;
  const num = (s: string) => Number(s.replace(',', '.'));
  const minutes = m[1] !== undefined ? Math.round(num(m[1]) * 60 + (m[2] ? Number(m[2]) : 0)) : Math.round(num(m[3]!));
  if (!(minutes >= 1 && minutes <= 1440)) return null;
  p.take('estimate', m.index, m.index + m[0].length);
  return minutes;
}
