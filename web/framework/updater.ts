import { invoke } from './invoke';

/** A newer version the update server offers, with the operation that installs it. */
export interface Update {
  readonly version: string;
  readonly date: string;
  readonly body: string;
  /** Downloads the package, checks its signature and puts it in place of the program's image. */
  downloadAndInstall(): Promise<void>;
}

interface UpdateAnswer {
  readonly version?: unknown;
  readonly date?: unknown;
  readonly body?: unknown;
}

const text = (value: unknown): string => (typeof value === 'string' ? value : '');

/** Asks the update server whether a newer version exists; null when none does. */
export async function checkUpdate(): Promise<Update | null> {
  const answer = await invoke<UpdateAnswer | null>('plugin:updater|check');
  if (answer === null || typeof answer !== 'object' || typeof answer.version !== 'string') return null;
  return {
    version: answer.version,
    date: text(answer.date),
    body: text(answer.body),
    // The shell installs the update its own last check found; the page never names a link.
    downloadAndInstall: () => invoke<void>('plugin:updater|download_and_install'),
  };
}
