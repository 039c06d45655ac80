// How amounts of a resolution are written: money with its symbol where the language puts it,
// counts with their unit in the singular for one.
import { formatNumber, getLocale } from '../i18n';

const MONEY = new Set(['£', '$', '€', '¥', 'R$', '₫']);
const SYMBOL_AFTER = new Set(['de', 'fr', 'es', 'it', 'vi']);
// Units written in these scripts follow the number without a space.
const CLOSE_UNIT = /^[\p{Script=Han}\p{Script=Hiragana}\p{Script=Katakana}]/u;

function language(): string {
  return getLocale().split('-')[0] ?? '';
}

export function isCurrencyUnit(unit: string | null | undefined): boolean {
  return MONEY.has(String(unit ?? '').trim());
}

/** Whether the interface language writes the money symbol before the number. */
export function moneySymbolFirst(): boolean {
  return !SYMBOL_AFTER.has(language());
}

export function formatMoney(n: number, symbol: string): string {
  const sym = symbol.trim();
  const number = formatNumber(Math.abs(n));
  let text: string;
  if (!moneySymbolFirst()) text = `${number} ${sym}`;
  else text = sym === 'R$' && language() === 'pt' ? `${sym} ${number}` : `${sym}${number}`;
  return n < 0 ? `-${text}` : text;
}

/** The unit for a count: an English plural loses its ending for exactly one. */
export function unitFor(n: number, unit: string): string {
  if (isCurrencyUnit(unit) || Math.abs(n) !== 1) return unit;
  if (/(ss|ch|sh|x)es$/.test(unit)) return unit.slice(0, -2);
  if (/[\p{L}]s$/u.test(unit) && !/[su]s$/.test(unit)) return unit.slice(0, -1);
  return unit;
}

/** The number as a resolution shows it: money in its form, else the plain number. */
export function goalNumber(n: number, unit: string | null | undefined): string {
  return isCurrencyUnit(unit) ? formatMoney(n, String(unit)) : formatNumber(n);
}

/** The unit word after `goalNumber`: none for money or no unit. */
export function goalUnit(n: number, unit: string | null | undefined): string {
  const u = String(unit ?? '').trim();
  return !u || isCurrencyUnit(u) ? '' : unitFor(n, u);
}

export function formatGoalAmount(n: number, unit: string | null | undefined): string {
  if (isCurrencyUnit(unit)) return formatMoney(n, String(unit));
  const u = goalUnit(n, unit);
  if (!u) return formatNumber(n);
  return CLOSE_UNIT.test(u) ? `${formatNumber(n)}${u}` : `${formatNumber(n)} ${u}`;
}

const SPACE = /[\s\u00a0\u202f]/;
const SPACES = /[\s\u00a0\u202f]/g;

/**
 * A whole number as typed in the interface language's own form: plain digits, or digits grouped
 * in threes by the language's thousands mark (any kind of space also groups). A decimal part, a
 * mark where the language does not group, or any other text is not read: null, so the form can
 * say so rather than save another number than the one meant ("2.000" is two thousand in German
 * and unreadable in English, where "2,000" is).
 */
export function readWhole(text: string): number | null {
  const typed = text.trim();
  if (/^-?\d+$/.test(typed)) return Number(typed);
  const group = formatNumber(1234567).replace(/\d/g, '').charAt(0);
  const spaced = group === '' || SPACE.test(group);
  const plain = typed.replace(SPACES, ' ');
  const mark = spaced ? ' ' : group;
  const escaped = mark.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
  const grouped = new RegExp(`^(-?)(\\d{1,3}(?:${escaped}\\d{3})+)$`).exec(plain) ?? (spaced ? null : /^(-?)(\d{1,3}(?: \d{3})+)$/.exec(plain));
  return grouped ? Number(`${grouped[1]}${grouped[2]!.replace(/\D/g, '')}`) : null;
}
