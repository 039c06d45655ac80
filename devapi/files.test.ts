import { describe, expect, it } from 'vitest';
import { ApiClient, memoryTokenStore } from '../web/sync';
import { FILE_MAX_BYTES } from './files';
import { createDevApi } from './server';
import type { DevApi } from './server';

const BASE = 'http://127.0.0.1:8787';
const id = (n: number) => `file${n}`.padEnd(22, 'x');

async function signedIn(devapi: DevApi, email: string) {
  const client = new ApiClient({ baseUrl: BASE, tokens: memoryTokenStore(), fetch: devapi.transport });
  const { devCode } = await client.emailStart(email);
  const { user } = await client.emailVerify(email, devCode!);
  return { client, user };
}

describe('file routes of the stand-in', () => {
  it('keep files to their owner and to the members of their list, writers only for uploads', async () => {
    const devapi = createDevApi();
    const owner = await signedIn(devapi, 'owner@example.com');
    const viewer = await signedIn(devapi, 'viewer@example.com');
    const stranger = await signedIn(devapi, 'stranger@example.com');
    devapi.state.shares.s1 = {
      id: 's1',
      ownerId: owner.user.id,
      members: [{ userId: viewer.user.id, role: 'viewer', status: 'active' }],
    } as never;
    await owner.client.putFile(id(1), new Uint8Array(40), { kind: 'attachment', share: 's1' });
    expect((await viewer.client.getFile(id(1))).length).toBe(40);
    await expect(stranger.client.getFile(id(1))).rejects.toMatchObject({ status: 404 });
    await expect(viewer.client.putFile(id(2), new Uint8Array(4), { kind: 'attachment', share: 's1' })).rejects.toMatchObject({ status: 403 });
    await expect(viewer.client.deleteFile(id(1))).rejects.toMatchObject({ status: 403 });
    await expect(owner.client.setFileScope(id(1), 'nope')).rejects.toMatchObject({ status: 403 });
  });

  it('refuse ids of another form and a sealed file past 20 MiB and its 28 bytes', async () => {
    const devapi = createDevApi();
    const { client } = await signedIn(devapi, 'a@example.com');
    for (const bad of ['short', '../../etc/passwd'.padEnd(22, 'x'), `${'a'.repeat(21)}=`]) {
      await expect(client.putFile(bad, new Uint8Array(1))).rejects.toMatchObject({ status: 400 });
    }
    await expect(client.putFile(id(3), new Uint8Array(FILE_MAX_BYTES + 1))).rejects.toMatchObject({ status: 413 });
    await expect(client.putFile(id(3), new Uint8Array(FILE_MAX_BYTES))).resolves.toMatchObject({ used: FILE_MAX_BYTES });
  });

  it('answer 410 for a purged file, list it as purged with its upload time, and leave it out of the usage', async () => {
    const devapi = createDevApi({ now: () => 5000 });
    const { client } = await signedIn(devapi, 'p@example.com');
    await client.putFile(id(4), new Uint8Array(10), { kind: 'attachment' });
    await client.putFile(id(5), new Uint8Array(20), { kind: 'countdown', photo: true });
    await devapi.fetch(new Request(`${BASE}/__dev/files/${id(4)}/purge`, { method: 'POST' }));
    await expect(client.getFile(id(4))).rejects.toMatchObject({ status: 410, code: 'purged' });
    expect((await client.listFiles('attachment')).files).toEqual([expect.objectContaining({ id: id(4), purged: true, uploadedAt: 5000 })]);
    expect(await client.fileUsage()).toMatchObject({ used: 20, photosBytes: 20, attachmentsBytes: 0 });
    await expect(client.markPhotos(Array.from({ length: 201 }, (_, i) => id(i)))).rejects.toMatchObject({ status: 400 });
  });
});
