import { beforeEach, describe, expect, it } from 'vitest';
import {
  GraphError,
  MS_IMPORT_KEY,
  fetchMicrosoftToDo,
  finishMicrosoftImport,
  microsoftImportStore,
  microsoftReturnFromDeepLink,
  redeemMicrosoftCode,
  startMicrosoftImport,
  type FinishDeps,
} from '../web/import';
import { MS_AUTH_PATH, MS_CLIENT_ID, MS_GRAPH_PATH } from './msgraph';
import { createDevApi, type DevApi } from './server';

const BASE = 'http://127.0.0.1:8787';
const ENDPOINTS = { clientId: MS_CLIENT_ID, authBase: `${BASE}${MS_AUTH_PATH}`, graphBase: `${BASE}${MS_GRAPH_PATH}`, redirectUri: `${BASE}/import/microsoft` };

let api: DevApi;
let calls: string[];

beforeEach(() => {
  api = createDevApi();
  calls = [];
  localStorage.clear();
  microsoftImportStore.setState(microsoftImportStore.getInitialState(), true);
});

const fetchVia = (input: string, init?: RequestInit) => {
  calls.push(`${init?.method ?? 'GET'} ${decodeURIComponent(new URL(input).pathname + new URL(input).search)}`);
  return api.transport(input, { ...init, redirect: 'manual' });
};

function finishDeps(): FinishDeps {
  return { storage: localStorage, endpoints: ENDPOINTS, openDataPage: () => undefined, fetch: fetchVia, timeZone: 'America/Los_Angeles', now: () => Date.UTC(2026, 2, 10, 12) };
}

async function configure(body: Record<string, unknown>): Promise<void> {
  await api.transport(`${BASE}/__dev/microsoft`, { method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify(body) });
}

/** Starts a sign-in and follows the browser through the stand-in to the program's link. */
async function signInLink(): Promise<URL> {
  let opened = '';
  await startMicrosoftImport({ desktop: true, storage: localStorage, endpoints: ENDPOINTS, open: async (url) => void (opened = url) });
  const authorize = await api.transport(opened, { redirect: 'manual' });
  expect(authorize.status).toBe(302);
  const back = await api.transport(authorize.headers.get('location')!, { redirect: 'manual' });
  expect(back.status).toBe(302);
  return new URL(back.headers.get('location')!);
}

const tasks = (n: number) => Array.from({ length: n }, (_, i) => ({ id: `t${i}`, title: `Task ${i}`, status: 'notStarted', checklistItems: [{ displayName: 'step', isChecked: false }] }));

describe('an import through the stand-in sign-in and lists', () => {
  it('signs in with PKCE, reads every list and gives the import; the link works once', async () => {
    const link = await signInLink();
    expect(link.href).toMatch(/^quorvane:\/\/import\/microsoft\?code=[^&]+&state=d\.[0-9a-f]{32}$/);
    await finishMicrosoftImport(microsoftReturnFromDeepLink(link)!, finishDeps());
    const state = microsoftImportStore.getState();
    expect(state.status).toBe('ready');
    if (state.status !== 'ready') return;
    expect(state.result.tasks.map((t) => [t.title, t.listName])).toEqual([
      ['Renew passport', null],
      ['Call the bank', null],
      ['Weekly shop', 'Groceries'],
      ['Water the plants', 'Groceries'],
    ]);
    expect(state.result.warnings).toEqual(['1 flagged e-mail left out: it stays in Outlook.']);
    expect(localStorage.getItem(MS_IMPORT_KEY)).toBeNull();

    calls = [];
    await finishMicrosoftImport(microsoftReturnFromDeepLink(link)!, finishDeps());
    expect(microsoftImportStore.getState().status).toBe('idle');
    expect(calls).toEqual([]);
  });

  it('reads a list of 250 tasks in three pages, and without steps when the expansion is refused', async () => {
    await configure({ lists: [{ list: { id: 'big list/1', displayName: 'Big' }, tasks: tasks(250) }] });
    const token = await redeemedToken();
    const progress: number[] = [];
    const lists = await fetchMicrosoftToDo(token, { graphBase: ENDPOINTS.graphBase, fetch: fetchVia, onProgress: (n) => progress.push(n) });
    expect(lists[0]!.tasks).toHaveLength(250);
    expect(calls.filter((c) => c.includes('/tasks'))).toEqual([
      'GET /microsoft/graph/v1.0/me/todo/lists/big list/1/tasks?$top=100&$expand=checklistItems',
      'GET /microsoft/graph/v1.0/me/todo/lists/big list/1/tasks?$top=100&$expand=checklistItems&$skip=100',
      'GET /microsoft/graph/v1.0/me/todo/lists/big list/1/tasks?$top=100&$expand=checklistItems&$skip=200',
    ]);
    expect(progress).toEqual([250]);

    await configure({ refuseExpand: true });
    calls = [];
    const plain = await fetchMicrosoftToDo(token, { graphBase: ENDPOINTS.graphBase, fetch: fetchVia });
    expect(plain[0]!.tasks).toHaveLength(250);
    expect(plain[0]!.tasks.some((t) => 'checklistItems' in (t as object))).toBe(false);
  });

  it.each<[string, Record<string, unknown>, (link: URL) => URL, string]>([
    ['a cancelled sign-in', { authorizeError: 'access_denied' }, (l) => l, 'Signing in with Microsoft was cancelled.'],
    ['a refused sign-in', { authorizeError: 'server_error' }, (l) => l, "Microsoft didn't let Quorvane read your lists (server_error). Try again, or use one of the ways below."],
    ['a failing Graph', { graphStatus: 503 }, (l) => l, "Microsoft didn't let Quorvane read your lists (Microsoft said 503). Try again, or use one of the ways below."],
    [
      'a code that is not the one issued',
      {},
      (l) => (l.searchParams.set('code', 'forged'), l),
      "Microsoft didn't let Quorvane read your lists (invalid_grant). Try again, or use one of the ways below.",
    ],
  ])('%s ends in its error', async (_name, knobs, change, message) => {
    await configure(knobs);
    const link = change(await signInLink());
    await finishMicrosoftImport(microsoftReturnFromDeepLink(link)!, finishDeps());
    expect(microsoftImportStore.getState()).toMatchObject({ status: 'error', message });
  });

  it('ignores a return whose state this device did not issue, and one without a pending sign-in', async () => {
    const link = await signInLink();
    link.searchParams.set('state', 'd.0123456789abcdef0123456789abcdef');
    calls = [];
    await finishMicrosoftImport(microsoftReturnFromDeepLink(link)!, finishDeps());
    expect(microsoftImportStore.getState().status).toBe('idle');
    expect(calls).toEqual([]);
  });

  it('the token endpoint wants the verifier of the challenge', async () => {
    let opened = '';
    await startMicrosoftImport({ desktop: true, storage: localStorage, endpoints: ENDPOINTS, open: async (url) => void (opened = url) });
    const location = new URL((await api.transport(opened, { redirect: 'manual' })).headers.get('location')!);
    const form = (verifier: string) =>
      new URLSearchParams({
        client_id: MS_CLIENT_ID,
        grant_type: 'authorization_code',
        code: location.searchParams.get('code')!,
        redirect_uri: ENDPOINTS.redirectUri,
        code_verifier: verifier,
      }).toString();
    const wrong = await api.transport(`${ENDPOINTS.authBase}/token`, { method: 'POST', headers: { 'content-type': 'application/x-www-form-urlencoded' }, body: form('not-the-verifier') });
    expect(wrong.status).toBe(400);
    // The code was used up by the failed try.
    const { verifier } = JSON.parse(localStorage.getItem(MS_IMPORT_KEY)!) as { verifier: string };
    const late = await api.transport(`${ENDPOINTS.authBase}/token`, { method: 'POST', headers: { 'content-type': 'application/x-www-form-urlencoded' }, body: form(verifier) });
    expect(late.status).toBe(400);
  });

  it('answers Graph calls without a token with 401', async () => {
    await expect(fetchMicrosoftToDo('nope', { graphBase: ENDPOINTS.graphBase, fetch: fetchVia })).rejects.toEqual(new GraphError(401, 'Microsoft said 401'));
  });
});

async function redeemedToken(): Promise<string> {
  const link = await signInLink();
  const { verifier } = JSON.parse(localStorage.getItem(MS_IMPORT_KEY)!) as { verifier: string };
  const token = await redeemMicrosoftCode(ENDPOINTS.authBase, MS_CLIENT_ID, link.searchParams.get('code')!, ENDPOINTS.redirectUri, verifier, fetchVia);
  calls = [];
  return token;
}
