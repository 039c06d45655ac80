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
  ])('draws once %s, after starting the app', async (_name, language) => {
    const { calls, steps } = recorder(language());
    await bootApp(steps);
    expect(calls).toEqual(['ui', 'defaults', 'language', 'reloadRule', 'workers', 'startApp', 'render', 'ready']);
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
