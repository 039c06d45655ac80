// Saving what the page made (files, exports, text) where the user wants it: the desktop's dialogs
// in the shell, downloads and the directory picker in a browser.
import { inDesktopShell, mkdir, openDialog, saveDialog, writeFile } from '../framework';
import { DEFAULT_MIME, safeFileName, safePathParts } from './files';

const DOWNLOAD_URL_LIFE_MS = 1000;

function download(name: string, bytes: Uint8Array, type: string): void {
  const url = URL.createObjectURL(new Blob([bytes as BlobPart], { type }));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  link.rel = 'noopener';
  link.style.display = 'none';
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), DOWNLOAD_URL_LIFE_MS);
}

/** Saves the bytes under a name the user confirms; false when the user cancelled. */
export async function saveFile(name: string, bytes: Uint8Array, type: string = DEFAULT_MIME): Promise<boolean> {
  const safe = safeFileName(name);
  if (inDesktopShell()) {
    const path = await saveDialog({ defaultPath: safe });
    if (path === null) return false;
    await writeFile(path, bytes);
    return true;
  }
  download(safe, bytes, type);
  return true;
}

export function saveTextFile(name: string, text: string, type = 'text/plain;charset=utf-8'): Promise<boolean> {
  return saveFile(name, new TextEncoder().encode(text), type);
}

/** Writes files below one folder the user picked; each path's parts are names others may have chosen. */
export interface FolderWriter {
  /** Throws when the parts would lead outside the folder. */
  write(parts: readonly string[], bytes: Uint8Array): Promise<void>;
  /** True when each file is downloaded on its own (no folder could be picked). */
  readonly oneByOne: boolean;
}

export class PathOutsideFolder extends Error {
  constructor() {
    super('path leaves the chosen folder');
    this.name = 'PathOutsideFolder';
  }
}

function checkedParts(parts: readonly string[]): string[] {
  const safe = safePathParts(parts);
  if (!safe) throw new PathOutsideFolder();
  return safe;
}

/** The writer below a folder of the desktop: folders made as needed, then the file. */
export function shellFolderWriter(root: string): FolderWriter {
  const made = new Set<string>();
  return {
    oneByOne: false,
    async write(parts, bytes) {
      const safe = checkedParts(parts);
      const dir = [root, ...safe.slice(0, -1)].join('/');
      if (safe.length > 1 && !made.has(dir)) {
        await mkdir(dir, { recursive: true });
        made.add(dir);
      }
      await writeFile(`${dir}/${safe[safe.length - 1]}`, bytes);
    },
  };
}

interface DirectoryHandle {
  getDirectoryHandle(name: string, options: { create: boolean }): Promise<DirectoryHandle>;
  getFileHandle(name: string, options: { create: boolean }): Promise<{ createWritable(): Promise<{ write(data: BlobPart): Promise<void>; close(): Promise<void> }> }>;
}

type DirectoryPicker = (options: { id?: string; mode: 'readwrite'; startIn: 'downloads' }) => Promise<DirectoryHandle>;

function browserFolderWriter(root: DirectoryHandle): FolderWriter {
  return {
    oneByOne: false,
    async write(parts, bytes) {
      const safe = checkedParts(parts);
      let dir = root;
      for (const part of safe.slice(0, -1)) dir = await dir.getDirectoryHandle(part, { create: true });
      const file = await dir.getFileHandle(safe[safe.length - 1]!, { create: true });
      const out = await file.createWritable();
      await out.write(bytes as BlobPart);
      await out.close();
    },
  };
}

/** A writer below a folder the user picks (null when cancelled); a browser without a picker downloads each file. */
export async function pickFolderWriter(title: string): Promise<FolderWriter | null> {
  if (inDesktopShell()) {
    const root = await openDialog({ title, directory: true, recursive: true });
    return root === null ? null : shellFolderWriter(root);
  }
  const picker = (globalThis as { showDirectoryPicker?: DirectoryPicker }).showDirectoryPicker;
  if (typeof picker === 'function') {
    try {
      return browserFolderWriter(await picker({ mode: 'readwrite', startIn: 'downloads' }));
    } catch {
      return null;
    }
  }
  return {
    oneByOne: true,
    async write(parts, bytes) {
      download(checkedParts(parts).join(' – '), bytes, DEFAULT_MIME);
    },
  };
}

/** Puts the text on the clipboard; answers whether that worked. */
export async function copyText(text: string): Promise<boolean> {
  try {
    if (navigator.clipboard?.writeText) {
      await navigator.clipboard.writeText(text);
      return true;
    }
  } catch {
    // The clipboard may be refused (no focus, no permission): the selection below still works.
  }
  const area = document.createElement('textarea');
  area.value = text;
  area.readOnly = true;
  area.style.position = 'fixed';
  area.style.opacity = '0';
  document.body.appendChild(area);
  area.select();
  try {
    return document.execCommand('copy');
  } catch {
    return false;
  } finally {
    area.remove();
  }
}
