// The access an agent is given in the settings, its one-line summary, and how each choice in the
// editor changes it. Kept to the rules of an agent record: no delete right while read only, no
// journal right while limited to chosen lists.
import type { List } from '../model';
import { liveLists } from '../model';
import type { AgentRecord } from './agentsStore';

const INBOX_ENTRY = 'inbox';

export interface AgentAccessChoice {
  readonly readOnly: boolean;
  readonly canDelete: boolean;
  readonly canReadJournal: boolean;
  /** The chosen entries ("inbox" for tasks in no list); null for everything. */
  readonly lists: readonly string[] | null;
}

/** A new agent starts able to change tasks in every list, without deleting or the journal. */
export const NEW_AGENT_ACCESS: AgentAccessChoice = { readOnly: false, canDelete: false, canReadJournal: false, lists: null };

export type AccessChange =
  | { readonly kind: 'readOnly'; readonly on: boolean }
  | { readonly kind: 'canDelete'; readonly on: boolean }
  | { readonly kind: 'canReadJournal'; readonly on: boolean }
  | { readonly kind: 'allLists'; readonly all: boolean }
  | { readonly kind: 'entry'; readonly id: string; readonly on: boolean };

/** The rights an agent record may hold together. */
function reducedAccess(access: AgentAccessChoice): AgentAccessChoice {
  return {
    readOnly: access.readOnly,
    canDelete: !access.readOnly && access.canDelete,
    canReadJournal: access.lists === null && access.canReadJournal,
    lists: access.lists === null ? null : [...access.lists],
  };
}

export function changedAccess(access: AgentAccessChoice, change: AccessChange): AgentAccessChoice {
  switch (change.kind) {
    case 'readOnly':
      return reducedAccess({ ...access, readOnly: change.on });
    case 'canDelete':
      return reducedAccess({ ...access, canDelete: change.on });
    case 'canReadJournal':
      return reducedAccess({ ...access, canReadJournal: change.on });
    case 'allLists':
      return reducedAccess({ ...access, lists: change.all ? null : [] });
    case 'entry': {
      const lists = (access.lists ?? []).filter((id) => id !== change.id);
      return reducedAccess({ ...access, lists: change.on ? [...lists, change.id] : lists });
    }
  }
}

/** The entries the editor offers: the inbox, then the live lists that are not archived, in order. */
export function offeredEntries(lists: ReadonlyMap<string, List>): { id: string; name: string | null }[] {
  const live = liveLists(lists).filter((l) => !l.archived);
  return [{ id: INBOX_ENTRY, name: null }, ...live.map((l) => ({ id: l.id, name: l.name }))];
}

/** The chosen entries that still exist: the inbox and lists that are not deleted. */
function existingEntries(chosen: readonly string[], lists: ReadonlyMap<string, List>): string[] {
  return chosen.filter((id) => id === INBOX_ENTRY || (lists.has(id) && !lists.get(id)?.deleted));
}

/** An existing agent's access as the editor starts from it. */
export function accessOf(agent: AgentRecord, lists: ReadonlyMap<string, List>): AgentAccessChoice {
  const chosen = Array.isArray(agent.lists) ? existingEntries(agent.lists, lists) : null;
  return reducedAccess({ readOnly: agent.readOnly === true, canDelete: agent.canDelete === true, canReadJournal: agent.canReadJournal === true, lists: chosen });
}

export interface AccessSummary {
  readonly key: string;
  /** The number of chosen entries that still exist; absent for all lists. */
  readonly count?: number;
}

const SUMMARY_KEYS = {
  read: { all: 'agents.summaryReadAll', some: 'agents.summaryReadSome' },
  change: { all: 'agents.summaryChangeAll', some: 'agents.summaryChangeSome' },
  delete: { all: 'agents.summaryDeleteAll', some: 'agents.summaryDeleteSome' },
} as const;

/** The message key of the one-line summary under an agent's name, and its count. */
export function accessSummary(agent: Pick<AgentRecord, 'readOnly' | 'canDelete' | 'lists'>, lists: ReadonlyMap<string, List>): AccessSummary {
  const keys = SUMMARY_KEYS[agent.readOnly ? 'read' : agent.canDelete ? 'delete' : 'change'];
  if (!Array.isArray(agent.lists)) return { key: keys.all };
  return { key: keys.some, count: existingEntries(agent.lists, lists).length };
}
