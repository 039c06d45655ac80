import type { TranslationTable } from '../../types';

export default {
  'several.name': 'Come vuoi chiamarle?',
  'several.namePlaceholder': 'Capitolo',
  'several.nameHint': 'Un # nel nome diventa il numero; senza, il numero va in fondo.',
  'several.howMany': 'Quante?',
  'several.startAt': 'Inizia a contare da',
  'several.dated': 'Distribuiscile prima di una data di fine',
  'several.start': 'Inizio',
  'several.finish': 'Fine',
  'several.weekdaysOnly': 'Solo giorni feriali',
  'several.noDays': 'Non ci sono giorni in cui collocarle. Scegli una data di fine successiva.',
  'several.added': { one: '{count} attività aggiunta a {list}.', many: '{count} di attività aggiunte a {list}.', other: '{count} attività aggiunte a {list}.' },
  'several.subtasksTitle': 'Aggiungi più sottoattività',
  'several.addSeveral': 'Aggiungi più…',
  'several.addedSubtasks': { one: '{count} sottoattività aggiunta.', many: '{count} di sottoattività aggiunte.', other: '{count} sottoattività aggiunte.' },
} satisfies TranslationTable;
