import { appVersion } from '../framework';
import { agentCallsOpen, whenHydrated } from '../store';
import { agentsStore, applyMcpConfig, forgetAgentsReport, reportAgentsOn } from './agentsStore';
import { agentEnv, setAgentEnv } from './env';
import { handleMcpMessage } from './server';
import { wordIndexReady } from './wordIndex';

const REPORT_EVERY_MS = 3_600_000;

interface McpRequest {
  readonly agent: string;
  readonly body: string;
  readonly rid: number;
}

function isMcpRequest(value: unknown): value is McpRequest {
  if (typeof value !== 'object' || value === null) return false;
  const r = value as Record<string, unknown>;
  return typeof r.agent === 'string' && typeof r.body === 'string' && typeof r.rid === 'number';
}

/** The answer to one request; a failure that no message could be answered for still answers the body. */
export async function answerMcpRequest(agent: string, body: string): Promise<string | null> {
  try {
    return await handleMcpMessage(agent, body);
  } catch (e) {
    return JSON.stringify({ jsonrpc: '2.0', id: null, error: { code: -32603, message: String(e) } });
  }
}

/** Settles once the store has loaded and the endpoint's introduction is known. */
let ready: Promise<void> = Promise.resolve();

async function onRequest(payload: unknown): Promise<void> {
  if (!isMcpRequest(payload)) return;
  await ready;
  // Held while the page makes sure its unsaved work is kept before it is loaded again.
  await agentCallsOpen();
  const answer = await answerMcpRequest(payload.agent, payload.body);
  try {
    await agentEnv().invoke('mcp_reply', { rid: payload.rid, body: answer });
  } catch {
    // The endpoint has given up on this request already.
  }
}

let started = false;

/** Answers agents once the store has loaded; the shell's endpoint opens only then. */
export async function initMcpBridge(): Promise<void> {
  if (started) return;
  started = true;
  ready = (async () => {
    await whenHydrated();
    setAgentEnv({ appVersion: await appVersion().catch(() => '') });
  })();
  const env = agentEnv();
  // Listening from the start: after a reload the endpoint stays open as the last page left it
  // until this page has loaded its data, and a request handed over meanwhile waits for the data
  // instead of going unanswered. Each request is answered on its own: one waiting on the service
  // holds back no other.
  env.listen<unknown>('mcp:request', (payload) => void onRequest(payload));
  await ready;
  await applyMcpConfig();
  // A search looks its words up in an index of every task. It is made in steps once agents are
  // on, between the page's other work: made by the first search instead, a burst of agent calls
  // at a hundred thousand tasks waited on it.
  const indexWhileOn = () => {
    if (agentsStore.getState().on) void wordIndexReady(() => agentEnv().store.getState().tasks);
  };
  indexWhileOn();
  agentsStore.subscribe((s, before) => s.on !== before.on && indexWhileOn());
  env.onUserChange(() => {
    forgetAgentsReport();
    void reportAgentsOn();
  });
  setInterval(() => void reportAgentsOn(), REPORT_EVERY_MS);
}
