import type { TranslationTable } from '../../types';

export default {
  'pasteTasks.open': 'Taken plakken…',
  'pasteTasks.title': 'Taken plakken',
  'pasteTasks.label': 'Taken, één per regel',
  'pasteTasks.hint': 'Datums en herhalingen in een regel worden gelezen zoals bij typen. Ingesprongen regels worden subtaken (met een markering zoals ‘- ’) of notities.',
  'pasteTasks.add': { one: '{count} taak toevoegen', other: '{count} taken toevoegen' },
  'pasteTasks.tooMany': 'Alleen de eerste {max} worden per keer toegevoegd.',
  'pasteTasks.added': { one: '{count} taak toegevoegd aan {list}.', other: '{count} taken toegevoegd aan {list}.' },
} satisfies TranslationTable;
