// What the file features ask of the window around them; the shell connects it at start.

export interface FileToastAction {
  readonly label: string;
  readonly run: () => void;
}

export interface FileUi {
  showToast(text: string, action?: FileToastAction, sticky?: boolean): void;
  openStorageSettings(): void;
  /** Opens a file on the desktop (the shell's opener); absent in a browser. */
  openPath?: (path: string) => Promise<void>;
}

let ui: FileUi = {
  showToast: (text) => console.info('files:', text),
  openStorageSettings: () => undefined,
};

export function connectFileUi(next: FileUi): void {
  ui = next;
}

export function fileUi(): FileUi {
  return ui;
}
