// News cards about the program: which to show, which are unread, and how a card's body is cut into
// text and pictures. Pure, apart from the small local records at the end.
import { notesPreview } from '../model';

export type CampaignKind = 'whats_new' | 'campaign';
export type CampaignTab = 'updates' | 'news';

export interface CampaignWords {
  title: string;
  body: string;
  ctaLabel?: string;
}

export interface CampaignMedia {
  type: string;
  poster?: string;
}

export interface Campaign {
  id: string;
  kind: CampaignKind;
  words: Record<string, CampaignWords>;
  languages: string[];
  media: Record<string, CampaignMedia>;
  appVersion?: string;
  startsAt: number | null;
  endsAt: number | null;
  updatedAt: number;
  ctaUrl?: string;
}

export type BodyPart = { kind: 'text'; text: string } | { kind: 'picture'; name: string; alt: string };

export const CAMPAIGNS_SEEN_MAX = 100;
const PREVIEW_MAX = 240;

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

const timeOrNull = (value: unknown): number | null => (typeof value === 'number' && Number.isFinite(value) ? value : null);

function readWords(value: unknown): Record<string, CampaignWords> {
  const out: Record<string, CampaignWords> = {};
  if (!isRecord(value)) return out;
  for (const [tag, w] of Object.entries(value)) {
    if (!isRecord(w) || typeof w.title !== 'string') continue;
    out[tag] = { title: w.title, body: typeof w.body === 'string' ? w.body : '', ...(typeof w.ctaLabel === 'string' ? { ctaLabel: w.ctaLabel } : {}) };
  }
  return out;
}

function readMedia(value: Record<string, unknown>): Record<string, CampaignMedia> {
  const out: Record<string, CampaignMedia> = {};
  for (const [key, m] of Object.entries(value)) {
    if (!isRecord(m) || typeof m.type !== 'string') continue;
    out[key] = { type: m.type, ...(typeof m.poster === 'string' ? { poster: m.poster } : {}) };
  }
  return out;
}

/** The news items of a list from the service or storage; items of any other shape are dropped. */
export function readCampaigns(value: unknown): Campaign[] {
  if (!Array.isArray(value)) return [];
  const out: Campaign[] = [];
  for (const c of value) {
    if (!isRecord(c) || typeof c.id !== 'string' || c.id === '') continue;
    if (c.kind !== 'whats_new' && c.kind !== 'campaign') continue;
    if (!isRecord(c.words) || !isRecord(c.media) || !Array.isArray(c.languages)) continue;
    out.push({
      id: c.id,
      kind: c.kind,
      words: readWords(c.words),
      languages: c.languages.filter((l): l is string => typeof l === 'string'),
      media: readMedia(c.media),
      ...(typeof c.appVersion === 'string' ? { appVersion: c.appVersion } : {}),
      startsAt: timeOrNull(c.startsAt),
      endsAt: timeOrNull(c.endsAt),
      updatedAt: timeOrNull(c.updatedAt) ?? 0,
      ...(typeof c.ctaUrl === 'string' ? { ctaUrl: c.ctaUrl } : {}),
    });
  }
  return out;
}

const baseOf = (tag: string): string => tag.split('-')[0]!.toLowerCase();

/** No prefix, the same version, or the version within the prefix ("1.6" holds 1.6.0, not 1.60.0). */
export function versionMatches(prefix: string | undefined, version: string): boolean {
  return !prefix || version === prefix || version.startsWith(`${prefix}.`);
}

/** An item for everyone, for this tag, or for its base language. */
export function languageMatches(languages: readonly string[], tag: string): boolean {
  return languages.length === 0 || languages.some((l) => l === tag || l.toLowerCase() === baseOf(tag));
}

/** The words in the language: the exact tag, else its base language, else English. */
export function campaignWords(campaign: Campaign, tag: string): CampaignWords | null {
  return campaign.words[tag] ?? campaign.words[baseOf(tag)] ?? campaign.words.en ?? null;
}

/** The media key for the language: the exact tag, else the base language, else "default"; none without one. */
export function campaignMediaLanguage(campaign: Campaign, tag: string): string | null {
  for (const key of [tag, baseOf(tag), 'default']) if (campaign.media[key]) return key;
  return null;
}

export interface CampaignContext {
  readonly appVersion: string;
  readonly language: string;
  readonly now: number;
}

/** The items to show now, updates first, then newest first. */
export function campaignsFor(campaigns: readonly Campaign[], { appVersion, language, now }: CampaignContext): Campaign[] {
  return campaigns
    .filter(
      (c) =>
        (c.startsAt === null || c.startsAt <= now) &&
        (c.endsAt === null || c.endsAt > now) &&
        languageMatches(c.languages, language) &&
        !!campaignWords(c, language)?.title &&
        // An update note without a version would greet every version as new.
        !(c.kind === 'whats_new' && !c.appVersion) &&
        versionMatches(c.appVersion, appVersion),
    )
    .sort((a, b) => (a.kind === b.kind ? b.updatedAt - a.updatedAt : a.kind === 'whats_new' ? -1 : 1));
}

/** The visible items not yet seen; an update note only for someone who came from another version. */
export function unreadCampaigns(visible: readonly Campaign[], { seen, updatedFrom }: { readonly seen: readonly string[]; readonly updatedFrom: string | null }): Campaign[] {
  return visible.filter((c) => !seen.includes(c.id) && (c.kind !== 'whats_new' || (updatedFrom !== null && !versionMatches(c.appVersion, updatedFrom))));
}

export function campaignTab(campaign: Pick<Campaign, 'kind'>): CampaignTab {
  return campaign.kind === 'whats_new' ? 'updates' : 'news';
}

/** The tab the page opens on: where unread items are, else where anything is, updates first. */
export function campaignStartTab(visible: readonly Campaign[], unread: readonly Campaign[]): CampaignTab {
  if (unread.some((c) => campaignTab(c) === 'updates')) return 'updates';
  if (unread.some((c) => campaignTab(c) === 'news')) return 'news';
  const has = (tab: CampaignTab) => visible.some((c) => campaignTab(c) === tab);
  return !has('updates') && has('news') ? 'news' : 'updates';
}

/** The seen ids with the new ones appended once each, only the newest 100 kept; the same array when nothing changed. */
export function withCampaignsSeen(seen: readonly string[], ids: readonly string[]): readonly string[] {
  const added = ids.filter((id, i) => !seen.includes(id) && ids.indexOf(id) === i);
  if (added.length === 0 && seen.length <= CAMPAIGNS_SEEN_MAX) return seen;
  return [...seen, ...added].slice(-CAMPAIGNS_SEEN_MAX);
}

const PICTURE_LINE = /^!\[([^\]]*)\]\(([^)]*)\)$/;
const PICTURE_NAME = /^[A-Za-z0-9][A-Za-z0-9._-]*\.(?:jpe?g|png|webp|gif)$/i;
const PICTURE_NAME_MAX = 61;

function textPart(lines: readonly string[]): BodyPart | null {
  let start = 0;
  let end = lines.length;
  while (start < end && lines[start]!.trim() === '') start++;
  while (end > start && lines[end - 1]!.trim() === '') end--;
  return start < end ? { kind: 'text', text: lines.slice(start, end).join('\n') } : null;
}

/**
 * The body as text parts and pictures. A line that is only a picture ends the text before it; the
 * picture shows when its name is a plain file name of the item's own media, so a body cannot point
 * the page at any other address.
 */
export function campaignBodyParts(body: string, media: Readonly<Record<string, CampaignMedia>>): BodyPart[] {
  const parts: BodyPart[] = [];
  let lines: string[] = [];
  const endText = () => {
    const part = textPart(lines);
    if (part) parts.push(part);
    lines = [];
  };
  for (const line of body.split(/\r?\n/)) {
    const picture = PICTURE_LINE.exec(line.trim());
    if (!picture) {
      lines.push(line);
      continue;
    }
    endText();
    const name = picture[2]!.trim();
    if (name.length <= PICTURE_NAME_MAX && PICTURE_NAME.test(name) && media[`file:${name}`]) parts.push({ kind: 'picture', name, alt: picture[1]! });
  }
  endText();
  return parts;
}

/** One line for the card: the body without its pictures and markup, cut to 240 characters. */
export function campaignPreview(body: string): string {
  const text = body
    .split(/\r?\n/)
    .filter((l) => !PICTURE_LINE.test(l.trim()))
    .join('\n');
  return notesPreview(text, PREVIEW_MAX);
}
