import { afterEach, describe, expect, it, vi } from 'vitest';
import { defaultSettings, type Settings } from '../model';
import { readPaceNoteFired } from './marks';
import { sendPaceNote, type PaceNoteHost } from './paceNote';

const at = (day: number, hour: number, minute = 0) => new Date(2026, 2, day, hour, minute).getTime();
const NOTE = { title: 'Your resolutions this month', body: '📚 Read: On the line' };

function setup(fields: Partial<Settings> = {}, host: Partial<PaceNoteHost> = {}) {
  const settings = { ...defaultSettings(0), ...fields };
  const rings: { title: string; body: string; tag: string }[] = [];
  const opened: string[] = [];
  const asked = vi.fn(() => Promise.resolve(NOTE));
  const fullHost: PaceNoteHost = { notifyOnThisDevice: () => true, paceNote: asked, openGoals: () => opened.push('goals'), ...host };
  const poll = async (now: number) => {
    sendPaceNote(now, settings, fullHost, (title, body, tag, open) => {
      rings.push({ title, body, tag });
      open();
    });
    await new Promise((resolve) => setTimeout(resolve, 0));
  };
  return { rings, opened, asked, poll };
}

afterEach(() => {
  localStorage.clear();
  vi.restoreAllMocks();
});

describe('the monthly pace note', () => {
  it('rings once on the 1st from 09:00 and opens the resolutions page', async () => {
    const s = setup();
    await s.poll(at(1, 8, 59));
    await s.poll(at(2, 10));
    expect(s.rings).toEqual([]);
    await s.poll(at(1, 9));
    await s.poll(at(1, 15));
    expect(s.rings).toEqual([{ ...NOTE, tag: 'pace' }]);
    expect(s.opened).toEqual(['goals']);
    expect(readPaceNoteFired()).toBe('2026-03');
  });

  it.each([
    ['switched off', { paceNote: false }, {}],
    ['away', { awayPeriods: [{ id: 'a', from: '2026-02-28', to: '2026-03-03', moved: false, createdAt: 0 }] }, {}],
    ['not shown on this device', {}, { notifyOnThisDevice: () => false }],
  ])('stays quiet when %s', async (_name, fields, host) => {
    const s = setup(fields as Partial<Settings>, host);
    await s.poll(at(1, 9));
    expect(s.rings).toEqual([]);
    expect(s.asked).not.toHaveBeenCalled();
  });

  it('marks the month even when there is nothing to tell, and skips the note when the mark cannot be kept', async () => {
    const quiet = setup({}, { paceNote: () => null });
    await quiet.poll(at(1, 9));
    expect(quiet.rings).toEqual([]);
    expect(readPaceNoteFired()).toBe('2026-03');

    localStorage.clear();
    vi.spyOn(localStorage, 'setItem').mockImplementation(() => {
      throw new Error('QuotaExceededError');
    });
    const s = setup();
    await s.poll(at(1, 9));
    await s.poll(at(1, 10));
    expect(s.asked).not.toHaveBeenCalled();
    expect(s.rings).toEqual([]);
  });
});
