// e2e: fixed ports (the agents endpoint 27827): never beside another such file.
// A person sets up an agent in the settings and connects an assistant the way its guide shows.
import { Client } from '@modelcontextprotocol/sdk/client/index.js';
import { StdioClientTransport } from '@modelcontextprotocol/sdk/client/stdio.js';
import { By, until, type WebDriver, type WebElement } from 'selenium-webdriver';
import { describe, expect, it } from 'vitest';
import { control, controls, frameDrawn, shots } from './find';
import { freshHome, inPage, probeUntil, useProgram } from './harness';
import { PATIENCE } from './patience';

const programs = useProgram();
const STORE = 'window.__quorvaneAutomation.store.getState()';
// Each exchange with the program is bounded, so a stuck one fails with its own message.
const EXCHANGE_MS = PATIENCE;

/** A client connected the way the guide's command line says: the program path, --mcp, the token. */
async function connect(program: string, token: string): Promise<Client> {
  const client = new Client({ name: 'e2e', version: '1' });
  await client.connect(new StdioClientTransport({ command: program, args: ['--mcp', '--token', token], env: process.env as Record<string, string>, stderr: 'inherit' }), { timeout: EXCHANGE_MS });
  return client;
}

async function call(client: Client, name: string, args: Record<string, unknown> = {}): Promise<unknown> {
  const result = await client.callTool({ name, arguments: args }, undefined, { timeout: EXCHANGE_MS });
  const content = result.content as { type: string; text: string }[];
  return result.isError ? { refused: content[0]?.text } : result.structuredContent;
}

async function choose(select: WebElement, label: string): Promise<void> {
  await select.findElement(By.xpath(`.//option[normalize-space()=${JSON.stringify(label)}]`)).click();
}

async function openIntegrations(d: WebDriver): Promise<void> {
  await (await control(d, 'button', 'Settings')).click();
  await (await control(d, 'button', 'Integrations')).click();
  await control(d, 'heading', 'AI agents on this computer');
}

/** A POST to the endpoint with this token: its status. */
async function statusFor(token: string): Promise<number> {
  const answer = await fetch('http://127.0.0.1:27827/mcp', {
    method: 'POST',
    headers: { authorization: `Bearer ${token}`, 'content-type': 'application/json' },
    body: '{"jsonrpc":"2.0","id":1,"method":"ping"}',
    signal: AbortSignal.timeout(EXCHANGE_MS),
  });
  return answer.status;
}

describe('agents set up in the settings', () => {
  it('connects through the guide, follows the access the person gives, and stops when removed', async () => {
    const program = await programs.start(freshHome());
    const d = program.driver;
    await frameDrawn(d);
    const today = await inPage<string>(
      d,
      `const s = ${STORE};
       const errands = s.addList('Errands');
       s.addList('Work');
       s.addTask({ title: 'Buy stamps', listId: errands.id });
       s.addTask({ title: 'Private plan', listId: null });
       s.addHabit({ name: 'Stretch' });
       const d = new Date(); const day = d.getFullYear() + '-' + String(d.getMonth() + 1).padStart(2, '0') + '-' + String(d.getDate()).padStart(2, '0');
       s.setDayNote(day, 'Walked by the sea');
       return day;`,
    );

    // Agents on, and a read-only agent limited to one list.
    await openIntegrations(d);
    await (await control(d, 'switch', 'Allow AI agents*')).click();
    await (await control(d, 'textbox', 'Its name, like Claude Desktop')).sendKeys('Helper');
    await (await control(d, 'checkbox', 'Read only*')).click();
    await choose(await control(d, 'combobox', 'Lists it can see'), 'Only the lists I choose');
    await (await control(d, 'checkbox', 'Errands')).click();
    await (await control(d, 'button', 'Add an agent')).click();

    // Its guide opens; on Linux it starts with Claude Code. The ChatGPT choice shows the command line.
    await control(d, 'button', 'How to connect');
    await choose(await control(d, 'combobox', 'Your AI app'), 'ChatGPT desktop app');
    await control(d, 'button', 'Or set it up by hand');
    await shots(d, 'agents-guide');
    const command = await inPage<string>(d, `return [...document.querySelectorAll('pre')].map((p) => p.textContent).find((t) => t.includes(' --mcp --token ')) ?? '';`);
    const match = /^("(?:[^"\\]|\\.)*") --mcp --token ([0-9a-f]{64})$/.exec(command);
    expect(match, command).not.toBeNull();
    const exe = JSON.parse(match![1]!) as string;
    const token = match![2]!;

    // The assistant sees that one list's tasks and is refused everything else.
    const client = await probeUntil('the assistant connected', PATIENCE, () => connect(exe, token).catch(() => null));
    const tasks = (await call(client, 'list_tasks')) as { tasks: { title: string }[] };
    expect(tasks.tasks.map((t) => t.title)).toEqual(['Buy stamps']);
    expect(await call(client, 'add_task', { title: 'Nope' })).toEqual({ refused: 'This agent can only read. The person can let it make changes in Quorvane: Settings → AI agents.' });
    expect(await call(client, 'list_habits')).toEqual({
      refused: 'This agent can only see the lists the person chose for it. The person can let it see everything in Quorvane: Settings → AI agents → Access.',
    });

    // Widened to every list with the journal right, the next calls may do more.
    await (await control(d, 'button', 'Access')).click();
    await (await control(d, 'checkbox', 'Read only*')).click();
    await choose((await controls(d, 'combobox', 'Lists it can see'))[0]!, 'All lists');
    await (await control(d, 'checkbox', 'Can read your journal*')).click();
    await shots(d, 'agents-card');
    expect(await call(client, 'list_journal')).toEqual({ count: 1, entries: [{ date: today, text: 'Walked by the sea' }] });
    expect(await call(client, 'log_habit', { habit: 'stretch' })).toMatchObject({ habit: 'Stretch', date: today, count: 1, current_streak: 1 });
    await client.close();

    // The habits page shows the tick.
    await (await control(d, 'button', 'Close settings')).click();
    await (await control(d, 'button', 'Habits')).click();
    const todayButton = await d.wait(until.elementLocated(By.css('button[aria-current=date][aria-label^="Stretch, "]')), PATIENCE);
    await d.wait(async () => (await todayButton.getAttribute('aria-pressed')) === 'true', PATIENCE, 'the habit ticked');

    // Removed, its token is refused at once.
    expect(await statusFor(token)).toBe(200);
    await openIntegrations(d);
    await (await control(d, 'button', 'Remove')).click();
    await d.wait(async () => (await statusFor(token)) === 401, PATIENCE, 'the token refused');
  }, 180_000);
});
