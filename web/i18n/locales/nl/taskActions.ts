import type { TranslationTable } from '../../types';

export default {
  'taskActions.movedTo': 'Verplaatst naar {name}',
  'taskActions.duplicated': 'Taak gedupliceerd',
  'taskActions.deleteTitle': 'Deze taak verwijderen?',
  'taskActions.deleteHint': 'Ze gaat naar Recent verwijderd, waar je haar 30 dagen lang kunt terugzetten.',
  'taskActions.deleted': '‘{title}’ verwijderd',
  'taskActions.deleteRepeatTitle': 'Een herhalende taak verwijderen?',
  'taskActions.deleteRepeatMessage': '‘{title}’ wordt herhaald: {rule}. De volgende is op {date}.',
  'taskActions.everyOne': 'Allemaal',
  'taskActions.justThisOne': 'Alleen deze',
  'taskActions.skipped': 'Overgeslagen. Komt terug op {date}',
} satisfies TranslationTable;
