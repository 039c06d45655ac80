// @vitest-environment node
import path from 'node:path';
import { ESLint } from 'eslint';
import { beforeAll, describe, expect, it } from 'vitest';

const root = path.resolve(__dirname, '../..');
const eslint = new ESLint({ cwd: root });

async function layerMessages(file: string, code: string): Promise<string[]> {
  const [result] = await eslint.lintText(code, { filePath: path.join(root, file) });
  return (result?.messages ?? []).filter((m) => m.ruleId === 'quorvane/layers').map((m) => m.message);
}

describe('the layers rule', () => {
  // The first lint loads the parser and the config; on a busy machine that alone outlasts a test's time.
  beforeAll(() => layerMessages('web/model/a.ts', ''), 120_000);

  it.each<[string, string, string | null]>([
    // through index.ts, on the same floor or downwards
    ['web/store/a.ts', "export { addDays } from '../model';", null],
    ['web/shell/a.ts', "export { store } from '../store/index';", null],
    ['web/shell/a.ts', "export { store } from '../store/index.ts';", null],
    ['web/model/a.ts', "export { t } from '../i18n';", null],
    ['web/pages/a.tsx', "import '../styles/global.css';", null],
    ['web/store/a.ts', "export { keyOf } from './keys';", null],
    ['web/i18n/locales/en/a.ts', "export type { Pack } from '../../types';", null],
    // into another subsystem's files
    ['web/shell/a.ts', "export { addDays } from '../model/days';", 'internals'],
    ['web/shell/a.ts', "export const App = () => import('../tasks/TaskList');", 'internals'],
    // upwards
    ['web/model/a.ts', "export { store } from '../store';", 'higher floor'],
    ['web/store/a.ts', "export { mergeEntity } from '../sync';", 'higher floor'],
    ['web/i18n/a.ts', "export const s = () => import('../shell');", 'higher floor'],
    ['web/shell/a.ts', "export const p = () => import('../tasks');", 'higher floor'],
    ['web/ui/a.ts', "export { uiStore } from '../shell';", 'higher floor'],
    ['web/ui/a.ts', "export { store } from '../store';", 'higher floor'],
    ['web/entry/a.ts', "export { Popover } from '../ui';", null],
    ['web/tasks/a.ts', "export { useDragDrop } from '../ui';", null],
    ['web/pages/a.ts', "export const p = () => import('../habits');", null],
    // sideways between feature pages, not between services
    ['web/tasks/a.ts', "export { HabitsView } from '../habits';", 'feature pages'],
    ['web/settings/a.ts', "export const p = () => import('../tasks');", 'feature pages'],
    ['web/sync/a.ts', "export { notices } from '../atrest';", null],
    // a folder nobody placed
    ['web/shell/a.ts', "export { x } from '../nowhere';", 'no floor'],
    // the whole store, closed locked lists included: only the floors that keep and carry
    // everything, the exceptions named in the config, and tests
    ['web/sync/a.ts', "export { rawStore } from '../store/raw';", null],
    ['web/atrest/a.ts', "export { rawStore } from '../store/raw.ts';", null],
    ['web/reminders/app.ts', "export { rawStore } from '../store/raw';", null],
    ['web/review/a.test.ts', "export { rawStore } from '../store/raw';", null],
    ['web/review/a.ts', "export { rawStore } from '../store/raw';", 'locked view'],
    ['web/reminders/runtime.ts', "export { useVeskAll } from '../store/raw';", 'locked view'],
    ['web/pages/a.ts', "export const s = () => import('../store/raw');", 'locked view'],
    ['web/shell/a.ts', "export { rawStore } from '../store/app';", 'internals'],
    // the stand-in service is never part of the pages
    ['web/shell/a.ts', "export { serve } from '../../devapi';", 'stand-in'],
  ])('%s: %s', async (file, code, problem) => {
    const messages = await layerMessages(file, code);
    if (problem === null) expect(messages).toEqual([]);
    else expect(messages).toEqual([expect.stringContaining(problem)]);
  });
});
