import { act } from 'react';
import { beforeAll, describe, expect, it, vi } from 'vitest';
import type { Attachment } from '../../model';
import { store, whenHydrated } from '../../store';
import { api, authStore } from '../../sync';
import { AttachmentsField } from './AttachmentsField';
import { host, root, useReactHost } from '../../../tests/kit/reactHost';

useReactHost();

const getFile = vi.spyOn(api, 'getFile');

beforeAll(async () => {
  await whenHydrated();
});

const file = (over: Partial<Attachment>): Attachment => ({ id: 'A'.repeat(22), key: 'K'.repeat(43), name: 'receipt.pdf', size: 2048, type: 'application/pdf', addedAt: 0, ...over });

describe('the task panel’s attachments', () => {
  it('shows a record that fails the check as unavailable and never fetches it; removing it can be undone whole', () => {
    const id = store.getState().addTask({ title: 'Taxes' })!.id;
    const bad = file({ id: '../../../etc/passwd', name: 'odd.txt' });
    const good = file({});
    store.setState({ tasks: new Map([...store.getState().tasks, [id, { ...store.getState().tasks.get(id)!, attachments: [bad, good] }]]) });
    const toasts: { text: string; run?: () => void }[] = [];
    act(() => root.render(<AttachmentsField task={store.getState().tasks.get(id)!} showToast={(text, action) => toasts.push({ text, run: action?.run })} mayEdit />));

    const odd = [...host.querySelectorAll('button')].find((b) => b.textContent?.includes('odd.txt'))!;
    expect(odd.disabled).toBe(true);
    expect(odd.textContent).toContain('Cannot be opened');
    act(() => odd.click());
    expect(getFile).not.toHaveBeenCalled();
    expect(host.textContent).toContain('2 KB');

    const before = store.getState().tasks.get(id)!.attachments;
    act(() => host.querySelector<HTMLButtonElement>('[aria-label="Remove receipt.pdf"]')!.click());
    expect(store.getState().tasks.get(id)!.attachments).toEqual([bad]);
    expect(store.getState().fileOps.map((op) => [op.op, op.fileId])).toContainEqual(['delete', good.id]);
    expect(toasts.at(-1)!.text).toBe('Removed receipt.pdf');
    act(() => toasts.at(-1)!.run!());
    expect(store.getState().tasks.get(id)!.attachments).toEqual(before);
    expect(store.getState().fileOps.some((op) => op.fileId === good.id && op.op === 'delete')).toBe(false);
  });

  it('signed out, says that files need an account before offering to add one', () => {
    const task = store.getState().addTask({ title: 'Receipts' })!;
    const addButton = () => [...host.querySelectorAll('button')].find((b) => b.textContent === 'Add file');
    authStore.setState({ status: 'signed_out' });
    act(() => root.render(<AttachmentsField task={task} showToast={() => undefined} mayEdit />));
    expect(addButton()).toBeUndefined();
    expect(host.textContent).toContain('Sign in to attach files.');
    act(() => authStore.setState({ status: 'signed_in' }));
    expect(addButton()).toBeDefined();
    expect(host.textContent).not.toContain('Sign in');
    act(() => authStore.setState({ status: 'signed_out' }));
  });
});
