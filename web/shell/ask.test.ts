// @vitest-environment node
import { afterEach, describe, expect, it } from 'vitest';
import { answerAsk, ask, askText, pendingAsk, typedWordMatches, type AskAnswer } from './ask';

function answerCurrent(answer: AskAnswer): void {
  const pending = pendingAsk();
  if (!pending) throw new Error('nothing asked');
  answerAsk(pending.id, answer);
}

afterEach(() => {
  const pending = pendingAsk();
  if (pending) answerAsk(pending.id, false);
});

describe('ask', () => {
  it.each<[string, AskAnswer]>([
    ['cancel', false],
    ['confirm', 'ok'],
    ['alternative', 'keep'],
    ['typed text', ' Groceries '],
  ])('resolves with the answer: %s', async (_name, answer) => {
    const answered = ask({ title: 'Sure?', alternative: { label: 'Keep', value: 'keep' } });
    expect(pendingAsk()?.request.title).toBe('Sure?');
    answerCurrent(answer);
    await expect(answered).resolves.toBe(answer);
    expect(pendingAsk()).toBeNull();
  });

  it('a newer request replaces the one on screen, which answers false', async () => {
    const first = ask({ title: 'First' });
    const firstId = pendingAsk()!.id;
    const second = ask({ title: 'Second' });
    await expect(first).resolves.toBe(false);
    expect(pendingAsk()?.request.title).toBe('Second');
    // A late answer meant for the replaced dialog does not answer the new one.
    answerAsk(firstId, 'ok');
    expect(pendingAsk()?.request.title).toBe('Second');
    answerCurrent('ok');
    await expect(second).resolves.toBe('ok');
  });
});

describe('askText', () => {
  it.each<[string, AskAnswer, string | null]>([
    ['trimmed text', '  Home  ', 'Home'],
    ['blank text', '   ', null],
    ['cancel', false, null],
  ])('%s', async (_name, answer, expected) => {
    const answered = askText('Rename list', 'Work', 'Rename');
    expect(pendingAsk()?.request).toEqual({ title: 'Rename list', input: { value: 'Work', label: 'Rename list' }, confirmLabel: 'Rename' });
    answerCurrent(answer);
    await expect(answered).resolves.toBe(expected);
  });
});

describe('typedWordMatches', () => {
  it.each<[string, string, boolean]>([
    ['DELETE', 'DELETE', true],
    ['  delete ', 'Delete', true],
    ['supprimé', 'SUPPRIME', true],
    ['löschen', 'LOSCHEN', true],
    ['delet', 'DELETE', false],
    ['', '', false],
    ['anything', '   ', false],
  ])('%j against %j gives %s', (typed, word, expected) => {
    expect(typedWordMatches(typed, word)).toBe(expected);
  });
});
