// e2e: fixed ports (the agents endpoint 27827, the stand-in service 8787): never beside another such file.
// A yearly countdown with a photo, a bucket-list item ticked off step by step, an agent reading
// both and giving the countdown a new photo; everything still there after a restart.
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Client } from '@modelcontextprotocol/sdk/client/index.js';
import { StreamableHTTPClientTransport } from '@modelcontextprotocol/sdk/client/streamableHttp.js';
import { By, Key, type WebDriver } from 'selenium-webdriver';
import { describe, expect, it } from 'vitest';
import { control, frameDrawn, gone, retype, shots } from './find';
import { exitProgram, freshHome, inPage, reloadSaved, signedInComputer, text, useProgram } from './harness';
import { drag } from './pointer';
import { useStandIn } from './standIn';
import { PATIENCE } from './patience';

/** One red pixel, as a PNG. */
const PIXEL = 'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==';
const AGENT = { id: 'photo-agent', name: 'Photos', token: '3d'.repeat(32), createdAt: 0, lastUsedAt: null, readOnly: false, lists: null, canDelete: false, canReadJournal: false };
const STORE = 'window.__quorvaneAutomation.store.getState()';

const programs = useProgram();
const api = useStandIn();

const filesOnService = () => Object.keys(api.state.files).length;

function pictureFile(): string {
  const path = join(mkdtempSync(join(tmpdir(), 'quorvane-photo-')), 'party.png');
  writeFileSync(path, Buffer.from(PIXEL, 'base64'));
  return path;
}

/** Days from today to the next 29 February, or 28 February in a common year, as the page counts them. */
function daysToLeapDay(): number {
  const now = new Date();
  const today = new Date(now.getFullYear(), now.getMonth(), now.getDate());
  const on = (year: number) => new Date(year, 1, new Date(year, 2, 0).getDate());
  const next = on(now.getFullYear()) >= today ? on(now.getFullYear()) : on(now.getFullYear() + 1);
  return Math.round((next.getTime() - today.getTime()) / 86_400_000);
}

/** Chooses a picture in an editor's photo field and waits until it is sealed and uploaded. */
async function choosePhoto(d: WebDriver, dialog: string, path: string): Promise<void> {
  const box = await control(d, 'dialog', dialog);
  await box.findElement(By.css('input[type="file"]')).sendKeys(path);
  await control(d, 'button', 'Change photo', box);
}

const countdownTitles = (d: WebDriver) =>
  inPage<string[]>(d, `return [...document.querySelectorAll('[data-page="countdown"] li[data-drop-target^="before:"] button')].map((b) => b.querySelector('span + span')?.textContent ?? '');`);

describe('countdowns and the bucket list in the real program', () => {
  it('counts down to a yearly day with a photo, ticks off a bucket item, lets an agent read and change both, and keeps it all', async () => {
    const env = freshHome();
    let program = await signedInComputer(programs, 'dreamer@example.com', env);
    let d = program.driver;
    await (await control(d, 'button', 'Close settings')).click();
    const picture = pictureFile();

    // A countdown whose editor is cancelled leaves no photo behind on the service.
    await (await control(d, 'button', 'Countdowns')).click();
    await (await control(d, 'button', 'Add a date')).click();
    const before = filesOnService();
    await choosePhoto(d, 'New countdown', picture);
    expect(filesOnService()).toBe(before + 1);
    await (await control(d, 'button', 'Cancel', await control(d, 'dialog', 'New countdown'))).click();
    await d.wait(() => filesOnService() === before, PATIENCE, 'the unsaved upload to be deleted');

    // A yearly countdown on 29 February with a photo, and one for today.
    await (await control(d, 'button', 'New countdown')).click();
    let editor = await control(d, 'dialog', 'New countdown');
    await (await control(d, 'textbox', 'Title', editor)).sendKeys('Leap day party');
    const date = await control(d, 'textbox', 'Date', editor);
    await retype(date, '2024-02-29');
    await (await control(d, 'checkbox', 'Repeats every year', editor)).click();
    await choosePhoto(d, 'New countdown', picture);
    await (await control(d, 'button', 'Add', editor)).click();
    await gone(d, 'dialog', 'New countdown');
    await text(d, `${daysToLeapDay()} days`);

    await (await control(d, 'button', 'New countdown')).click();
    editor = await control(d, 'dialog', 'New countdown');
    await (await control(d, 'textbox', 'Title', editor)).sendKeys('Dentist');
    await (await control(d, 'button', 'Add', editor)).click();
    await gone(d, 'dialog', 'New countdown');
    expect(await countdownTitles(d)).toEqual(['Dentist', 'Leap day party']);
    await shots(d, 'countdowns');

    // Dragged above the other: the order becomes the user's own.
    await drag(d, await text(d, 'Leap day party'), await text(d, 'Dentist'));
    await d.wait(async () => (await countdownTitles(d))[0] === 'Leap day party', PATIENCE, 'the dragged order');
    expect(await inPage<string>(d, `return ${STORE}.getSettings().countdownOrder;`)).toBe('manual');

    // Today shows the pill of the countdown that is today.
    await (await control(d, 'button', 'Tasks')).click();
    await text(d, 'Dentist today');

    // A bucket item with two steps, both ticked, the item ticked off with a memory and reopened.
    await (await control(d, 'button', 'Bucket list')).click();
    await (await control(d, 'button', 'Add to bucket list')).click();
    const bucketEditor = await control(d, 'dialog', 'Add to bucket list');
    await (await control(d, 'textbox', 'Title', bucketEditor)).sendKeys('See the Northern Lights');
    await (await control(d, 'button', 'Add', bucketEditor)).click();
    await gone(d, 'dialog', 'Add to bucket list');
    for (const step of ['Book the cabin', 'Pack warm boots']) {
      await (await control(d, 'textbox', 'Add a task to See the Northern Lights')).sendKeys(step, Key.ENTER);
      await control(d, 'checkbox', `Complete “${step}”`);
    }
    await text(d, '0 of 2 steps');
    await shots(d, 'bucket-item');
    // One at a time: a ticked row leaves after a moment, and the rows below move up into its place.
    for (const [i, step] of ['Book the cabin', 'Pack warm boots'].entries()) {
      await (await control(d, 'checkbox', `Complete “${step}”`)).click();
      await text(d, `${i + 1} of 2 steps`);
      await gone(d, 'checkbox', `Complete “${step}”`);
    }
    await (await control(d, 'button', 'Tick it off')).click();
    const tickOff = await control(d, 'dialog', 'Tick off See the Northern Lights?');
    await (await control(d, 'textbox', 'Memory', tickOff)).sendKeys('Green skies over Tromsø');
    await (await control(d, 'button', 'Tick it off', tickOff)).click();
    await text(d, 'Green skies over Tromsø');
    // Its celebration opens a moment later; the shelf of ticked-off items shares the moment's
    // picture and plays the celebration again.
    await (await control(d, 'button', 'Done', await control(d, 'dialog', 'See the Northern Lights'))).click();
    await gone(d, 'dialog', 'See the Northern Lights');
    await (await control(d, 'button', 'Bucket list')).click();
    const shelf = await control(d, 'region', 'Ticked off*');
    await (await control(d, 'button', 'Share See the Northern Lights', shelf)).click();
    const sharing = await control(d, 'dialog', 'Share your bucket-list moment');
    await control(d, 'button', 'Save picture', sharing);
    await (await control(d, 'button', 'Close', sharing)).click();
    await gone(d, 'dialog', 'Share your bucket-list moment');
    await (await control(d, 'button', 'Celebrate See the Northern Lights again', shelf)).click();
    await (await control(d, 'button', 'Done', await control(d, 'dialog', 'See the Northern Lights'))).click();
    await gone(d, 'dialog', 'See the Northern Lights');
    await (await text(d, 'See the Northern Lights')).click();
    // The ticked-off item's own banner shares the moment and plays the celebration again too.
    await control(d, 'button', 'Celebrate again');
    await shots(d, 'bucket-banner-ticked');
    await (await control(d, 'button', 'Share')).click();
    await (await control(d, 'button', 'Close', await control(d, 'dialog', 'Share your bucket-list moment'))).click();
    await gone(d, 'dialog', 'Share your bucket-list moment');
    await control(d, 'button', 'Make a postcard');
    await (await control(d, 'button', 'Celebrate again')).click();
    await (await control(d, 'button', 'Done', await control(d, 'dialog', 'See the Northern Lights'))).click();
    await gone(d, 'dialog', 'See the Northern Lights');
    await (await control(d, 'button', 'Back to some day')).click();
    await control(d, 'button', 'Tick it off');
    const item = () => inPage<{ id: string; bucketDoneAt: number | null; bucketMemory?: string }>(d, `return [...${STORE}.lists.values()].find((l) => l.name === 'See the Northern Lights');`);
    expect(await item()).toMatchObject({ bucketDoneAt: null, bucketMemory: 'Green skies over Tromsø' });
    // Open again, it can become a resolution, which its banner then lists and opens.
    await (await control(d, 'button', 'Make it a resolution')).click();
    const resolution = await control(d, 'dialog', 'New resolution');
    expect(await (await control(d, 'textbox', 'Title', resolution)).getAttribute('value')).toBe('See the Northern Lights');
    await (await control(d, 'textbox', 'Target', resolution)).sendKeys('3');
    await (await control(d, 'button', 'Create', resolution)).click();
    await gone(d, 'dialog', 'New resolution');
    await control(d, 'article', 'See the Northern Lights');
    await (await control(d, 'button', 'Bucket list')).click();
    await (await control(d, 'button', '🌍See the Northern Lights*')).click();
    const towards = await control(d, 'region', 'Resolutions towards it*');
    await shots(d, 'bucket-banner-open');
    await (await control(d, 'button', '*', towards)).click();
    await control(d, 'article', 'See the Northern Lights');
    await (await control(d, 'button', 'Bucket list')).click();
    await text(d, '2 of 2 steps');
    await shots(d, 'bucket');

    // An agent lists both through the protocol's client and gives the countdown a new photo.
    await inPage(d, `localStorage.setItem('quorvane.mcp.on', '1'); localStorage.setItem('quorvane.mcp.agents', ${JSON.stringify(JSON.stringify([AGENT]))}); return null;`);
    await reloadSaved(d);
    await frameDrawn(d);
    const client = new Client({ name: 'e2e', version: '1' });
    await d.wait(
      () =>
        client
          .connect(new StreamableHTTPClientTransport(new URL('http://127.0.0.1:27827/mcp'), { requestInit: { headers: { authorization: `Bearer ${AGENT.token}` } } }))
          .then(() => true)
          .catch(() => false),
      PATIENCE,
    );
    const value = async (name: string, args: Record<string, unknown>) => {
      const result = await client.callTool({ name, arguments: args });
      const content = result.content as { text: string }[];
      if (result.isError) throw new Error(content[0]?.text);
      return result.structuredContent as Record<string, unknown>;
    };
    const countdowns = (await value('list_countdowns', {})) as { countdowns: { id: string; title: string; yearly: boolean; has_photo: boolean }[] };
    expect(countdowns.countdowns.map((c) => [c.title, c.yearly, c.has_photo])).toEqual([
      ['Dentist', false, false],
      ['Leap day party', true, true],
    ]);
    const bucket = (await value('list_bucket_list', { include_done: true })) as { items: { title: string; steps_done: number; memory?: string }[] };
    expect(bucket.items).toMatchObject([{ title: 'See the Northern Lights', steps_done: 2, memory: 'Green skies over Tromsø' }]);
    const party = countdowns.countdowns[1]!;
    const photoBefore = await inPage<{ id: string }>(d, `return ${STORE}.countdowns.get(${JSON.stringify(party.id)}).image;`);
    const filesBefore = filesOnService();
    expect(await value('set_photo', { id: party.id, data: `data:image/png;base64,${PIXEL}` })).toEqual({ photo_set: 'Leap day party', width: 1, height: 1 });
    const photoAfter = await inPage<{ id: string }>(d, `return ${STORE}.countdowns.get(${JSON.stringify(party.id)}).image;`);
    expect(photoAfter.id).not.toBe(photoBefore.id);
    // The old photo went as the new one came.
    expect(filesOnService()).toBe(filesBefore);
    await client.close();

    // After a restart everything is still there.
    await exitProgram(program);
    program = await programs.start(env);
    d = program.driver;
    await frameDrawn(d);
    await (await control(d, 'button', 'Countdowns')).click();
    await d.wait(async () => (await countdownTitles(d)).join() === 'Leap day party,Dentist', PATIENCE, 'the countdowns after the restart');
    await (await control(d, 'button', 'Bucket list')).click();
    await text(d, 'See the Northern Lights');
    expect(await item()).toMatchObject({ bucketDoneAt: null, bucketMemory: 'Green skies over Tromsø' });
  }, 240_000);
});
