// e2e: fixed ports (the stand-in service 8787): never beside another such file.
// The settings dialog in the real program: the privacy receipt against the stand-in service.
import type { WebDriver } from 'selenium-webdriver';
import { describe, expect, it } from 'vitest';
import { control, shots } from './find';
import { button, freshHome, inPage, openSettingsPage, signInWithEmail, startedDrawn, text, useProgram } from './harness';
import { useStandIn } from './standIn';
import { PATIENCE } from './patience';

const devapi = useStandIn();
const programs = useProgram();

const started = (env: Record<string, string>) => startedDrawn(programs, env);

const addTasks = (d: WebDriver, titles: string[]) => inPage(d, `for (const title of ${JSON.stringify(titles)}) window.__quorvaneAutomation.store.getState().addTask({ title }); return null;`);

describe('the settings dialog', () => {
  it('shows a receipt whose counts are those the stand-in service holds', async () => {
    const { driver: d } = await started(freshHome());
    await signInWithEmail(d, 'receipt@example.com');
    await (await button(d, 'Close settings')).click();
    await addTasks(d, ['One', 'Two', 'Three']);
    await (await control(d, 'button', 'Synced*')).click();
    const user = () => Object.values(devapi.state.users).find((u) => u.email === 'receipt@example.com')!;
    const stored = () => Object.values(devapi.state.scopes[`u:${user().id}`]?.records ?? {}).filter((r) => r.kind === 'tasks' && !r.record.deleted).length;
    await d.wait(async () => stored() >= 3, PATIENCE, 'the tasks to reach the service');

    await openSettingsPage(d, 'Data');
    await (await button(d, 'Open')).click();
    const dialog = await control(d, 'dialog', 'What we hold about you');
    await text(d, 'Stored records');
    const line = async (label: string) =>
      (await d.executeScript(
        `return [...arguments[0].querySelectorAll('.receipt__line')].find((l) => l.querySelector('dt').textContent === arguments[1])?.querySelector('.receipt__value').textContent ?? null;`,
        dialog,
        label,
      )) as string | null;
    expect(await line('Tasks')).toBe(String(stored()));
    expect(await line('E-mail address')).toBe('receipt@example.com');
    expect(await line('Sign-in methods')).toBe('email');
    await shots(d, 'settings-receipt');
  }, 240_000);
});
