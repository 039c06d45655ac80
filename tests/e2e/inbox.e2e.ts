// e2e: fixed ports (the stand-in service 8787): never beside another such file.
// Signed in, the e-mail inbox is turned on and its address copied; mail forwarded to it becomes
// tasks after a sync and leaves the service only once those tasks are saved; after an update the
// news page greets the new version.
import { Key, type WebDriver } from 'selenium-webdriver';
import { describe, expect, it } from 'vitest';
import { createDevApi } from '../../devapi';
import { generateEscrowKeyPair } from '../../web/sync';
import { control, controls, frameDrawn, shots, text } from './find';
import { button, freshPlainHome, inPage, probeUntil, savedText, signInWithEmail, useProgram } from './harness';
import { useStandIn } from './standIn';
import { PATIENCE } from './patience';

const EMAIL = 'ada@example.com';
const PDF = Buffer.from('%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n').toString('base64');

// The stand-in notes, as each mail is deleted, whether the program's saved snapshot already held
// the task made from it.
const service = createDevApi();
const serve = service.fetch;
const savedWhenDeleted = new Map<string, boolean>();
let watched: WebDriver | null = null;
service.fetch = async (request) => {
  const mail = /^\/me\/inbox\/([A-Za-z0-9_-]{21})$/.exec(new URL(request.url).pathname)?.[1];
  if (request.method === 'DELETE' && mail && watched) savedWhenDeleted.set(mail, (await savedText(watched)).includes(mail));
  return serve(request);
};
const devapi = useStandIn(service);
const programs = useProgram();

async function receive(mail: Record<string, unknown>): Promise<string> {
  const r = await devapi.fetch(new Request('http://127.0.0.1:8787/__dev/inbox/receive', { method: 'POST', body: JSON.stringify(mail) }));
  expect(r.status).toBe(201);
  return ((await r.json()) as { id: string }).id;
}

interface Seen {
  readonly id: string;
  readonly title: string;
  readonly notes: string;
  readonly list: string | null;
  readonly due: string | null;
  readonly files: string[];
}

const liveTasks = (d: WebDriver) =>
  inPage<Seen[]>(
    d,
    `const { tasks, lists } = window.__quorvaneAutomation.store.getState();
     return [...tasks.values()]
       .filter((t) => !t.deleted)
       .map((t) => ({ id: t.id, title: t.title, notes: t.notes, list: lists.get(t.listId ?? '')?.name ?? null, due: t.due?.date ?? null, files: (t.attachments ?? []).map((a) => a.name) }))
       .sort((a, b) => a.title.localeCompare(b.title));`,
  );

const isoDay = (ms: number) => {
  const d = new Date(ms);
  return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;
};

describe('tasks by e-mail and news in the real program', () => {
  it('turns the inbox on, turns forwarded mail into tasks after a sync, and greets an update', async () => {
    const d = (await programs.start(freshPlainHome())).driver;
    await d.manage().window().setRect({ width: 1280, height: 800 });
    await frameDrawn(d);
    await signInWithEmail(d, EMAIL);
    await inPage(d, `window.__quorvaneAutomation.store.getState().addList('Family'); return null;`);
    await (await button(d, 'Integrations')).click();
    // Right after signing in the account's keys may still be opening: the card says so, and the user tries again.
    const question = async () => (await controls(d, 'dialog', 'Turn on the e-mail inbox?*'))[0] ?? null;
    const confirm = await probeUntil('the turn-on question', 30_000, async () => {
      if (await question()) return question();
      await (await button(d, 'Turn on')).click();
      await new Promise((r) => setTimeout(r, 1_000));
      return question();
    });
    await (await control(d, 'button', 'Turn on', confirm)).click();
    const address = await probeUntil('the inbox address', 30_000, () => Object.values(devapi.state.users).find((u) => u.email === EMAIL)?.inboxAddress ?? null);
    await text(d, address);
    await (await button(d, 'Copy')).click();
    await button(d, 'Copied');
    await shots(d, 'inbox-card');

    // Two mails forwarded: one names a list in its subject, one brings a PDF; a third is sealed to
    // someone else's key.
    const mum = await receive({ to: address, subject: 'Re: Fwd: call mum tomorrow ~Family', text: 'Her new number is in the signature.' });
    // Longer than a task holds: it becomes one, cut, saying so, with its PDF.
    const report = await receive({ to: address, subject: 'Quarterly report', text: 'r'.repeat(300 * 1024), attachments: [{ name: 'report.pdf', type: 'application/pdf', data: PDF }] });
    const minutes = await receive({
      to: address,
      subject: 'Board minutes',
      text: 'See attached.',
      from: 'bob@example.com',
      attachments: [{ name: 'minutes.pdf', type: 'application/pdf', data: PDF }],
    });
    const stranger = await receive({ to: address, subject: 'not mine', sealTo: generateEscrowKeyPair().publicKey });
    watched = d;
    await (await button(d, 'Account')).click();
    const syncNow = await button(d, 'Sync now');
    // The button rests while a sync runs; pressed after it, the answer says mail waits.
    await d.wait(() => syncNow.isEnabled(), PATIENCE, 'Sync now pressable');
    const now = Date.now();
    await syncNow.click();
    const toast = await control(d, 'status', 'Task added from e-mail: Board minutes*');
    await shots(d, 'inbox-toast');
    await (await control(d, 'button', 'Open', toast)).click();

    const tasks = await probeUntil('the three mailed tasks', 15_000, async () => {
      const seen = await liveTasks(d);
      return seen.length === 3 ? seen : null;
    });
    expect(tasks).toEqual([
      { id: minutes, title: 'Board minutes', notes: 'From: bob@example.com\n\nSee attached.', list: null, due: null, files: ['minutes.pdf'] },
      {
        id: report,
        title: 'Quarterly report',
        notes: expect.stringMatching(/^r{16448}\n\nThis e-mail was longer than a task holds; what did not fit was cut\.$/),
        list: null,
        due: null,
        files: ['report.pdf'],
      },
      { id: mum, title: 'call mum', notes: 'Her new number is in the signature.', list: 'Family', due: isoDay(now + 86_400_000), files: [] },
    ]);
    // "Open" shows the mailed task with its attachment.
    await d.actions().sendKeys(Key.ESCAPE).perform();
    const files = await control(d, 'region', 'Attachments');
    await control(d, 'button', 'minutes.pdf*', files);
    await shots(d, 'inbox-task');

    // Every mail leaves the service: the two made into tasks only once the tasks were saved, the
    // one sealed to another key dropped.
    await probeUntil('the inbox emptied', 15_000, () => (Object.values(devapi.state.inbox).every((mails) => mails.length === 0) ? true : null));
    expect(Object.fromEntries(savedWhenDeleted)).toEqual({ [mum]: true, [minutes]: true, [report]: true, [stranger]: false });
    watched = null;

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
    const card = await control(d, 'dialog', "What's new*");
    await text(d, 'Forward a mail to your address.');
    expect(await card.getText()).toContain("What's new in 1.6");
    await shots(d, 'news-card');
  }, 240_000);
});
