// The privacy receipt: the service's answer to "what do you hold about me", turned into sections of
// lines to show. The answer is outside input: every field is checked, and what is missing or of
// another shape is left out rather than shown wrong.
import { formatNumber, getLocale, t } from '../i18n';
import { CHANGE_KINDS, formatDateShort, timeAgo, toDateStr } from '../model';
import { formatBytes } from '../sharing';

export interface ReceiptLine {
  readonly label: string;
  readonly value: string;
  readonly note?: string;
}

export interface ReceiptSection {
  readonly title: string;
  readonly note?: string;
  readonly lines: readonly ReceiptLine[];
}

type Raw = Readonly<Record<string, unknown>>;

const isRaw = (v: unknown): v is Raw => typeof v === 'object' && v !== null && !Array.isArray(v);
const obj = (v: unknown): Raw => (isRaw(v) ? v : {});
const list = (v: unknown): Raw[] => (Array.isArray(v) ? v.filter(isRaw) : []);
const num = (v: unknown): number | null => (typeof v === 'number' && Number.isFinite(v) ? v : null);
const str = (v: unknown): string | null => (typeof v === 'string' && v !== '' ? v : null);
const count = (v: unknown): number => Math.max(0, Math.floor(num(v) ?? 0));

/** The label of a device from the user agent it signed in with. */
export function deviceName(agent: string | null | undefined): string {
  if (!agent) return t('receipt.device.unknown');
  if (agent.startsWith('QuorvaneWatch/')) return t('receipt.device.appleWatch');
  if ((agent.includes('CFNetwork') || agent.includes('Darwin/')) && !agent.includes('Mozilla')) return t('receipt.device.iosApp');
  if (/okhttp/i.test(agent)) return t('receipt.device.androidApp');
  const os = /iPhone|iPad/.test(agent)
    ? 'iOS'
    : agent.includes('Android')
      ? 'Android'
      : /Mac OS X|Macintosh/.test(agent)
        ? 'macOS'
        : agent.includes('Windows')
          ? 'Windows'
          : /Linux|CrOS/.test(agent)
            ? 'Linux'
            : null;
  const browser = agent.includes('Edg/') ? 'Edge' : agent.includes('Firefox') ? 'Firefox' : agent.includes('Chrome') ? 'Chrome' : /Version\/.*Safari\//.test(agent) ? 'Safari' : null;
  if (!browser && os === 'macOS' && agent.includes('AppleWebKit')) return t('receipt.device.macApp');
  if (browser && os) return t('receipt.device.browserOn', { browser, os });
  return browser ?? os ?? t('receipt.device.unknown');
}

const date = (ms: number, now: number) => formatDateShort(toDateStr(ms), now);
const yesNo = (on: boolean) => t(on ? 'receipt.yes' : 'receipt.no');

function accountSection(raw: Raw, now: number): ReceiptSection | null {
  if (!isRaw(raw.account)) return null;
  const a = raw.account;
  const created = num(a.createdAt);
  const methods = Array.isArray(a.signInMethods) ? a.signInMethods.filter((m): m is string => typeof m === 'string') : [];
  return {
    title: t('receipt.accountTitle'),
    lines: [
      { label: t('receipt.email'), value: str(a.email) ?? t('receipt.none') },
      { label: t('receipt.name'), value: str(a.name) ?? t('receipt.none') },
      { label: t('receipt.signInMethods'), value: methods.length > 0 ? methods.join(', ') : t('receipt.none') },
      { label: t('receipt.language'), value: str(a.language) ?? t('receipt.none') },
      ...(created === null ? [] : [{ label: t('receipt.created'), value: date(created, now) }]),
      { label: t('receipt.picture'), value: yesNo(a.hasAvatar === true) },
    ],
  };
}

function encryptionSection(raw: Raw): ReceiptSection | null {
  if (!isRaw(raw.encryption)) return null;
  const e = raw.encryption;
  const strict = e.mode === 'strict';
  return {
    title: t('receipt.encryptionTitle'),
    lines: [
      { label: t('receipt.mode'), value: t(strict ? 'receipt.strict' : 'receipt.standard'), note: t(strict ? 'receipt.strictNote' : 'receipt.standardNote') },
      { label: t('receipt.supportRecovery'), value: yesNo(e.supportRecovery === true) },
      { label: t('receipt.sharingKey'), value: yesNo(e.sharingKey === true) },
    ],
  };
}

function rowsSection(raw: Raw, now: number): ReceiptSection | null {
  const rows = obj(raw.rows);
  const byKind = obj(rows.byKind);
  const lines: ReceiptLine[] = Object.entries(byKind).flatMap(([kind, value]) => {
    const live = count(obj(value).live);
    const deleted = count(obj(value).deleted);
    if (live === 0 && deleted === 0) return [];
    const label = (CHANGE_KINDS as readonly string[]).includes(kind) ? t(`receipt.kind.${kind}`) : kind;
    return [{ label, value: formatNumber(live), ...(deleted > 0 ? { note: t('receipt.deletedMarkers', { count: deleted }) } : {}) }];
  });
  if (lines.length === 0) return null;
  const last = num(rows.lastChangeAt);
  if (last !== null) lines.push({ label: t('receipt.lastChange'), value: timeAgo(last, now) });
  return { title: t('receipt.rowsTitle'), note: t('receipt.rowsNote'), lines };
}

function sessionsSection(raw: Raw, now: number): ReceiptSection | null {
  const lines = list(raw.sessions).map((s): ReceiptLine => {
    const used = num(s.lastUsedAt);
    const created = num(s.createdAt);
    const agent = str(s.userAgent);
    return {
      label: s.background === true ? t('receipt.device.iphoneBackground') : deviceName(agent),
      value: used !== null ? t('receipt.lastUsed', { when: timeAgo(used, now) }) : created !== null ? t('receipt.signedInOn', { date: date(created, now) }) : '',
      ...(agent ? { note: t('receipt.sentAs', { agent }) } : {}),
    };
  });
  return lines.length > 0 ? { title: t('receipt.sessionsTitle'), lines } : null;
}

function offsetText(minutes: number): string {
  const sign = minutes < 0 ? '−' : '+';
  const m = Math.abs(minutes);
  return `UTC${sign}${Math.floor(m / 60)}${m % 60 ? `:${String(m % 60).padStart(2, '0')}` : ''}`;
}

function devicesSection(raw: Raw, now: number): ReceiptSection | null {
  const lines = list(raw.devices).map((d): ReceiptLine => {
    const woken = num(d.lastWokenAt);
    const registered = num(d.registeredAt);
    const offset = num(d.utcOffsetMinutes);
    const note = [registered === null ? null : t('receipt.registeredOn', { date: date(registered, now) }), offset === null ? null : offsetText(offset)].filter(Boolean).join(' · ');
    return {
      label: str(d.platform) ?? t('receipt.device.unknown'),
      value: woken === null ? t('receipt.neverWoken') : t('receipt.lastWoken', { when: timeAgo(woken, now) }),
      ...(note ? { note } : {}),
    };
  });
  return lines.length > 0 ? { title: t('receipt.devicesTitle'), lines } : null;
}

function remindersSection(raw: Raw, now: number): ReceiptSection | null {
  const r = obj(raw.reminders);
  const n = count(r.count);
  if (n === 0) return null;
  const next = num(r.nextAt);
  return {
    title: t('receipt.remindersTitle'),
    lines: [{ label: t('receipt.reminderTimes'), value: formatNumber(n), ...(next === null ? {} : { note: t('receipt.nextOn', { date: date(next, now) }) }) }],
  };
}

function sharesSection(raw: Raw): ReceiptSection | null {
  const lines = list(raw.shares).map((s): ReceiptLine => {
    const members = list(s.members);
    const names = members.map((m) => `${str(m.email) ?? t('receipt.none')} (${str(m.role) ?? t('receipt.invited')})`).join(', ');
    return {
      label: t(s.owned === true ? 'receipt.shareOwned' : 'receipt.shareJoined'),
      value: t('receipt.members', { count: members.length }),
      note: [names, t('receipt.shareContents', { tasks: formatNumber(count(s.tasks)), comments: formatNumber(count(s.comments)) })].filter(Boolean).join(' · '),
    };
  });
  return lines.length > 0 ? { title: t('receipt.sharesTitle'), lines } : null;
}

function filesSection(raw: Raw): ReceiptSection | null {
  const f = obj(raw.files);
  const [photos, attachments] = [count(f.photos), count(f.attachments)];
  if (photos === 0 && attachments === 0) return null;
  return {
    title: t('receipt.filesTitle'),
    lines: [
      { label: t('receipt.photos'), value: formatNumber(photos) },
      { label: t('receipt.attachments'), value: formatNumber(attachments) },
      { label: t('receipt.totalSize'), value: formatBytes(count(f.bytes), getLocale()) },
    ],
  };
}

function inboxSection(raw: Raw): ReceiptSection | null {
  const i = obj(raw.inbox);
  const address = str(i.address);
  const waiting = count(i.waiting);
  if (!address && waiting === 0) return null;
  return {
    title: t('receipt.inboxTitle'),
    lines: [
      { label: t('receipt.inboxAddress'), value: t(address ? 'receipt.on' : 'receipt.off') },
      { label: t('receipt.inboxWaiting'), value: formatNumber(waiting), note: formatBytes(count(i.waitingBytes), getLocale()) },
      { label: t('receipt.spamFingerprints'), value: formatNumber(count(i.spamFingerprints)) },
      { label: t('receipt.mailsToday'), value: formatNumber(count(i.mailsToday)) },
    ],
  };
}

function invitationsSection(raw: Raw): ReceiptSection | null {
  const sent = count(obj(raw.invitations).sent);
  return sent > 0 ? { title: t('receipt.invitationsTitle'), lines: [{ label: t('receipt.invitationsSent'), value: formatNumber(sent) }] } : null;
}

/** What the service can never read, and what it never ties to the account: always shown. */
function fixedSections(): ReceiptSection[] {
  const lines = (prefix: string, keys: readonly string[]) => keys.map((k) => ({ label: t(`${prefix}.${k}`), value: t(`${prefix}.${k}Value`) }));
  return [
    { title: t('receipt.cannotReadTitle'), lines: lines('receipt.cannotRead', ['content', 'files', 'device']) },
    { title: t('receipt.notLinkedTitle'), lines: lines('receipt.notLinked', ['checkIn', 'logs', 'website']) },
  ];
}

/** The sections of the receipt dialog, in order; empty blocks are left out. */
export function describeReceipt(answer: unknown, now: number = Date.now()): ReceiptSection[] {
  const raw = obj(answer);
  const blocks = [
    accountSection(raw, now),
    encryptionSection(raw),
    rowsSection(raw, now),
    sessionsSection(raw, now),
    devicesSection(raw, now),
    remindersSection(raw, now),
    sharesSection(raw),
    filesSection(raw),
    inboxSection(raw),
    invitationsSection(raw),
  ];
  return [...blocks.filter((b): b is ReceiptSection => b !== null), ...fixedSections()];
}
