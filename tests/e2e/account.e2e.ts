// e2e: fixed ports (the agents endpoint 27827, the stand-in service 8787): never beside another such file.
// Signing in to the stand-in service, strict encryption and unlocking on a second computer,
// and a browser sign-in coming back as a second start. The test build talks to the stand-in on
// its fixed loopback origin, so this file alone starts it on that port.
import { spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { By, type WebDriver } from 'selenium-webdriver';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { createDevApi, listen, type Listening } from '../../devapi';
import { control, retype, shots } from './find';
import { EXE, button, field, find, freshHome, inPage, signInWithEmail, text, useProgram, type Program } from './harness';
import { frameDrawn } from './find';
import { PATIENCE } from './patience';

const EMAIL = 'ada@example.com';
const PASSPHRASE = 'correct horse battery';

let service: Listening;
let program: Program | undefined;

beforeAll(async () => {
  service = await listen(createDevApi(), 8787);
});
afterAll(async () => {
  await service?.close();
});
const programs = useProgram();

async function started(env: Record<string, string>): Promise<WebDriver> {
  program = await programs.start(env);
  const d = program.driver;
  await frameDrawn(d);
  return d;
}

/** What the sidebar's account block says: its name and status line. */
const accountBlock = async (d: WebDriver) => (await d.executeScript('return arguments[0].textContent;', await control(d, 'group', 'Account'))) as string;

describe('account and encryption', () => {
  it('shows who is signed in and how sync stands at the foot of the sidebar, with sync now', async () => {
    const d = await started(freshHome());
    await d.manage().window().setRect({ width: 1280, height: 800 });
    await text(d, 'Sign in to sync');
    await shots(d, 'account-block-signed-out');
    await signInWithEmail(d, EMAIL);
    await (await button(d, 'Close settings')).click();
    // Signed in, the block names the account and says how sync stands; sync now is offered.
    const syncNow = await control(d, 'button', 'Synced*');
    expect(await syncNow.getAttribute('aria-label')).toMatch(/^Synced .+ · click to sync now$/);
    // The stand-in service names an account after its e-mail's first part.
    const block = await accountBlock(d);
    expect(block).toContain('ada');
    expect(block).toContain('Synced');
    expect(block).not.toContain('Sign in to sync');
    await syncNow.click();
    await control(d, 'button', 'Synced*');
    await shots(d, 'account-block-signed-in');
  }, 120_000);

  it('turns strict mode on, then unlocks a second computer with the passphrase and the recovery code', async () => {
    let d = await started(freshHome());
    await signInWithEmail(d, EMAIL);
    await (await button(d, 'Encryption')).click();
    await (await button(d, 'Turn on strict mode')).click();
    await (await field(d, 'Passphrase (8 characters or more)')).sendKeys(PASSPHRASE);
    await (await field(d, 'Repeat passphrase')).sendKeys(PASSPHRASE);
    await (await button(d, 'Turn on')).click();
    const code = await (await find(d, "//output[@aria-label='Your recovery code']")).getText();
    expect(code).toMatch(/^([A-Z2-9]{5}-){5}[A-Z2-9]$/);
    const done = await find(d, "//button[normalize-space(.)='Done']");
    expect(await done.isEnabled()).toBe(false);
    await (await find(d, "//label[contains(., 'I have saved this code')]/input")).click();
    await (await button(d, 'Done')).click();
    await text(d, 'Strict mode is on');
    await program!.stop();

    d = await started(freshHome());
    await signInWithEmail(d, EMAIL);
    await text(d, 'Unlock your tasks');
    const passphrase = await field(d, 'Passphrase');
    await passphrase.sendKeys('wrong horse');
    await (await button(d, 'Unlock')).click();
    await text(d, 'That passphrase is not right.');
    expect(await inPage(d, 'return localStorage.getItem("quorvane.dek.v1");')).toBeNull();
    await retype(passphrase, PASSPHRASE);
    await (await button(d, 'Unlock')).click();
    await d.wait(async () => (await d.findElements(By.xpath("//*[normalize-space(.)='Unlock your tasks']"))).length === 0, PATIENCE);

    await (await button(d, 'Encryption')).click();
    await (await button(d, 'Lock this device')).click();
    await (await button(d, 'Use recovery code instead')).click();
    await (await field(d, 'Recovery code (XXXXX-XXXXX-…)')).sendKeys(code.toLowerCase().replaceAll('-', ' '));
    await (await button(d, 'Unlock')).click();
    await d.wait(async () => (await d.findElements(By.xpath("//*[normalize-space(.)='Unlock your tasks']"))).length === 0, PATIENCE);
  }, 240_000);

  it('signs in through the browser when the program is handed its sign-in link', async () => {
    const env = freshHome();
    const d = await started(env);
    await (await button(d, 'Settings')).click();
    await (await button(d, 'Continue with Google')).click();
    // The desktop opener takes only https and localhost addresses, so the test build cannot hand
    // the loopback stand-in's page to a browser; the test plays that browser with the started
    // sign-in's challenge (the SHA-256 of the verifier kept on this computer).
    await d.wait(async () => (await inPage(d, 'return localStorage.getItem("quorvane.pkce");')) !== null, PATIENCE);
    const verifier = await inPage<string>(d, 'return localStorage.getItem("quorvane.pkce");');
    const authorize = new URL('http://127.0.0.1:8787/auth/google/authorize');
    authorize.searchParams.set('redirect_uri', 'quorvane://auth');
    authorize.searchParams.set('code_challenge', createHash('sha256').update(verifier).digest('base64url'));
    authorize.searchParams.set('email', EMAIL);
    const back = await fetch(authorize, { redirect: 'manual' });
    const link = back.headers.get('location')!;
    expect(link).toMatch(/^quorvane:\/\/auth\?code=/);

    const second = spawnSync(EXE, [link], { env: { ...process.env, ...env }, timeout: 30_000 });
    expect(second.status).toBe(0);
    await text(d, 'Signed in');
    await button(d, 'Sign out');
    await text(d, EMAIL);
  }, 120_000);
});
