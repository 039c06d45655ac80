import { shellBridge } from './bridge';
import { invoke } from './invoke';

export type Unlisten = () => void;

/** Listens for a shell or window event; outside the shell nothing ever arrives. */
export function listen<T = unknown>(event: string, handler: (payload: T) => void): Unlisten {
  const bridge = shellBridge();
  if (!bridge) return () => {};
  return bridge.listen(event, (payload) => handler(payload as T));
}

/** Sends an event to every window's page. */
export function emit(event: string, payload: unknown = null): Promise<void> {
  return invoke<void>('plugin:event|emit', { event, payload });
}

/** Sends an event to one window's page. */
export function emitTo(target: string, event: string, payload: unknown = null): Promise<void> {
  return invoke<void>('plugin:event|emit_to', { target, event, payload });
}
