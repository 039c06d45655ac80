import type { TranslationTable } from '../../types';

export default {
  'taskDetail.repeatsFromDate': 'Wiederholt sich ab dem Datum',
  'taskDetail.repeatsFromDateWithDeadline': 'Wiederholt sich ab dem Datum; die Frist wandert mit',
  'taskDetail.repeatsFromDeadline': 'Wiederholt sich ab der Frist',
  'taskDetail.addADateOrDeadlineSoTheRepeat': 'Füge ein Datum oder eine Frist hinzu, damit die Wiederholung weiß, wo sie beginnt',
} satisfies TranslationTable;
