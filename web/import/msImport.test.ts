import { beforeEach, describe, expect, it } from 'vitest';
import { pkceChallenge } from '../sync';
import { microsoftAuthorizeUrl } from './msGraph';
import { MS_IMPORT_KEY, microsoftImportStore, microsoftReturnFromDeepLink, microsoftReturnFromUrl, newSignInState, startMicrosoftImport, type StartDeps } from './msImport';

const ENDPOINTS = { clientId: 'client', authBase: 'https://auth.test/common/oauth2/v2.0', graphBase: 'https://graph.test/v1.0', redirectUri: 'https://app.test/import/microsoft' };

beforeEach(() => {
  localStorage.clear();
  microsoftImportStore.setState(microsoftImportStore.getInitialState(), true);
});

describe('the sign-in start', () => {
  it('derives the challenge of the example verifier of RFC 7636, appendix B', () => {
    expect(pkceChallenge('dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk')).toBe('E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM');
  });

  it('asks with the nine parameters in order', () => {
    const url = new URL(microsoftAuthorizeUrl(ENDPOINTS.authBase, 'client', 'https://app.test/import/microsoft', 'CHAL', 'd.00ff'));
    expect(`${url.origin}${url.pathname}`).toBe('https://auth.test/common/oauth2/v2.0/authorize');
    expect([...url.searchParams]).toEqual([
      ['client_id', 'client'],
      ['response_type', 'code'],
      ['redirect_uri', 'https://app.test/import/microsoft'],
      ['response_mode', 'query'],
      ['scope', 'Tasks.Read'],
      ['state', 'd.00ff'],
      ['code_challenge', 'CHAL'],
      ['code_challenge_method', 'S256'],
      ['prompt', 'select_account'],
    ]);
  });

  it('makes states of sixteen random bytes, marked on the desktop', () => {
    expect(newSignInState(true)).toMatch(/^d\.[0-9a-f]{32}$/);
    expect(newSignInState(false)).toMatch(/^[0-9a-f]{32}$/);
    expect(newSignInState(true)).not.toBe(newSignInState(true));
  });

  it('keeps the verifier of the challenge it sends, waits on the desktop, and forgets it when the browser cannot open', async () => {
    const opened: string[] = [];
    const deps: StartDeps = { desktop: true, storage: localStorage, endpoints: ENDPOINTS, open: async (url) => void opened.push(url) };
    await startMicrosoftImport(deps);
    const pending = JSON.parse(localStorage.getItem(MS_IMPORT_KEY)!) as { verifier: string; state: string };
    const sent = new URL(opened[0]!).searchParams;
    expect(sent.get('code_challenge')).toBe(pkceChallenge(pending.verifier));
    expect(sent.get('state')).toBe(pending.state);
    expect(microsoftImportStore.getState().status).toBe('waiting');

    await startMicrosoftImport({ ...deps, open: () => Promise.reject(new Error('no browser')) });
    expect(localStorage.getItem(MS_IMPORT_KEY)).toBeNull();
    expect(microsoftImportStore.getState()).toMatchObject({ status: 'error', message: "Microsoft didn't let Quorvane read your lists (no browser). Try again, or use one of the ways below." });
  });
});

describe('the way back', () => {
  it.each<[string, boolean]>([
    ['quorvane://import/microsoft?code=c&state=s', true],
    ['quorvane://import/microsoft/?code=c&state=s', true],
    ['quorvane://auth?code=c', false],
    ['quorvane://import/other?code=c', false],
    ['https://import/microsoft?code=c', false],
  ])('%s is a return: %s', (link, isReturn) => {
    expect(microsoftReturnFromDeepLink(new URL(link)) !== null).toBe(isReturn);
  });

  it('reads the code, state and error of a link and of the page address', () => {
    expect(microsoftReturnFromDeepLink(new URL('quorvane://import/microsoft?error=access_denied&state=d.1'))).toEqual({ code: null, state: 'd.1', error: 'access_denied' });
    expect(microsoftReturnFromUrl(new URL('https://app.test/import/microsoft?code=abc&state=f00'))).toEqual({ code: 'abc', state: 'f00', error: null });
    expect(microsoftReturnFromUrl(new URL('https://app.test/?code=abc&state=f00'))).toBeNull();
  });
});
