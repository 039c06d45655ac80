import { describe, expect, it, vi } from 'vitest';
import { START_STEPS } from './startSteps';
import { START_ORDER, inStartOrder, startApp, type StartStep, type StartStepName } from './startApp';

function deferred() {
  let resolve!: () => void;
  const promise = new Promise<void>((r) => (resolve = r));
  return { promise, resolve };
}

describe('startApp', () => {
  it('runs the steps in order, waiting only for awaited ones', async () => {
    const calls: string[] = [];
    const session = deferred();
    const steps: StartStep[] = [
      { name: 'restoreSession', awaits: true, run: () => (calls.push('session:start'), session.promise.then(() => calls.push('session:end'))) },
      { name: 'theme', run: () => calls.push('theme') },
      { name: 'sync', run: () => (calls.push('sync:start'), new Promise(() => undefined)) },
      { name: 'persistentStorage', run: () => calls.push('persist') },
    ];
    const done = startApp(steps);
    await Promise.resolve();
    expect(calls).toEqual(['session:start']);
    session.resolve();
    await done;
    expect(calls).toEqual(['session:start', 'session:end', 'theme', 'sync:start', 'persist']);
  });

  it('keeps going past a step that throws or rejects, and never rejects itself', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const calls: string[] = [];
    const steps: StartStep[] = [
      { name: 'restoreSession', awaits: true, run: () => Promise.reject(new Error('offline')) },
      {
        name: 'theme',
        run: () => {
          throw new Error('bad theme');
        },
      },
      { name: 'sync', run: () => Promise.reject(new Error('later')) },
      { name: 'settingsInAddress', run: () => calls.push('settings') },
    ];
    await expect(startApp(steps)).resolves.toBeUndefined();
    await new Promise((r) => setTimeout(r, 0));
    expect(calls).toEqual(['settings']);
    expect(error).toHaveBeenCalledTimes(3);
    error.mockRestore();
  });
});

describe('the start table', () => {
  it('names its steps in start order, each once', () => {
    expect(inStartOrder(START_STEPS)).toBe(true);
  });

  it.each<[string, StartStepName[], boolean]>([
    ['in order with gaps', ['restoreSession', 'theme', 'settingsInAddress'], true],
    ['swapped', ['theme', 'restoreSession'], false],
    ['twice', ['theme', 'theme'], false],
  ])('the order check: %s', (_name, names, expected) => {
    expect(inStartOrder(names.map((name) => ({ name, run: () => undefined })))).toBe(expected);
  });

  it('names each place once, the settings page from the address last', () => {
    expect(new Set(START_ORDER).size).toBe(START_ORDER.length);
    expect(START_ORDER.at(-1)).toBe('settingsInAddress');
    expect(START_ORDER.indexOf('restoreSession')).toBeLessThan(START_ORDER.indexOf('sync'));
    expect(START_ORDER.indexOf('sync')).toBeLessThan(START_ORDER.indexOf('milestones'));
  });
});

describe('the sign-in return step', () => {
  it('waits for the sign-in with a code, and signs out naming an error, opening the settings', async () => {
    const { resetSessionHooks, setSessionHooks } = await import('./session');
    const { uiStore } = await import('./uiStore');
    const step = START_STEPS.find((s) => s.name === 'signInReturn')!;
    expect(step.awaits).toBe(true);
    const codes: string[] = [];
    const signedOut: (string | null)[] = [];
    setSessionHooks({ finishSignIn: async (code) => void codes.push(code), signedOut: (text) => void signedOut.push(text) });
    try {
      window.history.replaceState(null, '', '/?error=access_denied');
      await step.run();
      expect(signedOut).toEqual(['Sign-in failed (access_denied)']);
      expect(window.location.pathname + window.location.search).toBe('/');
      expect(uiStore.getState().settingsOpen).toBe(true);

      window.history.replaceState(null, '', '/auth/callback?code=abc');
      await step.run();
      expect(codes).toEqual(['abc']);
      expect(window.location.pathname + window.location.search).toBe('/');
      expect(uiStore.getState().settingsTab).toBe('account');
    } finally {
      resetSessionHooks();
      uiStore.getState().setSettingsOpen(false);
    }
  });
});
