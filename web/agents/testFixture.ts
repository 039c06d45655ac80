// A small world for the agent tests: a store with lists of every kind, the agents' records, and
// an environment whose clock, sign-in, service and locks the test sets.
import { vi } from 'vitest';
import type { List, Task } from '../model';
import { createVeskStore, type AddTaskInput, type VeskStore } from '../store';
import { agentsStore, type AgentRecord } from './agentsStore';
import { resetAgentEnv, setAgentEnv, type AgentEnv } from './env';
import { handleMcpMessage } from './server';

export const NOW = Date.UTC(2026, 2, 10, 12);

export function list(id: string, name: string, sortOrder: number, extra: Partial<List> = {}): List {
  return { id, name, color: '#3b82f6', icon: null, sortOrder, archived: false, createdAt: NOW, updatedAt: NOW, deleted: false, ...extra };
}

/** Home and Work, a device-only list, a shared list the person only views, a locked and an archived one. */
export const LISTS: readonly List[] = [
  list('home0001', 'Home', 1),
  list('work0001', 'Work', 2),
  list('local001', 'On this device', 3, { deviceOnly: true }),
  list('viewed01', 'Family', 4, { shareId: 'share001' }),
  list('locked01', 'Diary', 5),
  list('archive1', 'Old', 6, { archived: true }),
];

export function agent(id: string, extra: Partial<AgentRecord> = {}): AgentRecord {
  return { id, name: id, token: 'ab'.repeat(32), createdAt: NOW, lastUsedAt: null, readOnly: false, lists: null, canDelete: true, canReadJournal: false, ...extra };
}

export interface World {
  store: VeskStore;
  /** Adds a task as sync would have put it there, viewer lists included. */
  task(title: string, listId: string | null, extra?: Partial<AddTaskInput & Task>): Task;
  locked: { app: boolean; lists: Set<string> };
  service: { setAgentsOn: ReturnType<typeof vi.fn>; takeAgentChanges: ReturnType<typeof vi.fn> };
  env(patch: Partial<AgentEnv>): void;
}

export function world(agents: readonly AgentRecord[] = [agent('all')]): World {
  const store = createVeskStore({ now: () => NOW });
  store.setState({ lists: new Map(LISTS.map((l) => [l.id, l])) });
  store.getState().setShareRoles({ share001: 'viewer' });
  const locked = { app: false, lists: new Set(['locked01']) };
  const service = { setAgentsOn: vi.fn(() => Promise.resolve()), takeAgentChanges: vi.fn(() => Promise.resolve()) };
  agentsStore.setState({ on: true, agents, error: null });
  resetAgentEnv();
  setAgentEnv({
    store,
    now: () => NOW,
    signedInUserId: () => null,
    service,
    isAppLocked: () => locked.app,
    lockedListIds: () => locked.lists,
    inShell: () => false,
  });
  return {
    store,
    locked,
    service,
    env: (patch) => setAgentEnv(patch),
    task(title, listId, extra = {}) {
      const roles = store.getState().shareRoles;
      store.getState().setShareRoles({});
      const { done, ...rest } = extra;
      const added = store.getState().addTask({ title, listId, ...rest });
      if (!added) throw new Error(`fixture task ${title} was not added`);
      const full: Task = { ...added, ...rest, ...(done ? { status: 'done' as const, completedAt: rest.completedAt ?? NOW } : {}) } as Task;
      store.setState({ tasks: new Map(store.getState().tasks).set(full.id, full) });
      store.getState().setShareRoles(Object.fromEntries(roles));
      return full;
    },
  };
}

/** One JSON-RPC call through the server, as the endpoint carries it. */
export async function rpc(agentId: string, method: string, params?: unknown, id: unknown = 1): Promise<Record<string, unknown>> {
  const answer = await handleMcpMessage(agentId, JSON.stringify({ jsonrpc: '2.0', id, method, ...(params === undefined ? {} : { params }) }));
  if (answer === null) throw new Error('no answer');
  return JSON.parse(answer) as Record<string, unknown>;
}

export interface ToolOutcome {
  /** The refusal text, or null when the tool answered. */
  error: string | null;
  value: unknown;
}

/** Calls a tool through "tools/call" and reads its result back. */
export async function tool(agentId: string, name: string, args: unknown = {}): Promise<ToolOutcome> {
  const answer = await rpc(agentId, 'tools/call', { name, arguments: args });
  const result = answer.result as { content: { text: string }[]; isError?: boolean; structuredContent?: unknown };
  const text = result.content[0]?.text ?? '';
  return result.isError ? { error: text, value: null } : { error: null, value: JSON.parse(text) as unknown };
}
