import type { TranslationTable } from '../../types';

export default {
  'taskActions.movedTo': 'Déplacée vers {name}',
  'taskActions.duplicated': 'Tâche dupliquée',
  'taskActions.deleteTitle': 'Supprimer cette tâche ?',
  'taskActions.deleteHint': 'Elle va dans Supprimées récemment, où vous pouvez la restaurer pendant 30 jours.',
  'taskActions.deleted': '« {title} » supprimée',
  'taskActions.deleteRepeatTitle': 'Supprimer une tâche répétée ?',
  'taskActions.deleteRepeatMessage': '« {title} » se répète : {rule}. La prochaine est le {date}.',
  'taskActions.everyOne': 'Toutes',
  'taskActions.justThisOne': 'Celle-ci seulement',
  'taskActions.skipped': 'Passée. Elle revient le {date}',
} satisfies TranslationTable;
