import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { ImageRef } from '../sharing';
import { AGENT_PHOTO_MAX_BYTES, pictureBytes } from './goalTools';
import { agent, list, rpc, tool, world, type World } from './testFixture';

let w: World;

const image = (n: number): ImageRef => ({ id: `${n}`.padStart(22, 'i'), key: 'k'.repeat(43), w: 10 * n, h: 5 * n });
const OLD = image(1);
const NEW = image(2);
/** Three bytes, 0xff 0xd8 0xff, the start of a JPEG. */
const JPEG_B64 = '/9j/';

function fakePhotos() {
  return {
    uploadPhoto: vi.fn((_file: Blob, _options: { kind?: string; share?: string }) => Promise.resolve(NEW)),
    deletePhoto: vi.fn((_image: ImageRef) => Promise.resolve()),
    copyPhoto: vi.fn((_image: ImageRef) => Promise.resolve(NEW)),
    photoDataUrl: vi.fn((_image: ImageRef): Promise<string | null> => Promise.resolve('data:image/jpeg;base64,QUJD')),
  };
}
let photos: ReturnType<typeof fakePhotos>;

function items() {
  const s = w.store.getState();
  const surf = s.addBucketItem({ title: 'Learn to surf', note: 'waves' });
  const peru = s.addBucketItem({ title: 'Go to Peru' });
  s.updateList(peru.id, { bucketPhoto: OLD });
  // Items that sync brought in: one shared for viewing, one behind a passcode.
  w.store.setState({
    lists: new Map(w.store.getState().lists)
      .set('viewedbk', list('viewedbk', 'Family trip', 20, { bucket: true, shareId: 'share001' }))
      .set('lockedbk', list('lockedbk', 'Secret wish', 21, { bucket: true })),
  });
  w.locked.lists.add('lockedbk');
  return { surf: surf.id, peru: peru.id };
}

beforeEach(() => {
  w = world([agent('all'), agent('reader', { readOnly: true }), agent('home', { lists: ['home0001'] })]);
  photos = fakePhotos();
  w.env({ photos });
});

describe('countdowns', () => {
  it('lists the coming ones by days left, past ones only when asked, a yearly one at its next date', async () => {
    const s = w.store.getState();
    s.addCountdown({ title: 'Trip', date: '2026-03-20', notes: 'pack' });
    s.addCountdown({ title: 'Exam', date: '2026-03-01' });
    const birthday = s.addCountdown({ title: 'Birthday', date: '1990-03-12', yearly: true })!;
    s.updateCountdown(birthday.id, { image: OLD });
    const coming = (await tool('all', 'list_countdowns')).value;
    expect(coming).toEqual({
      count: 2,
      countdowns: [
        { id: birthday.id, title: 'Birthday', date: '2026-03-12', days_left: 2, yearly: true, has_photo: true },
        { id: expect.any(String), title: 'Trip', date: '2026-03-20', days_left: 10, yearly: false, notes: 'pack', has_photo: false },
      ],
    });
    const all = (await tool('all', 'list_countdowns', { include_past: true })).value as { countdowns: { title: string; days_left: number }[] };
    expect(all.countdowns.map((c) => [c.title, c.days_left])).toEqual([
      ['Exam', -9],
      ['Birthday', 2],
      ['Trip', 10],
    ]);
  });

  it('adds one, and refuses a missing title or a day that is not on the calendar without writing', async () => {
    const added = await tool('all', 'add_countdown', { title: '  Wedding ', date: '2024-02-29', yearly: true, notes: 'suit' });
    expect(added.value).toEqual({ added: { id: expect.any(String), title: 'Wedding', date: '2027-02-28', days_left: 355, yearly: true } });
    for (const [args, error] of [
      [{ title: ' ', date: '2026-05-01' }, 'Give a title.'],
      [{ title: 'Party' }, 'Give the date, YYYY-MM-DD.'],
      [{ title: 'Party', date: '2026-02-30' }, 'Give the date, YYYY-MM-DD.'],
      [{ title: 'Party', date: 'next Friday' }, 'Give the date, YYYY-MM-DD.'],
    ] as const) {
      expect((await tool('all', 'add_countdown', args)).error).toBe(error);
    }
    expect(w.store.getState().countdowns.size).toBe(1);
    expect((await tool('reader', 'add_countdown', { title: 'x', date: '2026-05-01' })).error).toMatch(/^This agent can only read/);
    expect((await tool('home', 'list_countdowns')).error).toMatch(/^This agent can only see the lists/);
  });
});

describe('the bucket list', () => {
  it('lists open items, then ticked-off ones when asked, never a locked one', async () => {
    const { surf, peru } = items();
    const lesson = w.task('Book a lesson', surf);
    w.task('Buy a wetsuit', surf, { done: true });
    w.store.getState().addGoal({ title: 'Surf 10 times', bucketId: surf });
    w.store.getState().tickOffBucket(peru, { memory: 'Machu Picchu at dawn' });
    const open = (await tool('all', 'list_bucket_list')).value as { items: { title: string }[] };
    expect(open.items.map((i) => i.title)).toEqual(['Learn to surf', 'Family trip']);
    expect(open.items[0]).toEqual({
      id: surf,
      title: 'Learn to surf',
      note: 'waves',
      steps_done: 1,
      steps_total: 2,
      open_steps: [{ id: lesson.id, title: 'Book a lesson' }],
      resolutions: ['Surf 10 times'],
      done_on: null,
      shared: false,
      has_photo: false,
    });
    const all = (await tool('all', 'list_bucket_list', { include_done: true })).value as { count: number; items: Record<string, unknown>[] };
    expect(all.count).toBe(3);
    expect(all.items[2]).toMatchObject({ title: 'Go to Peru', done_on: '2026-03-10', memory: 'Machu Picchu at dawn', has_photo: true });
  });

  it('ticks an item off by name with its steps, puts it back keeping the memory, and refuses what it may not change', async () => {
    const { surf } = items();
    const lesson = w.task('Book a lesson', surf);
    expect((await tool('all', 'tick_bucket_item', { item: 'LEARN TO SURF', memory: '  first wave ', close_steps: true })).value).toEqual({
      item: 'Learn to surf',
      done_on: '2026-03-10',
      memory: 'first wave',
    });
    expect(w.store.getState().tasks.get(lesson.id)!.status).toBe('done');
    expect((await tool('all', 'tick_bucket_item', { item: surf, done: false })).value).toEqual({ item: 'Learn to surf', done_on: null, memory: 'first wave' });
    const before = w.store.getState().lists;
    expect((await tool('all', 'tick_bucket_item', { item: 'Family trip' })).error).toBe('"Family trip" is shared with the person to view only.');
    expect((await tool('all', 'tick_bucket_item', { item: 'Secret wish' })).error).toBe('No bucket list item called Secret wish.');
    expect((await tool('all', 'tick_bucket_item', { item: 'Home' })).error).toBe('No bucket list item called Home.');
    expect(w.store.getState().lists).toBe(before);
  });

  it('adds an item, spending one change of a signed-in person', async () => {
    w.env({ signedInUserId: () => 'user0001' });
    expect((await tool('all', 'add_bucket_item', { title: '' })).error).toBe('Give a title.');
    expect(w.service.takeAgentChanges).not.toHaveBeenCalled();
    const added = (await tool('all', 'add_bucket_item', { title: ' Go to Peru ', note: ' llamas ' })).value as { added: { id: string } };
    expect(added).toEqual({ added: { id: expect.any(String), title: 'Go to Peru', note: 'llamas' } });
    expect(w.store.getState().lists.get(added.added.id)).toMatchObject({ bucket: true, icon: '🌍' });
    expect(w.service.takeAgentChanges).toHaveBeenCalledWith(1);
  });
});

describe('photos', () => {
  it('gives a photo as a JPEG picture, and says why when there is none', async () => {
    const { surf, peru } = items();
    expect((await tool('all', 'get_photo', { id: 'nothing1' })).error).toBe('No countdown, resolution or bucket list item with id nothing1.');
    expect((await tool('all', 'get_photo', { id: 'lockedbk' })).error).toBe('No countdown, resolution or bucket list item with id lockedbk.');
    expect((await tool('all', 'get_photo', { id: surf })).error).toBe('That one has no photo.');
    const answer = (await rpc('all', 'tools/call', { name: 'get_photo', arguments: { id: peru } })).result as { content: unknown[] };
    expect(answer.content).toEqual([{ type: 'image', data: 'QUJD', mimeType: 'image/jpeg' }]);
    expect(photos.photoDataUrl).toHaveBeenCalledWith(OLD);
    photos.photoDataUrl.mockResolvedValueOnce(null);
    expect((await tool('all', 'get_photo', { id: peru })).error).toMatch(/^The photo can't be opened right now/);
  });

  it.each<[string, Record<string, unknown>, string]>([
    ['a named file', { path: '/home/me/p.jpg', data: JPEG_B64 }, "Quorvane doesn't open files an agent names. Send the picture's bytes as base64 `data`."],
    ['no data', { data: '  ' }, "Give the picture's bytes as base64 `data`."],
    ['text that is not base64', { data: 'not base64!' }, "data isn't base64."],
    ['base64 cut short', { data: 'QUJDR' }, "data isn't base64."],
  ])('refuses %s before spending or writing', async (_, args, error) => {
    const { peru } = items();
    w.env({ signedInUserId: () => 'user0001' });
    const before = w.store.getState().lists;
    expect((await tool('all', 'set_photo', { id: peru, ...args })).error).toBe(error);
    expect(w.store.getState().lists).toBe(before);
    expect(w.service.takeAgentChanges).not.toHaveBeenCalled();
    expect(photos.uploadPhoto).not.toHaveBeenCalled();
  });

  it('asks for sign-in and refuses an item shared for viewing only', async () => {
    items();
    expect((await tool('all', 'set_photo', { id: 'viewedbk', data: JPEG_B64 })).error).toBe('"Family trip" is shared with the person to view only.');
    const c = w.store.getState().addCountdown({ title: 'Trip', date: '2026-04-01' })!;
    expect((await tool('all', 'set_photo', { id: c.id, data: JPEG_B64 })).error).toMatch(/has to sign in/);
  });

  it('replaces a bucket photo: uploaded as an attachment, the old one deleted, a data address read like bare base64', async () => {
    const { peru } = items();
    w.env({ signedInUserId: () => 'user0001' });
    const answer = await tool('all', 'set_photo', { id: peru, data: `data:image/jpeg;base64,${JPEG_B64.slice(0, 2)}\n ${JPEG_B64.slice(2)}` });
    expect(answer.value).toEqual({ photo_set: 'Go to Peru', width: 20, height: 10 });
    const [file, options] = photos.uploadPhoto.mock.calls[0]!;
    expect([...new Uint8Array(await file.arrayBuffer())]).toEqual([0xff, 0xd8, 0xff]);
    expect(options).toEqual({ kind: 'attachment' });
    expect(photos.deletePhoto).toHaveBeenCalledWith(OLD);
    expect(w.store.getState().lists.get(peru)!.bucketPhoto).toEqual(NEW);
  });

  it('puts a countdown photo up without a kind; a picture that cannot be used keeps the change counted and writes nothing', async () => {
    w.env({ signedInUserId: () => 'user0001' });
    const c = w.store.getState().addCountdown({ title: 'Trip', date: '2026-04-01' })!;
    await tool('all', 'set_photo', { id: c.id, data: JPEG_B64 });
    expect(photos.uploadPhoto.mock.calls[0]![1]).toEqual({});
    expect(w.store.getState().countdowns.get(c.id)!.image).toEqual(NEW);
    photos.uploadPhoto.mockRejectedValueOnce(new Error('That picture could not be opened.'));
    const before = w.store.getState().countdowns;
    expect((await tool('all', 'set_photo', { id: c.id, data: JPEG_B64 })).error).toBe("That picture couldn't be used: That picture could not be opened.");
    expect(w.service.takeAgentChanges).toHaveBeenCalledTimes(2);
    expect(w.store.getState().countdowns).toBe(before);
    expect(photos.deletePhoto).not.toHaveBeenCalled();
  });

  it('after the upload, replaces the photo the record has then, and keeps nothing for a record gone meanwhile', async () => {
    w.env({ signedInUserId: () => 'user0001' });
    const c = w.store.getState().addCountdown({ title: 'Trip', date: '2026-04-01' })!;
    const theirs = image(3);
    photos.uploadPhoto.mockImplementationOnce(() => {
      w.store.getState().updateCountdown(c.id, { image: theirs });
      return Promise.resolve(NEW);
    });
    expect((await tool('all', 'set_photo', { id: c.id, data: JPEG_B64 })).error).toBeNull();
    expect(w.store.getState().countdowns.get(c.id)!.image).toEqual(NEW);
    expect(photos.deletePhoto.mock.calls).toEqual([[theirs]]);

    photos.deletePhoto.mockClear();
    photos.uploadPhoto.mockImplementationOnce(() => {
      w.store.getState().deleteCountdown(c.id);
      return Promise.resolve(NEW);
    });
    expect((await tool('all', 'set_photo', { id: c.id, data: JPEG_B64 })).error).toBe(`No countdown, resolution or bucket list item with id ${c.id}.`);
    expect(photos.deletePhoto.mock.calls).toEqual([[NEW]]);
  });

  it('takes a picture of at most 25 MB', () => {
    const padded = (bytes: number) => {
      const chars = Math.ceil(bytes / 3) * 4;
      const pad = (3 - (bytes % 3)) % 3;
      return 'A'.repeat(chars - pad) + '='.repeat(pad);
    };
    expect(() => pictureBytes(padded(AGENT_PHOTO_MAX_BYTES + 1))).toThrow('That picture is too big: at most 25 MB.');
    expect(pictureBytes(padded(AGENT_PHOTO_MAX_BYTES)).length).toBe(AGENT_PHOTO_MAX_BYTES);
  });
});
