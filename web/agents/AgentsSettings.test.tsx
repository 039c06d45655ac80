import { act } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { host, root, useReactHost } from '../../tests/kit/reactHost';
import { store } from '../store';
import { AgentsSettings } from './AgentsSettings';
import { agentsStore } from './agentsStore';
import { agent, list, world } from './testFixture';

useReactHost();

beforeEach(() => {
  world([]);
  agentsStore.setState({ on: false, agents: [], error: null });
  store.setState({ lists: new Map([['home0001', list('home0001', 'Home', 1)]]) });
});

afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

function show(): void {
  act(() => root.render(<AgentsSettings />));
}

const buttons = () => [...host.querySelectorAll('button')];
const button = (name: string) => buttons().find((b) => b.textContent === name);
const checkbox = (name: string) => [...host.querySelectorAll('label')].find((l) => l.textContent?.startsWith(name))?.querySelector('input') as HTMLInputElement | undefined;

async function click(element: Element | undefined): Promise<void> {
  if (!element) throw new Error('nothing to click');
  await act(async () => (element as HTMLElement).click());
}

async function choose(select: HTMLSelectElement, value: string): Promise<void> {
  await act(async () => {
    select.value = value;
    select.dispatchEvent(new Event('change', { bubbles: true }));
  });
}

describe('the agents card', () => {
  it('shows only its heading and switch while agents are off, keeping the agents', async () => {
    agentsStore.setState({ agents: [agent('kept')] });
    show();
    expect(host.querySelector('h3')?.textContent).toBe('AI agents on this computer');
    expect(host.querySelectorAll('button, select, input:not([role="switch"])')).toHaveLength(0);
    await click(host.querySelector('[role="switch"]')!);
    expect(agentsStore.getState().on).toBe(true);
    expect(host.textContent).toContain('kept');
    expect(host.textContent).toContain('Your agents can make up to 300 changes a day between them');
    expect(host.textContent).toContain('at most 1,000 new tasks a day');
  });

  it('adds an agent named "Agent" with the chosen access and opens its guide', async () => {
    agentsStore.setState({ on: true });
    show();
    expect(host.textContent).toContain('No agents yet.');
    await choose(host.querySelector('select')!, 'some');
    expect(button('Add an agent')?.disabled).toBe(true);
    expect(checkbox('Can read your journal')).toBeUndefined();
    expect(host.textContent).toContain('Choose at least one list');
    await click(checkbox('Home'));
    expect(button('Add an agent')?.disabled).toBe(false);
    await click(checkbox('Read only'));
    await click(button('Add an agent'));

    const [added] = agentsStore.getState().agents;
    expect(added).toMatchObject({ name: 'Agent', readOnly: true, canDelete: false, canReadJournal: false, lists: ['home0001'] });
    expect(host.textContent).toContain('Read only, 1 list · Not used yet');
    expect(button('How to connect')?.getAttribute('aria-expanded')).toBe('true');
    expect(button('Add to Claude Desktop')).toBeDefined();
    // The form is back at its start.
    expect((host.querySelector('form select') as HTMLSelectElement).value).toBe('all');
  });

  it('changes access through the editor and removes an agent at once', async () => {
    agentsStore.setState({ on: true, agents: [agent('helper', { canDelete: false, lastUsedAt: Date.UTC(2026, 2, 9, 12) })] });
    show();
    expect(host.textContent).toContain('Can change tasks, all lists · Last used');
    await click(button('Access'));
    await click(checkbox('Can delete tasks'));
    expect(agentsStore.getState().agents[0]).toMatchObject({ canDelete: true, lists: null });
    expect(host.textContent).toContain('Can change and delete tasks, all lists');
    await click(button('Remove'));
    expect(agentsStore.getState().agents).toEqual([]);
  });

  it('tells of a taken port', () => {
    agentsStore.setState({ on: true, error: 'port 27827: Address already in use' });
    show();
    expect(host.querySelector('[role="alert"]')?.textContent).toBe("AI agents couldn't start: another program is using port 27827.");
  });
});

describe('a setup guide', () => {
  beforeEach(() => {
    agentsStore.setState({ on: true, agents: [agent('helper', { token: 'cd'.repeat(32) })] });
  });

  it('shows the snippets of each choice and warns of the token last', async () => {
    show();
    await click(button('How to connect'));
    const select = [...host.querySelectorAll('select')].find((s) => s.querySelector('option[value="claudeDesktop"]'))!;
    await click(buttons().find((b) => b.textContent === 'Or set it up by hand'));
    expect(host.querySelector('pre')?.textContent).toContain('"command": "Quorvane"');
    await choose(select, 'terminal');
    expect([...host.querySelectorAll('pre')].map((p) => p.textContent)).toEqual([
      `codex mcp add quorvane --env QUORVANE_MCP_TOKEN=${'cd'.repeat(32)} -- "Quorvane" --mcp`,
      `gemini mcp add -s user --transport http --header "Authorization: Bearer ${'cd'.repeat(32)}" quorvane http://127.0.0.1:27827/mcp`,
    ]);
    const guide = host.querySelector('.agents__guide')!;
    expect(guide.lastElementChild?.textContent).toBe('Anyone with this token can use your tasks the way this agent can, while Quorvane is open on this computer. Remove the agent to stop it.');
  });

  it('reads "Copied" for a moment after a copy, and nothing changes when the copy fails', async () => {
    vi.useFakeTimers();
    const writeText = vi.fn(() => Promise.resolve());
    vi.stubGlobal('navigator', { ...navigator, clipboard: { writeText } });
    show();
    await click(button('How to connect'));
    await choose(host.querySelectorAll('select')[0] as HTMLSelectElement, 'other');
    await click(button('Copy'));
    expect(writeText).toHaveBeenCalledWith('http://127.0.0.1:27827/mcp');
    expect(buttons().filter((b) => b.textContent === 'Copied')).toHaveLength(1);
    await act(async () => vi.advanceTimersByTime(1500));
    expect(button('Copied')).toBeUndefined();

    writeText.mockImplementation(() => Promise.reject(new Error('denied')));
    document.execCommand = () => false;
    await click(button('Copy'));
    expect(button('Copied')).toBeUndefined();
  });
});
