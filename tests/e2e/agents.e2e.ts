// e2e: fixed ports (the agents endpoint 27827, the stand-in service 8787): never beside another such file.
import { spawn } from 'node:child_process';
import { describe, expect, it } from 'vitest';
import { EXE, freshHome, inPage, invoke, ready, useProgram, type Program } from './harness';

let program: Program | undefined;
const programs = useProgram();

/** Runs the relay with `input` on its standard input; resolves with its output and exit code. */
function relay(token: string, input: string): Promise<{ out: string; code: number | null }> {
  return new Promise((resolve) => {
    const child = spawn(EXE, ['--mcp', '--token', token], { stdio: ['pipe', 'pipe', 'inherit'] });
    let out = '';
    child.stdout.on('data', (b: Buffer) => (out += b.toString('utf8')));
    child.on('close', (code) => resolve({ out, code }));
    child.stdin.end(input);
  });
}

describe('agents through the relay and the endpoint of the running program', () => {
  it('carries a request to the main page and its reply back; refuses a wrong token', async () => {
    program = await programs.start(freshHome());
    const d = program.driver;
    await ready(program);
    const token = 'ab'.repeat(32);
    // The page answers every request by echoing it with the agent that sent it.
    await inPage(
      d,
      `
      window.__QUORVANE__.listen('mcp:request', ({ rid, agent, body }) => {
        const id = JSON.parse(body).id;
        window.__QUORVANE__.invoke('mcp_reply', { rid, body: JSON.stringify({ jsonrpc: '2.0', id, result: { agent } }) });
      });
      return null;`,
    );
    await invoke(program, 'mcp_set', { on: true, agents: [{ id: 'agent-1', token }] });

    const ok = await relay(token, '{"jsonrpc":"2.0","id":7,"method":"ping"}\n');
    expect(ok.code).toBe(0);
    expect(JSON.parse(ok.out)).toEqual({ jsonrpc: '2.0', id: 7, result: { agent: 'agent-1' } });

    const refused = await relay('cd'.repeat(32), '{"jsonrpc":"2.0","id":8,"method":"ping"}\n');
    expect(refused.out).toBe('{"error":{"code":-32000,"message":"Quorvane didn\'t accept this token. Make a new one in Settings → AI agents."},"id":8,"jsonrpc":"2.0"}\n');

    await invoke(program, 'mcp_set', { on: false, agents: [] });
    const off = await relay(token, '{"jsonrpc":"2.0","id":9,"method":"ping"}\n');
    expect(off.out).toContain("Quorvane isn't running, or AI agents are off in its Settings.");
  });
});
