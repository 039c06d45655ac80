// The name a bucket item's postcard is saved under.
import { t } from '../i18n';

const PRODUCT = 'Quorvane';
const NAME_MAX = 80;

/** The item's name made safe for a file name, " - ", the postcard's word, and the extension. */
export function bucketPostcardFileName(name: string, extension: 'pdf' | 'html' = 'pdf'): string {
  const clean = name
    // eslint-disable-next-line no-control-regex
    .replace(/[\u0000-\u001f\u007f]/g, '')
    .replace(/[\\/:*?"<>|]+/g, ' ')
    .replace(/\s+/g, ' ')
    .trim()
    .slice(0, NAME_MAX)
    .trim();
  return `${clean || PRODUCT} - ${t('bucket.postcard.fileName', { product: PRODUCT })}.${extension}`;
}
