// e2e: fixed ports (the stand-in service 8787): never beside another such file.
// A backup saved from the data page and restored after deleting, and To Do lists imported after a
// sign-in that the test follows through the stand-ins as a browser would.
import { spawnSync } from 'node:child_process';
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { By, type WebDriver, type WebElement } from 'selenium-webdriver';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { createDevApi, listen, type Listening } from '../../devapi';
import { control, controls, frameDrawn, shots, text } from './find';
import { EXE, desktopHome, exitProgram, inPage, probeUntil, savedBeforeLeaving, useProgram } from './harness';
import { PATIENCE } from './patience';

let service: Listening;
beforeAll(async () => {
  service = await listen(createDevApi(), 8787);
});
afterAll(async () => {
  await service?.close();
});
const programs = useProgram();

/** A home whose save dialog answers with one path and whose desktop opener records what it gets. */
const home = () => desktopHome('backup.json');

/** The live tasks as "list / title", sorted. */
function liveTasks(d: WebDriver): Promise<string[]> {
  return inPage<string[]>(
    d,
    `const { tasks, lists } = window.__quorvaneAutomation.store.getState();
     return [...tasks.values()].filter((t) => !t.deleted).map((t) => ((t.listId && lists.get(t.listId)?.name) || 'Inbox') + ' / ' + t.title).sort();`,
  );
}

async function started(env: Record<string, string>): Promise<WebDriver> {
  const d = (await programs.start(env)).driver;
  await d.manage().window().setRect({ width: 1280, height: 800 });
  await frameDrawn(d);
  return d;
}

async function openDataPage(d: WebDriver): Promise<void> {
  await inPage(d, `window.__quorvaneAutomation.uiStore.getState().setSettingsOpen(true, 'data');`);
  await control(d, 'button', 'Export JSON');
}

async function chooseBackup(d: WebDriver, path: string): Promise<WebElement> {
  await (await control(d, 'button', 'Restore…')).click();
  const dialog = await control(d, 'dialog', 'Restore from a backup');
  await (await dialog.findElement(By.css('input[type="file"]'))).sendKeys(path);
  return dialog;
}

/** Where the browser ends when it follows a link through the stand-ins (the test build names "localhost"). */
async function follow(link: string): Promise<string> {
  const reply = await fetch(link.replace('//localhost:', '//127.0.0.1:'), { redirect: 'manual' });
  expect(reply.status).toBe(302);
  return reply.headers.get('location')!;
}

describe('backups and the To Do import in the real program', () => {
  it('saves a backup, brings back a deleted list and tasks, and finds nothing to bring back the second time', async () => {
    const { env, saved } = home();
    const d = await started(env);
    await inPage(
      d,
      `const s = window.__quorvaneAutomation.store.getState();
       const trip = s.addList('Trip');
       s.addTasks([{ title: 'Pack bags', listId: trip.id }, { title: 'Book hotel', listId: trip.id }, { title: 'Call mum' }, { title: 'Pay rent' }, { title: 'Stays' }]);`,
    );
    await openDataPage(d);
    await (await control(d, 'button', 'Export JSON')).click();
    await text(d, 'Backup saved');
    const file = JSON.parse(readFileSync(saved, 'utf8')) as { version: number; tasks: { title: string }[] };
    expect(file.version).toBe(1);
    expect(file.tasks.map((t) => t.title).sort()).toEqual(['Book hotel', 'Call mum', 'Pack bags', 'Pay rent', 'Stays']);

    await inPage(
      d,
      `const s = window.__quorvaneAutomation.store.getState();
       const trip = [...s.lists.values()].find((l) => l.name === 'Trip');
       s.deleteList(trip.id);
       for (const t of [...s.tasks.values()]) if (t.title === 'Call mum' || t.title === 'Pay rent') s.deleteTask(t.id);`,
    );
    expect(await liveTasks(d)).toEqual(['Inbox / Stays']);

    let dialog = await chooseBackup(d, saved);
    await text(d, '1 list and 4 tasks will come back.');
    await text(d, '1 item is still here and stays as it is.');
    await shots(d, 'restore-preview');
    await (await control(d, 'button', 'Restore', dialog)).click();
    await text(d, 'Restored: 1 list and 4 tasks came back.');
    expect(await liveTasks(d)).toEqual(['Inbox / Call mum', 'Inbox / Pay rent', 'Inbox / Stays', 'Trip / Book hotel', 'Trip / Pack bags']);
    await (await control(d, 'button', 'Close', dialog)).click();

    dialog = await chooseBackup(d, saved);
    await text(d, 'Everything in this backup is already here.');
    expect(await (await control(d, 'button', 'Restore', dialog)).isEnabled()).toBe(false);
  }, 240_000);

  it('restores a file with a record nested 60,000 deep and a task without notes: the rest comes back, is edited, and is all there after a restart', async () => {
    const { env } = home();
    const deep = '{"a":'.repeat(60_000) + '1' + '}'.repeat(60_000);
    const path = join(env.HOME!, 'hostile.json');
    writeFileSync(
      path,
      `{"version":1,"exportedAt":${Date.UTC(2026, 2, 1)},"lists":[],"tasks":[` +
        `{"id":"deeptask0001","title":"Too deep","extra":${deep}},` +
        '{"id":"baretask0001","title":"Bare task"},' +
        '{"id":"texttask0001","title":"Text tags","tags":"work","due":"tomorrow"}]}',
    );
    let program = await programs.start(env);
    let d = program.driver;
    await frameDrawn(d);
    await openDataPage(d);
    const dialog = await chooseBackup(d, path);
    await text(d, '2 tasks will come back.');
    await text(d, '1 record in the file is damaged, too large or repeated, and is left out.');
    await (await control(d, 'button', 'Restore', dialog)).click();
    await text(d, 'Restored: 2 tasks came back.');
    await (await control(d, 'button', 'Close', dialog)).click();
    await inPage(d, `window.__quorvaneAutomation.uiStore.getState().setSettingsOpen(false);`);

    await (await control(d, 'button', 'Inbox')).click();
    await control(d, 'listitem', 'Bare task');
    await control(d, 'listitem', 'Text tags');
    await inPage(d, `window.__quorvaneAutomation.store.getState().updateTask('baretask0001', { title: 'Bare task, edited' });`);
    await control(d, 'listitem', 'Bare task, edited');
    await exitProgram(program);

    program = await programs.start(env);
    d = program.driver;
    await frameDrawn(d);
    await (await control(d, 'button', 'Inbox')).click();
    await control(d, 'listitem', 'Bare task, edited');
    await control(d, 'listitem', 'Text tags');
    expect(await liveTasks(d)).toEqual(['Inbox / Bare task, edited', 'Inbox / Text tags']);
    expect(await controls(d, 'heading', 'Something went wrong')).toEqual([]);
    // Saving still works after it all.
    await inPage(d, `window.__quorvaneAutomation.store.getState().addTask({ title: 'After the restore' });`);
    await savedBeforeLeaving(d);
  }, 240_000);

  it('starts the sign-in from the data page, comes back by the program link and imports the lists', async () => {
    const { env, opened } = home();
    const d = await started(env);
    await openDataPage(d);
    await (await control(d, 'button', 'Microsoft To Do')).click();
    const dialog = await control(d, 'dialog', 'Import tasks');
    await (await control(d, 'button', 'Sign in with Microsoft', dialog)).click();
    await text(d, 'Finish signing in to Microsoft in your browser, then come back here.');
    const signIn = await probeUntil('the opener to get the sign-in link', PATIENCE, () => (existsSync(opened) ? readFileSync(opened, 'utf8').trim() || null : null));
    expect(signIn).toMatch(/^http:\/\/localhost:8787\/microsoft\/oauth2\/v2\.0\/authorize\?client_id=quorvane-test-client&response_type=code&/);

    const link = await follow(await follow(signIn));
    expect(link).toMatch(/^quorvane:\/\/import\/microsoft\?code=/);
    const second = spawnSync(EXE, [link], { env: { ...process.env, ...env }, timeout: 30_000 });
    expect(second.status).toBe(0);

    await text(d, 'Your Microsoft To Do');
    await text(d, '1 flagged e-mail left out: it stays in Outlook.');
    await shots(d, 'microsoft-import-preview');
    const importing = await control(d, 'dialog', 'Import tasks');
    await (await control(d, 'button', 'Import *', importing)).click();
    // The summary in the dialog: the data page behind it has an "Imported history" of its own.
    await d.wait(async () => /Imported \d/.test(await importing.getText()), PATIENCE, 'the import summary');
    expect(await liveTasks(d)).toEqual(expect.arrayContaining(['Groceries / Water the plants', 'Groceries / Weekly shop', 'Inbox / Renew passport']));
  }, 240_000);
});
