// Saving a file the user asked for: in the shell the save dialog and a write to the chosen place,
// in a browser a download. The proposed name is made safe for every file system first.
import { inDesktopShell, saveDialog, writeFile } from '../framework';

const NAME_MAX = 120;
const EXTENSION_MAX = 12;

/** A name without path separators, reserved or control characters, and at most 120 characters. */
export function safeFileName(name: string, fallback: string): string {
  // eslint-disable-next-line no-control-regex
  let safe = name.replace(/[\\/:*?"<>|\u0000-\u001f\u007f]/g, '_');
  safe = safe
    .replace(/^\.+/, '')
    .replace(/[. ]+$/, '')
    .trim();
  if (safe === '') return fallback;
  if (safe.length <= NAME_MAX) return safe;
  const dot = safe.lastIndexOf('.');
  const extension = dot > 0 && safe.length - dot <= EXTENSION_MAX ? safe.slice(dot) : '';
  return safe.slice(0, NAME_MAX - extension.length) + extension;
}

function download(name: string, bytes: Uint8Array, type: string): void {
  const url = URL.createObjectURL(new Blob([bytes as BlobPart], { type }));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

/** Saves the bytes; false when the user cancelled the dialog. A failed write reaches the caller. */
export async function saveFile(name: string, bytes: Uint8Array, type = 'application/octet-stream'): Promise<boolean> {
  const safe = safeFileName(name, 'file');
  if (!inDesktopShell()) {
    download(safe, bytes, type);
    return true;
  }
  const path = await saveDialog({ defaultPath: safe });
  if (path === null) return false;
  await writeFile(path, bytes);
  return true;
}

/** Saves the text in UTF-8. */
export function saveTextFile(name: string, text: string, type: string): Promise<boolean> {
  return saveFile(name, new TextEncoder().encode(text), type);
}
