// What the setup guide shows for each kind of client: the choices, and every text a person copies
// or opens, built here from the program path, the address and the token.
import { MCP_URL } from './constants';

const CLIENT_CHOICES = ['claudeDesktop', 'claudeCode', 'chatgpt', 'cursor', 'terminal', 'other'] as const;
export type ClientChoice = (typeof CLIENT_CHOICES)[number];

/** The bundle is for macOS and Windows, so Claude Desktop is not offered on Linux. */
export function clientChoices(linux: boolean): readonly ClientChoice[] {
  return linux ? CLIENT_CHOICES.filter((c) => c !== 'claudeDesktop') : CLIENT_CHOICES;
}

/** The program a command line starts: the path the shell gave, or the name when it gave none. */
export function programOf(path: string): string {
  return path === '' ? 'Quorvane' : path;
}

export type SnippetKind = 'claudeDesktop' | 'claudeCode' | 'chatgptCommand' | 'chatgptConfig' | 'codex' | 'gemini' | 'address' | 'token';

/** The text of one snippet. A program in a command line is written as a JSON string. */
export function snippetText(kind: SnippetKind, program: string, token: string): string {
  const quoted = JSON.stringify(program);
  const bearer = JSON.stringify(`Authorization: Bearer ${token}`);
  switch (kind) {
    case 'claudeDesktop':
      return JSON.stringify({ mcpServers: { quorvane: { command: program, args: ['--mcp'], env: { QUORVANE_MCP_TOKEN: token } } } }, null, 2);
    case 'claudeCode':
      return `claude mcp add --transport http --scope user quorvane ${MCP_URL} --header ${bearer}`;
    case 'chatgptCommand':
      return `${quoted} --mcp --token ${token}`;
    case 'chatgptConfig':
      return ['[mcp_servers.quorvane]', `command = ${quoted}`, 'args = ["--mcp"]', '', '[mcp_servers.quorvane.env]', `QUORVANE_MCP_TOKEN = ${JSON.stringify(token)}`].join('\n');
    case 'codex':
      return `codex mcp add quorvane --env QUORVANE_MCP_TOKEN=${token} -- ${quoted} --mcp`;
    case 'gemini':
      return `gemini mcp add -s user --transport http --header ${bearer} quorvane ${MCP_URL}`;
    case 'address':
      return MCP_URL;
    case 'token':
      return token;
  }
}

// The Cursor editor's published deep-link host for installing an MCP server.
const CURSOR_INSTALL = 'cursor://anysphere.cursor-deeplink/mcp/install';

function base64(text: string): string {
  return btoa(Array.from(new TextEncoder().encode(text), (b) => String.fromCharCode(b)).join(''));
}

/** The link that asks Cursor to install the endpoint with this token. */
export function cursorInstallLink(token: string): string {
  const config = base64(JSON.stringify({ url: MCP_URL, headers: { Authorization: `Bearer ${token}` } }));
  return `${CURSOR_INSTALL}?name=quorvane&config=${encodeURIComponent(config)}`;
}
