// @vitest-environment node
import { franc } from 'franc';
import { readdirSync, readFileSync } from 'node:fs';
import { join, relative, resolve } from 'node:path';
import { describe, expect, it } from 'vitest';
import { LANGUAGE_PACKS } from './language';
import { EN_MESSAGES } from './locales/en';
import type { Message, TranslationTable } from './types';

const WEB = resolve(import.meta.dirname, '..');

const FAMILIES = new Set(
  (
    'account achievements activity after agenda agents alarms api appearance appIcons appRail assignments atRest ' +
    'attachments auth away bin board bucket bulk bulkBar calendar calendarEvents card celebrate colours comments ' +
    'common completed completedList contextMenu countdown countdownPhoto countdownPhotos daily dates dayBoard ' +
    'dayLine deadlinePace deleteRepeat detail deviceOnly dialog done drawerContent duePicker duration emailSignIn ' +
    'emojiPicker encryption errorBoundary exportLocked filter focus goalEdit goals habitForm habits help ics import ' +
    'importCard inbox journal keyName keys later levelCard list listPrivacy listShow listSort lock main matrix ' +
    'menuBar news notes notifications occurrence onboarding organize pace pasteTasks pomodoro printDay progress ' +
    'queries quickAdd quickAddAnywhere receipt recurrence reminderBanner reminders reorder repeat repeatHealth ' +
    'restore review reviewTidy safariTip schedule sections sessions settings several share shares sidebar startScreen stats ' +
    'storage summary tabs tags targets taskActions taskDetail taskList taskRow today todayExtras types unlock ' +
    'updater widgets xp yearReview'
  ).split(' '),
);

/** Each pack's tag with the language code the detector answers for it. */
const DETECTOR_CODE: Readonly<Record<string, string>> = {
  de: 'deu',
  es: 'spa',
  fr: 'fra',
  it: 'ita',
  ja: 'jpn',
  ko: 'kor',
  nl: 'nld',
  'pt-BR': 'por',
  vi: 'vie',
};
const PACK_TAGS = Object.keys(DETECTOR_CODE);

/** The plural forms a language's grammar has, which its pack writes for every plural message. */
function pluralForms(tag: string): string[] {
  return new Intl.PluralRules(tag).resolvedOptions().pluralCategories.map(String);
}

function sourceFiles(dir: string): string[] {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) return entry.name === 'dist' || entry.name === 'node_modules' ? [] : sourceFiles(path);
    // Tests may look up missing keys on purpose.
    return /\.tsx?$/.test(entry.name) && !/\.test\.tsx?$/.test(entry.name) ? [path] : [];
  });
}

const LITERAL = String.raw`(?:'([^'\\\n]*)'|"([^"\\\n]*)"|\`([^\`\\$]*)\`)`;
const KEY_USES = [new RegExp(String.raw`(?<![\w$])(?:t|tParts)\(\s*${LITERAL}`, 'g'), new RegExp(String.raw`<RichMessage\b[^>]*?\bk=\{?\s*${LITERAL}`, 'g')];

/** Every literal key that a source text passes to the lookup functions. */
function literalKeys(source: string): string[] {
  return KEY_USES.flatMap((pattern) => [...source.matchAll(pattern)].map((m) => m[1] ?? m[2] ?? m[3] ?? ''));
}

const FILE_NAME = /\.(json|txt|ics|html|css|js|ts|png|svg|zip|md)$/;
const KEY_SHAPE = /^[a-z][A-Za-z]*(\.[a-z][A-Za-z]*[0-9]*){1,2}$/;
const PROPERTY_VALUE = new RegExp(String.raw`(?:^|[{,(])\s*(?:[\w$]+|'[^'\n]*'|"[^"\n]*")\s*:\s*${LITERAL}`, 'gm');

/**
 * Keys that tables name for a later lookup (`{ high: 'common.high' }`): property values shaped
 * like a key of a known family.
 */
function tableKeys(source: string): string[] {
  return [...source.matchAll(PROPERTY_VALUE)].map((m) => m[1] ?? m[2] ?? m[3] ?? '').filter((key) => KEY_SHAPE.test(key) && FAMILIES.has(key.split('.')[0] ?? '') && !FILE_NAME.test(key));
}

function texts(message: Message): string[] {
  return typeof message === 'string' ? [message] : Object.values(message).filter((v) => v !== undefined);
}

function placeholders(message: Message): string[] {
  return [...new Set(texts(message).flatMap((text) => [...text.matchAll(/\{(\w+)\}/g)].map((m) => m[1] ?? '')))].sort();
}

function shapeProblems(table: TranslationTable, forms: readonly string[]): string[] {
  return Object.entries(table).flatMap(([key, message]) => {
    const problems: string[] = [];
    const english = EN_MESSAGES[key];
    if (english === undefined) return [`${key}: not in English`];
    if (typeof english !== typeof message) problems.push(`${key}: text and plural object mixed`);
    if (typeof message !== 'string' && Object.keys(message).sort().join() !== [...forms].sort().join()) {
      problems.push(`${key}: forms ${Object.keys(message).sort().join()}`);
    }
    if (placeholders(message).join() !== placeholders(english).join()) {
      problems.push(`${key}: placeholders ${placeholders(message).join()} instead of ${placeholders(english).join()}`);
    }
    if (texts(message).some((text) => text.includes('...'))) problems.push(`${key}: three full stops for "…"`);
    return problems;
  });
}

const LETTER = /\p{L}/u;

/** A text with its placeholders taken out, as a reader meets the words around them. */
function wordsOnly(text: string): string {
  return text.replace(/\{\w+\}/g, ' ');
}

function forms(message: Message): [string, string][] {
  return typeof message === 'string' ? [['other', message]] : Object.entries(message).filter((entry): entry is [string, string] => entry[1] !== undefined);
}

function englishForm(english: Message, form: string): string {
  return forms(english).find(([name]) => name === form)?.[1] ?? (typeof english === 'string' ? english : english.other);
}

/**
 * Texts left in English: a value equal to its English text with a letter outside the placeholders,
 * unless the pack's allow-list names the key; and allow-list entries that no longer hold English.
 */
function untranslatedProblems(table: TranslationTable, allowed: Readonly<Record<string, string>>): string[] {
  const same = Object.entries(table).flatMap(([key, message]) => {
    const english = EN_MESSAGES[key];
    if (english === undefined) return [];
    return forms(message).some(([form, text]) => text === englishForm(english, form) && LETTER.test(wordsOnly(text))) ? [key] : [];
  });
  const unexplained = same.filter((key) => !Object.hasOwn(allowed, key)).map((key) => `${key}: still English`);
  const stale = Object.keys(allowed)
    .filter((key) => !same.includes(key))
    .map((key) => `${key}: allowed as English but translated or gone`);
  return [...unexplained, ...stale];
}

// The detector chooses among the languages this program ships and English: the faults worth finding
// are English left behind and a text pasted into the wrong pack, not kinship between neighbours.
const DETECTOR_LANGUAGES = [...Object.values(DETECTOR_CODE), 'eng'];
const DETECTED_SHARE = 0.9;
const DETECTED_LETTERS = 40;

/** The pack's longer texts that the detector does not take for the pack's language. */
function detectorMisses(table: TranslationTable, code: string): { checked: number; misses: string[] } {
  const long = Object.entries(table).flatMap(([key, message]) =>
    forms(message)
      .map(([, text]) => [key, text] as const)
      .filter(([, text]) => [...wordsOnly(text)].filter((c) => LETTER.test(c)).length >= DETECTED_LETTERS),
  );
  const misses = long.flatMap(([key, text]) => {
    const found = franc(wordsOnly(text), { only: DETECTOR_LANGUAGES, minLength: 1 });
    return found === code ? [] : [`${key} (${found}): ${text}`];
  });
  return { checked: long.length, misses };
}

/** The concepts every glossary names one word for. */
const CONCEPTS = ['task', 'list', 'section', 'folder', 'tag', 'filter', 'habit', 'focus', 'inbox', 'resolution', 'bucketList', 'countdown', 'review', 'sync', 'passcode'] as const;

interface GlossaryEntry {
  /** The pack's one word for the concept. */
  readonly term: string;
  /** Words for the same concept that the pack does not use. */
  readonly avoid: readonly string[];
}

interface Glossary {
  readonly address: { readonly form: string; readonly avoid: readonly string[] };
  /** Other programs' names and menu labels, written as those programs do and skipped by the check. */
  readonly names?: readonly string[];
  readonly terms: Readonly<Partial<Record<(typeof CONCEPTS)[number], GlossaryEntry>>>;
}

const CLOSE_SCRIPTS = /[\p{Script=Han}\p{Script=Hiragana}\p{Script=Katakana}\p{Script=Hangul}]/u;

/**
 * Finds a word in a text: scripts written without spaces match anywhere, others only as a whole
 * word, or at the start of one where inflection may follow (task, tasks).
 */
function wordPattern(word: string, { prefix, caseless }: { prefix: boolean; caseless: boolean }): RegExp {
  const escaped = word.replace(/[.*+?^${}()|[\]\\]/g, String.raw`\$&`);
  const flags = caseless ? 'iu' : 'u';
  // A long-vowel mark after katakana makes another spelling of the word (フォルダ, フォルダー).
  if (CLOSE_SCRIPTS.test(word)) return new RegExp(`${escaped}${prefix ? '' : '(?!ー)'}`, flags);
  return new RegExp(String.raw`(?<![\p{L}\p{N}])${escaped}${prefix ? '' : String.raw`(?![\p{L}\p{N}])`}`, flags);
}

/** Where a pack strays from its glossary: a concept without a word, a word never used, a synonym used. */
function glossaryProblems(table: TranslationTable, glossary: Glossary): string[] {
  const all = Object.values(table).flatMap(texts).map(wordsOnly);
  const problems = CONCEPTS.flatMap((concept) => {
    const entry = glossary.terms[concept];
    if (!entry) return [`${concept}: no word chosen`];
    const term = wordPattern(entry.term, { prefix: true, caseless: true });
    return all.some((text) => term.test(text)) ? [] : [`${concept}: "${entry.term}" is used nowhere`];
  });
  // Nouns are avoided in any case; the form of address hangs on case ("Sie" against "sie").
  const avoided = [
    ...Object.values(glossary.terms).flatMap((entry) => entry.avoid.map((word) => ({ word, instead: entry.term, pattern: wordPattern(word, { prefix: false, caseless: true }) }))),
    ...glossary.address.avoid.map((word) => ({ word, instead: glossary.address.form, pattern: wordPattern(word, { prefix: false, caseless: false }) })),
  ];
  const withoutNames = (text: string): string => (glossary.names ?? []).reduce((rest, name) => rest.split(name).join(' '), wordsOnly(text));
  for (const [key, message] of Object.entries(table)) {
    for (const { word, instead, pattern } of avoided) {
      if (texts(message).some((text) => pattern.test(withoutNames(text)))) problems.push(`${key}: "${word}" instead of "${instead}"`);
    }
  }
  return problems;
}

function byTag<T>(files: Record<string, T>): Record<string, T> {
  return Object.fromEntries(Object.entries(files).map(([file, value]) => [file.split('/').at(-2) ?? '', value]));
}

const GLOSSARIES = byTag(import.meta.glob<Glossary>('./locales/*/glossary.json', { eager: true, import: 'default' }));
const SAME_AS_ENGLISH = byTag(import.meta.glob<Readonly<Record<string, string>>>('./locales/*/sameAsEnglish.json', { eager: true, import: 'default' }));

describe('the key check', () => {
  it('reads keys out of the pages', () => {
    // Patterns that stopped matching would leave the check below nothing to check.
    const keys = sourceFiles(WEB).flatMap((file) => literalKeys(readFileSync(file, 'utf8')));
    expect(keys.length).toBeGreaterThan(0);
  });

  it('finds the keys that tables name, and no other text', () => {
    const source = [
      'export const LABEL: Readonly<Record<Mode, string>> = {',
      "  off: 'types.nothing',",
      '  \'-1\': "recurrence.onNthLast",',
      '};',
      "const row = { kind: 'task.edited', file: 'settings.json', key: 'quorvane.theme', name: 'common.inbox' };",
      "logActivity(shareId, 'list.renamed', { title });",
    ].join('\n');
    expect(tableKeys(source)).toEqual(['types.nothing', 'recurrence.onNthLast', 'common.inbox']);
  });

  it('every literal key used under web/ is in the English table', () => {
    const missing = sourceFiles(WEB).flatMap((file) =>
      [...literalKeys(readFileSync(file, 'utf8')), ...tableKeys(readFileSync(file, 'utf8'))].filter((key) => !Object.hasOwn(EN_MESSAGES, key)).map((key) => `${relative(WEB, file)}: ${key}`),
    );
    expect(missing).toEqual([]);
  });
});

describe('the English table', () => {
  const families = import.meta.glob<TranslationTable>(['./locales/en/*.ts', '!./locales/en/index.ts'], {
    eager: true,
    import: 'default',
  });

  it('has well-formed keys, each in one family file of its own family', () => {
    const problems = Object.entries(families).flatMap(([file, table]) => {
      const family = file.replace(/^.*\/|\.ts$/g, '');
      return Object.keys(table).flatMap((key) => {
        if (!/^[a-z][A-Za-z]*(\.[a-z][A-Za-z0-9]*){1,2}$/.test(key)) return [`${key}: malformed`];
        if (!FAMILIES.has(key.split('.')[0] ?? '')) return [`${key}: unknown family`];
        return key.startsWith(`${family}.`) ? [] : [`${key}: in ${file}`];
      });
    });
    expect(problems).toEqual([]);
    const total = Object.values(families).reduce((n, table) => n + Object.keys(table).length, 0);
    expect(Object.keys(EN_MESSAGES)).toHaveLength(total);
  });

  it('writes plural objects with "one" and "other" and uses the typographic ellipsis', () => {
    expect(shapeProblems(EN_MESSAGES, ['one', 'other'])).toEqual([]);
  });
});

describe('the language packs', () => {
  it.each(PACK_TAGS)('%s keeps the English keys, placeholders and its own plural forms', async (tag) => {
    const load = LANGUAGE_PACKS[tag];
    expect(load).toBeDefined();
    const table = (await load!()).default;
    expect(Object.keys(table).length).toBeGreaterThan(0);
    expect(shapeProblems(table, pluralForms(tag))).toEqual([]);
  });

  // A key missing from a pack shows English in the middle of that language; the script lists what
  // is missing with the English texts to translate.
  it.each(PACK_TAGS)('%s has every English key', async (tag) => {
    const table = (await LANGUAGE_PACKS[tag]!()).default;
    const missing = Object.keys(EN_MESSAGES).filter((key) => !Object.hasOwn(table, key));
    expect(missing, `run \`node scripts/i18n-missing.mjs ${tag} --texts\` to list them with their English texts`).toEqual([]);
  });

  it('keep each key in the family file of the same name as English does', () => {
    const files = import.meta.glob<TranslationTable>(['./locales/*/*.ts', '!./locales/*/index.ts', '!./locales/en/*.ts'], {
      eager: true,
      import: 'default',
    });
    const misplaced = Object.entries(files).flatMap(([file, table]) => {
      const family = file.replace(/^.*\/|\.ts$/g, '');
      return Object.keys(table)
        .filter((key) => !key.startsWith(`${family}.`))
        .map((key) => `${file}: ${key}`);
    });
    expect(misplaced).toEqual([]);
  });

  it('are exactly the nine', () => {
    expect(Object.keys(LANGUAGE_PACKS).sort()).toEqual([...PACK_TAGS].sort());
  });
});

describe('each pack reads as its own language', () => {
  it('finds texts left in English, and allow-list entries that no longer apply', () => {
    const table = { 'common.inbox': 'Inbox', 'dialog.ok': 'OK', 'common.min': '{m} min', 'focus.minSuffix': ' min', 'common.filter': 'Filter' };
    expect(untranslatedProblems(table, { 'dialog.ok': 'the same word', 'common.tags': 'a name' })).toEqual([
      'common.inbox: still English',
      'common.min: still English',
      'focus.minSuffix: still English',
      'common.filter: still English',
      'common.tags: allowed as English but translated or gone',
    ]);
    expect(untranslatedProblems({ 'achievements.xpTotal': '{xp} ' }, {})).toEqual([]);
  });

  it('finds synonyms, whole words only, and the form of address by its case', () => {
    const glossary: Glossary = {
      address: { form: 'du', avoid: ['Sie', 'Ihnen'] },
      names: ['Google Tasks'],
      terms: Object.fromEntries(
        CONCEPTS.map((concept) => [concept, { term: concept === 'tag' ? 'Schlagwort' : 'Aufgabe', avoid: concept === 'tag' ? ['Tags', 'Label'] : concept === 'task' ? ['Tasks'] : [] }]),
      ),
    };
    const table = {
      'a.one': 'Aufgaben mit Schlagworten aus Google Tasks',
      'a.two': 'Zwei Tags, für Ihnen',
      'a.three': 'Labeling und Tagsüber: sie kommen',
      'a.four': { one: 'Ein Label', other: 'Labels' },
    };
    expect(glossaryProblems(table, glossary)).toEqual(['a.two: "Tags" instead of "Schlagwort"', 'a.two: "Ihnen" instead of "du"', 'a.four: "Label" instead of "Schlagwort"']);
    expect(glossaryProblems({ 'a.one': 'Schlagwort' }, glossary)).toContain('task: "Aufgabe" is used nowhere');
    const japanese: Glossary = { address: { form: 'です・ます', avoid: [] }, terms: { ...glossary.terms, bucketList: { term: 'やりたいことリスト', avoid: ['バケットリスト'] } } };
    expect(glossaryProblems({ 'a.one': 'Aufgabe Schlagwort やりたいことリスト', 'a.two': 'バケットリストから' }, japanese)).toEqual(['a.two: "バケットリスト" instead of "やりたいことリスト"']);
  });

  it.each(PACK_TAGS)('%s keeps English only where its allow-list says why', async (tag) => {
    const table = (await LANGUAGE_PACKS[tag]!()).default;
    expect(untranslatedProblems(table, SAME_AS_ENGLISH[tag] ?? {})).toEqual([]);
  });

  it.each(PACK_TAGS)('%s has longer texts that the detector takes for its language', async (tag) => {
    const table = (await LANGUAGE_PACKS[tag]!()).default;
    const { checked, misses } = detectorMisses(table, DETECTOR_CODE[tag]!);
    if (misses.length > 0) console.info(`${tag}: ${misses.length} of ${checked} longer texts not detected as ${DETECTOR_CODE[tag]}:\n${misses.join('\n')}`);
    expect(checked).toBeGreaterThan(0);
    expect(1 - misses.length / checked).toBeGreaterThanOrEqual(DETECTED_SHARE);
  });

  it.each(Object.keys(GLOSSARIES))('%s uses the one word of its glossary for each concept', async (tag) => {
    const table = (await LANGUAGE_PACKS[tag]!()).default;
    expect(glossaryProblems(table, GLOSSARIES[tag]!)).toEqual([]);
  });

  it('has a glossary for every pack', () => {
    expect(Object.keys(GLOSSARIES).sort()).toEqual([...PACK_TAGS].sort());
  });
});
