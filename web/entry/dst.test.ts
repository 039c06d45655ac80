// @vitest-environment node
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { parseTaskInput } from './parseTaskInput';

// Berlin moves its clocks forward on Sunday 29 March 2026.
describe('across a daylight-saving change', () => {
  let saved: string | undefined;
  beforeAll(() => {
    saved = process.env.TZ;
    process.env.TZ = 'Europe/Berlin';
  });
  afterAll(() => {
    process.env.TZ = saved;
  });

  it.each<[string, string, Record<string, unknown>]>([
    ['Call tomorrow at 9am', 'en', { due: { date: '2026-03-29', time: '09:00' } }],
    ['Sport täglich 3 mal', 'de', { recurrence: { freq: 'daily', until: '2026-03-30' }, due: { date: '2026-03-28', time: null } }],
    ['Walk every day for 1 week', 'en', { recurrence: { freq: 'daily', until: '2026-04-03' } }],
    ['Brunch morgen um 2:30', 'de', { due: { date: '2026-03-29', time: '02:30' } }],
  ])('%j', (text, language, expected) => {
    const r = parseTaskInput(text, { now: new Date(2026, 2, 28, 20, 0), language });
    expect(r).toMatchObject(expected);
  });
});
