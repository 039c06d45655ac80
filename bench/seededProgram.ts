// The real program started over a stored snapshot of generated tasks, for the page benchmarks
// that time work on a full store.
import { filledStore } from '../tests/browser/fixture/pageWork';
import type { VeskStore } from '../web/store';
import { freshHome, freshPlainHome, inPage, putSnapshot, startProgram, type Program } from '../tests/e2e/harness';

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

/** Waits for the store to load, asking again and again: on a busy machine loading 100,000 sealed tasks outlasts one script's time. */
async function hydrated(p: Program): Promise<void> {
  await p.driver.wait(async () => await inPage<boolean>(p.driver, 'return window.__quorvaneAutomation?.store.getState().hydrated === true;').catch(() => false), 600_000, 'the store never loaded');
}

/**
 * Starts the program on a bus with a keychain, so that its storage is sealed, with `tasks`
 * generated tasks put in its store and saved, then loads the page again over them. Sealed, the
 * snapshot cannot be written from outside: the program's own store takes it in and saves it.
 * The first start on a new home sets its storage up and may load the page again meanwhile: the
 * data goes in after a load of the page of our own, once that is over.
 */
export async function programWithSealedTasks(tasks: number): Promise<Program> {
  const p = await startProgram(freshHome());
  const d = p.driver;
  // Taking 100,000 tasks in and saving them sealed outlasts a script's usual time on a busy machine.
  await d.manage().setTimeouts({ script: 600_000 });
  await hydrated(p);
  // On a busy machine the storage's setting up takes longer than at rest.
  await new Promise((r) => setTimeout(r, 20_000));
  await d.navigate().refresh();
  await hydrated(p);
  const mode = await inPage<string>(d, 'return window.__quorvaneAutomation.atRestMode();');
  if (mode !== 'on') throw new Error(`the storage here is not sealed ("${mode}"): run with an unlocked keyring on the bus`);
  const snapshot = JSON.parse(JSON.stringify(filledStore(tasks, true).getState().toSnapshot())) as unknown;
  await d.executeScript('window.__quorvaneAutomation.store.getState().loadSnapshot(arguments[0]);', snapshot);
  if (!(await inPage<boolean>(d, 'return window.__quorvaneAutomation.saveBeforeLeaving(600000);'))) throw new Error('the tasks were not saved');
  await d.navigate().refresh();
  return p;
}
