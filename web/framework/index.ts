export { inDesktopShell, shellBridge } from './bridge';
export type { ShellBridge } from './bridge';
export { invoke, InvokeError } from './invoke';
export { emit, emitTo, listen } from './events';
export type { Unlisten } from './events';
