// The stand-in for the task service's sign-in (authorize with PKCE, token) and its Graph lists and
// tasks, plus the web application's return page that hands a desktop sign-in on to the program's
// link. Nothing here reaches the real service.
import { pkceChallenge } from '../web/sync';
import type { Ctx, Route } from './core';
import { token } from './core';
import { HttpError, isObject, json, noContent, readBytes, readJson } from './http';

export const MS_AUTH_PATH = '/microsoft/oauth2/v2.0';
export const MS_GRAPH_PATH = '/microsoft/graph/v1.0';
export const MS_CLIENT_ID = 'quorvane-test-client';
const TOKEN_BODY_MAX = 16_384;

/** One To Do list as the stand-in serves it: the list object and its tasks (checklist items inside). */
export interface MsListFixture {
  list: Record<string, unknown>;
  tasks: Record<string, unknown>[];
}

/** Knobs a test turns with POST /__dev/microsoft. */
export interface MsKnobs {
  lists: MsListFixture[];
  /** The tasks call with `$expand` answers 400, as some accounts do. */
  refuseExpand: boolean;
  /** The sign-in page answers with this error instead of a code (e.g. "access_denied"). */
  authorizeError: string | null;
  /** Graph calls answer this status (e.g. 500, 401). */
  graphStatus: number | null;
}

const DEFAULT_LISTS: MsListFixture[] = [
  {
    list: { id: 'AAMk-default', displayName: 'Tasks', wellknownListName: 'defaultList' },
    tasks: [
      {
        id: 't1',
        title: 'Renew passport',
        status: 'notStarted',
        importance: 'high',
        dueDateTime: { dateTime: '2026-03-20T00:00:00.0000000', timeZone: 'UTC' },
        body: { content: '<p>Photos&nbsp;first</p>', contentType: 'html' },
      },
      { id: 't2', title: 'Call the bank', status: 'completed', completedDateTime: { dateTime: '2026-03-01T10:00:00.0000000', timeZone: 'UTC' } },
    ],
  },
  {
    list: { id: 'AAMk-groceries', displayName: 'Groceries', wellknownListName: 'none' },
    tasks: [
      {
        id: 't3',
        title: 'Weekly shop',
        status: 'notStarted',
        categories: ['Home'],
        checklistItems: [
          { displayName: 'Milk', isChecked: false },
          { displayName: 'Bread', isChecked: true },
        ],
      },
      {
        id: 't4',
        title: 'Water the plants',
        status: 'notStarted',
        recurrence: { pattern: { type: 'weekly', interval: 1, daysOfWeek: ['saturday'] }, range: { type: 'noEnd', startDate: '2026-03-14' } },
      },
    ],
  },
  { list: { id: 'AAMk-flagged', displayName: 'Flagged email', wellknownListName: 'flaggedEmails' }, tasks: [{ id: 't5', title: 'Re: invoice', status: 'notStarted' }] },
];

function defaultKnobs(): MsKnobs {
  return { lists: structuredClone(DEFAULT_LISTS), refuseExpand: false, authorizeError: null, graphStatus: null };
}

interface IssuedCode {
  challenge: string;
  redirectUri: string;
  clientId: string;
}

/** A page of a collection with the next link when more follows. */
function page(ctx: Ctx, items: readonly unknown[]): Response {
  const top = Math.min(Math.max(Number(ctx.url.searchParams.get('$top') ?? 100) || 100, 1), 1000);
  const skip = Math.max(Number(ctx.url.searchParams.get('$skip') ?? 0) || 0, 0);
  const body: Record<string, unknown> = { value: items.slice(skip, skip + top) };
  if (skip + top < items.length) {
    const next = new URL(ctx.url.href);
    next.searchParams.set('$skip', String(skip + top));
    body['@odata.nextLink'] = next.href;
  }
  return json(body);
}

export function createMicrosoftStandIn() {
  let knobs = defaultKnobs();
  let codes = new Map<string, IssuedCode>();
  let tokens = new Set<string>();

  const authorized = (ctx: Ctx): void => {
    const header = ctx.request.headers.get('authorization') ?? '';
    if (!header.startsWith('Bearer ') || !tokens.has(header.slice(7))) throw new HttpError(401, 'InvalidAuthenticationToken', 'Access token is missing or invalid.');
    if (knobs.graphStatus) throw new HttpError(knobs.graphStatus, 'ServiceError', 'Injected Graph failure.');
  };

  const routes: Route[] = [
    [
      'GET',
      `${MS_AUTH_PATH}/authorize`,
      (ctx) => {
        const q = ctx.url.searchParams;
        const redirect = q.get('redirect_uri') ?? '';
        let target: URL;
        try {
          target = new URL(redirect);
        } catch {
          throw new HttpError(400, 'invalid_request', 'redirect_uri is not an address.');
        }
        if (q.get('response_type') !== 'code' || q.get('code_challenge_method') !== 'S256' || !q.get('code_challenge') || q.get('client_id') !== MS_CLIENT_ID) {
          throw new HttpError(400, 'invalid_request', 'An authorization request needs the client, a code response and an S256 challenge.');
        }
        const state = q.get('state');
        if (knobs.authorizeError) target.searchParams.set('error', knobs.authorizeError);
        else {
          const code = token();
          codes.set(code, { challenge: q.get('code_challenge')!, redirectUri: redirect, clientId: q.get('client_id')! });
          target.searchParams.set('code', code);
        }
        if (state !== null) target.searchParams.set('state', state);
        return new Response(null, { status: 302, headers: { location: target.href } });
      },
    ],
    [
      'POST',
      `${MS_AUTH_PATH}/token`,
      async (ctx) => {
        const form = new URLSearchParams(new TextDecoder().decode(await readBytes(ctx.request, TOKEN_BODY_MAX)));
        const code = form.get('code') ?? '';
        const issued = codes.get(code);
        codes.delete(code);
        const verifier = form.get('code_verifier') ?? '';
        if (
          form.get('grant_type') !== 'authorization_code' ||
          !issued ||
          issued.clientId !== form.get('client_id') ||
          issued.redirectUri !== form.get('redirect_uri') ||
          pkceChallenge(verifier) !== issued.challenge
        ) {
          return json({ error: 'invalid_grant', error_description: 'The code, its verifier or its return address does not match.' }, 400);
        }
        const access = token();
        tokens.add(access);
        return json({ token_type: 'Bearer', scope: form.get('scope') ?? '', expires_in: 3600, access_token: access });
      },
    ],
    [
      'GET',
      `${MS_GRAPH_PATH}/me/todo/lists`,
      (ctx) => {
        authorized(ctx);
        return page(
          ctx,
          knobs.lists.map((l) => l.list),
        );
      },
    ],
    [
      'GET',
      `${MS_GRAPH_PATH}/me/todo/lists/:id/tasks`,
      (ctx) => {
        authorized(ctx);
        const list = knobs.lists.find((l) => l.list.id === ctx.params.id);
        if (!list) throw new HttpError(404, 'ErrorItemNotFound', 'No such list.');
        const expand = ctx.url.searchParams.get('$expand');
        if (expand && knobs.refuseExpand) throw new HttpError(400, 'BadRequest', 'Expansion is not supported.');
        const tasks = expand === 'checklistItems' ? list.tasks : list.tasks.map(({ checklistItems: _items, ...rest }) => rest);
        return page(ctx, tasks);
      },
    ],
    [
      // The web application's return page: a desktop sign-in ("d." state) goes on to the program.
      'GET',
      '/import/microsoft',
      (ctx) => {
        const state = ctx.url.searchParams.get('state') ?? '';
        if (state.startsWith('d.')) return new Response(null, { status: 302, headers: { location: `quorvane://import/microsoft${ctx.url.search}` } });
        return new Response('Signed in to Microsoft.', { status: 200, headers: { 'content-type': 'text/plain; charset=utf-8' } });
      },
    ],
    [
      'POST',
      '/__dev/microsoft',
      async (ctx) => {
        const body = await readJson(ctx.request);
        if (Array.isArray(body.lists)) knobs.lists = body.lists.filter((l): l is MsListFixture => isObject(l) && isObject(l.list) && Array.isArray(l.tasks));
        if (typeof body.refuseExpand === 'boolean') knobs.refuseExpand = body.refuseExpand;
        if (body.authorizeError === null || typeof body.authorizeError === 'string') knobs.authorizeError = body.authorizeError;
        if (body.graphStatus === null || typeof body.graphStatus === 'number') knobs.graphStatus = body.graphStatus;
        return noContent();
      },
    ],
  ];

  return {
    routes,
    reset(): void {
      knobs = defaultKnobs();
      codes = new Map();
      tokens = new Set();
    },
  };
}
