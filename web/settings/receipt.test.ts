import { describe, expect, it } from 'vitest';
import { describeReceipt, deviceName } from './receipt';

describe('device names from user agents', () => {
  it.each<[string | null, string]>([
    [null, 'Unknown device'],
    ['', 'Unknown device'],
    ['QuorvaneWatch/2.1 watchOS/10', 'Watch app'],
    ['Quorvane/812 CFNetwork/1490.0.4 Darwin/23.2.0', 'iPhone or iPad app'],
    ['Mozilla/5.0 (iPhone) CFNetwork Darwin/23', 'iOS'],
    ['okhttp/4.12.0', 'Android app'],
    ['OkHttp/3', 'Android app'],
    ['Mozilla/5.0 (iPhone; CPU iPhone OS 17_2 like Mac OS X) AppleWebKit/605.1.15 Version/17.2 Mobile/15E148 Safari/604.1', 'Safari on iOS'],
    ['Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 Chrome/120.0 Mobile Safari/537.36', 'Chrome on Android'],
    ['Mozilla/5.0 (Macintosh; Intel Mac OS X 14_2) AppleWebKit/605.1.15 (KHTML, like Gecko)', 'Mac app'],
    ['Mozilla/5.0 (Macintosh; Intel Mac OS X 14_2) AppleWebKit/605.1.15 Version/17.2 Safari/605.1.15', 'Safari on macOS'],
    ['Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 Chrome/120.0 Safari/537.36 Edg/120.0', 'Edge on Windows'],
    ['Mozilla/5.0 (X11; Linux x86_64; rv:121.0) Gecko/20100101 Firefox/121.0', 'Firefox on Linux'],
    ['Mozilla/5.0 (X11; CrOS x86_64 14541.0.0) AppleWebKit/537.36 Chrome/120.0 Safari/537.36', 'Chrome on Linux'],
    ['Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15 (KHTML, like Gecko)', 'Linux'],
    ['curl/8.4.0', 'Unknown device'],
    ['SomeBrowser Firefox/1', 'Firefox'],
  ])('%j is %j', (agent, name) => {
    expect(deviceName(agent)).toBe(name);
  });
});

const NOW = Date.UTC(2026, 5, 15, 12);
const titles = (answer: unknown) => describeReceipt(answer, NOW).map((s) => s.title);
const FIXED = ['What the service cannot read', 'What is never linked to you'];

describe('describeReceipt', () => {
  it('keeps only the fixed sections for an answer of the wrong shape, and never throws', () => {
    for (const answer of [null, 'text', 42, [], { account: 'x', rows: { byKind: { tasks: 'many' } }, sessions: {}, shares: [null, 3] }]) {
      expect(titles(answer)).toEqual(FIXED);
    }
  });

  it('leaves out kinds with nothing stored and notes the deletion markers', () => {
    const [rows] = describeReceipt(
      { rows: { byKind: { tasks: { live: 12, deleted: 2 }, lists: { live: 3, deleted: 0 }, tags: { live: 0, deleted: 0 }, strange: { live: 1 } }, lastChangeAt: NOW - 60_000 } },
      NOW,
    );
    expect(rows!.lines).toEqual([
      { label: 'Tasks', value: '12', note: 'plus 2 deletion markers' },
      { label: 'Lists', value: '3' },
      { label: 'strange', value: '1' },
      { label: 'Last change', value: '1 minute ago' },
    ]);
  });

  it('names sessions, shares and their members', () => {
    const sections = describeReceipt(
      {
        sessions: [
          { userAgent: 'okhttp/4', createdAt: NOW - 86_400_000, lastUsedAt: null },
          { background: true, userAgent: 'Quorvane/1 CFNetwork/1 Darwin/23', createdAt: NOW, lastUsedAt: NOW - 60_000 },
        ],
        shares: [
          {
            owned: false,
            members: [
              { email: 'bo@example.com', role: 'editor' },
              { email: 'cy@example.com', role: null },
            ],
            tasks: 4,
            comments: 1,
          },
        ],
      },
      NOW,
    );
    expect(sections[0]!.lines.map((l) => [l.label, l.value])).toEqual([
      ['Android app', expect.stringMatching(/^Signed in on /)],
      ['Phone extension (background)', 'Last used 1 minute ago'],
    ]);
    expect(sections[0]!.lines[0]!.note).toBe('Sent as “okhttp/4”');
    expect(sections[1]!.lines).toEqual([{ label: 'A list you joined', value: '2 members', note: 'bo@example.com (editor), cy@example.com (invited) · Tasks: 4, comments: 1' }]);
  });
});
