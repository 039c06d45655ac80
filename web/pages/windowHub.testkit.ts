// Two pages of the program in one test run: the main window's page and a small window's page
// share this stand-in for the shell's bridge, so what one emits reaches the other's listeners.
import type { ShellBridge } from '../framework';

export type Handler = (args: Record<string, unknown>) => unknown;

export class WindowHub implements ShellBridge {
  readonly label = 'main';
  readonly calls: [string, Record<string, unknown>][] = [];
  /** Events emitted and not yet delivered, in order; `held` names those kept back until `release`. */
  readonly pending: { event: string; payload: unknown }[] = [];
  readonly held = new Set<string>();
  private readonly handlers = new Map<string, Handler>();
  private readonly listeners = new Map<string, Set<(payload: unknown) => void>>();

  on(cmd: string, handler: Handler): this {
    this.handlers.set(cmd, handler);
    return this;
  }

  invoke(cmd: string, args: Record<string, unknown>): Promise<unknown> {
    this.calls.push([cmd, args]);
    if (cmd === 'plugin:event|emit') {
      const event = String(args.event);
      if (this.held.has(event)) this.pending.push({ event, payload: args.payload });
      else this.deliver(event, args.payload);
      return Promise.resolve(null);
    }
    const handler = this.handlers.get(cmd);
    if (!handler) return Promise.resolve(null);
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

  deliver(event: string, payload: unknown = null): void {
    // A copy of the payload, as it crosses a process boundary in the program.
    const copy = payload === undefined ? null : JSON.parse(JSON.stringify(payload));
    for (const h of [...(this.listeners.get(event) ?? [])]) h(copy);
  }

  /** Delivers the held events, the chosen ones in the given order. */
  release(pick: (queued: { event: string; payload: unknown }[]) => { event: string; payload: unknown }[] = (q) => q): void {
    const queued = this.pending.splice(0);
    for (const item of pick(queued)) this.deliver(item.event, item.payload);
  }

  emitted(event: string): unknown[] {
    return this.calls.filter(([cmd, args]) => cmd === 'plugin:event|emit' && args.event === event).map(([, args]) => args.payload);
  }

  count(cmd: string): number {
    return this.calls.filter(([name]) => name === cmd).length;
  }
}

/** Puts a hub where the shell injects its bridge, so every page in the run sees the shell. */
export function enterHub(): WindowHub {
  const hub = new WindowHub();
  Object.defineProperty(window, '__QUORVANE__', { value: hub, configurable: true });
  return hub;
}
