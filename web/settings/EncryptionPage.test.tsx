import { act } from 'react';
import { afterEach, describe, expect, it } from 'vitest';
import { authStore, keyStore, resetKeys, syncStore, type KeyRecord } from '../sync';
import { host, root, useReactHost } from '../../tests/kit/reactHost';
import { EncryptionPage } from './EncryptionPage';

useReactHost();

const blob = { v: 1 as const, iv: 'A'.repeat(16), ct: 'A'.repeat(40) };
const strict = (escrow: boolean): KeyRecord => ({
  v: 1,
  mode: 'strict',
  server: null,
  kdf: { name: 'scrypt', N: 32768, r: 8, p: 1 },
  salt: 'A'.repeat(22),
  wrapped: blob,
  recovery: blob,
  escrow: escrow ? { ...blob, epk: 'A'.repeat(43), kid: 'kid' } : null,
  createdAt: 1,
  updatedAt: 1,
});

function show(record: KeyRecord, undecryptable = 0): void {
  authStore.setState({ status: 'signed_in', user: { id: 'u1', email: 'ada@example.com', createdAt: 0 } as never });
  keyStore.setState({ status: 'unlocked', record, escrowPublicKey: null });
  syncStore.setState({ undecryptable });
  act(() => root.render(<EncryptionPage />));
}

const button = (name: string) => [...document.querySelectorAll('button')].find((b) => b.textContent === name)!;

afterEach(() => {
  resetKeys();
  authStore.setState({ status: 'signed_out', user: null });
  syncStore.setState({ undecryptable: 0 });
});

describe('the encryption page', () => {
  it('tells how many records of the last sync could not be decrypted, and nothing when none', () => {
    show(strict(false), 3);
    expect(host.textContent).toContain('3 items could not be decrypted. Sync will ask for them again.');
    act(() => syncStore.setState({ undecryptable: 0 }));
    expect(host.textContent).not.toContain('could not be decrypted');
  });

  it.each([
    [true, 'Support recovery stays on as a last resort.'],
    [false, 'It is the only way back if you forget the passphrase.'],
  ])('the change-passphrase form states support recovery as the record has it (on: %s)', (escrow, text) => {
    show(strict(escrow));
    act(() => button('Change passphrase').click());
    const note = document.querySelector('[role="note"]')!.textContent!;
    expect(note).toContain(text);
  });
});
