// Two pages of the program in one test run: the main window's page and a small window's page
// share this stand-in for the shell's bridge, so what one emits reaches the other's listeners.
import { FakeBridge } from '../../web/desktop/fakeBridge.testkit';

interface Emitted {
  readonly event: string;
  readonly payload: unknown;
}

export class WindowHub extends FakeBridge {
  /** Emitted events of the `held` names, kept back until `release`. */
  readonly pending: Emitted[] = [];
  readonly held = new Set<string>();

  override invoke(cmd: string, args: Record<string, unknown>): Promise<unknown> {
    if (cmd !== 'plugin:event|emit') return super.invoke(cmd, args);
    this.calls.push([cmd, args]);
    const event = String(args.event);
    if (this.held.has(event)) this.pending.push({ event, payload: args.payload });
    else this.deliver(event, args.payload);
    return Promise.resolve(null);
  }

  /** Delivers a copy of the payload, as it crosses a process boundary in the program. */
  override deliver(event: string, payload: unknown = null): void {
    super.deliver(event, payload === undefined ? null : JSON.parse(JSON.stringify(payload)));
  }

  /** Delivers the held events, those `pick` chooses in its order. */
  release(pick: (queued: Emitted[]) => Emitted[] = (queued) => queued): void {
    for (const item of pick(this.pending.splice(0))) this.deliver(item.event, item.payload);
  }

  emitted(event: string): unknown[] {
    return this.calls.filter(([cmd, args]) => cmd === 'plugin:event|emit' && args.event === event).map(([, args]) => args.payload);
  }

  count(cmd: string): number {
    return this.names().filter((name) => name === cmd).length;
  }
}

/** Puts a hub where the shell injects its bridge, so every page in the run sees the shell. */
export function enterHub(): WindowHub {
  const hub = new WindowHub();
  Object.defineProperty(window, '__QUORVANE__', { value: hub, configurable: true });
  return hub;
}
