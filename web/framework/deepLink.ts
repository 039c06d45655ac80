import { listen, type Unlisten } from './events';
import { invoke } from './invoke';

/** The event the shell sends when a second start hands over a link of the program's scheme. */
export const DEEP_LINK_EVENT = 'deep-link://new-url';

function textList(value: unknown): string[] | null {
  return Array.isArray(value) ? value.filter((v): v is string => typeof v === 'string') : null;
}

/** The links that started the program (null when none did). */
export async function currentDeepLinks(): Promise<string[] | null> {
  return textList(await invoke<unknown>('plugin:deep-link|get_current'));
}

/** Calls `handler` with the links of every later announcement. */
export function onDeepLinks(handler: (urls: string[]) => void): Unlisten {
  return listen<unknown>(DEEP_LINK_EVENT, (payload) => handler(textList(payload) ?? []));
}
