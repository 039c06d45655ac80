// Calendar subscriptions: the page asks the service to fetch a feed for it.
import type { Ctx, Route } from './core';
import { signedIn } from './core';
import { HttpError, bad, notFound, readJson } from './http';

/** What the stand-in answers for a registered link: the calendar's text, or the status its server gave. */
export type FeedFixture = string | { readonly status: number };

const URL_MAX = 2048;

export function isFeedFixture(value: unknown): value is FeedFixture {
  if (typeof value === 'string') return true;
  const status = (value as { status?: unknown } | null)?.status;
  return typeof value === 'object' && value !== null && typeof status === 'number' && Number.isInteger(status) && status >= 100 && status <= 599;
}

function feedLink(value: unknown): string {
  if (typeof value !== 'string' || value.length > URL_MAX) throw bad('bad_url', 'Not a feed address.');
  let url: URL;
  try {
    url = new URL(value);
  } catch {
    throw bad('bad_url', 'Not a feed address.');
  }
  if (!['http:', 'https:', 'webcal:'].includes(url.protocol) || url.hostname === '') throw bad('bad_url', 'Not a feed address.');
  return value;
}

/** The stand-in fetches nothing from outside: it answers the feeds registered with it. */
async function calendarFeed(ctx: Ctx): Promise<Response> {
  signedIn(ctx);
  const body = await readJson(ctx.request);
  const feed = ctx.core.state.feeds[feedLink(body.url)];
  if (feed === undefined) throw notFound('That calendar could not be fetched.');
  if (typeof feed !== 'string') {
    if (feed.status === 404 || feed.status === 410) throw notFound('That calendar could not be found.');
    if (feed.status >= 400) throw new HttpError(502, 'feed_unavailable', `The calendar's server answered ${feed.status}.`);
    throw new HttpError(502, 'feed_unavailable', 'The calendar could not be fetched.');
  }
  return new Response(feed, { headers: { 'content-type': 'text/calendar; charset=utf-8' } });
}

export const calendarFeedRoutes: Route[] = [['POST', '/calendar/feed', calendarFeed]];
