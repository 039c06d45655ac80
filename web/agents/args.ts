// Reading what an agent sends. Everything here is untrusted: any JSON value may stand where a
// text or a number is expected.
import type { List, Priority } from '../model';
import { isValidDateStr, isValidTimeStr } from '../model';
import { AGENT_TEXT_MAX, AGENT_TITLE_MAX } from './constants';
import { AgentError, englishNumber } from './agentError';
import type { AgentView } from './access';

export type Args = Readonly<Record<string, unknown>>;

export function isObject(value: unknown): value is Args {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/** An optional argument: absent, null and the empty text are all left out. */
export function given(value: unknown): boolean {
  return value !== undefined && value !== null && value !== '';
}

function limitFor(member: string): number {
  return member === 'title' || member === 'name' ? AGENT_TITLE_MAX : AGENT_TEXT_MAX;
}

/**
 * Every text in the arguments within its limit: titles and names 500, everything else 20,000
 * UTF-16 units; texts in arrays count under the array's member, and "data" is not looked into.
 * Walked without recursion, so no nesting depth can overflow the stack.
 */
export function checkAgentTextLengths(args: unknown): void {
  const stack: [string, unknown][] = [['text', args]];
  while (stack.length > 0) {
    const [member, value] = stack.pop() as [string, unknown];
    if (typeof value === 'string') {
      const limit = limitFor(member);
      if (value.length > limit) {
        throw new AgentError(
          `Too long: ${member} can be at most ${englishNumber(limit)} characters (this is ${englishNumber(value.length)}). Keep notes to what a person would write; Quorvane isn't storage for an agent's own data.`,
        );
      }
    } else if (Array.isArray(value)) {
      for (const item of value) stack.push([member, item]);
    } else if (isObject(value)) {
      for (const [key, item] of Object.entries(value)) if (key !== 'data') stack.push([key, item]);
    }
  }
}

/** How many tasks a listing gives: 100 unless a number says otherwise, between 1 and 500. */
export function limitOf(value: unknown): number {
  const n = Number(value);
  const wanted = Number.isNaN(n) || n === 0 ? 100 : n;
  return Math.floor(Math.min(500, Math.max(1, wanted)));
}

/** A date argument; undefined when left out. */
export function dateArg(args: Args, name: string): string | undefined {
  const value = args[name];
  if (!given(value)) return undefined;
  if (!isValidDateStr(value)) throw new AgentError(`${name} must be YYYY-MM-DD.`);
  return value;
}

export function dueDateArg(value: unknown): string {
  if (!isValidDateStr(value)) throw new AgentError('due_date must be YYYY-MM-DD, or null to clear it.');
  return value;
}

export function dueTimeArg(value: unknown): string {
  if (!isValidTimeStr(value)) throw new AgentError('due_time must be HH:MM (24-hour).');
  return value;
}

export function priorityArg(value: unknown): Priority {
  if (value === 0 || value === 1 || value === 2 || value === 3) return value;
  throw new AgentError('priority is 0 (none), 1 (low), 2 (medium) or 3 (high).');
}

/** The text entries of a tags argument, each without a leading "#". */
export function tagsArg(value: unknown): string[] {
  if (!Array.isArray(value)) return [];
  return value
    .filter((t): t is string => typeof t === 'string')
    .map((t) => t.replace(/^#/, '').trim())
    .filter(Boolean);
}

/** A list the agent named: `null` for the inbox, undefined when it names nothing it sees. */
export function namedList(view: AgentView, value: unknown): List | null | undefined {
  if (typeof value !== 'string' || value.trim() === '') return undefined;
  const byId = view.listById.get(value);
  if (byId) return byId;
  const wanted = value.trim().toLowerCase();
  const byName = view.lists.find((l) => l.name.toLowerCase() === wanted);
  if (byName) return byName;
  return wanted === 'inbox' && view.inbox ? null : undefined;
}
