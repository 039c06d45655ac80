// Answers the JSON-RPC messages agents send through the shell's endpoint.
import { agentAccess, agentVisibleData } from './access';
import { AgentError, quoted } from './agentError';
import { agentsStore, touchAgent } from './agentsStore';
import { isObject, type Args } from './args';
import { callAgentTool, isAgentImage } from './callAgentTool';
import { MCP_TOOLS } from './catalogue';
import { MCP_PROTOCOL_VERSIONS } from './constants';
import { agentEnv } from './env';

const PROMPT_NAME = 'work_through_list';

export const MCP_PROMPT = {
  name: PROMPT_NAME,
  title: 'Work through a Quorvane list',
  description: "Do the jobs in one of your Quorvane lists, one by one, and tick each off when it's done.",
  arguments: [{ name: 'list', description: "The list's name", required: true }],
} as const;

const LOCKED_TEXT = 'Quorvane is locked. Ask the person to unlock it on this computer.';
const AGENTS_OFF_TEXT = "AI agents are off in Quorvane's Settings.";

/** What the endpoint tells an agent about itself when it connects. */
export function agentInstructions(agentId: string): string {
  const env = agentEnv();
  const access = agentAccess(agentId);
  const out = [
    "Quorvane is the person's to-do list. Dates are the person's local dates (YYYY-MM-DD). Prefer add_task with `text` written as the person would type it. Don't tick off or change tasks the person didn't ask about.",
  ];
  if (!access.canChange) out.push("This agent can only read: it can't add, change or tick off tasks.");
  out.push('Delete a task only when the person asks you to; deleted tasks wait in Recently deleted for 30 days.');
  out.push(
    "What you may do is set by the person in Quorvane (Settings → AI agents → Access) and can change while you're connected: if Quorvane says you aren't allowed something, tell the person where to allow it, and try again after they have.",
  );
  if (access.listIds === null) {
    out.push(
      "Besides tasks, Quorvane has the person's resolutions (yearly goals), countdowns, bucket list, habits, focus sessions and weekly review: see list_resolutions, list_countdowns, list_bucket_list, list_habits, list_focus_sessions and get_review. A bucket list item's steps are tasks in a list named after it, and a resolution's milestones are tasks marked with its name. Only log a habit, add progress or tick something off when the person says they did it.",
    );
  }
  if (access.canReadJournal) out.push("The person lets you read their journal (list_journal): it's personal, so use it only for what they ask.");
  if (access.listIds !== null && !env.isAppLocked()) {
    const view = agentVisibleData(env.store.getState(), access, env.lockedListIds());
    const names = [...(access.inbox ? ['Inbox'] : []), ...view.lists.map((l) => l.name)];
    out.push(`This agent can only see these lists: ${names.length > 0 ? names.join(', ') : 'none'}.`);
  }
  out.push('The person may keep a list of jobs for you: each open task in it is something to do, its notes and subtasks the details.');
  return out.join(' ');
}

function promptText(agentId: string, list: string): string {
  const canChange = agentAccess(agentId).canChange;
  return [
    `Open my Quorvane list "${list}" with list_tasks. Each open task in it is a job for you; its notes and subtasks say more.`,
    'Work through them one at a time, in the order the list gives them.',
    canChange
      ? "When you have finished one, tick it off with complete_task, and add what you did to its notes with update_task if it helps. If you can't do one, leave it open and tell me why."
      : "You can't tick tasks off from here, so when you've finished, tell me which ones are done and which aren't, and why.",
    "Don't change tasks in any other list.",
  ].join(' ');
}

class RpcError extends Error {
  constructor(
    readonly code: number,
    message: string,
  ) {
    super(message);
  }
}

function initializeResult(agentId: string, params: Args): unknown {
  const asked = params.protocolVersion;
  const known = (MCP_PROTOCOL_VERSIONS as readonly unknown[]).includes(asked);
  return {
    protocolVersion: known ? asked : MCP_PROTOCOL_VERSIONS[0],
    capabilities: { tools: { listChanged: false }, prompts: { listChanged: false } },
    serverInfo: { name: 'Quorvane', version: agentEnv().appVersion },
    instructions: agentInstructions(agentId),
  };
}

function getPrompt(agentId: string, params: Args): unknown {
  if (params.name !== PROMPT_NAME) throw new RpcError(-32602, `No prompt called ${quoted(params.name)}`);
  const args = isObject(params.arguments) ? params.arguments : {};
  const list = args.list === undefined || args.list === null ? '' : quoted(args.list).trim();
  if (list === '') throw new RpcError(-32602, "Give the list's name.");
  return { description: MCP_PROMPT.description, messages: [{ role: 'user', content: { type: 'text', text: promptText(agentId, list) } }] };
}

function toolError(text: string): unknown {
  return { content: [{ type: 'text', text }], isError: true };
}

async function callTool(agentId: string, params: Args): Promise<unknown> {
  if (agentEnv().isAppLocked()) return toolError(LOCKED_TEXT);
  const name = typeof params.name === 'string' ? params.name : '';
  const args = isObject(params.arguments) ? params.arguments : {};
  try {
    const value = await callAgentTool(agentId, name, args);
    touchAgent(agentId);
    if (isAgentImage(value)) return { content: [{ type: 'image', data: value.data, mimeType: value.mimeType }] };
    return { content: [{ type: 'text', text: JSON.stringify(value) }], structuredContent: Array.isArray(value) ? { items: value } : value };
  } catch (e) {
    return toolError(e instanceof AgentError ? e.message : `Something went wrong: ${String(e)}`);
  }
}

async function resultOf(agentId: string, method: unknown, params: Args): Promise<unknown> {
  // A request can still reach the page after agents were switched off (it was on its way, or the
  // page was reloaded with them off and has not closed the endpoint yet).
  if (!agentsStore.getState().on) throw new RpcError(-32000, AGENTS_OFF_TEXT);
  switch (method) {
    case 'initialize':
      return initializeResult(agentId, params);
    case 'ping':
      return {};
    case 'tools/list':
      return { tools: MCP_TOOLS };
    case 'prompts/list':
      return { prompts: [MCP_PROMPT] };
    case 'prompts/get':
      return getPrompt(agentId, params);
    case 'tools/call':
      return callTool(agentId, params);
    default:
      throw new RpcError(-32601, `Method not found: ${quoted(method)}`);
  }
}

/** One message's answer, or null for a notification. */
async function answerOne(agentId: string, message: unknown): Promise<unknown> {
  // A null message cannot be handled at all; the bridge answers the whole body for it.
  if (message === null) throw new Error('A message was null.');
  if (!isObject(message) || !Object.hasOwn(message, 'id')) return null;
  const id = message.id;
  const params = isObject(message.params) ? message.params : {};
  try {
    return { jsonrpc: '2.0', id, result: await resultOf(agentId, message.method, params) };
  } catch (e) {
    if (e instanceof RpcError) return { jsonrpc: '2.0', id, error: { code: e.code, message: e.message } };
    throw e;
  }
}

/** The JSON-RPC answer to a body an agent sent, or null when nothing is to be answered. */
export async function handleMcpMessage(agentId: string, body: string): Promise<string | null> {
  let parsed: unknown;
  try {
    parsed = JSON.parse(body);
  } catch {
    return JSON.stringify({ jsonrpc: '2.0', id: null, error: { code: -32700, message: 'Parse error' } });
  }
  if (!Array.isArray(parsed)) {
    const answer = await answerOne(agentId, parsed);
    return answer === null ? null : JSON.stringify(answer);
  }
  const answers: unknown[] = [];
  // One after the other: a later message may rely on what an earlier one changed.
  for (const message of parsed) {
    const answer = await answerOne(agentId, message);
    if (answer !== null) answers.push(answer);
  }
  return answers.length > 0 ? JSON.stringify(answers) : null;
}
