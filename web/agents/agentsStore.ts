import { createStore } from 'zustand/vanilla';
import { useStore } from 'zustand';
import { randomBytes } from '../model';
import { MCP_AGENTS_KEY, MCP_ON_KEY } from './constants';
import { agentEnv } from './env';
import { followSettings } from '../store';

export interface AgentRecord {
  readonly id: string;
  readonly name: string;
  /** 64 lower-case hexadecimal digits; never changes. */
  readonly token: string;
  readonly createdAt: number;
  /** The last successful tool call, or null before the first. */
  readonly lastUsedAt: number | null;
  readonly readOnly: boolean;
  /** The lists it may see ("inbox" for tasks in no list); null for everything. */
  readonly lists: readonly string[] | null;
  readonly canDelete: boolean;
  readonly canReadJournal: boolean;
}

export interface AgentsState {
  readonly on: boolean;
  readonly agents: readonly AgentRecord[];
  /** The text of the last failed switch of the endpoint, or null. */
  readonly error: string | null;
}

export interface AgentOptions {
  readOnly?: boolean;
  lists?: readonly string[] | null;
  canDelete?: boolean;
  canReadJournal?: boolean;
}

export type AgentPatch = Partial<Omit<AgentRecord, 'id' | 'token' | 'createdAt'>>;

function readStored(key: string): string | null {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

function writeStored(key: string, value: string): void {
  try {
    localStorage.setItem(key, value);
  } catch {
    // A failed save leaves the state in memory as it is.
  }
}

// A record the endpoint could not take (no id or token) would make every switch of it fail, so
// such an entry is left out rather than passed on.
function usableRecord(value: unknown): value is AgentRecord {
  if (!value || typeof value !== 'object') return false;
  const r = value as Record<string, unknown>;
  return typeof r.id === 'string' && typeof r.token === 'string';
}

export function loadAgentsState(): AgentsState {
  try {
    const on = readStored(MCP_ON_KEY) === '1';
    const stored = readStored(MCP_AGENTS_KEY);
    const parsed: unknown = stored === null ? [] : JSON.parse(stored);
    return { on, agents: Array.isArray(parsed) ? parsed.filter(usableRecord) : [], error: null };
  } catch {
    return { on: false, agents: [], error: null };
  }
}

// Off until the stored settings are open; then as stored, and again whenever they change.
export const agentsStore = createStore<AgentsState>()(() => ({ on: false, agents: [], error: null }));
followSettings(agentsStore, () => {
  const { on, agents } = loadAgentsState();
  return { on, agents };
});

export function useAgents<T>(select: (s: AgentsState) => T): T {
  return useStore(agentsStore, select);
}

function saveAgents(): void {
  const { on, agents } = agentsStore.getState();
  writeStored(MCP_ON_KEY, on ? '1' : '0');
  writeStored(MCP_AGENTS_KEY, JSON.stringify(agents));
}

function hex(bytes: Uint8Array): string {
  return Array.from(bytes, (b) => b.toString(16).padStart(2, '0')).join('');
}

export function newAgentToken(): string {
  return hex(randomBytes(32));
}

export function setAgentsEnabled(on: boolean): Promise<void> {
  agentsStore.setState({ on });
  saveAgents();
  return applyMcpConfig();
}

export async function addAgent(name: string, options: AgentOptions = {}): Promise<AgentRecord> {
  const readOnly = options.readOnly === true;
  const lists = options.lists ?? null;
  const record: AgentRecord = {
    id: crypto.randomUUID(),
    name: name.trim() || 'Agent',
    token: newAgentToken(),
    createdAt: agentEnv().now(),
    lastUsedAt: null,
    readOnly,
    lists: lists ? [...lists] : null,
    canDelete: !readOnly && options.canDelete === true,
    canReadJournal: lists === null && options.canReadJournal === true,
  };
  agentsStore.setState((s) => ({ agents: [...s.agents, record] }));
  saveAgents();
  await applyMcpConfig();
  return record;
}

/** Tokens do not change, so the endpoint is not told. */
export function updateAgent(id: string, patch: AgentPatch): void {
  agentsStore.setState((s) => ({ agents: s.agents.map((a) => (a.id === id ? { ...a, ...patch } : a)) }));
  saveAgents();
}

export function removeAgent(id: string): Promise<void> {
  agentsStore.setState((s) => ({ agents: s.agents.filter((a) => a.id !== id) }));
  saveAgents();
  return applyMcpConfig();
}

function failureText(e: unknown): string {
  return e instanceof Error ? e.message : String(e);
}

/** Gives the shell the accepted tokens and opens or closes its endpoint to match. */
export async function applyMcpConfig(): Promise<void> {
  const env = agentEnv();
  if (!env.inShell()) return;
  const { on, agents } = agentsStore.getState();
  try {
    await env.invoke('mcp_set', { on: on && agents.length > 0, agents: agents.map((a) => ({ id: a.id, token: a.token })) });
    if (agentsStore.getState().error !== null) agentsStore.setState({ error: null });
  } catch (e) {
    agentsStore.setState({ error: failureText(e) });
  }
  await reportAgentsOn();
}

const TOUCH_SAVE_MS = 60_000;
let lastTouchSave: number | null = null;

/** Notes a successful call; storage hears of it at most once a minute. */
export function touchAgent(id: string): void {
  const now = agentEnv().now();
  agentsStore.setState((s) => ({ agents: s.agents.map((a) => (a.id === id ? { ...a, lastUsedAt: now } : a)) }));
  if (lastTouchSave === null || now - lastTouchSave > TOUCH_SAVE_MS) {
    lastTouchSave = now;
    saveAgents();
  }
}

const REPORT_AGAIN_MS = 6 * 3_600_000;
let lastReport: { value: boolean; at: number } | null = null;

/** The next report goes out whatever the last one said (a new account signed in). */
export function forgetAgentsReport(): void {
  lastReport = null;
}

/** Tells the service whether this account has agents switched on, when that is news or getting old. */
export async function reportAgentsOn(): Promise<void> {
  const env = agentEnv();
  if (env.signedInUserId() === null) return;
  const { on, agents } = agentsStore.getState();
  const value = on && agents.length > 0;
  const now = env.now();
  if (lastReport && lastReport.value === value && (!value || now - lastReport.at < REPORT_AGAIN_MS)) return;
  try {
    await env.service.setAgentsOn(value);
    lastReport = { value, at: now };
  } catch {
    // Left unremembered, so the next trigger tries again.
  }
}
