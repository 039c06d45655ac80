import type { TranslationTable } from '../../types';

export default {
  'taskRow.complete': 'Completa «{title}»',
  'taskRow.reopen': 'Riapri «{title}»',
  'taskRow.untitled': 'Senza titolo',
  'taskRow.subtasksFirst': 'Prima spunta le sue sottoattività',
  'taskRow.targetReached': 'Obiettivo raggiunto',
  'taskRow.completed': 'Attività completata',
  'taskRow.readyNow': 'Ora puoi farla: «{title}»',
  'taskRow.after': 'Dopo «{title}»',
  'taskRow.afterHint': 'Aspetta che quell’attività sia completata',
  'taskRow.laterHint': 'Rimandata fino ad allora',
  'taskRow.repeats': 'Si ripete',
  'taskRow.reminder': 'Ha un promemoria',
  'taskRow.hasNotes': 'Ha delle note',
  'taskRow.progress': 'Avanzamento {percent}%',
  'taskRow.focused': '{minutes} min di concentrazione',
  'taskRow.focusedOf': '{minutes} min di concentrazione su circa {minutes2} min',
  'taskRow.comments': { one: '{count} commento', many: '{count} di commenti', other: '{count} commenti' },
  'taskRow.session': 'Sessione {range}',
  'taskRow.nextSession': 'Prossima sessione {when}',
  'taskRow.files': { one: '{count} file', many: '{count} di file', other: '{count} file' },
} satisfies TranslationTable;
