// e2e: fixed ports (the stand-in service 8787): never beside another such file.
// Signed in, the e-mail inbox is turned on and its address copied.
import { describe, it } from 'vitest';
import { control, controls, frameDrawn, shots, text } from './find';
import { button, freshHome, probeUntil, signInWithEmail, useProgram } from './harness';
import { useStandIn } from './standIn';

const EMAIL = 'ada@example.com';

const devapi = useStandIn();
const programs = useProgram();

describe('tasks by e-mail in the real program', () => {
  it('turns the inbox on and copies its address', async () => {
    const d = (await programs.start(freshHome())).driver;
    await d.manage().window().setRect({ width: 1280, height: 800 });
    await frameDrawn(d);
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
