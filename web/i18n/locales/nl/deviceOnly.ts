import type { TranslationTable } from '../../types';

export default {
  'deviceOnly.hint': 'De taken blijven op deze computer en worden nooit gesynchroniseerd.',
  'deviceOnly.isSet': 'Deze lijst blijft op dit apparaat en wordt nooit gesynchroniseerd.',
  'deviceOnly.filesStay': 'Taken met bestanden kunnen niet in lijsten die alleen op dit apparaat blijven.',
} satisfies TranslationTable;
