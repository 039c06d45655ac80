import { act } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { SETTINGS_ID, mergeSettings } from '../model';
import { setPageLinks } from '../shell';
import { store } from '../store';
import { api } from '../sync';
import { host, root, useReactHost } from '../../tests/kit/reactHost';
import type { Campaign } from './news';
import { NewsPage } from './NewsPage';
import { newsStore } from './newsState';

useReactHost();

const news: Campaign = {
  id: 'n1',
  kind: 'campaign',
  words: { en: { title: 'Meet the blog', body: 'Read **it**\n![shot](a.png)\n![bad](../a.png)' } },
  languages: [],
  media: { 'file:a.png': { type: 'image/png' } },
  startsAt: null,
  endsAt: null,
  updatedAt: 2,
  ctaUrl: 'https://x.test',
};
const update: Campaign = { ...news, id: 'wn', kind: 'whats_new', appVersion: '1.6', words: { en: { title: "What's new in 1.6", body: 'Inbox' } }, media: {} };

setPageLinks({ NotesText: ({ source }) => <p className="md">{source}</p> });

afterEach(() => {
  newsStore.setState(newsStore.getInitialState(), true);
  store.getState().updateSettings({ campaignsSeen: [] });
  vi.restoreAllMocks();
});

const seen = () => mergeSettings(store.getState().settings.get(SETTINGS_ID)).campaignsSeen;
const cards = () => [...host.querySelectorAll('.news__cards > button.news-card')].map((b) => b.getAttribute('aria-label'));
const tab = (name: string) => [...host.querySelectorAll<HTMLButtonElement>('[role="tab"]')].find((b) => b.textContent?.startsWith(name))!;

describe('the news page', () => {
  it('opens on the tab of the fresh unread items, keeps their badge for the visit and marks them seen', async () => {
    newsStore.setState({ campaigns: [news], appVersion: '1.6.0', updatedFrom: '1.5.2' });
    let answer: (value: { campaigns: unknown[] }) => void = () => undefined;
    vi.spyOn(api, 'campaigns').mockReturnValue(new Promise((resolve) => (answer = resolve)));
    act(() => root.render(<NewsPage />));
    // While the fetch runs, the tab is the start tab of what is visible, and nothing is marked yet.
    expect(tab('News').getAttribute('aria-selected')).toBe('true');
    expect(seen()).toEqual([]);

    await act(async () => answer({ campaigns: [news, update] }));
    expect(tab('Updates').getAttribute('aria-selected')).toBe('true');
    expect(cards()).toEqual(["New: What's new in 1.6"]);
    expect(seen()).toEqual(['wn']);
    // The other tab's dot tells of its unread item.
    expect(tab('News').querySelector('.news__dot')).not.toBeNull();

    act(() => tab('News').click());
    expect(cards()).toEqual(['New: Meet the blog']);
    expect(seen()).toEqual(['wn', 'n1']);
    act(() => tab('Updates').click());
    expect(cards()).toEqual(["New: What's new in 1.6"]);
  });

  it('shows a card in a dialog with its text parts, its own pictures only, and its call to action', async () => {
    newsStore.setState({ campaigns: [news], appVersion: '1.6.0', updatedFrom: null });
    vi.spyOn(api, 'campaigns').mockResolvedValue({ campaigns: [news] });
    await act(async () => root.render(<NewsPage />));
    expect(cards()).toEqual(['New: Meet the blog']);
    act(() => host.querySelector<HTMLButtonElement>('.news-card')!.click());
    const dialog = document.querySelector('dialog[aria-label="What\'s new"]')!;
    expect([...dialog.querySelectorAll('.md')].map((p) => p.textContent)).toEqual(['Read **it**']);
    expect([...dialog.querySelectorAll('img.news-dialog__picture')].map((i) => i.getAttribute('src'))).toEqual([expect.stringMatching(/\/campaigns\/n1\/media\?lang=file%3Aa\.png$/)]);
    expect(dialog.querySelectorAll('button.btn--primary')).toHaveLength(0);
  });

  it('gives a card without a picture of its own the bundled cover, under the words', async () => {
    newsStore.setState({ campaigns: [update], appVersion: '1.6.0', updatedFrom: '1.5.2' });
    vi.spyOn(api, 'campaigns').mockResolvedValue({ campaigns: [update] });
    await act(async () => root.render(<NewsPage />));
    const cover = host.querySelector('.news-card .news-card__cover')!;
    expect([cover.querySelector('img')?.getAttribute('src'), cover.textContent]).toEqual(['/news-default.jpg', "What's new"]);
  });

  it('says so when a tab is empty once the fetch failed', async () => {
    vi.spyOn(api, 'campaigns').mockRejectedValue(new Error('offline'));
    await act(async () => root.render(<NewsPage />));
    expect(host.textContent).toContain('Nothing new in this version yet.');
  });
});
