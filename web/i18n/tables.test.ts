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

/** The plural forms each pack writes, by tag. */
const PACK_FORMS: Readonly<Record<string, readonly string[]>> = {
  de: ['one', 'other'],
  es: ['many', 'one', 'other'],
  fr: ['many', 'one', 'other'],
  it: ['many', 'one', 'other'],
  ja: ['other'],
  ko: ['other'],
  nl: ['one', 'other'],
  'pt-BR': ['many', 'one', 'other'],
  vi: ['other'],
};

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
  it.each(Object.keys(PACK_FORMS))('%s keeps the English keys, placeholders and its own plural forms', async (tag) => {
    const load = LANGUAGE_PACKS[tag];
    expect(load).toBeDefined();
    const table = (await load!()).default;
    expect(Object.keys(table).length).toBeGreaterThan(0);
    expect(shapeProblems(table, PACK_FORMS[tag]!)).toEqual([]);
  });

  // A key missing from a pack shows English in the middle of that language; the script lists what
  // is missing with the English texts to translate.
  it.each(Object.keys(PACK_FORMS))('%s has every English key', async (tag) => {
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
    expect(Object.keys(LANGUAGE_PACKS).sort()).toEqual(Object.keys(PACK_FORMS).sort());
  });
});
