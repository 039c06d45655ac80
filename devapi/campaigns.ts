// What an installation asks for without an account: the campaigns to show, and the anonymous ping.
import type { Ctx, Route } from './core';
import { bad, isObject, json, notFound, readJson } from './http';
import type { CampaignMediaFile } from './state';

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

/** The media a test sets with POST /__dev/content: id → key → {type, data, poster} (Base64). */
export function campaignMediaFrom(value: Record<string, unknown>): Record<string, Record<string, CampaignMediaFile>> {
  const out: Record<string, Record<string, CampaignMediaFile>> = {};
  for (const [id, keys] of Object.entries(value)) {
    if (!isObject(keys)) continue;
    for (const [key, m] of Object.entries(keys)) {
      if (!isObject(m) || typeof m.type !== 'string' || typeof m.data !== 'string') continue;
      (out[id] ??= {})[key] = { type: m.type, data: m.data, ...(typeof m.poster === 'string' ? { poster: m.poster } : {}) };
    }
  }
  return out;
}

/** A news item's picture or video for a media key, or the video's poster; loaded by the web view. */
function media(ctx: Ctx): Response {
  const file = ctx.core.state.campaignMedia?.[ctx.params.id!]?.[ctx.url.searchParams.get('lang') ?? ''];
  if (!file) throw notFound('No such media.');
  const poster = ctx.url.searchParams.get('poster') === '1';
  if (poster && file.poster === undefined) throw notFound('The media has no poster.');
  const bytes = Buffer.from(poster ? file.poster! : file.data, 'base64');
  return new Response(bytes, { status: 200, headers: { 'content-type': poster ? 'image/jpeg' : file.type, 'cache-control': 'no-store' } });
}

export const campaignRoutes: Route[] = [
  ['GET', '/campaigns', campaigns],
  ['POST', '/ping', ping],
  ['GET', '/campaigns/:id/media', media],
];
