import { invoke } from '../framework';

// The at-rest commands of the shell, typed, with the defaults the page falls back to.

export const keyFromKeychain = (create: boolean) => invoke<string | null>('at_rest_key', { create });
export const prepareCopy = (data: string) => invoke<null>('at_rest_prepare', { data });
export const restartProgram = () => invoke<null>('at_rest_restart');
export const undoPrepare = () => invoke<null>('at_rest_prepare_undo');
export const takeRestore = () => invoke<string | null>('at_rest_restore_take');
export const restoreDone = () => invoke<null>('at_rest_restore_done');
export const keepUnreadable = (data: string) => invoke<string>('at_rest_keep_unreadable', { data });
export const unreadableRecovered = (name: string) => invoke<null>('at_rest_unreadable_recovered', { name });
export const recoverySave = (id: string, data: string) => invoke<null>('at_rest_recovery_save', { id, data });
export const recoveryForget = (id: string) => invoke<null>('at_rest_recovery_forget', { id });

/**
 * The keys that sealed data while data under another key was kept aside, from the keychain's own
 * item for them; none when that item cannot be read (a locked keychain gives nothing).
 */
export async function interimKeys(): Promise<string[]> {
  try {
    const answer = await invoke<unknown>('at_rest_interim_keys');
    return Array.isArray(answer) ? answer.filter((k): k is string => typeof k === 'string') : [];
  } catch {
    return [];
  }
}

export const keepInterimKey = (key: string) => orFalse(invoke('at_rest_interim_keep', { key }));
export const forgetInterimKey = (key: string) => orFalse(invoke('at_rest_interim_forget', { key }));

export async function orFalse(call: Promise<unknown>): Promise<boolean> {
  try {
    return (await call) === true;
  } catch {
    return false;
  }
}

export async function pairsOrEmpty(cmd: 'at_rest_unreadable_list' | 'at_rest_recovery_list'): Promise<[string, string][]> {
  try {
    const answer = await invoke<unknown>(cmd);
    return Array.isArray(answer) ? answer.filter((p): p is [string, string] => Array.isArray(p) && typeof p[0] === 'string' && typeof p[1] === 'string') : [];
  } catch {
    return [];
  }
}

export const restoreWaiting = () => orFalse(invoke('at_rest_restore_waiting'));
export const clearAgain = () => orFalse(invoke('at_rest_clear_again'));
