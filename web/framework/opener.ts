import { invoke } from './invoke';

/** Opens a URL with the desktop's default handler (only the window's allowed kinds of URL). */
export function openUrl(url: string): Promise<void> {
  return invoke<void>('plugin:opener|open_url', { url });
}

/** Opens a file or folder of the program's cache folder with the desktop's default handler. */
export function openPath(path: string): Promise<void> {
  return invoke<void>('plugin:opener|open_path', { path });
}

/** Opens the folder that holds `path`. */
export function revealItemInDir(path: string): Promise<void> {
  return invoke<void>('plugin:opener|reveal_item_in_dir', { path });
}
