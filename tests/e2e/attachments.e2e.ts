// e2e: fixed ports (the stand-in service 8787): never beside another such file.
// Files attached to a task in the real program: chosen in the page's file chooser (WebDriver
// answers a file input's chooser), sealed and sent to the stand-in, previewed, and a PDF opened
// with the desktop's opener; another computer of the account opens the PDF too, and once the task
// is deleted for good the stand-in lets the files go.
import { chmodSync, existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { By, Key, until, type WebDriver } from 'selenium-webdriver';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { createDevApi, listen, type DevApi, type Listening } from '../../devapi';
import { control, gone, shots } from './find';
import { freshHome, inPage, probeUntil, signedInComputer, useProgram } from './harness';
import { PATIENCE } from './patience';

let devapi: DevApi;
let service: Listening;
const programs = useProgram();

beforeAll(async () => {
  devapi = createDevApi();
  service = await listen(devapi, 8787);
});
afterAll(async () => {
  await service?.close();
});

// A one-page PDF's bytes as far as the opener cares (it must start with the PDF mark), a megabyte
// of comment lines making it large enough to be sealed and opened in the page's sealing worker,
// and a 2×2 PNG, small enough to be sealed on the page itself.
const PDF = `%PDF-1.4\n${`% ${'x'.repeat(1021)}\n`.repeat(1024)}1 0 obj << /Type /Catalog >> endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n`;
const PNG = Buffer.from('iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAIAAAD91JpzAAAAFklEQVR4nGP4z8DAwMDAxMDAwMDAAAANHQEDK+mmyAAAAABJRU5ErkJggg==', 'base64');

/** A fresh home whose desktop opener, first on the program's PATH, records what it was asked to open. */
function homeWithOpener(): { env: Record<string, string>; opened: () => string | null } {
  const env = freshHome();
  const bin = join(env.HOME!, 'bin');
  mkdirSync(bin);
  const log = join(env.HOME!, 'opened.txt');
  writeFileSync(join(bin, 'xdg-open'), `#!/bin/sh\nprintf '%s\\n' "$@" >> '${log}'\n`);
  chmodSync(join(bin, 'xdg-open'), 0o755);
  return { env: { ...env, PATH: `${bin}:${process.env.PATH ?? '/usr/bin:/bin'}` }, opened: () => (existsSync(log) ? readFileSync(log, 'utf8').trim() : null) };
}

/** Opens the PDF from the open task's attachments: the opener is handed the decrypted copy in the cache folder, named by its id. */
async function openThePdf(d: WebDriver, env: Record<string, string>, opened: () => string | null, pdfId: string): Promise<void> {
  await (await control(d, 'button', 'Receipt.pdf*', await control(d, 'region', 'Attachments'))).click();
  const path = await probeUntil('the PDF handed to the opener', 15_000, opened);
  expect(path.startsWith(env.XDG_CACHE_HOME!)).toBe(true);
  expect(path.endsWith(`/opened/${pdfId}.pdf`)).toBe(true);
  expect(readFileSync(path, 'utf8')).toBe(PDF);
}

interface Held {
  readonly id: string;
  readonly name: string;
}

const attachmentsOf = (d: WebDriver, title: string) =>
  inPage<Held[]>(
    d,
    `const task = [...window.__quorvaneAutomation.store.getState().tasks.values()].find((t) => t.title === ${JSON.stringify(title)} && !t.deleted);
     return (task?.attachments ?? []).map((a) => ({ id: a.id, name: a.name }));`,
  );

describe('attachments in the real program', () => {
  it('attaches a PDF and a photo, previews the photo, opens the PDF here and on another computer, the meter matches the service, and the files go with the task', async () => {
    const first = homeWithOpener();
    const files = join(first.env.HOME!, 'files');
    mkdirSync(files);
    const pdf = join(files, 'Receipt.pdf');
    const photo = join(files, 'Shelf.png');
    writeFileSync(pdf, PDF);
    writeFileSync(photo, PNG);

    const program = await signedInComputer(programs, 'ada@example.com', first.env);
    const d = program.driver;
    await d.manage().window().setRect({ width: 1280, height: 800 });
    await d.actions().sendKeys(Key.ESCAPE).perform();

    const title = 'File the taxes';
    await (await control(d, 'textbox', 'Add a task to Today')).sendKeys(title, Key.ENTER);
    await (await control(d, 'listitem', title)).click();
    const section = await control(d, 'region', 'Attachments');
    await (await control(d, 'button', 'Add file', section)).click();
    // The chooser that "Add file" opened takes the two files.
    await (await d.findElement(By.css('input[type="file"]'))).sendKeys(`${pdf}\n${photo}`);

    // Both files sealed, sent and recorded on the task, in the order chosen.
    const held = await probeUntil('both files attached', 30_000, async () => {
      const now = await attachmentsOf(d, title);
      return now.length === 2 ? now : null;
    });
    expect(held.map((a) => a.name)).toEqual(['Receipt.pdf', 'Shelf.png']);
    for (const a of held) expect(devapi.state.files[a.id]?.size).toBeGreaterThan(0);
    await shots(d, 'attachments');

    // The photo opens in the preview, decoded from the sealed copy.
    await (await control(d, 'button', 'Shelf.png*', section)).click();
    // The picture is named by its text alternative, the file's name.
    const preview = await d.wait(until.elementLocated(By.xpath(`//img[@alt='Shelf.png']`)), PATIENCE);
    await d.wait(async () => (await d.executeScript('return arguments[0].naturalWidth;', preview)) === 2, PATIENCE);
    await (await control(d, 'button', 'Close preview')).click();

    // The PDF is written to the cache folder's "opened" folder, named by its id, and handed to the opener.
    const pdfId = held[0]!.id;
    await openThePdf(d, first.env, first.opened, pdfId);

    // The storage page's meter shows what the service holds for the account.
    await (await control(d, 'button', 'Settings')).click();
    await (await control(d, 'button', 'Storage')).click();
    const meter = await control(d, 'meter', 'Storage used');
    const held2 = Object.values(devapi.state.files).filter((f) => !f.purged);
    const total = held2.reduce((sum, f) => sum + f.size, 0);
    await d.wait(async () => Number(await meter.getAttribute('aria-valuenow')) === total, PATIENCE, 'the meter shows the service’s figure');
    await shots(d, 'attachments-storage');
    // The task goes to the service a moment after its last change; the computer stays until it has.
    await probeUntil('the task sent', 30_000, async () => ((await inPage<number>(d, 'return window.__quorvaneAutomation.store.getState().dirty.size;')) === 0 ? true : null));
    await program.stop();

    // Another computer of the account receives the task with its files, and opens the PDF from the service.
    const second = homeWithOpener();
    const other = (await signedInComputer(programs, 'ada@example.com', second.env)).driver;
    await other.manage().window().setRect({ width: 1280, height: 800 });
    await other.actions().sendKeys(Key.ESCAPE).perform();
    await (await control(other, 'button', 'All tasks')).click();
    // A new computer's first sync fetches the account's keys and every record before it shows them.
    await (await control(other, 'listitem', title, undefined, 45_000)).click();
    await openThePdf(other, second.env, second.opened, pdfId);

    // Deleted and the bin emptied: after the grace time the service no longer holds the files.
    await (await control(other, 'button', 'Delete task')).click();
    await (await control(other, 'button', 'Delete')).click();
    await gone(other, 'listitem', title);
    await (await control(other, 'button', 'Recently deleted')).click();
    await (await control(other, 'button', 'Delete all for good')).click();
    await (await control(other, 'button', 'Delete forever')).click();
    await control(other, 'status', 'Deleted for good*');
    // The deletes wait out the grace time: right after emptying the bin the service still holds both.
    expect(held.every((a) => devapi.state.files[a.id] !== undefined)).toBe(true);
    await probeUntil('the files gone from the service', 60_000, () => (held.every((a) => devapi.state.files[a.id] === undefined) ? true : null));
  }, 180_000);

  it('"Clean up" deletes only the stray file: the files of a live task and of a binned task stay on the service and still open', async () => {
    const home = homeWithOpener();
    const files = join(home.env.HOME!, 'files');
    mkdirSync(files);
    const photo = join(files, 'Shelf.png');
    const note = join(files, 'Binned.txt');
    writeFileSync(photo, PNG);
    writeFileSync(note, 'kept while the task is in the bin');

    const program = await signedInComputer(programs, 'grace@example.com', home.env);
    const d = program.driver;
    await d.manage().window().setRect({ width: 1280, height: 800 });
    await d.actions().sendKeys(Key.ESCAPE).perform();

    const attach = async (title: string, path: string): Promise<Held> => {
      await (await control(d, 'textbox', 'Add a task to Today')).sendKeys(title, Key.ENTER);
      await (await control(d, 'listitem', title)).click();
      await (await control(d, 'button', 'Add file', await control(d, 'region', 'Attachments'))).click();
      await (await d.findElement(By.css('input[type="file"]'))).sendKeys(path);
      return probeUntil(`the file on “${title}”`, 30_000, async () => (await attachmentsOf(d, title))[0] ?? null);
    };
    const kept = await attach('Hang the shelf', photo);
    const binned = await attach('Old receipts', note);
    await (await control(d, 'button', 'Delete task')).click();
    await (await control(d, 'button', 'Delete')).click();
    await gone(d, 'listitem', 'Old receipts');

    // The service's files are hours old, so "Clean up" weighs them all; one of them nothing holds.
    const owner = Object.values(devapi.state.files).find((f) => f.id === kept.id)!.ownerId;
    const strayId = 'S'.repeat(22);
    devapi.state.files[strayId] = { ...devapi.state.files[kept.id]!, id: strayId };
    const hoursAgo = Date.now() - 3 * 3_600_000;
    for (const f of Object.values(devapi.state.files)) if (f.ownerId === owner) f.createdAt = hoursAgo;

    await (await control(d, 'button', 'Settings')).click();
    await (await control(d, 'button', 'Storage')).click();
    await (await control(d, 'button', 'Clean up')).click();
    const question = await control(d, 'dialog', '1 stray files found');
    await (await control(d, 'button', 'Delete', question)).click();
    await control(d, 'status', 'Deleted 1 stray files.');
    expect(devapi.state.files[strayId]).toBeUndefined();
    expect(devapi.state.files[kept.id]?.size).toBeGreaterThan(0);
    expect(devapi.state.files[binned.id]?.size).toBeGreaterThan(0);

    // Opened again with the device's copy forgotten, the photo comes from the service and shows.
    await inPage(
      d,
      `return new Promise((resolve, reject) => {
         const open = indexedDB.open('keyval-store');
         open.onerror = () => reject(open.error);
         open.onsuccess = () => {
           const tx = open.result.transaction('keyval', 'readwrite');
           tx.objectStore('keyval').delete(${JSON.stringify(`att:${kept.id}`)});
           tx.oncomplete = () => (open.result.close(), resolve(true));
           tx.onerror = () => reject(tx.error);
         };
       });`,
    );
    await d.actions().sendKeys(Key.ESCAPE).perform();
    await (await control(d, 'button', 'All tasks')).click();
    await (await control(d, 'listitem', 'Hang the shelf')).click();
    await (await control(d, 'button', 'Shelf.png*', await control(d, 'region', 'Attachments'))).click();
    const preview = await d.wait(until.elementLocated(By.xpath(`//img[@alt='Shelf.png']`)), PATIENCE);
    await d.wait(async () => (await d.executeScript('return arguments[0].naturalWidth;', preview)) === 2, PATIENCE);
  }, 180_000);
});
