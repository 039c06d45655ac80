import type { TranslationTable } from '../../types';

export default {
  'deviceOnly.hint': 'Le sue attività restano su questo computer e non vengono mai sincronizzate.',
  'deviceOnly.isSet': 'Questa lista resta su questo dispositivo e non viene mai sincronizzata.',
  'deviceOnly.filesStay': 'Le attività con file non possono entrare nelle liste tenute solo su questo dispositivo.',
} satisfies TranslationTable;
