import { describe, expect, it } from 'vitest';
import { exposeToAutomation } from './automation';

describe('exposeToAutomation', () => {
  it.each([
    [true, true],
    [false, false],
    [undefined, false],
  ])('navigator.webdriver %s gives a handle: %s', (webdriver, expected) => {
    const target = { navigator: { webdriver } } as unknown as Window;
    exposeToAutomation(target);
    expect(target.__quorvaneAutomation !== undefined).toBe(expected);
  });
});
