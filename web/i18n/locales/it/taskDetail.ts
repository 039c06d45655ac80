import type { TranslationTable } from '../../types';

export default {
  'taskDetail.repeatsFromDate': 'Si ripete a partire dalla data',
  'taskDetail.repeatsFromDateWithDeadline': 'Si ripete a partire dalla data; la scadenza si sposta insieme',
  'taskDetail.repeatsFromDeadline': 'Si ripete a partire dalla scadenza',
  'taskDetail.addADateOrDeadlineSoTheRepeat': 'Aggiungi una data o una scadenza, così la ripetizione sa da dove partire',
} satisfies TranslationTable;
