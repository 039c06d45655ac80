// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { clientChoices, cursorInstallLink, programOf, snippetText, type SnippetKind } from './setupGuide';

const TOKEN = 'ab12'.repeat(16);
// A program path with a blank and double quotes, as an AppImage in an odd folder may have.
const ODD = '/home/ann/My "Apps"/Quorvane.AppImage';

describe('the setup guide', () => {
  it('offers Claude Desktop everywhere but on Linux', () => {
    expect(clientChoices(false)).toEqual(['claudeDesktop', 'claudeCode', 'chatgpt', 'cursor', 'terminal', 'other']);
    expect(clientChoices(true)).toEqual(['claudeCode', 'chatgpt', 'cursor', 'terminal', 'other']);
  });

  it('names the program by its path, or Quorvane when the shell gave none', () => {
    expect(programOf('')).toBe('Quorvane');
    expect(programOf(ODD)).toBe(ODD);
  });

  it.each<[SnippetKind, string, string]>([
    [
      'claudeDesktop',
      ODD,
      `{\n  "mcpServers": {\n    "quorvane": {\n      "command": "/home/ann/My \\"Apps\\"/Quorvane.AppImage",\n      "args": [\n        "--mcp"\n      ],\n      "env": {\n        "QUORVANE_MCP_TOKEN": "${TOKEN}"\n      }\n    }\n  }\n}`,
    ],
    ['claudeCode', ODD, `claude mcp add --transport http --scope user quorvane http://127.0.0.1:27827/mcp --header "Authorization: Bearer ${TOKEN}"`],
    ['chatgptCommand', ODD, `"/home/ann/My \\"Apps\\"/Quorvane.AppImage" --mcp --token ${TOKEN}`],
    ['chatgptCommand', 'Quorvane', `"Quorvane" --mcp --token ${TOKEN}`],
    ['chatgptConfig', ODD, `[mcp_servers.quorvane]\ncommand = "/home/ann/My \\"Apps\\"/Quorvane.AppImage"\nargs = ["--mcp"]\n\n[mcp_servers.quorvane.env]\nQUORVANE_MCP_TOKEN = "${TOKEN}"`],
    ['codex', ODD, `codex mcp add quorvane --env QUORVANE_MCP_TOKEN=${TOKEN} -- "/home/ann/My \\"Apps\\"/Quorvane.AppImage" --mcp`],
    ['codex', 'Quorvane', `codex mcp add quorvane --env QUORVANE_MCP_TOKEN=${TOKEN} -- "Quorvane" --mcp`],
    ['gemini', ODD, `gemini mcp add -s user --transport http --header "Authorization: Bearer ${TOKEN}" quorvane http://127.0.0.1:27827/mcp`],
    ['address', ODD, 'http://127.0.0.1:27827/mcp'],
    ['token', ODD, TOKEN],
  ])('%s with %s', (kind, program, text) => {
    expect(snippetText(kind, program, TOKEN)).toBe(text);
  });

  it("links to Cursor's installer with the address and the token", () => {
    const link = cursorInstallLink(TOKEN);
    const prefix = 'cursor://anysphere.cursor-deeplink/mcp/install?name=quorvane&config=';
    expect(link.startsWith(prefix)).toBe(true);
    const config = decodeURIComponent(link.slice(prefix.length));
    expect(JSON.parse(atob(config))).toEqual({ url: 'http://127.0.0.1:27827/mcp', headers: { Authorization: `Bearer ${TOKEN}` } });
    expect(link.slice(prefix.length)).not.toMatch(/[+/=]/);
  });
});
