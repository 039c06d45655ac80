// The due filters of list_tasks work on the person's local days, also across a clock change.
import { describe, expect, it } from 'vitest';
import { addDays, todayStr } from '../model';
import { tool, world } from './testFixture';

// Late on the Saturday before Europe's clocks go forward; Sydney's go back within the week.
const NOW = new Date(2026, 2, 28, 22, 30).getTime();
const TODAY = todayStr(NOW);

describe('list_tasks by due', () => {
  it.each<[string, string[]]>([
    ['today', ['yesterday', 'today', 'today late']],
    ['overdue', ['yesterday']],
    ['tomorrow', ['tomorrow']],
    ['week', ['today', 'today late', 'tomorrow', 'in six days']],
    ['none', ['undated']],
    ['any', ['yesterday', 'today', 'today late', 'tomorrow', 'in six days', 'in a week', 'undated']],
  ])('%s', async (due, titles) => {
    const w = world();
    w.env({ now: () => NOW });
    const on = (title: string, days: number, time: string | null = null) => w.task(title, null, { due: { date: addDays(TODAY, days), time } });
    on('yesterday', -1);
    on('today late', 0, '23:45');
    on('today', 0);
    on('tomorrow', 1);
    on('in six days', 6);
    on('in a week', 7);
    w.task('undated', null);
    const r = (await tool('all', 'list_tasks', { due })).value as { tasks: { title: string }[] };
    expect(r.tasks.map((t) => t.title)).toEqual(titles);
  });
});

describe('list_tasks after the device moves to another zone', () => {
  it('reads a pinned due on the new zone’s days, though the tasks did not change', async () => {
    const before = process.env.TZ;
    try {
      process.env.TZ = 'America/New_York';
      // Noon UTC: 08:00 in New York, 23:00 in Sydney, both on the 28th. Breakfast in Tokyo on the
      // 29th is the evening of the 28th in New York and the morning of the 29th in Sydney.
      let now = Date.UTC(2026, 2, 28, 12);
      const w = world();
      w.env({ now: () => now });
      w.task('call Tokyo', null, { due: { date: '2026-03-29', time: '08:00', tz: 'Asia/Tokyo' } });
      const titles = async (due: string) => ((await tool('all', 'list_tasks', { due })).value as { tasks: { title: string }[] }).tasks.map((t) => t.title);
      expect([await titles('today'), await titles('tomorrow')]).toEqual([['call Tokyo'], []]);
      process.env.TZ = 'Australia/Sydney';
      now += 2_000;
      expect([await titles('today'), await titles('tomorrow')]).toEqual([[], ['call Tokyo']]);
    } finally {
      process.env.TZ = before;
    }
  });
});
