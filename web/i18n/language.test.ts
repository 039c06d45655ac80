import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { act, createElement } from 'react';
import { createRoot } from 'react-dom/client';
import { EN_MESSAGES } from './locales/en';
import { LanguageSelect } from './LanguageSelect';
import {
  applyLanguage,
  availableLanguages,
  initLanguage,
  LANGUAGE_PREVIEW_STORAGE_KEY,
  LANGUAGE_STORAGE_KEY,
  languageName,
  matchLanguage,
  resolveLanguage,
  setLanguageChoice,
  setLanguagePreview,
} from './language';
import { getLocale, setLocale, t } from './translate';

const shell = vi.hoisted(() => ({ present: true, invoke: vi.fn<(cmd: string) => Promise<unknown>>() }));

vi.mock('../framework', async (importOriginal) => ({
  ...(await importOriginal<typeof import('../framework')>()),
  inDesktopShell: () => shell.present,
  invoke: (cmd: string) => shell.invoke(cmd),
}));

function setBrowserLanguages(languages: readonly string[], language = languages[0] ?? ''): void {
  vi.spyOn(navigator, 'languages', 'get').mockReturnValue(languages);
  vi.spyOn(navigator, 'language', 'get').mockReturnValue(language);
}

function denyStorage(): void {
  vi.spyOn(window, 'localStorage', 'get').mockImplementation(() => {
    throw new DOMException('denied', 'SecurityError');
  });
}

// A language pack is megabytes of text to transform on its first load, which on a busy machine takes
// longer than a test's limit: the packs the tests switch to are loaded once here.
beforeAll(async () => {
  await Promise.all([import('./locales/de'), import('./locales/ja'), import('./locales/fr'), import('./locales/es'), import('./locales/nl'), import('./locales/vi')]);
}, 120_000);

beforeEach(() => {
  shell.present = true;
  shell.invoke.mockReset();
  localStorage.clear();
  window.history.replaceState(null, '', '/');
  setLanguagePreview(false);
  setLocale('en', EN_MESSAGES);
  setBrowserLanguages(['en-US']);
});

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('matchLanguage', () => {
  it.each<[string, readonly string[], boolean, string]>([
    ['regional variant', ['de-AT'], false, 'de'],
    ['environment form with encoding', ['pt_PT.UTF-8'], false, 'pt-BR'],
    ['no pack', ['zh-CN'], false, 'en'],
    ['unreleased without preview', ['nl-NL'], false, 'en'],
    ['unreleased with preview', ['nl-NL'], true, 'nl'],
    ['earlier base match beats later exact match', ['pt-PT', 'de'], false, 'pt-BR'],
    ['exact match ignores case', ['PT_br'], false, 'pt-BR'],
    ['modifier cut', ['fr_FR@euro'], false, 'fr'],
    ['first fitting wanted tag', ['C', 'xx-YY', 'es-MX', 'it'], false, 'es'],
    ['English wanted', ['en-GB', 'de'], false, 'en'],
    ['nothing wanted', [], false, 'en'],
  ])('%s', (_name, wanted, preview, expected) => {
    setLanguagePreview(preview);
    expect(matchLanguage(wanted)).toBe(expected);
  });

  it('takes the first candidate with the base language, written as the candidate writes it', () => {
    expect(matchLanguage(['pt'], ['en', 'pt-PT', 'pt-BR'])).toBe('pt-PT');
    expect(matchLanguage(['ZH-hans'], ['en', 'zh-Hans'])).toBe('zh-Hans');
  });
});

describe('available languages and names', () => {
  it('lists English first, then the packs, unreleased ones only in preview', () => {
    expect(availableLanguages().map(languageName)).toEqual(['English', 'Deutsch', 'Español', 'Français', 'Italiano', '日本語', 'Português (Brasil)', 'Tiếng Việt']);
    setLanguagePreview(true);
    expect(availableLanguages()).toEqual(['en', 'de', 'es', 'fr', 'it', 'ja', 'ko', 'nl', 'pt-BR', 'vi']);
  });

  it.each([
    ['zh-Hant', '繁體中文'],
    ['pt', 'Português'],
    ['tlh', 'tlh'],
    ['toString', 'toString'],
  ])('languageName(%s) is %s', (tag, name) => {
    expect(languageName(tag)).toBe(name);
  });
});

describe('resolveLanguage', () => {
  it.each<[string, string | null, readonly string[], string]>([
    ['stored choice wins', 'fr', ['de-DE'], 'fr'],
    ['auto follows the system', 'auto', ['de-DE'], 'de'],
    ['no choice follows the system', null, ['ja-JP'], 'ja'],
    ['unreleased choice without preview follows the system', 'nl', ['de-DE'], 'de'],
    ['unknown choice follows the system', 'zz', ['it-CH'], 'it'],
  ])('%s', (_name, stored, system, expected) => {
    expect(resolveLanguage(stored, system)).toBe(expected);
  });
});

describe('applyLanguage', () => {
  it('loads a pack, and goes back to English for English or an unavailable tag', async () => {
    await expect(applyLanguage('de')).resolves.toBe('de');
    expect(getLocale()).toBe('de');
    expect(t('common.add')).toBe('Hinzufügen');
    await expect(applyLanguage('de')).resolves.toBe('de');
    await expect(applyLanguage('nl')).resolves.toBe('en');
    expect(getLocale()).toBe('en');
    expect(t('common.add')).toBe('Add');
    await applyLanguage('ja');
    await expect(applyLanguage('en')).resolves.toBe('en');
    expect(t('common.add')).toBe('Add');
  });
});

describe('initLanguage', () => {
  it.each<[string, () => void, string]>([
    ['system languages from the shell', () => shell.invoke.mockResolvedValue(['de-AT', 'en-US']), 'de'],
    ['shell failure falls back to the browser', () => shell.invoke.mockRejectedValue(new Error('no')), 'en'],
    ['empty answer falls back to the browser', () => shell.invoke.mockResolvedValue([]), 'en'],
    ['malformed answer falls back to the browser', () => shell.invoke.mockResolvedValue('de'), 'en'],
    [
      'outside the shell the browser decides',
      () => {
        shell.present = false;
        setBrowserLanguages(['fr-CA', 'en']);
      },
      'fr',
    ],
    [
      'browser with only one language',
      () => {
        shell.present = false;
        setBrowserLanguages([], 'es-419');
      },
      'es',
    ],
    [
      'stored choice beats the system',
      () => {
        shell.invoke.mockResolvedValue(['de-DE']);
        localStorage.setItem(LANGUAGE_STORAGE_KEY, 'vi');
      },
      'vi',
    ],
  ])('%s', async (_name, arrange, expected) => {
    arrange();
    await expect(initLanguage()).resolves.toBe(expected);
    expect(getLocale()).toBe(expected);
    expect(document.documentElement.lang).toBe(expected);
  });

  it('waits at most 1,500 ms for the shell', async () => {
    vi.useFakeTimers();
    shell.invoke.mockReturnValue(new Promise(() => {}));
    setBrowserLanguages(['it-IT']);
    const settled = initLanguage();
    await vi.advanceTimersByTimeAsync(1500);
    await expect(settled).resolves.toBe('it');
    expect(shell.invoke).toHaveBeenCalledWith('system_languages');
  });

  it('keeps the preview switch from the address for later starts', async () => {
    shell.invoke.mockResolvedValue(['nl-BE']);
    window.history.replaceState(null, '', '/?languages=preview');
    await expect(initLanguage()).resolves.toBe('nl');
    expect(localStorage.getItem(LANGUAGE_PREVIEW_STORAGE_KEY)).toBe('1');
    window.history.replaceState(null, '', '/');
    await expect(initLanguage()).resolves.toBe('nl');
    window.history.replaceState(null, '', '/?languages=release');
    await expect(initLanguage()).resolves.toBe('en');
    expect(localStorage.getItem(LANGUAGE_PREVIEW_STORAGE_KEY)).toBeNull();
  });

  it('treats unreadable storage as no choice and preview off', async () => {
    localStorage.setItem(LANGUAGE_STORAGE_KEY, 'fr');
    localStorage.setItem(LANGUAGE_PREVIEW_STORAGE_KEY, '1');
    denyStorage();
    shell.invoke.mockResolvedValue(['nl-NL', 'ko-KR', 'ja-JP']);
    await expect(initLanguage()).resolves.toBe('ja');
  });
});

describe('setLanguageChoice', () => {
  it.each<[string, string, string | null]>([
    ['auto removes the stored key', 'auto', null],
    ['a tag is stored', 'fr', 'fr'],
  ])('%s and reloads', (_name, choice, stored) => {
    localStorage.setItem(LANGUAGE_STORAGE_KEY, 'de');
    const reload = vi.spyOn(window.location, 'reload').mockImplementation(() => {});
    setLanguageChoice(choice);
    expect(localStorage.getItem(LANGUAGE_STORAGE_KEY)).toBe(stored);
    expect(reload).toHaveBeenCalledTimes(1);
  });

  it('does not reload when storage cannot be written', () => {
    denyStorage();
    const reload = vi.spyOn(window.location, 'reload').mockImplementation(() => {});
    setLanguageChoice('de');
    expect(reload).not.toHaveBeenCalled();
  });
});

describe('LanguageSelect', () => {
  it('offers automatic with the system match, then each language in itself, and stores a choice', async () => {
    (globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;
    shell.invoke.mockResolvedValue(['it-IT']);
    localStorage.setItem(LANGUAGE_STORAGE_KEY, 'en');
    await initLanguage();
    const host = document.createElement('div');
    const root = createRoot(host);
    await act(async () => root.render(createElement(LanguageSelect)));
    const select = host.querySelector('select')!;
    expect(select.getAttribute('aria-label')).toBe('Language');
    expect(select.value).toBe('en');
    const options = [...select.querySelectorAll('option')];
    expect(options.map((o) => [o.value, o.textContent, o.getAttribute('lang')])).toEqual([
      ['auto', 'Automatic (Italiano)', null],
      ['en', 'English', 'en'],
      ['de', 'Deutsch', 'de'],
      ['es', 'Español', 'es'],
      ['fr', 'Français', 'fr'],
      ['it', 'Italiano', 'it'],
      ['ja', '日本語', 'ja'],
      ['pt-BR', 'Português (Brasil)', 'pt-BR'],
      ['vi', 'Tiếng Việt', 'vi'],
    ]);
    const reload = vi.spyOn(window.location, 'reload').mockImplementation(() => {});
    await act(async () => {
      select.value = 'auto';
      select.dispatchEvent(new Event('change', { bubbles: true }));
    });
    expect(localStorage.getItem(LANGUAGE_STORAGE_KEY)).toBeNull();
    expect(reload).toHaveBeenCalledTimes(1);
    await act(async () => root.unmount());
  });
});
