import { invoke } from './invoke';

/** Ends the program with `code`. */
export function exitProcess(code = 0): Promise<void> {
  return invoke<void>('plugin:process|exit', { code });
}

/** Replaces the running program with a fresh start of itself. */
export function relaunch(): Promise<void> {
  return invoke<void>('plugin:process|restart');
}
