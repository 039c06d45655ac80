// e2e: fixed ports (the stand-in service 8787): never beside another such file.
// A newcomer's first start shows the sample tasks; then, signed in, the e-mail inbox is turned on
// and mail forwarded to it becomes tasks after a sync; after an update the news page greets the
// new version.
import type { WebDriver } from 'selenium-webdriver';
import { describe, expect, it } from 'vitest';
import { generateEscrowKeyPair } from '../../web/sync';
import { control, frameDrawn, shots, text } from './find';
import { button, freshHome, inPage, probeUntil, signInWithEmail, useProgram } from './harness';
import { useStandIn } from './standIn';

const EMAIL = 'ada@example.com';
const SAMPLES = ["Tick this off — that's the whole app", 'Add a task by typing "call mum tomorrow 5pm"', 'Have a look in the settings when you have a minute'];
const PDF = Buffer.from('%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n').toString('base64');

const devapi = useStandIn();
const programs = useProgram();

async function receive(mail: Record<string, unknown>): Promise<void> {
  const r = await devapi.fetch(new Request('http://127.0.0.1:8787/__dev/inbox/receive', { method: 'POST', body: JSON.stringify(mail) }));
  expect(r.status).toBe(201);
}

interface Seen {
  readonly title: string;
  readonly notes: string;
  readonly files: string[];
}

const tasksNamed = (d: WebDriver, titles: readonly string[]) =>
  inPage<Seen[]>(
    d,
    `const want = ${JSON.stringify(titles)};
     return [...window.__quorvaneAutomation.store.getState().tasks.values()]
       .filter((t) => !t.deleted && want.includes(t.title))
       .map((t) => ({ title: t.title, notes: t.notes, files: (t.attachments ?? []).map((a) => a.name) }));`,
  );

describe('tasks by e-mail, news and sample tasks in the real program', () => {
  it('shows the samples, turns the inbox on, picks up forwarded mail and greets an update', async () => {
    const d = (await programs.start(freshHome())).driver;
    await d.manage().window().setRect({ width: 1280, height: 800 });
    await frameDrawn(d);
    for (const title of SAMPLES) await text(d, title);
    await shots(d, 'inbox-samples');

    await signInWithEmail(d, EMAIL);
    await (await button(d, 'Integrations')).click();
    await (await button(d, 'Turn on')).click();
    await (await control(d, 'button', 'Turn on', await control(d, 'dialog', 'Turn on the e-mail inbox?'))).click();
    const address = await probeUntil('the inbox address', 30_000, () => Object.values(devapi.state.users).find((u) => u.email === EMAIL)?.inboxAddress ?? null);
    await text(d, address);
    await (await button(d, 'Copy')).click();
    await button(d, 'Copied');
    await shots(d, 'inbox-card');

    await receive({ to: address, subject: 'Minutes of Monday', text: 'See attached.', from: 'bob@example.com', attachments: [{ name: 'minutes.pdf', type: 'application/pdf', data: PDF }] });
    await receive({ to: address, subject: 'Re: Fwd: call mum tomorrow', text: 'Her new number is in the signature.' });
    await receive({ to: address, subject: 'not mine', sealTo: generateEscrowKeyPair().publicKey });
    await (await button(d, 'Account')).click();
    await (await button(d, 'Sync now')).click();

    const picked = await probeUntil('both mailed tasks', 30_000, async () => {
      const found = await tasksNamed(d, ['Minutes of Monday', 'call mum', 'not mine']);
      return found.length === 2 ? found : null;
    });
    expect(picked.sort((a, b) => a.title.localeCompare(b.title))).toEqual([
      { title: 'call mum', notes: 'Her new number is in the signature.', files: [] },
      { title: 'Minutes of Monday', notes: 'From: bob@example.com\n\nSee attached.', files: ['minutes.pdf'] },
    ]);
    await text(d, 'Task added from e-mail:');
    await button(d, 'Open');
    // The mail sealed to another key is dropped on the service, not left to block the inbox.
    await probeUntil('the inbox emptied', 10_000, () => (Object.values(devapi.state.inbox).every((mails) => mails.length === 0) ? true : null));

    devapi.state.campaigns = [
      {
        id: 'wn-1.6',
        kind: 'whats_new',
        appVersion: '1.6',
        words: { en: { title: "What's new in 1.6", body: 'Tasks by **e-mail**.\n\nForward a mail to your address.' } },
        languages: [],
        media: {},
        startsAt: null,
        endsAt: null,
        updatedAt: 1,
      },
    ];
    await inPage(d, `localStorage.setItem('quorvane.appVersion.v1', '1.5.2'); return null;`);
    await d.navigate().refresh();
    await frameDrawn(d);
    await (await button(d, 'Settings')).click();
    await (await button(d, "What's new")).click();
    await (await button(d, "New: What's new in 1.6")).click();
    const card = await control(d, 'dialog', "What's new");
    await text(d, 'Forward a mail to your address.');
    expect(await card.getText()).toContain("What's new in 1.6");
    await shots(d, 'news-card');
  }, 240_000);
});
