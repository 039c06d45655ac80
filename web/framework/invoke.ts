import { shellBridge } from './bridge';

/** Failure of a shell call: the shell's own text, or "unavailable" outside the shell. */
export class InvokeError extends Error {
  constructor(readonly text: string) {
    super(text);
    this.name = 'InvokeError';
  }
}

/** Calls a shell command or framework operation; rejects with InvokeError on any failure. */
export async function invoke<T = unknown>(cmd: string, args: Record<string, unknown> = {}): Promise<T> {
  const bridge = shellBridge();
  if (!bridge) throw new InvokeError('unavailable');
  try {
    return (await bridge.invoke(cmd, args)) as T;
  } catch (e) {
    throw new InvokeError(typeof e === 'string' ? e : e instanceof Error ? e.message : String(e));
  }
}
