import { inDesktopShell, invoke, within } from '../framework';
import { EN_MESSAGES } from './locales/en';
import { getLocale, setLocale } from './translate';
import type { TranslationTable } from './types';

type PackModule = { readonly default: TranslationTable };

/** The nine translated tables by tag; each is its own chunk, fetched only when chosen. */
export const LANGUAGE_PACKS: Readonly<Record<string, () => Promise<PackModule>>> = {
  de: () => import('./locales/de'),
  es: () => import('./locales/es'),
  fr: () => import('./locales/fr'),
  it: () => import('./locales/it'),
  ja: () => import('./locales/ja'),
  ko: () => import('./locales/ko'),
  nl: () => import('./locales/nl'),
  'pt-BR': () => import('./locales/pt-BR'),
  vi: () => import('./locales/vi'),
};

/** Packs offered only while the preview switch is on. */
export const UNRELEASED_LANGUAGES: readonly string[] = ['nl', 'ko'];

/** Each language's name written in that language, for the picker. */
export const LANGUAGE_NAMES: Readonly<Record<string, string>> = {
  en: 'English',
  ja: '日本語',
  ko: '한국어',
  'zh-Hans': '简体中文',
  'zh-Hant': '繁體中文',
  fr: 'Français',
  de: 'Deutsch',
  es: 'Español',
  it: 'Italiano',
  nl: 'Nederlands',
  pl: 'Polski',
  pt: 'Português',
  'pt-BR': 'Português (Brasil)',
  sv: 'Svenska',
  vi: 'Tiếng Việt',
};

/** Local storage: the tag the user chose on this device; absent means "auto". */
export const LANGUAGE_STORAGE_KEY = 'quorvane.language';
/** Local storage: "1" while unreleased languages are offered on this device. */
export const LANGUAGE_PREVIEW_STORAGE_KEY = 'quorvane.languagePreview';

const SYSTEM_LANGUAGES_WAIT_MS = 1500;

let preview = false;
let systemLanguages: readonly string[] = [];

/** "en" first, then the packs' tags in order of their characters, unreleased ones only in preview. */
export function availableLanguages(): string[] {
  const packs = Object.keys(LANGUAGE_PACKS).filter((tag) => preview || !UNRELEASED_LANGUAGES.includes(tag));
  return ['en', ...packs.sort((a, b) => (a < b ? -1 : a > b ? 1 : 0))];
}

/** Turns on or off the offer of unreleased languages. */
export function setLanguagePreview(on: boolean): void {
  preview = on;
}

function baseOf(tag: string): string {
  return tag.toLowerCase().split(/[-_]/, 1)[0] ?? '';
}

/**
 * The best candidate for an ordered list of wanted tags: the first wanted tag that a candidate
 * equals, or failing that shares its base language with, decides; "en" when none fits.
 */
export function matchLanguage(wanted: readonly string[], candidates: readonly string[] = availableLanguages()): string {
  for (const raw of wanted) {
    const tag = raw.split(/[.@]/, 1)[0]!.replace(/_/g, '-').toLowerCase();
    const exact = candidates.find((c) => c.toLowerCase() === tag);
    if (exact !== undefined) return exact;
    const base = baseOf(tag);
    const sameBase = candidates.find((c) => baseOf(c) === base);
    if (sameBase !== undefined) return sameBase;
  }
  return 'en';
}

/** The tag to use: an available stored choice, else the system languages' best match. */
export function resolveLanguage(stored: string | null, system: readonly string[]): string {
  if (stored !== null && stored !== 'auto' && availableLanguages().includes(stored)) return stored;
  return matchLanguage(system);
}

/** Loads a tag's pack and makes it active; gives the tag actually in force. */
export async function applyLanguage(tag: string): Promise<string> {
  const load = LANGUAGE_PACKS[tag];
  if (tag === 'en' || !load || !availableLanguages().includes(tag)) {
    if (getLocale() !== 'en') setLocale('en', EN_MESSAGES);
    return 'en';
  }
  if (getLocale() === tag) return tag;
  try {
    setLocale(tag, (await load()).default);
    return tag;
  } catch {
    // A pack that cannot be fetched leaves the page in English, without a message.
    setLocale('en', EN_MESSAGES);
    return 'en';
  }
}

/** A language's own name, else the tag itself. */
export function languageName(tag: string): string {
  return Object.hasOwn(LANGUAGE_NAMES, tag) ? LANGUAGE_NAMES[tag]! : tag;
}

function readStorage(key: string): string | null {
  try {
    return window.localStorage.getItem(key);
  } catch {
    return null;
  }
}

function readPreviewSwitch(): boolean {
  try {
    const wanted = new URLSearchParams(window.location.search).get('languages');
    if (wanted === 'preview') window.localStorage.setItem(LANGUAGE_PREVIEW_STORAGE_KEY, '1');
    else if (wanted === 'release') window.localStorage.removeItem(LANGUAGE_PREVIEW_STORAGE_KEY);
  } catch {
    // Storage that cannot be written leaves the switch as it was stored.
  }
  return readStorage(LANGUAGE_PREVIEW_STORAGE_KEY) === '1';
}

function isTextList(value: unknown): value is string[] {
  return Array.isArray(value) && value.every((v) => typeof v === 'string');
}

/** The shell's languages, or none when it fails or takes longer than the wait. */
async function askShellLanguages(): Promise<string[]> {
  if (!inDesktopShell()) return [];
  try {
    const answer = await within(invoke<unknown>('system_languages'), SYSTEM_LANGUAGES_WAIT_MS, undefined);
    return isTextList(answer) ? answer : [];
  } catch {
    return [];
  }
}

function browserLanguages(): string[] {
  const nav = typeof navigator === 'undefined' ? undefined : navigator;
  if (nav?.languages && nav.languages.length > 0) return [...nav.languages];
  if (nav?.language) return [nav.language];
  return ['en'];
}

/**
 * Settles the page's language once, before the first drawing: the preview switch from the address,
 * the system languages (from the shell, else the web view's), the stored choice. Never rejects;
 * gives the tag in force.
 */
export async function initLanguage(): Promise<string> {
  setLanguagePreview(readPreviewSwitch());
  const fromShell = await askShellLanguages();
  systemLanguages = fromShell.length > 0 ? fromShell : browserLanguages();
  const tag = await applyLanguage(resolveLanguage(readStorage(LANGUAGE_STORAGE_KEY), systemLanguages));
  document.documentElement.lang = tag;
  return tag;
}

/** The language the system languages select, for the picker's "Automatic" option. */
export function systemLanguageMatch(): string {
  return matchLanguage(systemLanguages);
}

/** The stored choice, "auto" when there is none or it cannot be read. */
export function storedLanguageChoice(): string {
  return readStorage(LANGUAGE_STORAGE_KEY) ?? 'auto';
}

/** Stores the user's choice ("auto" to follow the system) and reloads the window to apply it. */
export function setLanguageChoice(tag: string): void {
  try {
    if (tag === 'auto') window.localStorage.removeItem(LANGUAGE_STORAGE_KEY);
    else window.localStorage.setItem(LANGUAGE_STORAGE_KEY, tag);
  } catch {
    return;
  }
  window.location.reload();
}
