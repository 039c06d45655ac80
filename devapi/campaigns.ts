// What an installation asks for without an account: the campaigns to show, and the anonymous ping.
import type { Ctx, Route } from './core';
import { bad, json, readJson } from './http';

const PLATFORMS = new Set(['linux', 'mac', 'windows', 'web', 'ios', 'android']);
const UUID_V4 = /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/i;

function campaigns(ctx: Ctx): Response {
  const platform = ctx.url.searchParams.get('platform') ?? '';
  if (!PLATFORMS.has(platform)) throw bad('bad_platform', 'Unknown platform.');
  return json({ campaigns: ctx.core.state.campaigns });
}

/** Counted, never stored per installation: the ping is anonymous. */
async function ping(ctx: Ctx): Promise<Response> {
  const body = await readJson(ctx.request);
  if (typeof body.install !== 'string' || !UUID_V4.test(body.install)) throw bad('bad_ping', 'install must be a UUID.');
  if (typeof body.platform !== 'string' || !PLATFORMS.has(body.platform)) throw bad('bad_ping', 'Unknown platform.');
  if (typeof body.version !== 'string' || typeof body.signedIn !== 'boolean') throw bad('bad_ping', 'Bad ping.');
  ctx.core.state.pings += 1;
  ctx.core.changed();
  return json({ campaigns: ctx.core.state.campaigns });
}

export const campaignRoutes: Route[] = [
  ['GET', '/campaigns', campaigns],
  ['POST', '/ping', ping],
];
