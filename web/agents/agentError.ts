/** A refusal whose message goes back to the agent word for word. */
export class AgentError extends Error {
  constructor(message: string) {
    super(message);
    this.name = 'AgentError';
  }
}

/** An outside value as it is quoted back in a message. */
export function quoted(value: unknown): string {
  if (typeof value === 'string') return value;
  return JSON.stringify(value) ?? String(value);
}

/** A count as English writes it: 20,000. */
export function englishNumber(n: number): string {
  return n.toLocaleString('en-US');
}
