// The real ways out of the page for exports: the save dialog, the program's cache folder and the
// desktop's opener.
import { mkdir, resolveDirectory, writeTextFile } from '../framework';
import { openExternal } from '../desktop';
import { uiStore } from '../shell';
import { saveTextFile } from '../sharing';

/** What saving needs from the shell; tests give their own. */
export interface ExportPorts {
  saveTextFile(name: string, text: string, type: string): Promise<boolean>;
  /** The program's cache folder. */
  cacheDir(): Promise<string>;
  mkdir(path: string): Promise<void>;
  writeTextFile(path: string, text: string): Promise<void>;
  /** Opens a file with the desktop's handler. */
  openPath(path: string): Promise<void>;
  toast(text: string): void;
}

export function shellExportPorts(): ExportPorts {
  return {
    saveTextFile,
    cacheDir: () => resolveDirectory('AppCache'),
    mkdir: (path) => mkdir(path, { recursive: true }),
    writeTextFile: (path, text) => writeTextFile(path, text),
    openPath: (path) => openExternal(path, 'path'),
    toast: (text) => uiStore.getState().showToast(text),
  };
}
