import { describe, expect, it } from 'vitest';
import { emptyChanges, type Task } from '../web/model';
import { describeReceipt } from '../web/settings';
import { ApiClient, createCipher, encryptChanges, fromB64url, memoryTokenStore } from '../web/sync';
import { createDevApi } from './server';

const NOW = Date.UTC(2026, 5, 15, 12);
const FIXED = ['What the service cannot read', 'What is never linked to you'];

describe('the stand-in service’s receipt', () => {
  it('counts what the account really holds there', async () => {
    const devapi = createDevApi();
    const client = new ApiClient({ baseUrl: 'http://devapi.test', tokens: memoryTokenStore(), fetch: devapi.transport });
    const { devCode } = await client.emailStart('ada@example.com');
    await client.emailVerify('ada@example.com', devCode!);
    const cipher = createCipher(fromB64url((await client.unlockKeys()).dataKey!));
    const changes = emptyChanges();
    const task = (id: string, deleted = false) => ({ id, title: id, createdAt: 1, updatedAt: 2, deleted }) as unknown as Task;
    changes.tasks.push(task('task_0001'), task('task_0002'), task('task_0003', true));
    await client.sync({ cursor: 0, changes: encryptChanges(cipher, changes) });

    const answer = await client.receipt();
    expect(answer).toMatchObject({
      account: { email: 'ada@example.com', signInMethods: ['email'], hasAvatar: false },
      encryption: { mode: 'standard' },
      rows: { byKind: { tasks: { live: 2, deleted: 1 } } },
      sessions: [{ background: false }],
      files: { photos: 0, attachments: 0, bytes: 0 },
      invitations: { sent: 0 },
    });
    const sections = describeReceipt(answer, NOW);
    expect(sections.map((s) => s.title)).toEqual(['Account', 'Encryption', 'Stored records', 'Signed-in sessions', ...FIXED]);
    expect(sections[2]!.lines[0]).toEqual({ label: 'Tasks', value: '2', note: 'plus 1 deletion marker' });
  });
});
