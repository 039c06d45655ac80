// e2e: fixed ports (the agents endpoint 27827, the stand-in service 8787): never beside another such file.
import { describe, expect, it } from 'vitest';
import { freshHome, inPage, useProgram, type Program } from './harness';
import { PATIENCE } from './patience';

let program: Program | undefined;
const programs = useProgram();

// Resolves with the directive that refused a request to `url`, else "allowed" (whether or not
// anything answers there). The refused control below shows that a refusal is seen in time.
const policyVerdict = (url: string) => `
  return await new Promise((resolve) => {
    document.addEventListener('securitypolicyviolation', (e) => {
      if (e.blockedURI.startsWith(${JSON.stringify(url)})) resolve(e.effectiveDirective);
    });
    fetch(${JSON.stringify(url)}).catch(() => {});
    setTimeout(() => resolve('allowed'), 1500);
  });`;

describe('the test build and the stand-in service', () => {
  it('tells its pages the loopback service origin, and its policy lets them reach only that', async () => {
    program = await programs.start(freshHome());
    const d = program.driver;
    await d.wait(async () => (await inPage<number>(d, 'return document.getElementById("root").childElementCount;')) > 0, PATIENCE);
    expect(await inPage(d, 'return window.__QUORVANE__.serviceOrigin;')).toBe('http://127.0.0.1:8787');
    expect(await inPage(d, policyVerdict('http://127.0.0.1:1/config'))).toBe('connect-src');
    expect(await inPage(d, policyVerdict('http://127.0.0.1:8787/config'))).toBe('allowed');
  });
});
