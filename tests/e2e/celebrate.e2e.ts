// e2e: fixed ports (the stand-in service 8787): never beside another such file.
// The only milestone of a resolution ticked: the celebration opens with its bursts and XP bar, takes a
// note and saves both share pictures; the achievements page shows what was earned; a second program
// home of the same account does not celebrate it again. The two homes run one after the other: a
// second start on one session bus would hand itself over to the first instead of opening.
import { copyFileSync, existsSync, mkdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { Key, type WebDriver } from 'selenium-webdriver';
import { describe, expect, it } from 'vitest';
import { control, controls, gone, shots, text } from './find';
import { exitProgram, freshHome, inPage, probeUntil, signedInComputer, useProgram } from './harness';
import { useStandIn } from './standIn';
import { PATIENCE } from './patience';

const programs = useProgram();
useStandIn();

const GOAL = 'Run a marathon';
const STEP = 'Run the marathon';

/** Width and height of a JPEG, read from its frame header. */
function jpegSize(bytes: Buffer): { width: number; height: number } | null {
  if (bytes[0] !== 0xff || bytes[1] !== 0xd8) return null;
  for (let i = 2; i + 9 < bytes.length;) {
    if (bytes[i] !== 0xff) return null;
    const marker = bytes[i + 1]!;
    const length = bytes.readUInt16BE(i + 2);
    if (marker >= 0xc0 && marker <= 0xc3) return { height: bytes.readUInt16BE(i + 5), width: bytes.readUInt16BE(i + 7) };
    i += 2 + length;
  }
  return null;
}

/** A resolution of one run with its only milestone in the Inbox. */
async function addResolution(d: WebDriver): Promise<void> {
  await inPage(
    d,
    `const s = window.__quorvaneAutomation.store.getState();
     const goal = s.addGoal({ title: ${JSON.stringify(GOAL)}, target: 1, unit: 'marathon', icon: '🏃' });
     const step = s.addTask({ title: ${JSON.stringify(STEP)}, listId: null });
     window.__quorvaneAutomation.store.getState().updateTask(step.id, { goalId: goal.id, goalAmount: 1 });`,
  );
}

const goalRecord = (d: WebDriver) =>
  inPage<{ celebratedAt: number | null; finishNote: string | null } | null>(
    d,
    `const g = [...window.__quorvaneAutomation.store.getState().goals.values()].find((g) => g.title === ${JSON.stringify(GOAL)}); return g ? { celebratedAt: g.celebratedAt ?? null, finishNote: g.finishNote ?? null } : null;`,
  );

describe('celebrations in the real program', () => {
  it('celebrates a finished resolution once per account, with a note and both share pictures', async () => {
    const env = freshHome();
    const shotsDir = process.env.E2E_SHOTS;
    // The save dialog answers every save with this one path.
    const saved = join(env.HOME!, 'card.jpg');
    const first = await signedInComputer(programs, 'finisher@example.com', { ...env, QUORVANE_TEST_DIALOG: JSON.stringify({ save: [saved] }) });
    const d = first.driver;
    await d.manage().window().setRect({ width: 1280, height: 860 });
    await (await control(d, 'button', 'Close settings')).click();
    await addResolution(d);
    await (await control(d, 'button', 'Inbox')).click();

    // The tick that finishes it: 1.2 s later the dialog opens, with bursts over it.
    const ticked = Date.now();
    await (await control(d, 'checkbox', `Complete “${STEP}”`)).click();
    const dialog = await control(d, 'dialog', GOAL);
    expect(Date.now() - ticked).toBeGreaterThanOrEqual(1_100);
    await probeUntil('a burst of sparkles', 4_000, () => inPage<boolean>(d, `return [...document.querySelectorAll('body > canvas[aria-hidden="true"]')].length > 0 || null;`));
    await text(d, 'You did it!');
    await control(d, 'progressbar', 'Level *', dialog);
    await text(d, '+150');
    // The first finished resolution earns the trophy icon.
    await control(d, 'button', 'New app icon unlocked: Trophy', dialog);
    expect((await goalRecord(d))?.celebratedAt).toBeGreaterThan(0);
    await shots(d, 'celebrate-dialog');

    // A note, saved with Return.
    await (await control(d, 'button', 'How does it feel?', dialog)).click();
    await (await control(d, 'textbox', 'Your note', dialog)).sendKeys('Worth every early morning', Key.RETURN);
    await control(d, 'button', 'Edit your note: Worth every early morning', dialog);
    expect((await goalRecord(d))?.finishNote).toBe('Worth every early morning');

    // The feed picture, then the story one, saved where the save dialog answers.
    await (await control(d, 'button', 'Share', dialog)).click();
    const share = await control(d, 'dialog', 'Share your resolution');
    await control(d, 'img', `My ${new Date().getFullYear()} resolution, ${GOAL}, I did it!*`, share);
    await shots(d, 'celebrate-share');
    const savedAs = (width: number, height: number, name: string) =>
      probeUntil(`the ${name} picture`, PATIENCE, () => {
        const size = existsSync(saved) ? jpegSize(readFileSync(saved)) : null;
        if (size?.width !== width || size.height !== height) return null;
        if (shotsDir) {
          mkdirSync(shotsDir, { recursive: true });
          copyFileSync(saved, join(shotsDir, `celebrate-card-${name}.jpg`));
        }
        return true;
      });
    await (await control(d, 'button', 'Save picture', share)).click();
    await text(d, 'Picture saved');
    await savedAs(1080, 1350, 'feed');
    await (await control(d, 'radio', 'Story', share)).click();
    await probeUntil('the save button to be free again', 5_000, async () => ((await (await control(d, 'button', 'Save picture', share)).isEnabled()) ? true : null));
    await (await control(d, 'button', 'Save picture', share)).click();
    await savedAs(1080, 1920, 'story');
    await (await control(d, 'button', 'Close', share)).click();
    await (await control(d, 'button', 'Done', dialog)).click();
    await gone(d, 'dialog', GOAL);

    // The achievements page: the first tick and the finished resolution are earned, with no bar.
    await inPage(d, `window.__quorvaneAutomation.uiStore.getState().setSettingsOpen(true, 'achievements');`);
    await text(d, '3 of 20 achievements earned.');
    await text(d, 'First tick');
    await text(d, 'Resolved');
    expect(await controls(d, 'progressbar', 'First tick: *')).toHaveLength(0);
    expect(await controls(d, 'progressbar', 'Resolved: *')).toHaveLength(0);
    await control(d, 'progressbar', 'Century: 1% there');
    await shots(d, 'celebrate-achievements');

    // Everything sent, then the first computer is shut before the second starts.
    await inPage(d, `window.__quorvaneAutomation.uiStore.getState().setSettingsOpen(true, 'account');`);
    // The level badge: 10 for the tick and 150 for the resolution reach level 3.
    await text(d, 'Lv.3');
    await (await control(d, 'button', 'Sync now')).click();
    await probeUntil('the first computer to send its changes', 30_000, async () => ((await inPage<number>(d, 'return window.__quorvaneAutomation.store.getState().dirty.size;')) === 0 ? true : null));
    await exitProgram(first);

    // A second home of the same account gets the resolution, already celebrated, and shows nothing.
    const second = await signedInComputer(programs, 'finisher@example.com');
    const d2 = second.driver;
    await probeUntil('the resolution to arrive', 30_000, async () => ((await goalRecord(d2))?.celebratedAt ? true : null));
    await (await control(d2, 'button', 'Close settings')).click();
    await new Promise((r) => setTimeout(r, 2_500));
    expect(await controls(d2, 'dialog', GOAL)).toHaveLength(0);
  }, 240_000);
});
