import { Play } from 'lucide-react';
import { Suspense, useEffect, useMemo, useRef, useState } from 'react';
import { openLink } from '../desktop';
import { getLocale, t } from '../i18n';
import { SETTINGS_ID, mergeSettings } from '../model';
import { ModalDialog, pageLinks } from '../shell';
import { store } from '../store';
import { API_BASE_URL, api } from '../sync';
import {
  campaignBodyParts,
  campaignMediaLanguage,
  campaignPreview,
  campaignStartTab,
  campaignTab,
  campaignWords,
  campaignsFor,
  unreadCampaigns,
  withCampaignsSeen,
  type Campaign,
  type CampaignTab,
} from './news';
import { refreshCampaigns, useNews } from './newsState';
import { SITE } from './site';
import { platformWord } from './startSteps';
import { updateSettings, useSettings } from './useSettings';
import './news.css';

const TABS: readonly CampaignTab[] = ['updates', 'news'];
const TAB_LABEL: Record<CampaignTab, string> = { updates: 'news.tabUpdates', news: 'news.tabNews' };
const CHANGELOG = `${SITE}/changelog`;
/** The picture of a card that has none of its own, bundled with the pages. */
export const DEFAULT_COVER = '/news-default.jpg';

/** A picture or video of an item, served by the service for the language key (a body picture: "file:" + name). */
function mediaUrl(id: string, key: string, poster = false): string {
  return `${API_BASE_URL}/campaigns/${encodeURIComponent(id)}/media?lang=${encodeURIComponent(key)}${poster ? '&poster=1' : ''}`;
}

/** The visible items and the unread ones, as the settings and the running version see them now. */
export function useCampaigns(): { visible: Campaign[]; unread: Campaign[]; refreshing: boolean } {
  const campaigns = useNews((s) => s.campaigns);
  const appVersion = useNews((s) => s.appVersion);
  const updatedFrom = useNews((s) => s.updatedFrom);
  const refreshing = useNews((s) => s.refreshing);
  const seen = useSettings().campaignsSeen;
  const language = getLocale();
  return useMemo(() => {
    const visible = campaignsFor(campaigns, { appVersion, language, now: Date.now() });
    return { visible, unread: unreadCampaigns(visible, { seen, updatedFrom }), refreshing };
  }, [campaigns, appVersion, updatedFrom, seen, language, refreshing]);
}

function markSeen(ids: readonly string[]): void {
  const seen = mergeSettings(store.getState().settings.get(SETTINGS_ID)).campaignsSeen;
  const next = withCampaignsSeen(seen, ids);
  if (next !== seen) updateSettings({ campaignsSeen: [...next] });
}

function Cover({ campaign, language }: { readonly campaign: Campaign; readonly language: string }) {
  const key = campaignMediaLanguage(campaign, language);
  const media = key ? campaign.media[key] : undefined;
  if (key && media?.type.startsWith('video/')) {
    return (
      <span className="news-card__cover">
        {media.poster !== undefined && <img src={mediaUrl(campaign.id, key, true)} alt="" />}
        <span className="news-card__play">
          <Play size={18} aria-hidden />
        </span>
      </span>
    );
  }
  if (key && media?.type.startsWith('image/')) {
    return (
      <span className="news-card__cover">
        <img src={mediaUrl(campaign.id, key)} alt="" />
      </span>
    );
  }
  return (
    <span className="news-card__cover news-card__cover--default">
      <img src={DEFAULT_COVER} alt="" />
      <span>{t('common.whatsNew')}</span>
    </span>
  );
}

function Card({ campaign, isNew, onOpen }: { readonly campaign: Campaign; readonly isNew: boolean; readonly onOpen: () => void }) {
  const language = getLocale();
  const words = campaignWords(campaign, language)!;
  return (
    <button type="button" className="news-card" aria-label={isNew ? `${t('news.new')}: ${words.title}` : words.title} onClick={onOpen}>
      <Cover campaign={campaign} language={language} />
      <span className="news-card__text">
        <span className="news-card__title">
          {words.title}
          {isNew && <span className="news-card__badge">{t('news.new')}</span>}
        </span>
        <span className="news-card__preview">{campaignPreview(words.body)}</span>
      </span>
    </button>
  );
}

function Media({ campaign, language }: { readonly campaign: Campaign; readonly language: string }) {
  const [failed, setFailed] = useState(false);
  const key = campaignMediaLanguage(campaign, language);
  const media = key ? campaign.media[key] : undefined;
  if (!key || !media) return null;
  if (media.type.startsWith('video/')) {
    const src = mediaUrl(campaign.id, key);
    if (failed) {
      return (
        <button type="button" className="btn" onClick={() => void openLink(src)}>
          {t('news.watchInBrowser')}
        </button>
      );
    }
    return (
      <video className="news-dialog__media" src={src} controls preload="none" poster={media.poster !== undefined ? mediaUrl(campaign.id, key, true) : undefined} onError={() => setFailed(true)} />
    );
  }
  return <img className="news-dialog__media" src={mediaUrl(campaign.id, key)} alt="" />;
}

function CampaignDialog({ campaign, onClose }: { readonly campaign: Campaign | null; readonly onClose: () => void }) {
  const { NotesText } = pageLinks();
  const language = getLocale();
  const words = campaign ? campaignWords(campaign, language) : null;
  return (
    <ModalDialog open={campaign !== null} title={t('common.whatsNew')} width={560} className="news-dialog" onClose={onClose}>
      {campaign && words && (
        <div className="news-dialog__body">
          <Media campaign={campaign} language={language} />
          <h3 className="news-dialog__title">{words.title}</h3>
          <Suspense fallback={null}>
            {campaignBodyParts(words.body, campaign.media).map((part, i) =>
              part.kind === 'text' ? <NotesText key={i} source={part.text} /> : <img key={i} className="news-dialog__picture" src={mediaUrl(campaign.id, `file:${part.name}`)} alt={part.alt} />,
            )}
          </Suspense>
          {campaign.ctaUrl && words.ctaLabel && (
            <button type="button" className="btn btn--primary" onClick={() => void openLink(campaign.ctaUrl!)}>
              {words.ctaLabel}
            </button>
          )}
        </div>
      )}
    </ModalDialog>
  );
}

/** The settings page "news": what is new in this version and other news, each card opening in a dialog. */
export function NewsPage() {
  const { visible, unread, refreshing } = useCampaigns();
  const [fetched, setFetched] = useState(false);
  const [picked, setPicked] = useState<CampaignTab | null>(null);
  const [open, setOpen] = useState<Campaign | null>(null);
  // Unread when their tab first settled: they keep their badge while the page stays open.
  const fresh = useRef(new Set<string>());
  const settled = useRef(new Set<CampaignTab>());

  useEffect(() => {
    void refreshCampaigns(() => api.campaigns(platformWord())).finally(() => setFetched(true));
  }, []);

  // Until the fetch ends the tab follows what is visible; when it ends, the fresh lists decide once.
  const [endTab, setEndTab] = useState<CampaignTab | null>(null);
  useEffect(() => {
    if (fetched && endTab === null) setEndTab(campaignStartTab(visible, unread));
  }, [fetched, endTab, visible, unread]);
  const tab = picked ?? endTab ?? campaignStartTab(visible, unread);
  const shown = visible.filter((c) => campaignTab(c) === tab);

  useEffect(() => {
    if (endTab === null && picked === null) return;
    if (settled.current.has(tab)) return;
    settled.current.add(tab);
    for (const c of unread) if (campaignTab(c) === tab) fresh.current.add(c.id);
    markSeen(shown.map((c) => c.id));
  }, [endTab, picked, tab, shown, unread]);

  const openCard = (campaign: Campaign) => {
    setOpen(campaign);
    markSeen([campaign.id]);
  };

  return (
    <div className="news">
      <div className="news__tabs" role="tablist" aria-label={t('news.sections')}>
        {TABS.map((id) => (
          <button key={id} type="button" role="tab" aria-selected={id === tab} className={id === tab ? 'news__tab news__tab--current' : 'news__tab'} onClick={() => setPicked(id)}>
            {t(TAB_LABEL[id])}
            {id !== tab && unread.some((c) => campaignTab(c) === id) && <span className="news__dot" aria-hidden />}
          </button>
        ))}
      </div>
      <div role="tabpanel" aria-label={t(TAB_LABEL[tab])} className="news__cards">
        {shown.length === 0 && <p className="settings__hint">{refreshing || !fetched ? t('taskList.loading') : t(tab === 'updates' ? 'news.nothingUpdates' : 'news.nothing')}</p>}
        {shown.map((c) => (
          <Card key={c.id} campaign={c} isNew={fresh.current.has(c.id)} onOpen={() => openCard(c)} />
        ))}
        {tab === 'updates' && (
          <button type="button" className="link-btn" onClick={() => void openLink(CHANGELOG)}>
            {t('news.allReleaseNotes')}
          </button>
        )}
      </div>
      <CampaignDialog campaign={open} onClose={() => setOpen(null)} />
    </div>
  );
}

/** How many news items wait unread. */
export function useUnreadNewsCount(): number {
  return useCampaigns().unread.length;
}

/** The dot on the settings entry "news" while unread items wait. */
export function NewsDot() {
  const count = useUnreadNewsCount();
  return count > 0 ? <span className="updates__dot" title={t('news.unread', { count })} aria-label={t('news.unread', { count })} role="img" /> : null;
}
