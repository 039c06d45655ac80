// Mail forwarded to the account's private address: the sealed envelope the service hands out, the
// message inside it, and the task text made from it. Pure, so every odd mail can be tried in a table.
import { t } from '../i18n';
import { ATTACHMENTS_PER_TASK, cutText } from '../model';
import type { Attachment } from '../model';
import { validAttachment } from '../sharing';
import { INBOX_BODY_AAD, LABEL_INBOX_MAIL, KEY_BYTES, decryptBytes, escrowUnwrap, validSealedBlob, validateWrappedKey } from '../sync';
import type { SealedBlob, WrappedKey } from '../sync';

export const INBOX_SUBJECT_MAX = 500;
export const INBOX_TEXT_MAX = 16_384;
const TEXT_CUT = INBOX_TEXT_MAX + 64;
const FROM_MAX = 320;
const MESSAGE_ID_MAX = 998;
const TITLE_FROM_TEXT_MAX = 200;
const MARKER_ROUNDS = 8;

/**
 * The largest sealed mail body a device opens: what the service takes in as one mail. A body
 * past it stays on the service, and the user is told, rather than being taken for unreadable.
 */
export const INBOX_BODY_MAX = 32 * 1024 * 1024;

/** How many mails a day the address takes, and how long one waits on the service. */
export const INBOX_MAX_PER_DAY = 100;
export const INBOX_TTL_DAYS = 30;

export interface InboxEnvelope {
  v: 1;
  key: WrappedKey;
  body: SealedBlob;
}

export interface PendingMail {
  id: string;
  envelope: unknown;
}

export interface InboxMessage {
  v: 1;
  subject: string;
  text: string;
  from: string;
  date: number;
  messageId: string;
  attachments: Attachment[];
  /** The subject or the text was longer than a task holds and was cut. */
  cut?: boolean;
}

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

const textOf = (value: unknown): string => (typeof value === 'string' ? value : '');

/** A clean envelope, or null when any part is out of shape. */
export function validInboxEnvelope(value: unknown): InboxEnvelope | null {
  if (!isRecord(value) || value.v !== 1) return null;
  const key = validateWrappedKey(value.key);
  if (!key || !validSealedBlob(value.body, INBOX_BODY_MAX)) return null;
  return { v: 1, key, body: { v: 1, iv: value.body.iv, ct: value.body.ct } };
}

/** The opened body made safe: over-long fields cut, bad attachments dropped; null when it is no message. */
export function validInboxMessage(value: unknown): InboxMessage | null {
  if (!isRecord(value) || value.v !== 1) return null;
  const attachments: Attachment[] = [];
  for (const raw of Array.isArray(value.attachments) ? value.attachments : []) {
    const attachment = validAttachment(raw);
    if (attachment && !attachments.some((a) => a.id === attachment.id)) attachments.push(attachment);
    if (attachments.length === ATTACHMENTS_PER_TASK) break;
  }
  const subject = textOf(value.subject);
  const text = textOf(value.text);
  const cut = subject.length > INBOX_SUBJECT_MAX || text.length > TEXT_CUT;
  return {
    v: 1,
    subject: cutText(subject, INBOX_SUBJECT_MAX).trim(),
    text: cutText(text, TEXT_CUT),
    from: textOf(value.from).slice(0, FROM_MAX).trim(),
    date: typeof value.date === 'number' && Number.isFinite(value.date) ? value.date : 0,
    messageId: textOf(value.messageId).slice(0, MESSAGE_ID_MAX),
    attachments,
    ...(cut ? { cut } : {}),
  };
}

/** Whether a pending mail's sealed body is larger than a device opens (it is left on the service). */
export function inboxMailTooLarge(envelope: unknown): boolean {
  const body = isRecord(envelope) && isRecord(envelope.body) ? envelope.body : null;
  return typeof body?.ct === 'string' && body.ct.length > Math.ceil((INBOX_BODY_MAX * 4) / 3) + 4;
}

/** Opens a mail sealed to the account's share key; throws when it is not for that key or not a message. */
export function openInboxEnvelope(envelope: unknown, privateKey: string): InboxMessage {
  const valid = validInboxEnvelope(envelope);
  if (!valid) throw new Error('inbox: the envelope is out of shape');
  const key = escrowUnwrap(valid.key, privateKey, LABEL_INBOX_MAIL);
  if (key.length !== KEY_BYTES) throw new Error('inbox: the message key is not a key');
  const plain = decryptBytes(key, valid.body, INBOX_BODY_AAD);
  const message = validInboxMessage(JSON.parse(new TextDecoder('utf-8', { fatal: true }).decode(plain)));
  if (!message) throw new Error('inbox: the body is not a message');
  return message;
}

// Reply and forward markers of the mail programs people use, with an optional count such as "[2]".
const MARKER = /^(?:re|fwd?|aw|wg|tr|sv|vs|回复|转发|返信|転送)\s*(?:\[\d+\])?\s*[:：]\s*/iu;

/** The subject without its reply and forward markers; else the text's first line; else "(no subject)". */
export function inboxTitle(message: Pick<InboxMessage, 'subject' | 'text'>): string {
  let title = message.subject.trim();
  for (let i = 0; i < MARKER_ROUNDS; i++) {
    const next = title.replace(MARKER, '');
    if (next === title) break;
    title = next;
  }
  title = title.trim();
  if (title) return title;
  const line = message.text.split(/\r?\n/).find((l) => l.trim() !== '');
  if (line) return line.trim().slice(0, TITLE_FROM_TEXT_MAX);
  return t('inbox.noSubject');
}

/** The mail's text, under a line naming its sender when there is one, and a word when it was cut. */
export function inboxNotes(message: Pick<InboxMessage, 'text' | 'from' | 'cut'>): string {
  const parts = [message.from ? t('inbox.fromLine', { from: message.from }) : '', message.text.trim(), message.cut ? t('inbox.mailCut') : ''];
  return parts.filter((part) => part !== '').join('\n\n');
}
