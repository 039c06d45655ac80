import type { TranslationTable } from '../../types';

export default {
  'pasteTasks.open': 'Incolla attività…',
  'pasteTasks.title': 'Incolla attività',
  'pasteTasks.label': 'Attività, una per riga',
  'pasteTasks.hint': 'Date e ripetizioni in una riga vengono lette come quando scrivi. Le righe rientrate diventano sottoattività (con un segno come «- ») o note.',
  'pasteTasks.add': { one: 'Aggiungi {count} attività', many: 'Aggiungi {count} attività', other: 'Aggiungi {count} attività' },
  'pasteTasks.tooMany': 'Vengono aggiunte solo le prime {max} alla volta.',
  'pasteTasks.added': { one: '{count} attività aggiunta a {list}.', many: '{count} attività aggiunte a {list}.', other: '{count} attività aggiunte a {list}.' },
} satisfies TranslationTable;
