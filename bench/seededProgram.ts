// The real program started over a stored snapshot of generated tasks, for the page benchmarks
// that time work on a full store.
import { filledStore } from '../tests/browser/fixture/pageWork';
import type { VeskStore } from '../web/store';
import { freshPlainHome, inPage, putSnapshot, startProgram, type Program } from '../tests/e2e/harness';

/**
 * Starts the program, stores `tasks` generated tasks as its snapshot and reloads the page over
 * them. The home sits on a bus without a keychain, so the storage stays plain and the snapshot
 * can be written directly.
 */
export function programWithTasks(tasks: number, size?: { width: number; height: number }): Promise<Program> {
  return programWithStore(filledStore(tasks, true), size);
}

/** Starts the program (or `binary`) over `store`'s data as its stored snapshot, as `programWithTasks` does. */
export async function programWithStore(store: VeskStore, size?: { width: number; height: number }, binary?: string): Promise<Program> {
  const p = await startProgram(freshPlainHome(), [], ...(binary ? [binary] : []));
  const d = p.driver;
  if (size) await d.manage().window().setRect(size);
  await d.wait(async () => (await inPage<number>(d, 'return document.querySelectorAll(".app .rail__item").length;')) > 0, 30_000);
  const snapshot = JSON.parse(JSON.stringify(store.getState().toSnapshot())) as unknown;
  await putSnapshot(d, snapshot);
  await d.navigate().refresh();
  return p;
}
