import type { TranslationTable } from '../../types';

export default {
  'taskActions.movedTo': 'Spostata in {name}',
  'taskActions.duplicated': 'Attività duplicata',
  'taskActions.deleteTitle': 'Eliminare questa attività?',
  'taskActions.deleteHint': 'Finisce in Eliminate di recente, dove puoi ripristinarla per 30 giorni.',
  'taskActions.deleted': '«{title}» eliminata',
  'taskActions.deleteRepeatTitle': 'Eliminare un’attività ricorrente?',
  'taskActions.deleteRepeatMessage': '«{title}» si ripete: {rule}. La prossima è il {date}.',
  'taskActions.everyOne': 'Tutte',
  'taskActions.justThisOne': 'Solo questa',
  'taskActions.skipped': 'Saltata. Torna il {date}',
} satisfies TranslationTable;
