import { AGENT_NEW_TASKS_PER_DAY, AGENT_TEXT_MAX, AGENT_TITLE_MAX } from '../model';

export { AGENT_NEW_TASKS_PER_DAY, AGENT_TEXT_MAX, AGENT_TITLE_MAX };

/** The loopback port of the shell's agents endpoint. */
export const MCP_PORT = 27827;
export const MCP_URL = `http://127.0.0.1:${MCP_PORT}/mcp`;

/** Protocol versions we speak; the first is the one offered when a client asks for another. */
export const MCP_PROTOCOL_VERSIONS = ['2025-06-18', '2025-03-26', '2024-11-05'] as const;

export const AGENT_CHANGES_PER_HOUR = 100;
export const AGENT_CHANGES_PER_DAY = 300;
/** Tasks added or deleted in one call at most. */
export const AGENT_BATCH_MAX = 50;

export const MCP_ON_KEY = 'quorvane.mcp.on';
export const MCP_AGENTS_KEY = 'quorvane.mcp.agents';
export const MCP_SPENT_KEY = 'quorvane.mcp.spent';
