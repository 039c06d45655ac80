// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { planListDrop, planRowDrop, type ShownLists } from './sidebarDrop';

// Folder f1 holds a, b and the archived x, folder f2 holds c; d and e are loose.
const SHOWN: ShownLists = {
  folders: [
    { id: 'f1', listIds: ['a', 'b'] },
    { id: 'f2', listIds: ['c'] },
  ],
  loose: ['d', 'e'],
  hidden: new Map([['x', 'f1']]),
};

describe('dropping a list', () => {
  it.each<[string, string, string | null, ReturnType<typeof planListDrop>]>([
    ['onto itself does nothing', 'a', 'list:a', null],
    ['onto the Inbox does nothing', 'a', 'list:inbox', null],
    ['onto a task section does nothing', 'a', 'section:s1', null],
    ['outside any target does nothing', 'a', null, null],
    ['onto its own folder does nothing', 'a', 'folder:f1', null],
    ['onto a folder that is gone does nothing', 'd', 'folder:zz', null],
    ['onto a folder moves it in', 'd', 'folder:f2', { move: { from: null, to: 'f2' }, arrange: null }],
    ['onto the lists header takes it out', 'b', 'folder:none', { move: { from: 'f1', to: null }, arrange: null }],
    ['a loose list onto the header does nothing', 'e', 'folder:none', null],
    ['onto a list in another folder moves it there, before the target (from above)', 'a', 'list:c', { move: { from: 'f1', to: 'f2' }, arrange: { folderId: 'f2', ids: ['c', 'a'] } }],
    ['onto a loose list from below puts it before', 'e', 'list:d', { move: null, arrange: { folderId: null, ids: ['e', 'd'] } }],
    ['onto a loose list from a folder above puts it after and takes it out', 'b', 'list:d', { move: { from: 'f1', to: null }, arrange: { folderId: null, ids: ['d', 'b', 'e'] } }],
    ['within a folder from above goes after', 'a', 'list:b', { move: null, arrange: { folderId: 'f1', ids: ['b', 'a'] } }],
    ['an archived list onto the lists header takes it out of its folder', 'x', 'folder:none', { move: { from: 'f1', to: null }, arrange: null }],
    ['an archived list onto another folder moves it from its own', 'x', 'folder:f2', { move: { from: 'f1', to: 'f2' }, arrange: null }],
    ['an archived list onto its own folder does nothing', 'x', 'folder:f1', null],
  ])('%s', (_name, list, target, plan) => {
    expect(planListDrop(SHOWN, list, target)).toEqual(plan);
  });
});

describe('reordering rows', () => {
  it('tags and filters drop only on a row of their own kind, never on themselves', () => {
    const ids = ['t1', 't2', 't3'];
    expect(planRowDrop('tag', ids, 't1', 'tagrow:t3')).toEqual(['t2', 't3', 't1']);
    expect(planRowDrop('tag', ids, 't1', 'filterrow:t3')).toBeNull();
    expect(planRowDrop('tag', ids, 't1', 'tagrow:t1')).toBeNull();
    expect(planRowDrop('filter', ids, 't3', 'filterrow:t1')).toEqual(['t3', 't1', 't2']);
    expect(planRowDrop('filter', ids, 't3', 'list:inbox')).toBeNull();
  });
});
