// The account's switch for AI agents and the daily budget of changes agents may make.
import type { Ctx, Route } from './core';
import { signedIn } from './core';
import { bad, HttpError, noContent, readJson } from './http';

async function setAgentsOn(ctx: Ctx): Promise<Response> {
  const { user } = signedIn(ctx);
  const body = await readJson(ctx.request);
  if (typeof body.on !== 'boolean') throw bad('bad_request', 'on must be true or false.');
  user.agentsOn = body.on;
  ctx.core.changed();
  return noContent();
}

/** Agent changes draw on a daily budget; past it the service answers 429 until the next UTC day. */
async function takeAgentChanges(ctx: Ctx): Promise<Response> {
  const { user } = signedIn(ctx);
  const body = await readJson(ctx.request);
  const n = body.n;
  if (typeof n !== 'number' || !Number.isInteger(n) || n < 1 || n > 1000) throw bad('bad_request', 'n must be 1 to 1000.');
  const now = ctx.core.now();
  const day = new Date(now).toISOString().slice(0, 10);
  if (user.agentDay !== day) {
    user.agentDay = day;
    user.agentChanges = 0;
  }
  if (user.agentChanges + n > ctx.core.settings.agentBudget) {
    const untilMidnight = Math.ceil((Date.parse(`${day}T00:00:00Z`) + 86_400_000 - now) / 1000);
    throw new HttpError(429, 'agent_budget', 'Agents have made all the changes allowed today.', {
      'retry-after': String(untilMidnight),
    });
  }
  user.agentChanges += n;
  ctx.core.changed();
  return noContent();
}

export const agentRoutes: Route[] = [
  ['PUT', '/me/agents', setAgentsOn],
  ['POST', '/me/agents/changes', takeAgentChanges],
];
