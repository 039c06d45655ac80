import { describe, expect, it } from 'vitest';
import { DEFAULT_COMPLETED_FILTER, DEVICE_PREFS } from '../store';
import { listChoice } from './CompletedList';

describe('the stored completed filter', () => {
  it.each<[string, string | null, unknown]>([
    ['nothing stored', null, DEFAULT_COMPLETED_FILTER],
    ['a whole filter', '{"range":"week","sort":"title","list":"inbox","tag":"home"}', { range: 'week', sort: 'title', list: 'inbox', tag: 'home' }],
    ['no sort', '{"range":"week","list":"inbox"}', DEFAULT_COMPLETED_FILTER],
    ['an unknown range', '{"range":"decade","sort":"title"}', DEFAULT_COMPLETED_FILTER],
    ['a list of the wrong kind', '{"range":"month","sort":"oldest","list":7}', { range: 'month', sort: 'oldest', list: '', tag: '' }],
    ['unreadable text', '{range', DEFAULT_COMPLETED_FILTER],
  ])('%s', (_name, text, expected) => {
    expect(DEVICE_PREFS.completedFilter.read(text)).toEqual(expected);
  });

  it('reads the list choice as any, the Inbox, or a list', () => {
    expect([listChoice(''), listChoice('inbox'), listChoice('list0000001')]).toEqual([undefined, null, 'list0000001']);
  });
});
