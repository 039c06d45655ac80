import { invoke } from './invoke';

// File access reaches only the folders the window's grants name and what the user picked in a
// dialog; everything else is refused by the shell.

/** Whether something exists at `path`. */
export function exists(path: string): Promise<boolean> {
  return invoke<boolean>('plugin:fs|exists', { path });
}

/** Creates the folder; with `recursive` also its missing parents (and an existing one is fine). */
export function mkdir(path: string, options: { readonly recursive?: boolean } = {}): Promise<void> {
  return invoke<void>('plugin:fs|mkdir', { path, options });
}

/** Writes the bytes as the whole file (or appends them); a crash never leaves half a file. */
export function writeFile(path: string, data: Uint8Array, options: { readonly append?: boolean } = {}): Promise<void> {
  return invoke<void>('plugin:fs|write_file', { path, data: Array.from(data), options });
}

/** Writes the text, in UTF-8, as the whole file (or appends it). */
export function writeTextFile(path: string, text: string, options: { readonly append?: boolean } = {}): Promise<void> {
  return invoke<void>('plugin:fs|write', { path, data: text, options });
}
