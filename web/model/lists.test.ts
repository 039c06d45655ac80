// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { cleanDayNote, cleanSectionName, dayNoteFor, isDeviceOnlyRow, isDeviceOnlyTag, listSections, startListFor, taskSection } from './lists';
import type { DayNote, List, Task } from './records';

const list = (id: string, extra: Partial<List> = {}): List => ({ id, name: id, color: '', icon: null, sortOrder: 0, archived: false, createdAt: 0, updatedAt: 0, deleted: false, ...extra }) as List;
const task = (id: string, listId: string | null, tags: string[] = [], deleted = false): Task => ({ id, listId, tags, deleted }) as Task;

describe('sections', () => {
  it('cleans names and orders sections', () => {
    expect(cleanSectionName('  To \t do\n now ')).toBe('To do now');
    expect(cleanSectionName('x'.repeat(80))).toHaveLength(60);
    const l = list('l', {
      sections: [
        { id: 'b', name: 'Beta', sortOrder: 2 },
        { id: 'z', name: 'Zed', sortOrder: 1 },
        { id: 'a', name: 'Alpha', sortOrder: 2 },
      ],
    });
    expect(listSections(l).map((s) => s.id)).toEqual(['z', 'a', 'b']);
    expect(taskSection({ sectionId: 'a' }, l)?.name).toBe('Alpha');
    expect(taskSection({ sectionId: 'q' }, l)).toBeNull();
    expect(taskSection({}, l)).toBeNull();
    expect(taskSection({ sectionId: 'a' }, list('m'))).toBeNull();
  });
});

describe('start list', () => {
  it.each<[string, Partial<List>, boolean]>([
    ['live', {}, true],
    ['deleted', { deleted: true }, false],
    ['archived', { archived: true }, false],
    ['locked', { lock: { kind: 'app' } }, false],
    ['bucket item', { bucket: true }, false],
  ])('%s', (_n, extra, ok) => {
    expect(startListFor('list1', [list('list1', extra)])).toBe(ok ? 'list1' : null);
  });
});

describe('device-only records', () => {
  const lists = [list('local', { deviceOnly: true }), list('shared', { deviceOnly: true, shareId: 'shared' }), list('plain')];
  const tasks = [task('t1', 'local', ['solo', 'mixed']), task('t2', null, ['mixed']), task('t3', 'local', ['gone'])];

  it.each<[string, unknown, boolean]>([
    ['lists', lists[0], true],
    ['lists', lists[1], false],
    ['tasks', tasks[0], true],
    ['tasks', tasks[1], false],
    ['focusSessions', { taskId: 't1' }, true],
    ['focusSessions', { taskId: 't2' }, false],
    ['focusSessions', { taskId: 'missing' }, false],
    ['tags', { name: 'solo' }, false],
    ['tasks', null, false],
  ])('%s %j', (kind, record, out) => expect(isDeviceOnlyRow(kind, record, lists, tasks)).toBe(out));

  it('tags follow every live task that carries them', () => {
    expect(isDeviceOnlyTag({ name: 'solo' }, tasks, lists)).toBe(true);
    expect(isDeviceOnlyTag({ name: 'mixed' }, tasks, lists)).toBe(false);
    expect(isDeviceOnlyTag({ name: 'unused' }, tasks, lists)).toBe(false);
    expect(isDeviceOnlyTag({ name: 'gone' }, [task('t3', 'local', ['gone'], true)], lists)).toBe(false);
  });
});

describe('day notes', () => {
  it('cleans text', () => {
    expect(cleanDayNote('  a \t  b \r\n\r\n\r\n\r\n  c  \n')).toBe('a b\n\nc');
    expect(cleanDayNote('x'.repeat(1200))).toHaveLength(1000);
  });

  it('reads the live note of a day', () => {
    const notes = [
      { date: '2026-03-01', text: 'old', deleted: true },
      { date: '2026-03-01', text: 'live', deleted: false },
    ] as DayNote[];
    expect(dayNoteFor(notes, '2026-03-01')).toBe('live');
    expect(dayNoteFor(notes, '2026-03-02')).toBe('');
  });
});
