// Turns the mail waiting on the service into tasks, and clears it from the service once it is kept.
import { buildQuickAddInput } from '../entry';
import { SETTINGS_ID, isDeviceOnlyList, isLockedList, isValidId, mergeSettings } from '../model';
import type { List, Task } from '../model';
import type { VeskStore } from '../store';
import { inboxMailTooLarge, inboxNotes, inboxTitle, openInboxEnvelope } from './inboxMail';
import type { InboxMessage } from './inboxMail';

/** The service calls the pickup makes. */
export interface InboxService {
  inbox(): Promise<{ messages: unknown[] }>;
  deleteInbox(id: string, files?: 'keep' | 'drop'): Promise<void>;
}

export interface PickupDeps {
  readonly api: InboxService;
  readonly store: VeskStore;
  /** The account's share private key, which the mail is sealed to. */
  readonly privateKey: string;
  readonly now: () => number;
  readonly onAdded?: (task: Task) => void;
  /** A mail larger than a device opens: it stays on the service. Told with its sealed size in bytes. */
  readonly onTooLarge?: (id: string, bytes: number) => void;
  /**
   * Resolves true once these tasks, with their files' records, are written to this device's
   * storage and read back from it.
   */
  readonly kept?: (taskIds: readonly string[]) => Promise<boolean>;
}

export interface PickupCounts {
  added: number;
  undecryptable: number;
  alreadyHere: number;
  /** Mails left on the service because they are larger than a device opens. */
  tooLarge: number;
}

/**
 * Whether mailed tasks may land in a list: one that lives on, is the account's own (a shared list's
 * tasks belong to its owner's files), keeps its data on the service (a device-only list would refuse
 * the mail's files and keep the task from the other devices) and is not behind a passcode.
 */
export function canLandIn(list: List | null | undefined): list is List {
  return !!list && !list.deleted && !list.shareId && !isDeviceOnlyList(list) && !isLockedList(list);
}

/** The lists the "lands in" chooser offers, in their sort order. */
export function inboxListChoices(lists: Iterable<List>): List[] {
  return [...lists].filter(canLandIn).sort((a, b) => a.sortOrder - b.sortOrder);
}

/** The list mailed tasks go to: the chosen one while it can take them, else none (the inbox). */
export function inboxTarget(lists: ReadonlyMap<string, List>, chosen: string | null): string | null {
  return chosen && canLandIn(lists.get(chosen)) ? chosen : null;
}

function addFromMail(deps: PickupDeps, id: string, message: InboxMessage): Task | undefined {
  const state = deps.store.getState();
  const target = inboxTarget(state.lists, mergeSettings(state.settings.get(SETTINGS_ID)).inboxListId);
  const now = deps.now();
  const built = buildQuickAddInput(state, inboxTitle(message), { now, defaultListId: target, createLists: false });
  if (!built) return undefined;
  const input = built.input;
  if (input.listId !== target && !canLandIn(state.lists.get(input.listId ?? ''))) {
    input.listId = target;
    input.sectionId = null;
  }
  const task = state.addTask({ ...input, id, notes: inboxNotes(message) });
  if (!task) return undefined;
  for (const attachment of message.attachments) {
    deps.store.getState().addAttachment(task.id, { ...attachment, addedAt: attachment.addedAt || message.date || now });
  }
  return deps.store.getState().tasks.get(task.id) ?? task;
}

/** The sealed body's size in bytes, near enough to tell the user. */
function sealedBytes(envelope: unknown): number {
  const ct = (envelope as { body?: { ct?: unknown } } | null)?.body?.ct;
  return typeof ct === 'string' ? Math.floor((ct.length * 3) / 4) : 0;
}

async function pickupOnce(deps: PickupDeps): Promise<PickupCounts> {
  const counts: PickupCounts = { added: 0, undecryptable: 0, alreadyHere: 0, tooLarge: 0 };
  const { messages } = await deps.api.inbox();
  // Mails whose tasks are here: they leave the service once those tasks are kept.
  const done: string[] = [];
  for (const mail of Array.isArray(messages) ? messages : []) {
    const id = typeof mail === 'object' && mail !== null ? (mail as Record<string, unknown>).id : undefined;
    if (!isValidId(id)) continue;
    const envelope = (mail as Record<string, unknown>).envelope;
    // Picked up before, here or on another device: the task owns the files now.
    if (deps.store.getState().tasks.has(id)) {
      counts.alreadyHere++;
      done.push(id);
      continue;
    }
    // Too large to open here is not unreadable: it stays, and the user hears of it.
    if (inboxMailTooLarge(envelope)) {
      counts.tooLarge++;
      deps.onTooLarge?.(id, sealedBytes(envelope));
      continue;
    }
    let message: InboxMessage;
    try {
      message = openInboxEnvelope(envelope, deps.privateKey);
    } catch {
      // A mail that cannot be opened would block nothing but itself; it goes with its files.
      counts.undecryptable++;
      await deps.api.deleteInbox(id, 'drop');
      continue;
    }
    const task = addFromMail(deps, id, message);
    if (!task) continue;
    done.push(task.id);
    counts.added++;
    deps.onAdded?.(task);
  }
  // The mail leaves the service only once its task is kept here, read back from storage; until
  // then the next pickup finds the task and asks again.
  if (done.length === 0 || (deps.kept && !(await deps.kept(done)))) return counts;
  for (const id of done) await deps.api.deleteInbox(id, 'keep');
  return counts;
}

/**
 * Whether storage, read back, holds each of these tasks with every file record it has here: the
 * mail's files belong to the task only once the task's record of them is kept.
 */
export function keptWithFiles(ids: readonly string[], here: ReadonlyMap<string, Task>, stored: ReadonlyMap<string, Task>): boolean {
  return ids.every((id) => {
    const back = stored.get(id);
    if (!back) return false;
    const files = new Set((back.attachments ?? []).map((a) => a.id));
    return (here.get(id)?.attachments ?? []).every((a) => files.has(a.id));
  });
}

let running: Promise<PickupCounts> | null = null;

/** Picks up the waiting mail; a call while one runs gets the running one. */
export function pickupInbox(deps: PickupDeps): Promise<PickupCounts> {
  running ??= pickupOnce(deps).finally(() => {
    running = null;
  });
  return running;
}
