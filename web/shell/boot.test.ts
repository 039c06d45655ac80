// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { bootApp, type BootSteps } from './boot';

function recorder(language: Promise<unknown>) {
  const calls: string[] = [];
  const steps: BootSteps = {
    createUi: () => void calls.push('ui'),
    disableBrowserDefaults: () => void calls.push('defaults'),
    initLanguage: () => (calls.push('language'), language),
    installChunkReloadRule: () => void calls.push('reloadRule'),
    cleanServiceWorkers: async () => void calls.push('workers'),
    startApp: async () => void calls.push('startApp'),
    render: () => void calls.push('render'),
    signalPageReady: () => void calls.push('ready'),
  };
  return { calls, steps };
}

describe('bootApp', () => {
  it.each<[string, () => Promise<unknown>]>([
    ['the language loads', () => Promise.resolve('de')],
    ['the language fails', () => Promise.reject(new Error('pack missing'))],
  ])('draws once when %s: the stored theme first, the ready signal after the drawing', async (_name, language) => {
    const { calls, steps } = recorder(language());
    await bootApp(steps);
    expect(calls.filter((c) => c === 'render')).toHaveLength(1);
    expect(calls[0]).toBe('ui');
    expect(calls.at(-1)).toBe('ready');
    expect(calls).toContain('startApp');
  });

  it('draws without waiting for the old service workers or the rest of the start', async () => {
    const { calls, steps } = recorder(Promise.resolve('de'));
    const never = () => new Promise<void>(() => undefined);
    await bootApp({ ...steps, cleanServiceWorkers: never, startApp: never });
    expect(calls.slice(-2)).toEqual(['render', 'ready']);
  });

  it('does not draw before the language has settled', async () => {
    let settle!: () => void;
    const { calls, steps } = recorder(new Promise<void>((r) => (settle = r)));
    const booted = bootApp(steps);
    await Promise.resolve();
    expect(calls).not.toContain('render');
    settle();
    await booted;
    expect(calls.slice(-3)).toEqual(['startApp', 'render', 'ready']);
  });
});
