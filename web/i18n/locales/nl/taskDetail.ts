import type { TranslationTable } from '../../types';

export default {
  'taskDetail.repeatsFromDate': 'Herhaalt vanaf de datum',
  'taskDetail.repeatsFromDateWithDeadline': 'Herhaalt vanaf de datum; de deadline schuift mee',
  'taskDetail.repeatsFromDeadline': 'Herhaalt vanaf de deadline',
  'taskDetail.addADateOrDeadlineSoTheRepeat': 'Voeg een datum of deadline toe, zodat de herhaling weet waar ze moet beginnen',
} satisfies TranslationTable;
