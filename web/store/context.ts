import type { Entity } from '../model';
import { Tx, type TxHost } from './tx';
import type { VeskData } from './types';

/** What every action family needs from its store. */
export interface Ctx extends TxHost {
  /** Copies handed out by the last `takeDirty`, by key; never saved. */
  readonly takenCopies: Map<string, Entity>;
}

/** Runs one action's writes and sets the state once. */
export function run<R>(ctx: Ctx, body: (tx: Tx) => R): R {
  const tx = new Tx(ctx);
  const result = body(tx);
  tx.commit();
  return result;
}

export function emptyData(hydrated: boolean): VeskData {
  return {
    tasks: new Map(),
    lists: new Map(),
    tags: new Map(),
    habits: new Map(),
    habitLogs: new Map(),
    countdowns: new Map(),
    focusSessions: new Map(),
    settings: new Map(),
    goals: new Map(),
    calendarMirrors: new Map(),
    dayNotes: new Map(),
    comments: new Map(),
    activity: new Map(),
    kindsKnown: null,
    dirty: new Map(),
    imported: new Map(),
    shadow: new Map(),
    fileOps: [],
    clockOffset: 0,
    cursor: 0,
    shareCursors: new Map(),
    currentUserId: null,
    shareRoles: new Map(),
    adoptingSettings: false,
    hydrated,
  };
}
