// e2e: fixed ports (the stand-in service 8787): never beside another such file.
// A newcomer's first start shows the sample tasks; then, signed in, the e-mail inbox is turned on
// and its address copied.
import type { WebDriver } from 'selenium-webdriver';
import { describe, expect, it } from 'vitest';
import { control, controls, frameDrawn, shots, text } from './find';
import { button, freshHome, inPage, probeUntil, signInWithEmail, useProgram } from './harness';
import { useStandIn } from './standIn';

const EMAIL = 'ada@example.com';
const SAMPLES = ["Tick this off — that's the whole app", 'Add a task by typing "call mum tomorrow 5pm"', 'Have a look in the settings when you have a minute'];

const devapi = useStandIn();
const programs = useProgram();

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
  it('shows the samples, then turns the inbox on and copies its address', async () => {
    const d = (await programs.start(freshHome())).driver;
    await d.manage().window().setRect({ width: 1280, height: 800 });
    await frameDrawn(d);
    // Today shows the two due today; the third waits for tomorrow.
    for (const title of SAMPLES.slice(0, 2)) await text(d, title);
    expect((await tasksNamed(d, SAMPLES)).map((t) => t.title).sort()).toEqual([...SAMPLES].sort());
    await shots(d, 'inbox-samples');

    await signInWithEmail(d, EMAIL);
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
  }, 240_000);
});
