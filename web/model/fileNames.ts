// Names of exported files made from what a user typed (a list's or an item's name).
import { cutText } from './limits';

export const PRODUCT_NAME = 'Quorvane';
const STEM_MAX = 80;

/**
 * A name without control characters, with every run of characters that file systems refuse turned
 * into one space, spaces collapsed, trimmed and cut to 80 code units at a whole character (never
 * half an emoji, which no file name can hold); the product name when nothing is left.
 */
export function exportNameStem(name: string): string {
  const clean = name
    // eslint-disable-next-line no-control-regex
    .replace(/[\u0000-\u001f\u007f]/g, '')
    .replace(/[\\/:*?"<>|]+/g, ' ')
    .replace(/\s+/g, ' ')
    .trim();
  return cutText(clean, STEM_MAX).trim() || PRODUCT_NAME;
}
