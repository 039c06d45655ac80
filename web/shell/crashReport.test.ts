// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { keptCrashing, withoutCrashMark } from './crashReport';

describe('the crash-screen mark in the address', () => {
  it.each<[string, boolean, string]>([
    ['quorvane-app://localhost/index.html?crashed=1', true, 'quorvane-app://localhost/index.html'],
    ['quorvane-app://localhost/?settings=theme&crashed=1#x', true, 'quorvane-app://localhost/?settings=theme#x'],
    ['quorvane-app://localhost/index.html', false, 'quorvane-app://localhost/index.html'],
    ['quorvane-app://localhost/?crashed=yes', false, 'quorvane-app://localhost/'],
  ])('%s', (address, marked, reloaded) => {
    const url = new URL(address);
    expect(keptCrashing(url)).toBe(marked);
    expect(withoutCrashMark(url)).toBe(reloaded);
  });
});
