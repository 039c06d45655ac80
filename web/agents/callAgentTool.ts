import { todayStr } from '../model';
import { agentAccess, agentVisibleData } from './access';
import { AgentError } from './agentError';
import { checkAgentTextLengths, type Args } from './args';
import { ALL_LISTS_TOOLS, WRITE_TOOLS } from './catalogue';
import { agentEnv } from './env';
import { DAY_TOOLS } from './dayTools';
import { GOAL_TOOLS } from './goalTools';
import { RESOLUTION_TOOLS } from './resolutionTools';
import { REVIEW_TOOLS } from './reviewTool';
import { TASK_TOOLS, type Tool, type ToolCall } from './taskTools';

const TOOLS: Readonly<Record<string, Tool>> = { ...TASK_TOOLS, ...DAY_TOOLS, ...GOAL_TOOLS, ...REVIEW_TOOLS, ...RESOLUTION_TOOLS };

/** A picture a tool answers with. */
export interface AgentImage {
  readonly kind: 'image';
  /** Base64. */
  readonly data: string;
  readonly mimeType: string;
}

export function isAgentImage(value: unknown): value is AgentImage {
  return typeof value === 'object' && value !== null && (value as { kind?: unknown }).kind === 'image';
}

/** Checks the agent's rights and the arguments' lengths, then runs the tool; refusals throw `AgentError`. */
export async function callAgentTool(agentId: string, name: string, args: Args): Promise<unknown> {
  const access = agentAccess(agentId);
  if (WRITE_TOOLS.has(name) && !access.canChange) {
    throw new AgentError('This agent can only read. The person can let it make changes in Quorvane: Settings → AI agents.');
  }
  if (ALL_LISTS_TOOLS.has(name) && access.listIds !== null) {
    throw new AgentError('This agent can only see the lists the person chose for it. The person can let it see everything in Quorvane: Settings → AI agents → Access.');
  }
  if (name === 'list_journal' && !access.canReadJournal) {
    throw new AgentError("This agent can't read the journal. The person can allow it in Quorvane: Settings → AI agents → Access.");
  }
  if (name === 'delete_task' && !access.canDelete) {
    throw new AgentError("This agent can't delete tasks. The person can allow it in Quorvane: Settings → AI agents → Access.");
  }
  if (WRITE_TOOLS.has(name)) checkAgentTextLengths(args);
  const env = agentEnv();
  const now = env.now();
  const call: ToolCall = {
    agentId,
    access,
    now,
    today: todayStr(now),
    state: () => env.store.getState(),
    view: () => agentVisibleData(env.store.getState(), access, env.lockedListIds()),
  };
  const tool = Object.hasOwn(TOOLS, name) ? TOOLS[name] : undefined;
  if (!tool) throw new AgentError(`No tool called ${name}.`);
  return tool(call, args);
}
