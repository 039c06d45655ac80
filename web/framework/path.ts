import { invoke } from './invoke';

/** The program's and the user's folders that the shell can name. */
export type BaseDirectory = 'AppCache' | 'Download' | 'Document' | 'Desktop';

/** The folder's absolute path, with `path` (relative, staying inside it) joined below it. */
export function resolveDirectory(directory: BaseDirectory, path?: string): Promise<string> {
  return invoke<string>('plugin:path|resolve_directory', { directory, ...(path === undefined ? {} : { path }) });
}
