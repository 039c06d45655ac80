// Names of exported files made from what a user typed (a list's or an item's name).

export const PRODUCT_NAME = 'Quorvane';
const STEM_MAX = 80;

/**
 * A name without control characters, with every run of characters that file systems refuse turned
 * into one space, spaces collapsed, trimmed and cut to 80 characters; the product name when nothing is left.
 */
export function exportNameStem(name: string): string {
  const clean = name
    // eslint-disable-next-line no-control-regex
    .replace(/[\u0000-\u001f\u007f]/g, '')
    .replace(/[\\/:*?"<>|]+/g, ' ')
    .replace(/\s+/g, ' ')
    .trim()
    .slice(0, STEM_MAX)
    .trim();
  return clean || PRODUCT_NAME;
}
