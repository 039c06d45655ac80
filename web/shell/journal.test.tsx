import { act } from 'react';
import { beforeAll, describe, expect, it, vi } from 'vitest';
import { dayNoteId, todayStr } from '../model';
import { store, whenHydrated } from '../store';
import { DayLine } from './DayLine';
import { JournalMatches } from './JournalMatches';
import JournalView from './JournalView';
import { journalDate, markedParts } from './journalText';
import { uiStore } from './uiStore';
import { leaveField, typeKeys } from '../../tests/kit/keys';
import { host, root, useReactHost } from '../../tests/kit/reactHost';

describe('snippet marks', () => {
  it.each([
    [
      'one match',
      '…went to the Lake today',
      'lake',
      [
        ['…went to the ', false],
        ['Lake', true],
        [' today', false],
      ],
    ],
    [
      'every match, at the edges',
      'tea and tea',
      'TEA',
      [
        ['tea', true],
        [' and ', false],
        ['tea', true],
      ],
    ],
    ['no query', 'plain', '  ', [['plain', false]]],
    // Lower-cased, "İ" is two characters: the mark must still fall on "trip".
    [
      'after a letter whose lower case is longer',
      'İstanbul trip',
      'trip',
      [
        ['İstanbul ', false],
        ['trip', true],
      ],
    ],
    [
      'a match on such a letter',
      'İzmir',
      'i̇z',
      [
        ['İz', true],
        ['mir', false],
      ],
    ],
  ])('%s', (_, snippet, query, parts) => {
    expect(markedParts(snippet, query).map((p) => [p.text, p.match])).toEqual(parts);
  });

  it('names the year only when it is not this one', () => {
    expect(journalDate('2026-03-02', '2026-12-13')).not.toContain('2026');
    expect(journalDate('2025-03-02', '2026-12-13')).toContain('2025');
  });
});

useReactHost();

beforeAll(async () => {
  await whenHydrated();
  store.getState().updateSettings({ journal: true });
});

function type(field: HTMLTextAreaElement, text: string): void {
  Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value')!.set!.call(field, text);
  field.dispatchEvent(new Event('input', { bubbles: true }));
}

describe('journal', () => {
  it("writes today's line when the field is left", async () => {
    await act(async () => root.render(<DayLine />));
    const field = host.querySelector<HTMLTextAreaElement>('textarea[aria-label="Journal"]')!;
    await act(async () => field.dispatchEvent(new FocusEvent('focusin', { bubbles: true })));
    await act(async () => type(field, 'Quiet morning by the lake'));
    await act(async () => field.dispatchEvent(new FocusEvent('focusout', { bubbles: true })));
    expect(store.getState().dayNotes.get(dayNoteId(todayStr()))?.text).toBe('Quiet morning by the lake');
  });

  it('an entry emptied and left is deleted and the count drops', async () => {
    store.getState().setDayNote('2024-05-01', 'Planted tomatoes');
    store.getState().setDayNote('2024-05-02', 'Rain all day');
    await act(async () => root.render(<JournalView />));
    const countBefore = host.querySelector('.journal__count')!.textContent;
    await act(async () => [...host.querySelectorAll<HTMLButtonElement>('button')].find((b) => b.textContent === 'Rain all day')!.click());
    const field = host.querySelector<HTMLTextAreaElement>('.journal__entry textarea')!;
    await act(async () => type(field, '   '));
    await act(async () => field.dispatchEvent(new FocusEvent('focusout', { bubbles: true })));
    expect(store.getState().dayNotes.get(dayNoteId('2024-05-02'))?.deleted).toBe(true);
    expect(host.textContent).not.toContain('Rain all day');
    expect(host.querySelector('.journal__count')!.textContent).not.toBe(countBefore);
  });

  it('Escape drops the edit', async () => {
    store.getState().setDayNote('2024-06-01', 'Swam');
    await act(async () => root.render(<JournalView />));
    await act(async () => [...host.querySelectorAll<HTMLButtonElement>('button')].find((b) => b.textContent === 'Swam')!.click());
    const field = host.querySelector<HTMLTextAreaElement>('.journal__entry textarea')!;
    await act(async () => type(field, 'Ran'));
    await act(async () => field.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true })));
    expect(store.getState().dayNotes.get(dayNoteId('2024-06-01'))?.text).toBe('Swam');
  });

  it('search shows matches newest first with the match marked, each opening its day', async () => {
    store.getState().setDayNote('2024-07-01', 'Long walk with Sam');
    store.getState().setDayNote('2024-07-09', 'Another walk, shorter');
    await act(async () => root.render(<JournalMatches query="WALK" />));
    const hits = [...host.querySelectorAll<HTMLButtonElement>('.journal-matches__hit')];
    expect(hits.map((h) => h.querySelector('mark')?.textContent)).toEqual(['walk', 'walk']);
    expect(hits[0]!.textContent).toContain('Another walk');
    await act(async () => hits[1]!.click());
    expect(uiStore.getState()).toMatchObject({ page: 'journal', journalAt: { date: '2024-07-01' } });
  });
});

describe('journal matches where lower case changes the length', () => {
  it('marks the letters that match', async () => {
    store.getState().setDayNote('2024-08-02', `${'Packed the bags the night before, as always. '.repeat(3)}İstanbul trip with İpek`);
    await act(async () => root.render(<JournalMatches query="trip" />));
    const hit = [...host.querySelectorAll('.journal-matches__hit')].find((h) => h.textContent?.includes('İstanbul'))!;
    expect(hit.querySelector('mark')?.textContent).toBe('trip');
    expect(hit.textContent).toContain('İstanbul trip with İpek');
  });
});

describe('a journal text typed but not yet left', () => {
  it("keeps today's line when the Today page goes away", async () => {
    await act(async () => root.render(<DayLine />));
    const field = host.querySelector<HTMLTextAreaElement>('textarea[aria-label="Journal"]')!;
    await act(async () => field.dispatchEvent(new FocusEvent('focusin', { bubbles: true })));
    await act(async () => type(field, 'Rain all afternoon'));
    await act(async () => root.render(<></>));
    expect(store.getState().dayNotes.get(dayNoteId(todayStr()))?.text).toBe('Rain all afternoon');
  });

  it.each([
    ['left', (field: HTMLTextAreaElement) => leaveField(field)],
    ['dropped with the page', async () => act(async () => root.render(<></>))],
  ])('a line started before midnight and %s after it is saved to the day it was typed for', async (_, leave) => {
    vi.useFakeTimers({ now: new Date(2031, 4, 6, 23, 58), toFake: ['Date', 'setTimeout', 'clearTimeout'] });
    try {
      await act(async () => root.render(<DayLine />));
      const field = host.querySelector<HTMLTextAreaElement>('textarea[aria-label="Journal"]')!;
      await typeKeys(field, 'Late swim', { over: true });
      await act(async () => vi.advanceTimersByTime(5 * 60_000));
      expect(todayStr()).toBe('2031-05-07');
      await leave(field);
    } finally {
      vi.useRealTimers();
    }
    expect(store.getState().dayNotes.get(dayNoteId('2031-05-06'))?.text).toBe('Late swim');
    expect(store.getState().dayNotes.get(dayNoteId('2031-05-07'))?.text ?? '').toBe('');
  });

  it('keeps an edited entry when the journal page goes away, and drops it after Escape', async () => {
    store.getState().setDayNote('2026-02-03', 'Snow');
    store.getState().setDayNote('2026-02-04', 'Sleet');
    await act(async () => root.render(<JournalView />));
    const edit = async (text: string, to: string) => {
      const entry = [...host.querySelectorAll('button')].find((b) => b.textContent === text)!;
      await act(async () => entry.click());
      await act(async () => type(host.querySelector<HTMLTextAreaElement>('textarea')!, to));
    };
    await edit('Sleet', 'Sleet, then sun');
    await act(async () => host.querySelector('textarea')!.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true })));
    await edit('Snow', 'Snow to the knees');
    await act(async () => root.render(<></>));
    expect(store.getState().dayNotes.get(dayNoteId('2026-02-03'))?.text).toBe('Snow to the knees');
    expect(store.getState().dayNotes.get(dayNoteId('2026-02-04'))?.text).toBe('Sleet');
  });
});
