// What a screen shows, read from the page, and the two faults a translated screen can have: English
// left on it, and words cut off.
import { readFileSync } from 'node:fs';
import type { WebDriver } from 'selenium-webdriver';
import { EN_MESSAGES } from '../../web/i18n/locales/en';
import type { Message, TranslationTable } from '../../web/i18n/types';
import { SHOWN_ELEMENT } from './find';
import { inPage } from './harness';

/** The texts of the shown elements, their names for assistive technology and their hints included. */
const SHOWN_TEXTS = `
  ${SHOWN_ELEMENT}
  const out = new Set();
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const text = node.textContent.replace(/\\s+/g, ' ').trim();
    if (text && node.parentElement && shown(node.parentElement)) out.add(text);
  }
  for (const el of document.querySelectorAll('[aria-label],[placeholder],[title]')) {
    if (!shown(el)) continue;
    for (const name of ['aria-label', 'placeholder', 'title']) {
      const text = (el.getAttribute(name) || '').replace(/\\s+/g, ' ').trim();
      if (text) out.add(text);
    }
  }
  return [...out];`;

/**
 * Controls and headings whose words do not fit: clipped or cut with an ellipsis inside them, and a
 * page wider than its window. What a person wrote (the task titles and list names passed in) may be
 * cut on purpose and is not looked at.
 */
const CUT_OFF = `
  const people = arguments[0];
  ${SHOWN_ELEMENT}
  const clips = (el) => { const s = getComputedStyle(el); return s.overflowX !== 'visible' || s.textOverflow === 'ellipsis'; };
  const cut = new Set();
  const labels = 'button,[role=button],[role=tab],[role=menuitem],[role=menuitemradio],[role=option],[role=switch],label,legend,summary,th,h1,h2,h3,h4,a';
  for (const el of document.querySelectorAll(labels)) {
    if (!shown(el) || people.some((words) => el.textContent.includes(words))) continue;
    for (const part of [el, ...el.querySelectorAll('*')]) {
      if (part.scrollWidth > part.clientWidth + 1 && part.clientWidth > 0 && clips(part) && part.textContent.trim()) {
        cut.add(el.textContent.replace(/\\s+/g, ' ').trim() || el.getAttribute('aria-label'));
        break;
      }
    }
  }
  const root = document.documentElement;
  if (root.scrollWidth > root.clientWidth + 1) cut.add('(the page is wider than the window)');
  return [...cut];`;

/** A language's table of texts, as the page loads it (English is built in). */
export async function packOf(tag: string): Promise<TranslationTable> {
  if (tag === 'en') return EN_MESSAGES;
  return ((await import(`../../web/i18n/locales/${tag}/index.ts`)) as { default: TranslationTable }).default;
}

export const shownTexts = (d: WebDriver): Promise<string[]> => inPage<string[]>(d, SHOWN_TEXTS);
export const cutOff = async (d: WebDriver, people: readonly string[]): Promise<string[]> => (await d.executeScript(CUT_OFF, people)) as string[];

const forms = (message: Message): string[] => (typeof message === 'string' ? [message] : Object.values(message).filter((v): v is string => typeof v === 'string'));

/** A message with placeholders as a pattern for the text it becomes; null when it is mostly placeholders. */
function shape(text: string): RegExp | null {
  const parts = text.split(/\{[^}]*\}/);
  if (parts.length === 1 || parts.join('').replace(/[^A-Za-z]/g, '').length < 10) return null;
  return new RegExp(`^${parts.map((p) => p.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')).join('.+')}$`);
}

interface EnglishLeft {
  /** Texts as shown, each with the keys it may come from. */
  readonly exact: ReadonlyMap<string, readonly string[]>;
  readonly shaped: readonly { readonly key: string; readonly pattern: RegExp }[];
}

/** The English texts that a pack says differently (and that it is not allowed to keep). */
export function englishLeftIn(tag: string, pack: TranslationTable): EnglishLeft {
  const same = new Set(Object.keys(JSON.parse(readFileSync(new URL(`../../web/i18n/locales/${tag}/sameAsEnglish.json`, import.meta.url), 'utf8')) as object));
  const exact = new Map<string, string[]>();
  const shaped: { key: string; pattern: RegExp }[] = [];
  for (const [key, english] of Object.entries(EN_MESSAGES)) {
    if (same.has(key) || JSON.stringify(pack[key]) === JSON.stringify(english)) continue;
    for (const text of forms(english)) {
      if (!/[A-Za-z]{2}/.test(text)) continue;
      const pattern = shape(text);
      if (pattern) shaped.push({ key, pattern });
      else if (!/\{/.test(text)) exact.set(text, [...(exact.get(text) ?? []), key]);
    }
  }
  return { exact, shaped };
}

/** The shown texts that are English a translated screen should not show, each with its keys. */
export function englishShown(texts: readonly string[], left: EnglishLeft, pack: TranslationTable): string[] {
  const translated = new Set(Object.values(pack).flatMap(forms));
  const found: string[] = [];
  for (const text of texts) {
    if (translated.has(text)) continue; // the pack's own words, the same as English here
    const keys = left.exact.get(text) ?? left.shaped.filter((s) => s.pattern.test(text)).map((s) => s.key);
    if (keys.length) found.push(`"${text}" (${keys.slice(0, 3).join(', ')})`);
  }
  return found;
}
