// The name a bucket item's postcard is saved under.
import { t } from '../i18n';
import { PRODUCT_NAME, exportNameStem } from '../model';

/** The item's name made safe for a file name, " - ", the postcard's word, and the extension. */
export function bucketPostcardFileName(name: string, extension: 'pdf' | 'html' = 'pdf'): string {
  return `${exportNameStem(name)} - ${t('bucket.postcard.fileName', { product: PRODUCT_NAME })}.${extension}`;
}
