import { describe, expect, it } from 'vitest';
import {
  campaignBodyParts,
  campaignMediaLanguage,
  campaignPreview,
  campaignStartTab,
  campaignWords,
  campaignsFor,
  languageMatches,
  readCampaigns,
  unreadCampaigns,
  versionMatches,
  withCampaignsSeen,
  type Campaign,
} from './news';
import { APP_VERSION_KEY, UPDATED_FROM_KEY, computeUpdatedFrom } from './newsState';

const NOW = Date.UTC(2026, 11, 14);

function item(id: string, patch: Partial<Campaign> = {}): Campaign {
  return { id, kind: 'campaign', words: { en: { title: `T ${id}`, body: '' } }, languages: [], media: {}, startsAt: null, endsAt: null, updatedAt: 0, ...patch };
}
const update = (id: string, appVersion: string | undefined, patch: Partial<Campaign> = {}) => item(id, { kind: 'whats_new', ...(appVersion ? { appVersion } : {}), ...patch });
const ids = (list: readonly Campaign[]) => list.map((c) => c.id);

describe('versionMatches and languageMatches', () => {
  it.each([
    [undefined, '1.60.0', true],
    ['1.6', '1.6', true],
    ['1.6', '1.6.0', true],
    ['1.6', '1.60.0', false],
    ['1.6', '1.5.2', false],
    ['1.6.0', '1.6.0', true],
  ])('prefix %j, version %j: %j', (prefix, version, ok) => {
    expect(versionMatches(prefix, version)).toBe(ok);
  });

  it.each([
    [[], 'pt-BR', true],
    [['pt-BR'], 'pt-BR', true],
    [['PT'], 'pt-BR', true],
    [['de'], 'pt-BR', false],
  ])('languages %j for %j: %j', (languages, tag, ok) => {
    expect(languageMatches(languages, tag)).toBe(ok);
  });
});

describe('readCampaigns', () => {
  it('drops items of other shapes and keeps clean copies of the rest', () => {
    const raw = [
      {
        id: 'a',
        kind: 'campaign',
        words: { en: { title: 'A', body: 'b' }, de: { body: 'no title' } },
        languages: ['en', 3],
        media: { default: { type: 'image/png' }, x: 'bad' },
        updatedAt: 5,
        startsAt: 'soon',
      },
      { id: 3, kind: 'campaign', words: {}, languages: [], media: {} },
      { id: 'b', kind: 'other', words: {}, languages: [], media: {} },
      { id: 'c', kind: 'campaign', words: [], languages: [], media: {} },
      { id: 'd', kind: 'campaign', words: {}, languages: 'en', media: {} },
      'junk',
    ];
    expect(readCampaigns(raw)).toEqual([
      { id: 'a', kind: 'campaign', words: { en: { title: 'A', body: 'b' } }, languages: ['en'], media: { default: { type: 'image/png' } }, startsAt: null, endsAt: null, updatedAt: 5 },
    ]);
    expect(readCampaigns({ campaigns: [] })).toEqual([]);
  });
});

describe('campaignsFor', () => {
  const ctx = { appVersion: '1.6.0', language: 'de-AT', now: NOW };

  it('keeps what has started, has not ended, speaks the language and fits the version; updates first, newest first', () => {
    const list = [
      item('old', { updatedAt: 1 }),
      item('new', { updatedAt: 9 }),
      update('u16', '1.6', { updatedAt: 0 }),
      update('u160', '1.60'),
      update('noVersion', undefined),
      item('later', { startsAt: NOW + 1 }),
      item('ended', { endsAt: NOW }),
      item('startsNow', { startsAt: NOW, updatedAt: 3 }),
      item('french', { languages: ['fr'] }),
      item('german', { languages: ['de'], words: { de: { title: 'Hallo', body: '' } }, updatedAt: 2 }),
      item('untitled', { words: { en: { title: '', body: 'x' } } }),
      item('noWords', { words: { fr: { title: 'Salut', body: '' } } }),
    ];
    expect(ids(campaignsFor(list, ctx))).toEqual(['u16', 'new', 'startsNow', 'german', 'old']);
  });

  it('picks the words and the media by exact tag, then base language, then the fallback', () => {
    const c = item('x', { words: { de: { title: 'DE', body: '' }, en: { title: 'EN', body: '' } }, media: { de: { type: 'image/png' }, default: { type: 'image/png' } } });
    expect([campaignWords(c, 'de-AT')?.title, campaignWords(c, 'fr')?.title]).toEqual(['DE', 'EN']);
    expect([campaignMediaLanguage(c, 'de-AT'), campaignMediaLanguage(c, 'fr'), campaignMediaLanguage(item('y'), 'fr')]).toEqual(['de', 'default', null]);
  });
});

describe('unreadCampaigns and campaignStartTab', () => {
  const u16 = update('u16', '1.6');
  const news = item('n1');

  it.each([
    [null, []],
    ['1.5.2', ['u16']],
    ['0', ['u16']],
    ['1.6.0', []],
  ])('an update note counts as unread for someone updated from %j', (updatedFrom, unread) => {
    expect(ids(unreadCampaigns([u16], { seen: [], updatedFrom }))).toEqual(unread);
  });

  it('leaves out what was seen', () => {
    expect(ids(unreadCampaigns([u16, news], { seen: ['u16', 'n1'], updatedFrom: '1.5.2' }))).toEqual([]);
  });

  it.each([
    [[u16, news], [u16, news], 'updates'],
    [[u16, news], [news], 'news'],
    [[news], [], 'news'],
    [[u16, news], [], 'updates'],
    [[], [], 'updates'],
  ])('visible %#: starts on the right tab', (visible, unread, tab) => {
    expect(campaignStartTab(visible, unread)).toBe(tab);
  });
});

describe('withCampaignsSeen', () => {
  it('appends new ids once each and keeps the same array when nothing changed', () => {
    const seen = ['a', 'b'];
    expect(withCampaignsSeen(seen, ['b', 'a'])).toBe(seen);
    expect(withCampaignsSeen(seen, ['c', 'c', 'a', 'd'])).toEqual(['a', 'b', 'c', 'd']);
  });

  it('forgets the oldest once 101 have been seen', () => {
    const hundred = Array.from({ length: 100 }, (_, i) => `id${i}`);
    const next = withCampaignsSeen(hundred, ['id100']);
    expect(next).toHaveLength(100);
    expect([next[0], next.at(-1)]).toEqual(['id1', 'id100']);
  });
});

describe('campaignBodyParts', () => {
  const media = { 'file:shot.png': { type: 'image/png' }, 'file:a.JPEG': { type: 'image/jpeg' } };

  it('cuts the body at picture lines and keeps only pictures of the item own media', () => {
    const body = ['', 'Intro', '', '![A shot](shot.png)', '', 'Middle', '![up](../shot.png)', '![x](https://evil.test/a.png)', '![y](missing.png)', '  ![z](a.JPEG)  ', '', ''].join('\n');
    expect(campaignBodyParts(body, media)).toEqual([
      { kind: 'text', text: 'Intro' },
      { kind: 'picture', name: 'shot.png', alt: 'A shot' },
      { kind: 'text', text: 'Middle' },
      { kind: 'picture', name: 'a.JPEG', alt: 'z' },
    ]);
  });

  it('refuses names that are too long, hidden or of another type', () => {
    const long = `${'a'.repeat(57)}.jpeg`;
    const names = [long, `${'a'.repeat(56)}.jpeg`, '.hidden.png', 'script.svg', 'a.png.exe'];
    const all = Object.fromEntries(names.map((n) => [`file:${n}`, { type: 'image/png' }]));
    const body = names.map((n) => `![](${n})`).join('\n');
    expect(campaignBodyParts(body, all)).toEqual([{ kind: 'picture', name: `${'a'.repeat(56)}.jpeg`, alt: '' }]);
  });

  it('previews the body without its pictures or markup', () => {
    expect(campaignPreview('# New\n![x](a.png)\n**Bold** and [link](https://x.test)\n\nmore')).toBe('New · Bold and link · more');
    expect(campaignPreview('word '.repeat(100))).toHaveLength(240);
  });
});

describe('computeUpdatedFrom', () => {
  function storage(items: Record<string, string>) {
    const map = new Map(Object.entries(items));
    return {
      map,
      getItem: (k: string) => map.get(k) ?? null,
      setItem: (k: string, v: string) => void map.set(k, v),
      removeItem: (k: string) => void map.delete(k),
      get length() {
        return map.size;
      },
      key: (i: number) => [...map.keys()][i] ?? null,
    };
  }

  it.each([
    ['a fresh installation', {}, null, ''],
    ['an installation from before the record', { 'quorvane.theme': 'dark' }, '0', '0'],
    ['an update', { [APP_VERSION_KEY]: '1.5.2' }, '1.5.2', '1.5.2'],
    ['a later load of the same version', { [APP_VERSION_KEY]: '1.6.0', [UPDATED_FROM_KEY]: '1.5.2' }, '1.5.2', '1.5.2'],
    ['a later load after a fresh start', { [APP_VERSION_KEY]: '1.6.0', [UPDATED_FROM_KEY]: '' }, null, ''],
  ])('%s', (_, items, from, stored) => {
    const s = storage(items);
    expect(computeUpdatedFrom(s, '1.6.0')).toBe(from);
    expect([s.map.get(APP_VERSION_KEY), s.map.get(UPDATED_FROM_KEY)]).toEqual(['1.6.0', stored]);
  });
});
