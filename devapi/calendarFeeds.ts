// Calendar subscriptions: the page asks the service to fetch a feed for it.
import type { Ctx, Route } from './core';
import { signedIn } from './core';
import { bad, notFound, readJson } from './http';

/** The stand-in fetches nothing from outside: it answers feeds registered with it. */
async function calendarFeed(ctx: Ctx): Promise<Response> {
  signedIn(ctx);
  const body = await readJson(ctx.request);
  if (typeof body.url !== 'string' || !/^(https?|webcal):\/\//i.test(body.url)) throw bad('bad_url', 'Not a feed address.');
  const feed = ctx.core.state.feeds[body.url];
  if (feed === undefined) throw notFound('That calendar could not be fetched.');
  return new Response(feed, { headers: { 'content-type': 'text/calendar; charset=utf-8' } });
}

export const calendarFeedRoutes: Route[] = [['POST', '/calendar/feed', calendarFeed]];
