import { invoke } from './invoke';

export type MessageKind = 'info' | 'warning' | 'error';

export interface MessageOptions {
  readonly title?: string;
  readonly kind?: MessageKind;
  readonly okLabel?: string;
  /** With a cancel button the dialog asks a question. */
  readonly cancelLabel?: string;
}

export interface FileFilter {
  readonly name: string;
  /** Without the point, e.g. "csv". */
  readonly extensions: readonly string[];
}

export interface OpenOptions {
  readonly title?: string;
  readonly defaultPath?: string;
  readonly filters?: readonly FileFilter[];
  readonly directory?: boolean;
  readonly multiple?: boolean;
  /** A picked folder is allowed for file access with everything below it. */
  readonly recursive?: boolean;
}

export interface SaveOptions {
  readonly title?: string;
  /** A folder, or a file name (with or without a folder) to propose. */
  readonly defaultPath?: string;
  readonly filters?: readonly FileFilter[];
}

/** Shows a native message dialog; true when the user chose OK. */
export function messageDialog(message: string, options: MessageOptions = {}): Promise<boolean> {
  return invoke<boolean>('plugin:dialog|message', { message, ...options });
}

/** The native open dialog: the chosen path (a list with `multiple`), or null when cancelled. */
export function openDialog(options: OpenOptions & { multiple: true }): Promise<string[] | null>;
export function openDialog(options?: OpenOptions): Promise<string | null>;
export function openDialog(options: OpenOptions = {}): Promise<string | string[] | null> {
  return invoke<string | string[] | null>('plugin:dialog|open', { options });
}

/** The native save dialog: the chosen path, or null when cancelled. */
export function saveDialog(options: SaveOptions = {}): Promise<string | null> {
  return invoke<string | null>('plugin:dialog|save', { options });
}
