import { describe, expect, it } from 'vitest';
import { generateEscrowKeyPair } from '../sync';
import { INBOX_BODY_AAD, KEY_BYTES, LABEL_INBOX_MAIL, encryptBytes, escrowWrap, randomBytes } from '../sync';
import { utf8 } from '../model';
import { INBOX_SUBJECT_MAX, inboxNotes, inboxTitle, openInboxEnvelope, validInboxEnvelope, validInboxMessage } from './inboxMail';

const FILE_ID = 'A'.repeat(22);
const attachment = (n: number, extra: Record<string, unknown> = {}) => ({
  id: `${FILE_ID.slice(0, 20)}${String(n).padStart(2, '0')}`,
  key: 'k'.repeat(43),
  name: `f${n}.pdf`,
  size: 10,
  type: 'application/pdf',
  addedAt: 5,
  ...extra,
});

describe('inboxTitle', () => {
  it.each([
    ['Re: Fwd: RE[2]: call mum tomorrow', 'call mum tomorrow'],
    ['AW: WG: Rechnung prüfen', 'Rechnung prüfen'],
    ['TR : Réunion lundi', 'Réunion lundi'],
    ['SV: VS: Ring mamma', 'Ring mamma'],
    ['回复：转发: 会議の資料', '会議の資料'],
    ['返信: 転送：見積もり', '見積もり'],
    ['fw:fwd:re:  spaced', 'spaced'],
    // Only leading markers go, and only eight rounds of them.
    ['Budget Re: review', 'Budget Re: review'],
    ['Re: '.repeat(9) + 'x', 'Re: x'],
    ['Reply: keep', 'Reply: keep'],
  ])('%j becomes %j', (subject, title) => {
    expect(inboxTitle({ subject, text: '' })).toBe(title);
  });

  it('falls back on the first line of the text, then on "(no subject)"', () => {
    expect(inboxTitle({ subject: '', text: '\n\n   indented line  \nsecond' })).toBe('indented line');
    expect(inboxTitle({ subject: 'Re: ', text: 'x'.repeat(300) })).toHaveLength(200);
    expect(inboxTitle({ subject: ' ', text: ' \n ' })).toBe('(no subject)');
  });
});

describe('inboxNotes', () => {
  it.each([
    [{ text: '  body  ', from: 'ada@example.com' }, 'From: ada@example.com\n\nbody'],
    [{ text: '', from: 'ada@example.com' }, 'From: ada@example.com'],
    [{ text: ' body ', from: '' }, 'body'],
    [{ text: '', from: '' }, ''],
    [{ text: ' body ', from: 'ada@example.com', cut: true }, 'From: ada@example.com\n\nbody\n\nThis e-mail was longer than a task holds; what did not fit was cut.'],
    [{ text: '', from: '', cut: true }, 'This e-mail was longer than a task holds; what did not fit was cut.'],
  ])('%j', (message, notes) => {
    expect(inboxNotes(message)).toBe(notes);
  });
});

describe('validInboxMessage', () => {
  it('cuts over-long fields, trims, and zeroes a date that is not a number', () => {
    const m = validInboxMessage({ v: 1, subject: ` ${'s'.repeat(600)}`, text: 't'.repeat(20_000), from: ` ${'f'.repeat(400)} `, date: Number.NaN, messageId: 'm'.repeat(1200) })!;
    expect(m.subject).toHaveLength(INBOX_SUBJECT_MAX - 1);
    expect(m.text).toHaveLength(16_448);
    expect(m.from).toHaveLength(319);
    expect(m.date).toBe(0);
    expect(m.messageId).toHaveLength(998);
    expect(m.attachments).toEqual([]);
    expect(m.cut).toBe(true);
    // Cut only where a field the task shows was cut.
    expect(validInboxMessage({ v: 1, subject: 's'.repeat(INBOX_SUBJECT_MAX), text: 't'.repeat(16_448), from: 'f'.repeat(400) })!.cut).toBeUndefined();
  });

  it('keeps ten valid attachments and drops invalid ones', () => {
    const eleven = Array.from({ length: 11 }, (_, i) => attachment(i));
    expect(validInboxMessage({ v: 1, attachments: eleven })!.attachments).toHaveLength(10);
    const mixed = [attachment(1), { ...attachment(2), id: '../x' }, { ...attachment(3), key: 5 }, 'nope', attachment(1)];
    expect(validInboxMessage({ v: 1, attachments: mixed })!.attachments.map((a) => a.id)).toEqual([attachment(1).id]);
  });

  it.each([[null], ['text'], [[]], [{ v: 2 }], [{ subject: 'no version' }]])('refuses %j', (value) => {
    expect(validInboxMessage(value)).toBeNull();
  });
});

describe('openInboxEnvelope', () => {
  const mine = generateEscrowKeyPair();
  const other = generateEscrowKeyPair();
  const seal = (body: Uint8Array, to = mine.publicKey, key = randomBytes(KEY_BYTES)) => ({
    v: 1,
    key: escrowWrap(key, to, LABEL_INBOX_MAIL),
    body: encryptBytes(key, body, INBOX_BODY_AAD),
  });
  const json = (value: unknown) => utf8(JSON.stringify(value));

  it('opens a mail sealed to the key', () => {
    expect(openInboxEnvelope(seal(json({ v: 1, subject: 'Hi', text: 'x' })), mine.privateKey)).toMatchObject({ subject: 'Hi', text: 'x' });
  });

  it.each([
    ['sealed to another key', () => seal(json({ v: 1 }), other.publicKey)],
    ['a message key that is not 32 bytes', () => seal(json({ v: 1 }), mine.publicKey, randomBytes(16))],
    ['a body that is not JSON', () => seal(utf8('not json'))],
    ['a body that is not a message', () => seal(json({ v: 7 }))],
    ['a body sealed without the inbox associated data', () => ({ ...seal(json({ v: 1 })), body: encryptBytes(randomBytes(KEY_BYTES), json({ v: 1 })) })],
    ['an envelope out of shape', () => ({ v: 1, key: { v: 1 }, body: {} })],
  ])('refuses %s', (_, envelope) => {
    expect(() => openInboxEnvelope(envelope(), mine.privateKey)).toThrow();
  });

  it('checks the envelope shape', () => {
    const good = seal(json({ v: 1 }));
    expect(validInboxEnvelope(good)).toEqual(good);
    expect(validInboxEnvelope({ ...good, v: 2 })).toBeNull();
    expect(validInboxEnvelope({ ...good, key: { ...good.key, epk: 'short' } })).toBeNull();
  });
});
