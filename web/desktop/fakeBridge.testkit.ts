// A stand-in for the shell's page bridge in page tests: answers per command, records every call.
import type { ShellBridge } from '../framework';

export type Handler = (args: Record<string, unknown>) => unknown;

export class FakeBridge implements ShellBridge {
  readonly label = 'main';
  readonly calls: [string, Record<string, unknown>][] = [];
  readonly handlers = new Map<string, Handler>();
  private readonly listeners = new Map<string, Set<(payload: unknown) => void>>();

  on(cmd: string, handler: Handler): this {
    this.handlers.set(cmd, handler);
    return this;
  }

  invoke(cmd: string, args: Record<string, unknown>): Promise<unknown> {
    this.calls.push([cmd, args]);
    const handler = this.handlers.get(cmd);
    if (!handler) return Promise.reject(`command ${cmd} not found`);
    try {
      return Promise.resolve(handler(args));
    } catch (e) {
      return Promise.reject(e);
    }
  }

  listen(event: string, handler: (payload: unknown) => void): () => void {
    let set = this.listeners.get(event);
    if (!set) this.listeners.set(event, (set = new Set()));
    set.add(handler);
    return () => set.delete(handler);
  }

  deliver(event: string, payload: unknown): void {
    for (const h of this.listeners.get(event) ?? []) h(payload);
  }

  names(): string[] {
    return this.calls.map(([cmd]) => cmd);
  }
}

/** Puts a new fake bridge where the shell injects its own, so the page sees the shell. */
export function enterFakeShell(): FakeBridge {
  const bridge = new FakeBridge();
  Object.defineProperty(window, '__QUORVANE__', { value: bridge, configurable: true });
  return bridge;
}
