import { beforeEach, describe, expect, it } from 'vitest';
import { agentsStore } from './agentsStore';
import { answerMcpRequest } from './bridge';
import { agentInstructions, handleMcpMessage } from './server';
import { NOW, agent, rpc, tool, world, type World } from './testFixture';

let w: World;
beforeEach(() => {
  w = world([agent('all', { canReadJournal: true }), agent('home', { lists: ['inbox', 'home0001', 'locked01'], readOnly: true })]);
});

describe('JSON-RPC shapes', () => {
  it.each<[string, string, string | null]>([
    ['not JSON', '{"jsonrpc":', '{"jsonrpc":"2.0","id":null,"error":{"code":-32700,"message":"Parse error"}}'],
    ['a notification', '{"jsonrpc":"2.0","method":"notifications/initialized"}', null],
    ['a request with id null', '{"jsonrpc":"2.0","id":null,"method":"ping"}', '{"jsonrpc":"2.0","id":null,"result":{}}'],
    ['a text id kept as it came', '{"jsonrpc":"2.0","id":"a-1","method":"ping"}', '{"jsonrpc":"2.0","id":"a-1","result":{}}'],
    ['an unknown method', '{"jsonrpc":"2.0","id":3,"method":"resources/list"}', '{"jsonrpc":"2.0","id":3,"error":{"code":-32601,"message":"Method not found: resources/list"}}'],
    ['a method that is no text', '{"jsonrpc":"2.0","id":4,"method":7}', '{"jsonrpc":"2.0","id":4,"error":{"code":-32601,"message":"Method not found: 7"}}'],
    ['a batch of a request and a notification', '[{"jsonrpc":"2.0","id":1,"method":"ping"},{"jsonrpc":"2.0","method":"ping"}]', '[{"jsonrpc":"2.0","id":1,"result":{}}]'],
    ['an empty batch', '[]', null],
    ['a number, a text and a boolean', '[1,"x",true]', null],
    ['a bare number', '5', null],
  ])('%s', async (_, body, answer) => {
    expect(await handleMcpMessage('all', body)).toBe(answer);
  });

  it('refuses every message once agents are off (one that was on its way, or came while the page reloaded)', async () => {
    agentsStore.setState({ on: false });
    expect(await handleMcpMessage('all', '[{"jsonrpc":"2.0","id":1,"method":"ping"},{"jsonrpc":"2.0","id":2,"method":"tools/call","params":{"name":"add_task","arguments":{"title":"x"}}}]')).toBe(
      '[{"jsonrpc":"2.0","id":1,"error":{"code":-32000,"message":"AI agents are off in Quorvane\'s Settings."}},{"jsonrpc":"2.0","id":2,"error":{"code":-32000,"message":"AI agents are off in Quorvane\'s Settings."}}]',
    );
    expect(w.store.getState().tasks.size).toBe(0);
  });

  it('answers a null message with an internal error for the whole body', async () => {
    const answer = JSON.parse((await answerMcpRequest('all', '[{"jsonrpc":"2.0","id":1,"method":"ping"},null]')) ?? '') as Record<string, unknown>;
    expect(answer).toMatchObject({ jsonrpc: '2.0', id: null, error: { code: -32603 } });
  });

  it.each<[unknown, string]>([
    ['2024-11-05', '2024-11-05'],
    ['2025-03-26', '2025-03-26'],
    ['1999-01-01', '2025-06-18'],
    [undefined, '2025-06-18'],
    [20241105, '2025-06-18'],
  ])('initialize asking for %j speaks %s', async (asked, version) => {
    const answer = await rpc('all', 'initialize', asked === undefined ? {} : { protocolVersion: asked });
    expect(answer.result).toMatchObject({
      protocolVersion: version,
      capabilities: { tools: { listChanged: false }, prompts: { listChanged: false } },
      serverInfo: { name: 'Quorvane' },
    });
  });

  it('lists the tools in order, and the prompt', async () => {
    const tools = ((await rpc('all', 'tools/list')).result as { tools: { name: string }[] }).tools;
    expect(tools.map((t) => t.name)).toEqual([
      'list_lists',
      'list_tasks',
      'search_tasks',
      'add_task',
      'update_task',
      'complete_task',
      'move_task',
      'list_resolutions',
      'list_countdowns',
      'list_bucket_list',
      'list_habits',
      'get_photo',
      'list_focus_sessions',
      'get_review',
      'list_journal',
      'log_habit',
      'add_resolution_progress',
      'tick_resolution',
      'tick_bucket_item',
      'set_photo',
      'add_resolution',
      'add_bucket_item',
      'add_countdown',
      'delete_task',
    ]);
    expect((await rpc('all', 'prompts/list')).result).toEqual({
      prompts: [
        {
          name: 'work_through_list',
          title: 'Work through a Quorvane list',
          description: "Do the jobs in one of your Quorvane lists, one by one, and tick each off when it's done.",
          arguments: [{ name: 'list', description: "The list's name", required: true }],
        },
      ],
    });
  });

  it('gives the prompt for a list, worded for what the agent may do', async () => {
    const text = async (agentId: string) =>
      ((await rpc(agentId, 'prompts/get', { name: 'work_through_list', arguments: { list: ' Home ' } })).result as { messages: { content: { text: string } }[] }).messages[0]?.content.text;
    expect(await text('all')).toBe(
      'Open my Quorvane list "Home" with list_tasks. Each open task in it is a job for you; its notes and subtasks say more. Work through them one at a time, in the order the list gives them. When you have finished one, tick it off with complete_task, and add what you did to its notes with update_task if it helps. If you can\'t do one, leave it open and tell me why. Don\'t change tasks in any other list.',
    );
    expect(await text('home')).toContain("You can't tick tasks off from here, so when you've finished, tell me which ones are done and which aren't, and why.");
    expect((await rpc('all', 'prompts/get', { name: 'other' })).error).toEqual({ code: -32602, message: 'No prompt called other' });
    expect((await rpc('all', 'prompts/get', { name: 'work_through_list', arguments: { list: '  ' } })).error).toEqual({ code: -32602, message: "Give the list's name." });
  });
});

describe('tools/call', () => {
  it('answers an object with structured content, a list as items, and notes the use', async () => {
    const answer = await rpc('all', 'tools/call', { name: 'list_lists' });
    const result = answer.result as { content: { type: string; text: string }[]; structuredContent: { items: unknown[] } };
    expect(result.content[0]?.type).toBe('text');
    expect(JSON.parse(result.content[0]?.text ?? '')).toEqual(result.structuredContent.items);
    expect(agentsStore.getState().agents.find((a) => a.id === 'all')?.lastUsedAt).toBe(NOW);
  });

  it('refuses every tool while the app is locked, reading ones too, and notes no use', async () => {
    w.locked.app = true;
    expect(await tool('all', 'list_lists')).toEqual({ error: 'Quorvane is locked. Ask the person to unlock it on this computer.', value: null });
    expect(agentsStore.getState().agents.find((a) => a.id === 'home')?.lastUsedAt).toBeNull();
  });

  it('takes a missing or odd name and arguments as empty', async () => {
    expect((await rpc('all', 'tools/call', { arguments: 'x' })).result).toMatchObject({ content: [{ text: 'No tool called .' }], isError: true });
    expect((await rpc('all', 'tools/call', 'params')).result).toMatchObject({ isError: true });
  });
});

describe('agentInstructions', () => {
  it('tells an agent with every list and the journal what it can reach', () => {
    const text = agentInstructions('all');
    expect(text).toContain('Besides tasks, Quorvane has');
    expect(text).toContain('The person lets you read their journal (list_journal)');
    expect(text).not.toContain('This agent can only');
    expect(text.endsWith('its notes and subtasks the details.')).toBe(true);
  });

  it('tells a read-only agent with chosen lists which ones, Inbox first, locked lists left out', () => {
    const text = agentInstructions('home');
    expect(text).toContain("This agent can only read: it can't add, change or tick off tasks.");
    expect(text).toContain('This agent can only see these lists: Inbox, Home.');
    expect(text).not.toContain('Besides tasks');
    w.locked.app = true;
    expect(agentInstructions('home')).not.toContain('This agent can only see these lists');
  });
});
