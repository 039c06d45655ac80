import { act } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { AppRail, DrawerPages } from './AppRail';
import { answerAsk, ask, pendingAsk } from './ask';
import { ConfirmDialog } from './ConfirmDialog';
import { CrashBoundary } from './CrashBoundary';
import { crashDetails, exportFileName } from './crashReport';
import { ModalDialog } from './ModalDialog';
import { pageLinks, setPageLinks } from './pageLinks';
import { ToastHost } from './ToastHost';
import { uiStore } from './uiStore';
import { host, root, useReactHost } from '../../tests/kit/reactHost';

useReactHost();

afterEach(() => {
  uiStore.getState().dismissToast();
  const pending = pendingAsk();
  if (pending) answerAsk(pending.id, false);
});

function Boom(): never {
  throw new TypeError('cannot read the list');
}

describe('the crash screen', () => {
  it('replaces the application and shows what went wrong', () => {
    const logged = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    act(() =>
      root.render(
        <CrashBoundary>
          <Boom />
        </CrashBoundary>,
      ),
    );
    expect(host.querySelector('.crash .crash__box')).not.toBeNull();
    expect(host.querySelectorAll('.crash__actions button')).toHaveLength(2);
    expect(host.querySelector('.crash__trace')?.textContent).toMatch(/^TypeError: cannot read the list\n\n/);
    expect(host.querySelector('a[href^="mailto:"]')).not.toBeNull();
    expect(logged.mock.calls.some((call) => call[0] === 'Quorvane crashed:')).toBe(true);
    logged.mockRestore();
  });

  it.each<[string, unknown, RegExp]>([
    ['an error', new RangeError('too far'), /^RangeError: too far\n\n\S/],
    ['a thrown text', 'plain', /^Error: plain$/],
  ])('details of %s', (_name, error, expected) => {
    expect(crashDetails(error)).toMatch(expected);
  });

  it('names the export by the date in UTC', () => {
    expect(exportFileName(new Date('2025-12-31T23:30:00-05:00'))).toBe('quorvane-export-2026-01-01.json');
  });
});

describe('dialogs and the toast', () => {
  it('the toast moves into the top-most open dialog and back out when it closes', async () => {
    const view = (open: boolean) => (
      <>
        <ModalDialog open={open} title="Edit" onClose={() => undefined}>
          <input />
        </ModalDialog>
        <ToastHost />
      </>
    );
    act(() => root.render(view(false)));
    act(() => uiStore.getState().showToast('Saved'));
    expect(host.querySelector(':scope > .toast')).not.toBeNull();
    await act(async () => root.render(view(true)));
    await act(async () => undefined);
    expect(host.querySelector('dialog[open] .toast')).not.toBeNull();
    await act(async () => root.render(view(false)));
    await act(async () => undefined);
    expect(host.querySelector('dialog .toast')).toBeNull();
    expect(host.querySelector('.toast')).not.toBeNull();
  });

  it('an action runs and then dismisses, unless it showed a toast of its own', () => {
    act(() => root.render(<ToastHost />));
    const undo = vi.fn(() => uiStore.getState().showToast('Restored'));
    act(() => uiStore.getState().showToast('Deleted', { label: 'Undo', run: undo }));
    act(() => host.querySelector<HTMLButtonElement>('.toast__action')!.click());
    expect(undo).toHaveBeenCalledOnce();
    expect(host.querySelector('.toast__text')?.textContent).toBe('Restored');
    act(() => uiStore.getState().showToast('Sticky', undefined, true));
    act(() => host.querySelector<HTMLButtonElement>('.toast__close')!.click());
    expect(host.querySelector('.toast')).toBeNull();
  });

  it('the confirmation keeps its confirm button off until the word is typed', async () => {
    act(() => root.render(<ConfirmDialog />));
    let answer: Promise<unknown> = Promise.resolve();
    await act(async () => {
      answer = ask({ title: 'Delete everything?', mustType: 'DELETE', danger: true });
    });
    const confirm = host.querySelector<HTMLButtonElement>('.btn--danger')!;
    expect(confirm.disabled).toBe(true);
    const input = host.querySelector<HTMLInputElement>('.confirm__input')!;
    await act(async () => {
      const setValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!;
      setValue.call(input, 'delete');
      input.dispatchEvent(new Event('input', { bubbles: true }));
    });
    expect(host.querySelector<HTMLButtonElement>('.btn--danger')!.disabled).toBe(false);
    await act(async () => host.querySelector<HTMLButtonElement>('.btn--danger')!.click());
    await expect(answer).resolves.toBe('ok');
  });
});

describe("the drawer's pages", () => {
  it('offers the built rail pages by name; picking one opens it and closes the drawer', () => {
    const built = new Set(['list', 'pomodoro', 'habits', 'matrix']);
    act(() => uiStore.getState().setSidebarOpen(true));
    act(() => root.render(<DrawerPages pages={{ has: (page) => built.has(page) }} />));
    const buttons = [...host.querySelectorAll<HTMLButtonElement>('button')];
    expect(buttons.map((b) => b.textContent)).toEqual(['Tasks', 'Focus', 'Habits', 'Matrix']);
    act(() => buttons.find((b) => b.textContent === 'Habits')!.click());
    expect(uiStore.getState().page).toBe('habits');
    expect(uiStore.getState().sidebarOpen).toBe(false);
    expect(host.querySelector('[aria-current="page"]')?.textContent).toBe('Habits');
  });
});

describe("the rail's year in review", () => {
  const yearButton = () => host.querySelector<HTMLButtonElement>('button[data-page="year"]');
  afterEach(() => vi.useRealTimers());

  it.each<[string, string, boolean, string | null, boolean]>([
    ['December, nudged', '2026-12-15T12:00:00', true, '2026 in review', true],
    ['January, not nudged', '2027-01-10T12:00:00', false, '2026 in review', false],
    ['March', '2027-03-10T12:00:00', true, null, false],
  ])('%s: named for the offered year, gold while it calls for a look', (_, at, nudged, name, gold) => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date(at));
    const before = pageLinks();
    setPageLinks({ useRailMarks: () => ({ reviewDue: false, yearNudge: nudged }) });
    try {
      act(() => root.render(<AppRail pages={{ has: () => true }} />));
      expect(yearButton()?.getAttribute('aria-label') ?? null).toBe(name);
      expect(yearButton()?.querySelector('.rail__dot--gold') != null).toBe(gold);
    } finally {
      setPageLinks(before);
    }
  });
});
