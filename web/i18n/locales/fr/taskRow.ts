import type { TranslationTable } from '../../types';

export default {
  'taskRow.complete': 'Terminer « {title} »',
  'taskRow.reopen': 'Rouvrir « {title} »',
  'taskRow.untitled': 'Sans titre',
  'taskRow.subtasksFirst': 'Cochez d’abord ses sous-tâches',
  'taskRow.targetReached': 'Objectif atteint',
  'taskRow.completed': 'Tâche terminée',
  'taskRow.readyNow': 'Prête maintenant : « {title} »',
  'taskRow.after': 'Après « {title} »',
  'taskRow.afterHint': 'Attend que cette tâche soit terminée',
  'taskRow.laterHint': 'Remise à plus tard jusque-là',
  'taskRow.repeats': 'Se répète',
  'taskRow.reminder': 'A un rappel',
  'taskRow.hasNotes': 'A des notes',
  'taskRow.progress': 'Progression : {percent} %',
  'taskRow.focused': '{minutes} min de concentration',
  'taskRow.focusedOf': '{minutes} min de concentration sur environ {minutes2} min',
  'taskRow.comments': { one: '{count} commentaire', many: '{count} de commentaires', other: '{count} commentaires' },
  'taskRow.session': 'Session {range}',
  'taskRow.nextSession': 'Prochaine session {when}',
  'taskRow.files': { one: '{count} fichier', many: '{count} de fichiers', other: '{count} fichiers' },
} satisfies TranslationTable;
